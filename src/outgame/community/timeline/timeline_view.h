/*
 * Declares the timeline screen and its tabs. TimeLineView fills a list of TimeLineTabItem records,
 * the list hands each to a TimeLineTab cell to draw, and a tapped cell passes its record back to
 * the view. The view then shows either the follow panel or the guild panel. Panels report loaded
 * posts and removed invitations through the public update and remove methods, which keep the
 * badges in step.
 */
#pragma once

#include "outgame/community/timeline/timeline_rows.h"
#include "outgame/home/main_content_view.h"
#include "outgame/home/screen_requests.h"
#include "outgame/home/widgets/list_panels.h"

namespace varnex::Main::Sns {
class SNSPullToRefresh;
}  // namespace varnex::Main::Sns

namespace varnex::Main::Sns::Follow {

class FollowPanel;
class GuildTimeLinePanel;

// State of one tab, kept in the list's data source. The view changes it there and calls Redraw to
// make it visible.
struct TimeLineTabItem {
  enum class ETimeLineTabType { Private, Guild };

  ETimeLineTabType type = ETimeLineTabType::Private;
  std::string name;
  // 0 for the follow tab and from 1 up for the guild slots; a tap finds the tab to select by it.
  int tabIndex = 0;
  bool isSelected = false;
  bool isNew = false;
  bool isInvite = false;
  bool isInviteLounge = false;
  bool isLocked = false;
  // Null for the follow tab and for locked slots, so test it before use.
  Ptr<structure::Guild> guild;
};

class TimeLineTab final : public Common::FixedListPanelComponent<TimeLineTabItem> {
 public:
  static void Describe(Schema<TimeLineTab>& schema);

  void OnStart() override;
  void SetData(const TimeLineTabItem& item) override;

 private:
  // The way back from a cell to the view that handles its tap.
  Ref<TimeLineView> m_timeLineView;
  Ref<UiButton> m_btnTab;
  Ref<UiText> m_txtTabName;
  Ref<SceneObject> m_goSelect;
  Ref<SceneObject> m_goNew;
  Ref<SceneObject> m_goInvite;
  Ref<SceneObject> m_goInviteLounge;
  Ref<SceneObject> m_goLock;
  Ref<SceneObject> m_goMain;
};

class TimeLineTabList final : public Common::FixedListPanel<TimeLineTab, TimeLineTabItem> {};

// The follow timeline or one guild's, with a tab for each and their badges.
class TimeLineView final : public Common::MainContentView,
                           public Common::IOpenedBy<Common::Timeline> {
 public:
  static void Describe(Schema<TimeLineView>& schema);

  using MainContentView::Show;
  using MainContentView::ShowNoStack;
  void Show(bool aIsViewMode);
  // Leaves the stored view mode as it is, unlike the overloads that take one.
  void OpenBy(const Common::Timeline&) override { MainContentView::Show(); }
  void ShowNoStack(bool aIsViewMode);
  void ReadyGuildTimeLine(const Ptr<structure::Guild>& aTargetGuild);
  Observable<> OnClickTabAsObservable(const TimeLineTabItem& aTabItem);
  void UpdateFollowTab(const message::ResGetTweet& aResGetTweet);
  void UpdateGuildTab(int aGuildId, const message::ResGetGuildTweet& aResGetGuildTweet);
  // The overloads keep battle rooms (int32) and lounges (int64) apart.
  void RemoveFollowInvite(ETweetType aTweetType, int32_t aRoomId);
  void RemoveFollowInvite(ETweetType aTweetType, int64_t aRoomId);
  void RemoveGuildInvite(ETweetType aTweetType, int32_t aRoomId, int aGuildId);
  void RemoveGuildInvite(ETweetType aTweetType, int64_t aRoomId, int aGuildId);
  // The guild panel has no guild to show: the follow timeline, shown anew in place.
  void FallBackToFollow();
  bool IsFollowTimeLine() const { return m_targetGuildId == 0; }

  bool UseMainArgs() override { return true; }
  void OnStart() override;
  Observable<bool> BeforeDisplay(MainContentView* preview) override;
  void BeforeDisplayOnBack(MainContentView* preview) override;

 private:
  Observable<> _createTab(bool aIsReloadGuildList);
  // The two update methods only change the record they are given; the caller redraws.
  void _updateFollowTab(TimeLineTabItem& item) const;
  void _updateGuildTab(TimeLineTabItem& item, const Ptr<structure::Guild>& guild) const;
  Observable<> _showFollowTweet();
  Observable<> _showGuildTweet(int aGuildId);
  void _updatePullToRefresh();
  void Redraw();
  void RefreshGuildTab(int guildId);
  // Takes battle rooms only and changes just the data, so the caller refreshes the tab afterwards.
  void RemoveRooms(ETweetType type, int roomId, int guildId);
  void RefreshFollowTab();

  Ref<SNSPullToRefresh> m_privatePullToRefresh;
  Ref<SNSPullToRefresh> m_guildPullToRefresh;
  Ref<FollowPanel> m_privatePanel;
  Ref<GuildTimeLinePanel> m_guildPanel;
  Ref<TimeLineTabList> m_tabList;
  // 0 stands for the follow timeline, both here and as the guild id of rooms and lounge
  // invitations.
  int m_targetGuildId = 0;
};

}  // namespace varnex::Main::Sns::Follow
