/*
 * Declares a form whose state lives in three places: the widgets the player edits, the option
 * lists that give dropdown positions a meaning, and the saved settings and prize list that outlast
 * a visit. Ready supplies the known tournaments and the maintenance plan, against which start
 * delays are judged. Gather turns the form into one settings value, while the request methods send
 * the tournament and its comment separately. Rows of the open start-delay list call back into the
 * form to learn whether their delay is on offer.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "outgame/home/main_content_view.h"
#include "outgame/home/widgets/state_widgets.h"
#include "outgame/tournaments/create/compe_create_settings.h"
#include "outgame/tournaments/create/compe_entry_time.h"
#include "outgame/tournaments/list/compe_info_list.h"

namespace varnex {
class MultiLineInputFieldResizer;
class UiButton;
class UiDropdown;
class UiScrollView;
class UiText;
}  // namespace varnex

namespace varnex::structure {
struct User;
}
namespace varnex::Main::Common {
class IRuleEditor;
}
namespace varnex::Main::Util {
class CorrectedInputField;
}

namespace varnex::Main::Competition {

class CompePrizeList;

// The form on which a player sets up a tournament and pays for its prizes; staff set up official
// ones at a date of their choice and pay nothing. The last inputs are kept across runs.
class CompeCreateView final : public Common::MainContentView {
 public:
  static void Describe(Schema<CompeCreateView>& schema);

  // CanEntryAt needs both arguments, and takes the maintenance by reference, so a null pointer
  // cannot be handed on to it. With a limit of 2 and player-made tournaments known at 20:00 and
  // 21:00, a 19:00 start is refused because two start later, while 20:30 counts only one and
  // passes, maintenance aside.
  void Ready(std::vector<CompeInfoItemPtr> aCompeInfoList,
             Ptr<structure::MaintenanceData> aMaintenanceData);
  // The label is the lookup key, so two delays with the same text could not be told apart. On an
  // empty result the calling row keeps the look it was built with.
  std::optional<EntryTimeInfo> GetEntryTimeInfo(const std::string& aText) const;

  void OnStart() override;
  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  void BeforeDisplayOnBack(MainContentView* preview) override;
  Observable<bool> OnBackButton(MainContentView* preview) override;

 private:
  // A dropdown deals in positions and its list holds the values, so both must keep the same
  // entries in the same order.
  template <class T>
  using Options = std::vector<DropdownInfo<T>>;

  template <class T>
  static void _initDropdown(UiDropdown& aDropdown, const Options<T>& aDropdownInfoList,
                            int aDefaultIndex);
  // EntryTimeInfo compares by minutes alone, so an equality search finds a saved delay even if its
  // availability has changed since.
  template <class T>
  static void _selectDropDown(UiDropdown& aDropdown, const Options<T>& aDropdownInfoList,
                              const T& aSelectData);
  template <class T>
  static T ValueOf(const UiDropdown& aDropdown, const Options<T>& aDropdownInfoList);

  void WireControls();
  void _loadAndInit();
  void BuildOptionLists();
  void _setDropdownEntryTime();
  void ShowEntryAvailability();
  void RestoreSettings();
  void UpdatePasswordLabel();
  void UpdateCustomLabel();
  void _updateCost(int aCost);

  bool CheckInputs();
  void OnClickCreate();
  void _createRequest();
  void TakeCreated(const Ptr<common::CompetitionRoom>& room,
                   const Ptr<message::ResCreateCompetition>& answer);
  // The text is taken by value, so the call has its own copy whatever happens to the input field.
  // The room id ties the comment to one tournament, which must therefore be known first.
  void _insertCommentRequest(int aRoomId, std::string aComment);
  std::optional<DateTime> OfficialStart() const;

  CompeCreateSettings Gather() const;
  void _saveSettings();

  Ref<UiScrollView> m_scroll;
  Ref<Common::IRuleEditor> m_viewCustom;
  Ref<Util::CorrectedInputField> m_inputName;
  Ref<UiText> m_txtNameLen;
  Ref<UiText> m_txtNameLimit;
  Ref<Util::CorrectedInputField> m_inputComment;
  Ref<UiText> m_txtCommentLen;
  Ref<UiText> m_txtCommentLimit;
  Ref<MultiLineInputFieldResizer> m_resizerComment;
  Ref<UiDropdown> m_dropJoinOwner;
  Ref<UiButton> m_btnPass;
  Ref<UiText> m_txtPassOnOff;
  Ref<UiDropdown> m_dropCompeTime;
  Ref<SceneObject> m_goEntryTime;
  Ref<UiDropdown> m_dropEntryTime;
  Ref<UiText> m_txtEntryTime;
  Ref<SceneObject> m_goImageCanEntry;
  Ref<SceneObject> m_goImageCantEntry;
  Ref<SceneObject> m_goOpenTime;
  Ref<UiDropdown> m_dropOpenTimeYear;
  Ref<UiDropdown> m_dropOpenTimeMonth;
  Ref<UiDropdown> m_dropOpenTimeDay;
  Ref<UiDropdown> m_dropOpenTimeHour;
  Ref<UiDropdown> m_dropOpenTimeMinute;
  Ref<UiDropdown> m_dropTeamDivision;
  Ref<UiButton> m_btnCustom;
  Ref<UiText> m_txtCustomOnOff;
  Ref<UiDropdown> m_dropRankMin;
  Ref<UiDropdown> m_dropRankMax;
  Ref<UiDropdown> m_dropCapacity;
  Ref<UiButton> m_btnPrize;
  Ref<UiText> m_txtCost;
  Ref<UiButton> m_btnCreate;

  Options<bool> m_dropInfoJoinOwner;
  Options<int> m_dropInfoCompeTime;
  Options<EntryTimeInfo> m_dropInfoEntryTime;
  Options<int> m_dropInfoOpenTimeYear;
  Options<int> m_dropInfoOpenTimeMonth;
  Options<int> m_dropInfoOpenTimeDay;
  Options<int> m_dropInfoOpenTimeHour;
  Options<int> m_dropInfoOpenTimeMinute;
  Options<common::TeamDistributeType> m_dropInfoTeamDivision;
  Options<int> m_dropInfoRankMin;
  Options<int> m_dropInfoRankMax;
  Options<int> m_dropInfoCapacity;

  int m_cost = 0;
  std::string m_password;
  // CompeSelectPrize gives out its list component itself, from Init and again on submit, not a
  // copy of the rows.
  Ref<CompePrizeList> m_prizeList;
  int m_nameLimit = 0;
  int m_commentLimit = 0;
  // Being optional, this keeps the absence of settings distinct from settings that merely hold
  // default values.
  std::optional<CompeCreateSettings> m_saveSettings;
  std::optional<CompeCreateStore::RewardList> m_savePrizeList;
  // The account whose choices the form holds. Answers such as a purchase's renew the user record
  // and keep the draft; another account, or a new sign-in, which builds the scene anew, fills the
  // form from the saved settings again.
  int m_filledFor = 0;
  std::vector<CompeInfoItemPtr> m_compeInfoList;
  DateTime m_baseTime;
  Ptr<structure::MaintenanceData> m_maintenanceData;
};

}  // namespace varnex::Main::Competition
