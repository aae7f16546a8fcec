/*
 * Declares the screens for finding, making, viewing and running a guild, each of them a
 * Common::MainContentView. Views that work on one guild take it through Ready and keep it in
 * m_targetGuild, so Ready has to come before the view is shown. Leaving, dissolving and handing
 * over share GuildOwnListView, whose subclasses give it their row type. Widgets are held as Ref
 * and only forward-declared here, so a source file that uses one has to include that widget's
 * header.
 */
#pragma once

#include <functional>
#include <vector>

#include "outgame/home/main_content_view.h"
#include "protocol/fwd.h"

namespace varnex {
class FlowingTxt;
class UiButton;
class UiDropdown;
class UiScrollView;
class UiText;
}  // namespace varnex

namespace varnex::Main::Util {
class CorrectedInputField;
}  // namespace varnex::Main::Util

// The guild screens that the guild menu opens.
namespace varnex::Main::Community::UserGuild {

class GuildConditionTag;
class GuildIconComponent;
class GuildList;
class GuildNoButtonList;
class GuildProfileList;
class GuildTopProfileList;
struct GuildProfileItem;

// One guild: its card, notice and members, and what the viewer may do by role.
class GuildTopView final : public Common::MainContentView {
 public:
  enum class EJoinButtonType { Join, Entry, CancelEntry, CantEntry };
  using Action = std::function<void()>;

  static void Describe(Schema<GuildTopView>& schema);

  // The guild menu passes both values at each opening. aOnBackCallback may be an empty
  // std::function, as it is when the guild timeline opens this view, and calling an empty one
  // throws std::bad_function_call.
  void Ready(Ptr<structure::Guild> aTargetGuild, Action aOnBackCallback);
  void OnStart() override;
  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  void BeforeDisplayOnBack(MainContentView* preview) override;
  void SetActiveToGuildRankingHistoryButton();
  void SetToGuildRankingHistoryParent(SceneObject& parent, int siblingIndex);

 private:
  void _setData();
  void _updateMember();
  void _changeJoinBtnType(EJoinButtonType type);
  void SetMainWidgets();
  void Join(bool isFree);
  void CancelEntry();
  void SetMainGuild();
  void ShowLayout();
  void _dispErrorAndBack(const StreamError& e);

  Ref<UiText> m_txtGuildName;
  Ref<GuildIconComponent> m_guildIcon;
  Ref<UiText> m_txtMasterName;
  Ref<UiText> m_txtNumMembers;
  Ref<UiText> m_txtNumMemberLimit;
  Ref<UiText> m_txtDescription;
  Ref<UiButton> m_btnZoom;
  Ref<UiText> m_txtNotice;
  Ref<FlowingTxt> m_flowingNotice;
  Ref<GuildTopProfileList> m_guildTopProfileList;
  Ref<SceneObject> m_goMemberNonPublish;
  Ref<UiScrollView> m_scrollRect;
  Ref<SceneObject> m_goMemberContentRoot;
  Ref<UiButton> m_btnTimeline;
  Ref<UiButton> m_btnMainGuild;
  Ref<SceneObject> m_goMainTag;
  Ref<SceneObject> m_goMasterContentRoot;
  Ref<UiButton> m_btnEdit;
  Ref<UiButton> m_btnForceLeave;
  Ref<UiButton> m_btnCheckEntry;
  Ref<SceneObject> m_goEntryBadge;
  Ref<SceneObject> m_goNonMemberContentRoot;
  Ref<UiButton> m_btnAction;
  Ref<UiText> m_txtBtnAction;
  Ref<GuildConditionTag> m_conditionTag;
  Ref<UiButton> m_guildRankingHistoryButton;

  // The guild menu holds one GuildTopView and uses it again, so this changes from one opening to
  // the next.
  Ptr<structure::Guild> m_targetGuild;
  Action m_onBackCallback;
  Subscription m_joinBtnDisposable;
};

// The player's guilds and the ways to find, make, leave, dissolve and hand over one.
class GuildMyGuildView final : public Common::MainContentView {
 public:
  static void Describe(Schema<GuildMyGuildView>& schema);

  void OnStart() override;
  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  void BeforeDisplayOnBack(MainContentView* preview) override;

 private:
  void Fill();

  Ref<UiScrollView> m_scroll;
  Ref<UiButton> m_btnSearch;
  Ref<UiButton> m_btnCreate;
  Ref<UiButton> m_btnLeave;
  Ref<UiButton> m_btnDissolve;
  Ref<UiButton> m_btnMigration;
  Ref<GuildNoButtonList> m_guildList;
};

// Guilds that the server suggests, or those whose name holds a word.
class GuildSearchView final : public Common::MainContentView {
 public:
  static void Describe(Schema<GuildSearchView>& schema);

  // No other guild screen here overrides this, so the others keep the base class's answer.
  bool UseMainArgs() override { return true; }
  void OnStart() override;
  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  void BeforeDisplayOnBack(MainContentView* preview) override;

 private:
  void Search();

