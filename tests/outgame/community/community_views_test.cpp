#include <gmock/gmock.h>

#include "data/observable_user_data.h"
#include "engine/device/device.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/text/text.h"
#include "outgame/community/timeline/timeline_view.h"
#include "outgame/community/users/user_lists.h"
#include "outgame/community/users/user_screens.h"
#include "outgame/home/widgets/corrected_input_field.h"
#include "outgame/home/widgets/state_widgets.h"
#include "outgame/windows/profile_rows.h"
#include "outgame/windows/windows_fixture.h"
#include "protocol/message/follow.h"
#include "protocol/message/sign_in.h"
#include "protocol/message/timeline.h"
#include "protocol/structure/user.h"
#include "support/master_data.h"

namespace varnex::Main::Community {
namespace {

using CacheData::ObservableUserData;
using testing::HasSubstr;

// The community screens over the windows, signed in as Ann, beside Bob and Carl.
class CommunityViewsTest : public WindowsTest {
 protected:
  CommunityViewsTest() {
    bob = client.SignUp("Bob");
    bobCode = client.Ask(message::ReqUser{.userId = bob})->user->friendCode;
    carl = client.SignUp("Carl");
    ann = client.SignIn("Ann");
    SceneObject& views = *drive::RequireObject("MainUIRoot/Centor").FindChild("Windows")->Parent();
    Spawn("components: [MainViewArgs]");
    Spawn(R"(
anchor: fill
children:
  - {use: Main/community/friend_invite}
  - {use: Main/community/follow_list, search: SearchUserView}
  - {use: Main/community/search_user}
  - {use: Main/community/timeline}
)",
          &views);
    StepFrames(2);
  }

  template <class View>
  View& Open() {
    View& view = *FindComponent<View>(Inactive::Include);
    view.Show();
    StepSeconds(1.5f);
    return view;
  }

  static void Type(const std::string& input, const std::string& text) {
    drive::RequireObject(input).GetComponent<UiInputField>()->SetText(text);
  }

  // Taps OK on the confirmation that is up.
  static std::string ConfirmOk() {
    SceneObject* ok = Dialogs().Object().FindChild("ConfirmDialog")->FindDescendant("Ok");
    return "tap " + ok->Path();
  }

  static std::string DialogText() { return drive::DescribeTree(Dialogs().Object()); }

