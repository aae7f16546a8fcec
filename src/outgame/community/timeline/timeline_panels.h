#pragma once

#include "engine/reactive/observable.h"
#include "outgame/community/timeline/timeline_rows.h"
#include "outgame/home/widgets/sns_panel_view.h"

namespace varnex {
class FlowingTxt;
class UiDropdown;
}  // namespace varnex

namespace varnex::Main::Community {
class RecommendList;
}  // namespace varnex::Main::Community

namespace varnex::Main::Sns::Follow {

// Pages of one timeline, newest first, without what blocked or blocking players wrote; older pages
// come as the player scrolls to the bottom.
class TimelinePanelBase : public Component, public SNSPanelView {
 public:
  UiScrollView& GetScrollRect() override;
  DateTime LastUpdate() const override { return lastUpdate; }
  void ClearItems() override;

 protected:
  void Wire();
  // Drops the writings of blocked and blocking players, in place, and their lounges' invitations
  // `withLounges`.
  template <class Answer>
  static void DropBlocked(Answer& answer, bool withLounges);
  static bool IsKeptFrom(int userId);
  virtual void RequestOlderPage() = 0;
  void ScrollToTop();

  Ref<TimeLineView> m_timeLineView;
  Ref<FollowList> followList;
  DateTime lastUpdate = DateTime::Min();
  bool m_isRequestingPastTweet = false;
  bool m_isNoTweetOfPast = false;
  int64_t m_lastTweetId = 0;

 private:
  void FollowScroll();
};

class FollowPanel final : public TimelinePanelBase {
 public:
  static constexpr const char* DEFAULT_FILTER = "ー";
  static constexpr int FILTER_ID_ONLY_MY_TWEET = -1;
  static constexpr int FILTER_ID_FAVORITE = -2;

  static void Describe(Schema<FollowPanel>& schema);

  void OnCreate() override;
  void OnStart() override;
  void SetVisible(bool reload) override;
  void OnPullToRefresh() { SetVisible(true); }
  Observable<> ReloadTweet(bool reload);
  void AddNewTweet(const structure::TweetInfo& tweet, bool isReply);
  void RemoveInviteItem(ETweetType aTweetType, int32_t aRoomId);
  void RemoveInviteItem(ETweetType aTweetType, int64_t aRoomId);
  Observable<Ptr<message::ResGetTweet>> Request(message::ReqGetTweet request, int tryCount = 0);
  int LastFilterId = 0;

 private:
  Observable<> _reqGetTweet(int filter, int64_t aOffset);
  void RequestOlderPage() override;
  void SetDropList();
  void OnFilter(int index);

  Ref<Community::RecommendList> recommendList;
  Ref<UiDropdown> m_Dorpdown;
  Ref<UiButton> m_TweetButton;
};

class GuildTimeLinePanel final : public TimelinePanelBase {
 public:
  static void Describe(Schema<GuildTimeLinePanel>& schema);

  void OnStart() override;
  void SetVisible(bool reload) override;
  void OnPullToRefresh() { SetVisible(true); }
  Observable<> ReloadTweet(int aGuildId, bool reload);
  void AddNewTweet(const structure::GuildTweetInfo& tweet, bool isReply);
  void RemoveInviteItem(ETweetType aTweetType, int32_t aRoomId);
  void RemoveInviteItem(ETweetType aTweetType, int64_t aRoomId);
  // The timeline screen hides the way to the guild's screen while it opens.
  void BeforeDisplay();
  void BeforeDisplayOnBack();

 private:
  Observable<> _reqGetTweet(int64_t aOffset);
  Observable<> FailPage(const StreamError& error);
  void FallBack();
  void RequestOlderPage() override;
  void SetHeader();

  Ref<SceneObject> m_goGuildInfoRoot;
  Ref<Community::UserGuild::GuildIconComponent> m_guildIcon;
  Ref<UiText> m_txtGuildName;
  Ref<UiText> m_txtOnlineMember;
  Ref<UiText> m_txtMemberLimit;
  Ref<UiButton> m_btnGuildInfo;
  Ref<SceneObject> m_goMainTag;
  Ref<UiText> m_txtNotice;
  Ref<FlowingTxt> m_flowingNotice;
  // The notice's bar, left out while the guild has no notice.
  Ref<SceneObject> m_goNotice;
  Ref<SceneObject> m_goNoTweet;
  Ref<UiButton> m_btnTweet;
  Ptr<structure::Guild> m_guild;
};

}  // namespace varnex::Main::Sns::Follow
