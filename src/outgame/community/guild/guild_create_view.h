/*
 * Declares the guild form and the state it keeps between a display and a submit. The lists of
 * choices tie dropdown rows to the values sent, and each display rebuilds them along with the
 * submit handler. m_inputType and m_targetGuild decide whether the form's contents become a create
 * or an edit request.
 */
#pragma once

#include <vector>

#include "outgame/home/main_content_view.h"
#include "protocol/fwd.h"

namespace varnex {
class MultiLineInputFieldResizer;
class UiButton;
class UiDropdown;
class UiScrollView;
class UiText;
}  // namespace varnex

namespace varnex::Main::Util {
class CorrectedInputField;
}  // namespace varnex::Main::Util

namespace varnex::Main::Community::UserGuild {

class GuildIconComponent;

// Makes a guild, or edits one that the player masters.
class GuildCreateView final : public Common::MainContentView {
 public:
  enum class EInputType { Create, Edit };
  struct DropdownInfo {
    // Must equal the entry's position in its list, since fill selects this row and Selected uses
    // the row as a subscript.
    int index = 0;
    std::string label;
    // The value as the guild stores it, which is what Selected returns.
    int data = 0;
  };

  static void Describe(Schema<GuildCreateView>& schema);

  void Ready(EInputType type, Ptr<structure::Guild> target);
  void OnStart() override;
  Observable<bool> BeforeDisplay(MainContentView* preview) override;

 private:
  // Tells the player about a failure itself, so callers just return on false.
  bool CheckInput();
  void Create();
  void Edit();
  void ShowIcon(int iconId);
  int Selected(const UiDropdown& dropdown, const std::vector<DropdownInfo>& entries) const;
  void ShowLengths();

  Ref<UiText> m_txtTitle;
  Ref<UiScrollView> m_scroll;
  Ref<UiText> m_txtNotice;
  Ref<Util::CorrectedInputField> m_inputName;
  Ref<Util::CorrectedInputField> m_inputShortName;
  Ref<Util::CorrectedInputField> m_inputDescription;
  Ref<Util::CorrectedInputField> m_inputNotice;
  // Let the description and the notice grow with their text.
  Ref<MultiLineInputFieldResizer> m_resizerDescription;
  Ref<MultiLineInputFieldResizer> m_resizerNotice;
  Ref<UiText> m_txtNameLen;
  Ref<UiText> m_txtShortNameLen;
  Ref<UiText> m_txtDescriptionLen;
  Ref<UiText> m_txtNoticeLen;
  Ref<UiText> m_txtNameLimit;
  Ref<UiText> m_txtShortNameLimit;
  Ref<UiText> m_txtDescriptionLimit;
  Ref<UiText> m_txtNoticeLimit;
  Ref<GuildIconComponent> m_guildIcon;
  Ref<UiButton> m_btnIcon;
  Ref<UiDropdown> m_dropCondition;
  Ref<UiDropdown> m_dropRank;
  Ref<UiDropdown> m_dropHideMember;
  Ref<UiButton> m_btnCreate;
  Ref<UiText> m_txtCreate;
  int m_nameLimit = 0;
  int m_shortNameLimit = 0;
  int m_descriptionLimit = 0;
  int m_noticeLimit = 0;
  EInputType m_inputType = EInputType::Create;
  // Null when there is no guild to edit. Otherwise it is the caller's guild and not a copy, so a
  // successful edit shows wherever that guild is shared.
  Ptr<structure::Guild> m_targetGuild;
  int m_iconId = 0;
  std::vector<DropdownInfo> m_conditionInfo;
  std::vector<DropdownInfo> m_rankInfo;
  std::vector<DropdownInfo> m_hideMemberInfo;
  // Holds the current handler of m_btnCreate, either Create or Edit.
  Subscription m_submit;
};

}  // namespace varnex::Main::Community::UserGuild