  Ref<Util::CorrectedInputField> m_inputSearchWord;
  Ref<UiButton> m_btnSearch;
  Ref<GuildNoButtonList> m_guildList;
  // Kept apart from m_guildList, so suggestions and search results do not share rows.
  Ref<GuildNoButtonList> m_recommendGuildList;
};

// Makes a guild, or edits one that the player masters.
class GuildCreateView final : public Common::MainContentView {
 public:
  // Edit needs a guild to change and Create has none; the guild menu passes the matching pair
  // through Ready.
  enum class EInputType { Create, Edit };
  // index and data are separate numbers, so a position in a dropdown is not itself the value: an
  // entry can have index 0 and data 3.
  struct DropdownInfo {
    int index = 0;
    std::string label;
    int data = 0;
  };

  static void Describe(Schema<GuildCreateView>& schema);

  // Has to run before each opening, because one view serves both jobs and would otherwise keep the
  // type and target of the last one.
  void Ready(EInputType type, Ptr<structure::Guild> target);
  void OnStart() override;
  Observable<bool> BeforeDisplay(MainContentView* preview) override;

 private:
  bool CheckInput();
  void Create();
  void Edit();
  void ShowIcon(int iconId);
  // Gets both the dropdown and its entries as arguments, so one method can serve the condition,
  // rank and hidden-member lists. The two have to belong together.
  int Selected(const UiDropdown& dropdown, const std::vector<DropdownInfo>& entries) const;
  void ShowLengths();

  Ref<UiText> m_txtTitle;
  Ref<UiScrollView> m_scroll;
  Ref<UiText> m_txtNotice;
  Ref<Util::CorrectedInputField> m_inputName;
  Ref<Util::CorrectedInputField> m_inputShortName;
  Ref<Util::CorrectedInputField> m_inputDescription;
  Ref<Util::CorrectedInputField> m_inputNotice;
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
  // Agrees with a target that is not set yet: until Ready says otherwise, the view makes a new
  // guild.
  EInputType m_inputType = EInputType::Create;
  Ptr<structure::Guild> m_targetGuild;
  int m_iconId = 0;
  // These lists outlive the call that fills them, so an entry picked later can still be matched to
  // its data.
  std::vector<DropdownInfo> m_conditionInfo;
  std::vector<DropdownInfo> m_rankInfo;
  std::vector<DropdownInfo> m_hideMemberInfo;
  Subscription m_submit;
};

// The player's guilds with one action each: leave, dissolve or hand over.
class GuildOwnListView : public Common::MainContentView {
 public:
  // Serves the subclasses too, as none of them declares its own; a subclass that gains a field
  // would need one.
  static void Describe(Schema<GuildOwnListView>& schema);

  Observable<bool> BeforeDisplay(MainContentView* preview) override;

 protected:
  // Pure virtual, so a new kind of list has to name its row type before it can be created.
  virtual int RowType() const = 0;
  // Not virtual: subclasses vary the list through RowType, and may call this again to renew the
  // rows.
  void Fill();

  Ref<GuildList> m_guildList;
};

// The override is private but can still be called through the base, because access is checked on
// the type that the call names.
class GuildLeaveView final : public GuildOwnListView {
  int RowType() const override;
};
class GuildDissolveView final : public GuildOwnListView {
  int RowType() const override;
};
// Fills its list again on the way back, because the hand-over goes on in another screen and the
// rows may be out of date by then.
class GuildMigrationView final : public GuildOwnListView {
 public:
  void BeforeDisplayOnBack(MainContentView* preview) override { Fill(); }

 private:
  int RowType() const override;
};

// A guild's members but its master, to hand the guild over to one.
class GuildMigrationSelectView final : public Common::MainContentView {
 public:
  static void Describe(Schema<GuildMigrationSelectView>& schema);

  // Only stores the guild; rows of an earlier one stay until the list is filled again.
  void Ready(Ptr<structure::Guild> guild) { m_targetGuild = std::move(guild); }
  Observable<bool> BeforeDisplay(MainContentView* preview) override;

 private:
  Ref<GuildProfileList> m_guildProfileList;
  Ptr<structure::Guild> m_targetGuild;
};

// A guild's members but its master, to remove one.
class GuildForceLeaveView final : public Common::MainContentView {
 public:
  static void Describe(Schema<GuildForceLeaveView>& schema);

  // Has to run before the view is shown, since both the rows and the member counts depend on this
  // guild.
  void Ready(Ptr<structure::Guild> guild) { m_targetGuild = std::move(guild); }
  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  void BeforeDisplayOnBack(MainContentView* preview) override;

 private:
  void Fill();

  Ref<GuildProfileList> m_guildProfileList;
  Ref<UiText> m_txtNumMembers;
  Ref<UiText> m_txtNumMemberLimit;
  Ptr<structure::Guild> m_targetGuild;
};

// Those asking to join a guild that the player masters.
class GuildCheckEntryView final : public Common::MainContentView {
 public:
  static void Describe(Schema<GuildCheckEntryView>& schema);

  // The rows are requests to this guild, so replacing it while they are shown would tie them to
  // another one.
  void Ready(Ptr<structure::Guild> guild) { m_targetGuild = std::move(guild); }
  Observable<bool> BeforeDisplay(MainContentView* preview) override;

 private:
  // row is a reference, so work that outlasts the call, such as waiting for a server's answer,
  // needs its own copy.
  void Resolved(const GuildProfileItem& row, bool isApproved);

  Ref<GuildProfileList> m_guildProfileList;
  Ref<UiText> m_txtNumMembers;
  Ref<UiText> m_txtNumMemberLimit;
  Ptr<structure::Guild> m_targetGuild;
};

}  // namespace varnex::Main::Community::UserGuild
