#pragma once

#include <functional>

#include "outgame/community/guild/guild_view_helpers.h"
#include "outgame/home/main_content_view.h"
#include "outgame/home/screen_requests.h"
#include "protocol/fwd.h"

namespace varnex {
class FlowingTxt;
class UiButton;
class UiImage;
class UiScrollView;
class UiText;
}  // namespace varnex

namespace varnex::Main::Community::UserGuild {

class GuildConditionTag;
class GuildIconComponent;
class GuildTopProfileList;

// One guild: its card, notice and members, and what the viewer may do by role.
class GuildTopView final : public Common::MainContentView,
                           public Common::IOpenedBy<Common::GuildTop> {
 public:
  enum class EJoinButtonType { Join, Entry, CancelEntry, CantEntry };
  using Action = std::function<void()>;

  static void Describe(Schema<GuildTopView>& schema);

  void Ready(Ptr<structure::Guild> aTargetGuild, Action aOnBackCallback);
  void OpenBy(const Common::GuildTop& request) override;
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
  // Stands in place of a description that the master has not written.
  Ref<SceneObject> m_goNoDescription;
  Ref<UiButton> m_btnZoom;
  Ref<UiText> m_txtNotice;
  // The notice's bar, left out while the guild has no notice.
  Ref<SceneObject> m_goNotice;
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
  // The action button's mark, which follows what the button does.
  Ref<UiImage> m_imgBtnAction;
  Ref<GuildConditionTag> m_conditionTag;
  Ref<UiButton> m_guildRankingHistoryButton;

  Ptr<structure::Guild> m_targetGuild;
  Action m_onBackCallback;
  Subscription m_joinBtnDisposable;
  GuildReread m_reread;
};

}  // namespace varnex::Main::Community::UserGuild
