#pragma once

#include "outgame/home/main_view_if.h"
#include "outgame/hub/home/sns_home_view.h"

namespace varnex::Main {
namespace Community {
class CommunityPanel;
namespace User {
class FollowListView;
class FollowerListView;
class SearchUserView;
class FriendInviteView;
class BlockListView;
}  // namespace User
}  // namespace Community
namespace Sns {
namespace Follow {
class FollowPanel;
class GuildTimeLinePanel;
}  // namespace Follow
namespace Highlight {
class HighlightView;
}  // namespace Highlight
namespace Mission {
class MissionPanel;
}  // namespace Mission
namespace RewardBox {
class RewardBoxView;
}  // namespace RewardBox
class TimeRewardListView;
}  // namespace Sns
}  // namespace varnex::Main

namespace varnex::Main::Sns {

// Knows the views and panels of the home tab, so that every screen reaches them through it. A
// view that is not in the scene reads as null.
class SNSViewControl final : public Component, public Common::MainViewIF {
 public:
  static void Describe(Schema<SNSViewControl>& schema);

  // Chooses the button layout, once the tunables are there.
  void BeforeInit() override;
  void Init() override;

  const Ref<SNSHomeView>& Home() const { return m_Home; }
  const Ref<Highlight::HighlightView>& Highlight() const { return m_Highlight; }
  const Ref<Follow::FollowPanel>& TimeLine() const { return m_TimeLine; }
  const Ref<Follow::GuildTimeLinePanel>& GuildTimeLine() const { return m_GuildTimeLine; }
  const Ref<Mission::MissionPanel>& Mission() const { return m_Mission; }
  const Ref<RewardBox::RewardBoxView>& RewardBox() const { return m_RewardBox; }
  const Ref<Community::CommunityPanel>& Community() const { return m_Community; }
  const Ref<Community::User::FollowListView>& Follow() const { return m_Follow; }
  const Ref<Community::User::FollowerListView>& Follower() const { return m_Follower; }
  const Ref<Community::User::SearchUserView>& SearchUser() const { return m_SearchUser; }
  const Ref<Community::User::FriendInviteView>& FriendInvite() const { return m_FriendInvite; }
  const Ref<Community::User::BlockListView>& BlockList() const { return m_BlockListView; }
  const Ref<TimeRewardListView>& TimeRewardList() const { return m_TimeRewardListView; }

 private:
  void OpenViewsByButtons();
  template <class T>
  void FindInto(Ref<T>& panel);

  Ref<SNSHomeView> m_Home;
  Ref<Mission::MissionPanel> m_Mission;
  Ref<RewardBox::RewardBoxView> m_RewardBox;
  Ref<TimeRewardListView> m_TimeRewardListView;
  Ref<Highlight::HighlightView> m_Highlight;
  Ref<Follow::FollowPanel> m_TimeLine;
  Ref<Follow::GuildTimeLinePanel> m_GuildTimeLine;
  Ref<Community::CommunityPanel> m_Community;
  Ref<Community::User::FollowListView> m_Follow;
  Ref<Community::User::FollowerListView> m_Follower;
  Ref<Community::User::SearchUserView> m_SearchUser;
  Ref<Community::User::FriendInviteView> m_FriendInvite;
  Ref<Community::User::BlockListView> m_BlockListView;
};

}  // namespace varnex::Main::Sns