  int ann = 0;
  int bob = 0;
  int carl = 0;
  std::string bobCode;
};

TEST_F(CommunityViewsTest, AFriendCodeMakesBothFollowEachOther) {
  Open<User::FriendInviteView>();
  Type("FriendInviteView/Enter/Code", bobCode);
  Do({"tap FriendInviteView/Enter/Submit"});
  EXPECT_THAT(DialogText(), HasSubstr("now follow each other"));
  EXPECT_TRUE(ObservableUserData::IsFollow(bob));
  EXPECT_TRUE(ObservableUserData::IsFollower(bob));
  EXPECT_EQ(ObservableUserData::User()->followNum, 1);
  Dialogs().CloseModalDialog();
  Open<User::FollowListView>();
  const std::string rows = drive::DescribeTree(drive::RequireObject("FollowListView/List"));
  EXPECT_THAT(rows, HasSubstr("Bob"));
  EXPECT_TRUE(drive::RequireObject("FollowListView/List").FindDescendant("Mutual")->IsActiveSelf());
  client.SignIn("Bob");
  EXPECT_EQ(client.Ask(message::ReqGetFollowIdList{})->followUserId, std::vector{ann});
  EXPECT_EQ(client.Ask(message::ReqGetFollowerIdList{})->followerUserId, std::vector{ann});
}

TEST_F(CommunityViewsTest, UnknownAndOwnCodesAreRefused) {
  Open<User::FriendInviteView>();
  const std::string own = ObservableUserData::User()->friendCode;
  for (const std::string& code : {std::string("SHORT"), own, std::string("ZZZZZZZZZZ")}) {
    Type("FriendInviteView/Enter/Code", code);
    Do({"tap FriendInviteView/Enter/Submit"});
    EXPECT_THAT(DialogText(), HasSubstr("No other player could be found")) << code;
    Dialogs().CloseModalDialog();
    StepFrames(2);
  }
  EXPECT_FALSE(ObservableUserData::IsFollow(bob));
}

TEST_F(CommunityViewsTest, ASecondChangeWithinThePeriodIsRefusedWithItsDates) {
  Open<User::FriendInviteView>();
  const std::string before = ObservableUserData::User()->friendCode;
  Do({"tap FriendInviteView/Own/Buttons/Reset"});
  Do({ConfirmOk()});
  const std::string changed = ObservableUserData::User()->friendCode;
  EXPECT_NE(changed, before);
  EXPECT_THAT(drive::DescribeTree(drive::RequireObject("FriendInviteView/Own")),
              HasSubstr(changed));
  Do({"tap FriendInviteView/Own/Buttons/Reset"});
  Do({ConfirmOk()});
  EXPECT_EQ(ObservableUserData::User()->friendCode, changed);
  EXPECT_THAT(DialogText(), HasSubstr("You can change it again from "));
}

TEST_F(CommunityViewsTest, TheResetKeepsWorkingAfterAFailedChange) {
  Open<User::FriendInviteView>();
  client.Command("fault refuse reqChangeFriendCode");
  Do({"tap FriendInviteView/Own/Buttons/Reset"});
  Do({ConfirmOk()});
  Do({"tap StaticSystem/ServerConnection/ConnectionCanvas/NetworkError/Frame/Body/Object/Close"});
  client.Command("fault refuse off");
  const std::string before = ObservableUserData::User()->friendCode;
  Do({"tap FriendInviteView/Own/Buttons/Reset"});
  Do({ConfirmOk()});
  EXPECT_NE(ObservableUserData::User()->friendCode, before);
}

TEST_F(CommunityViewsTest, ASearchLeavesOutBlockedPlayersAndListsTheRest) {
  client.Ask(message::ReqBlock{.userId = carl});
  Open<User::SearchUserView>();
  Type("SearchUserView/Query/Name", "a");
  Do({"tap SearchUserView/Query/Search"});
  const std::string rows = drive::DescribeTree(drive::RequireObject("SearchUserView/Results"));
  EXPECT_THAT(rows, testing::Not(HasSubstr("Carl")));
  EXPECT_THAT(DialogText(), HasSubstr("No player has that name"));
  Dialogs().CloseModalDialog();
  StepSeconds(0.5f);
  Type("SearchUserView/Query/Name", "bo");
  Do({"tap SearchUserView/Query/Search"});
  EXPECT_THAT(drive::DescribeTree(drive::RequireObject("SearchUserView/Results")),
              HasSubstr("Bob"));
}

TEST_F(CommunityViewsTest, TheTimelineLeavesOutWhatBlockedPlayersWrote) {
  client.SignIn("Bob");
  const int64_t post =
      client.Ask(message::ReqTweet{.message = "Bob here", .hashTag = {0}})->tweetInfo->id;
  client.SignIn("Carl");
  client.Ask(message::ReqTweet{.message = "Carl here", .hashTag = {0}});
  client.Ask(message::ReqTweet{.message = "Carl replies", .tweetId = post});
  client.SignIn("Ann");
  client.Ask(message::ReqFollow{.userId = bob});
  client.Ask(message::ReqFollow{.userId = carl});
  client.Ask(message::ReqBlock{.userId = carl});
  Open<Sns::Follow::TimeLineView>();
  const std::string rows = drive::DescribeTree(drive::RequireObject("TimeLineView/Follow/List"));
  EXPECT_THAT(rows, HasSubstr("Bob here"));
  EXPECT_THAT(rows, testing::Not(HasSubstr("Carl")));
  client.Ask(message::ReqRemoveBlock{.userId = carl});
  Await(ObservableUserData::GetBlockId(false));
  FindComponent<Sns::Follow::TimeLineView>(Inactive::Include)->ShowNoStack(false);
  StepSeconds(1.5f);
  EXPECT_THAT(drive::DescribeTree(drive::RequireObject("TimeLineView/Follow/List")),
              HasSubstr("Carl replies"));
}

// An older page that is refused keeps the rows that are shown, and lets the next scroll ask
// again.
TEST_F(CommunityViewsTest, AnOlderPageThatFailsKeepsTheRowsAndPagingGoesOn) {
  client.SignIn("Bob");
  for (int post = 1; post <= 12; ++post) {
    client.Ask(message::ReqTweet{.message = fmt::format("Post {}", post), .hashTag = {0}});
  }
  client.SignIn("Ann");
  client.Ask(message::ReqFollow{.userId = bob});
  Open<Sns::Follow::TimeLineView>();
  const auto rows = [] {
    return FindComponent<Sns::Follow::FollowList>(Inactive::Include)->ItemCount();
  };
  const size_t firstPage = rows();
  ASSERT_GT(firstPage, 0u);
  ASSERT_LT(firstPage, 12u);

  client.Command("fault refuse reqGetTweet");
  Do({"swipe 0 1400 TimeLineView/Follow/List"});
  StepSeconds(1);
  EXPECT_EQ(rows(), firstPage);
  Do({"wait NetworkError 60", "tap NetworkError/Close"});
  client.Command("fault refuse off");
  Do({"swipe 0 -200 TimeLineView/Follow/List", "swipe 0 1400 TimeLineView/Follow/List"});
  StepSeconds(1);
  EXPECT_GT(rows(), firstPage);
}

// A guild slot without a guild cannot be opened, and says at a tap what it is for.
// The player's own row offers no toggle; another's row unfollows and unblocks through the user
// window, and its marks follow the window's outcome.
TEST_F(CommunityViewsTest, ARowTogglesOnlyAnotherPlayerAndFollowsTheWindowsOutcome) {
  client.SignIn("Bob");
  client.Ask(message::ReqFollow{.userId = ann});
  client.SignIn("Ann");
  client.Ask(message::ReqFollow{.userId = bob});
  client.Ask(message::ReqBlock{.userId = bob});
  Await(ObservableUserData::GetFollowId(false));
  Await(ObservableUserData::GetFollowerId(false));
  Await(ObservableUserData::GetFollow(false));
  Await(ObservableUserData::GetBlockId(false));
  SceneObject& parent = drive::RequireObject("MainUIRoot/Centor");
  const auto row = [&](int userId, bool follow) {
    ProfileComponent& component =
        *Spawn("use: Main/community/profile_row", &parent).GetComponent<ProfileComponent>();
    StepFrames();
    component.Item = MakePtr<ProfileItem>(
        ProfileItem{.user = MakePtr<structure::Profile>(structure::Profile{.userId = userId}),
                    .follow = follow});
    component.SetData(component.Item);
    return Ref(component);
  };
  const auto shown = [](const Ref<ProfileComponent>& component, const char* part) {
    return component->Object().FindDescendant(part)->IsActiveSelf();
  };
  const Ref<ProfileComponent> own = row(ann, false);
  EXPECT_FALSE(shown(own, "Follow"));
  EXPECT_FALSE(shown(own, "Favorite"));
  EXPECT_FALSE(shown(own, "Block"));

  const Ref<ProfileComponent> other = row(bob, true);
  EXPECT_TRUE(shown(other, "Mutual"));
  EXPECT_TRUE(shown(other, "Favorite"));
  const auto& block = *other->Object().FindDescendant("Block")->GetComponent<Util::ToggleButton>();
  EXPECT_TRUE(block.IsOn());
  other->OnClickfollowButton();
  StepSeconds(1);
  Do({"tap FollowWindow/Main", "seconds 1"});
  EXPECT_FALSE(other->Item->follow);
  EXPECT_FALSE(shown(other, "Mutual"));
  EXPECT_FALSE(shown(other, "Favorite"));

  other->OnClickBlockButton();
  StepSeconds(1);
  EXPECT_THAT(drive::DescribeTree(drive::RequireObject("FollowWindow")),
              HasSubstr("Unblock this player?"));
  Do({"tap FollowWindow/Main", "seconds 1"});
  EXPECT_FALSE(block.IsOn());
  EXPECT_FALSE(ObservableUserData::IsBlock(bob));
}

TEST_F(CommunityViewsTest, ALockedGuildTabTellsWhatItIsFor) {
  Open<Sns::Follow::TimeLineView>();
  Do({"tap TimeLineView/Tabs/Tab2"});
  EXPECT_THAT(Device::CurrentToast().value_or(""), HasSubstr("Join one"));
  EXPECT_THAT(drive::DescribeTree(drive::RequireObject("TimeLineView/Tabs/Tab0")),
              HasSubstr("Select"));
}

}  // namespace
}  // namespace varnex::Main::Community
