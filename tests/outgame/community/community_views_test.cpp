#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/observable_user_data.h"
#include "engine/base/math.h"
#include "engine/device/device.h"
#include "engine/render/texture.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/tunables/tunable_figures.h"
#include "outgame/community/timeline/timeline_panels.h"
#include "outgame/community/timeline/timeline_view.h"
#include "outgame/community/users/user_lists.h"
#include "outgame/community/users/user_screens.h"
#include "outgame/home/widgets/corrected_input_field.h"
#include "outgame/home/widgets/state_widgets.h"
#include "outgame/windows/profile_rows.h"
#include "outgame/windows/windows_fixture.h"
#include "protocol/message/account.h"
#include "protocol/message/follow.h"
#include "protocol/message/sign_in.h"
#include "protocol/message/timeline.h"
#include "protocol/structure/user.h"
#include "support/home_test.h"
#include "support/master_data.h"

namespace varnex::Main::Community {
namespace {

using CacheData::ObservableUserData;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

// The community screens over the windows, signed in as Ann, beside Bob and Carl.
class CommunityViewsTest : public WindowsTest {
 protected:
  CommunityViewsTest() {
    bob = client.SignUp("Bob");
    bobCode = client.Ask(message::ReqUser{.userId = bob})->user->friendCode;
    carl = client.SignUp("Carl");
    ann = client.SignIn("Ann");
    const SceneObject& windows = *drive::RequireObject("MainUIRoot/Centor").FindChild("Windows");
    Spawn("components: [MainViewArgs]");
    // Under the windows, as in the game.
    Spawn(R"(
anchor: fill
children:
  - {use: Main/community/friend_invite}
  - {use: Main/community/follow_list, search: SearchUserView}
  - {use: Main/community/follower_list, search: SearchUserView}
  - {use: Main/community/block_list}
  - {use: Main/community/search_user}
  - {use: Main/community/timeline}
)",
          windows.Parent())
        .SetSiblingIndex(windows.SiblingIndex());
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

  static ProfileList& Rows(const std::string& view) {
    return *drive::RequireObject(view).FindDescendant("List")->GetComponent<ProfileList>();
  }

  static std::string Names(const std::string& view) {
    std::string names;
    for (const Ptr<ProfileItem>& row : Rows(view).DataSource()) names += row->user->name + " ";
    return names;
  }

  // A profile row of the player, shown in the centre of the screen.
  Ref<ProfileComponent> ProfileRow(int userId, bool follow) {
    ProfileComponent& row =
        *Spawn("use: Main/community/profile_row", &drive::RequireObject("MainUIRoot/Centor"))
             .GetComponent<ProfileComponent>();
    StepFrames();
    row.SetData(MakePtr<ProfileItem>(
        ProfileItem{.user = MakePtr<structure::Profile>(structure::Profile{.userId = userId}),
                    .follow = follow}));
    return row;
  }

  // Ann's blocks, as the client holds them: that many made-up players.
  static void BlockOthers(int count) {
    std::vector<int> others;
    for (int id = 0; id < count; ++id) others.push_back(900'000 + id);
    ObservableUserData::BlockId().List() = others;
  }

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

// A typed code of the tables' length is sent as typed; one character more is refused whole, not
// shortened into another player's code.
TEST_F(CommunityViewsTest, ATypedCodeOneCharacterTooLongIsRefusedWhole) {
  ASSERT_EQ(static_cast<int>(bobCode.size()), ToInt(TunableOf({"FRIEND_CODE_PARAM", 2})));
  Open<User::FriendInviteView>();
  client.Command("commands");
  Do({"tap FriendInviteView/Enter/Code", "type " + bobCode + "A", "key Enter",
      "tap FriendInviteView/Enter/Submit"});
  EXPECT_THAT(DialogText(), HasSubstr("The text is too long."));
  EXPECT_THAT(client.Command("commands"), testing::Not(HasSubstr("reqFriendInvite")));
  EXPECT_FALSE(ObservableUserData::IsFollow(bob));
  Dialogs().CloseModalDialog();
  StepFrames(2);
  Type("FriendInviteView/Enter/Code", "");
  Do({"tap FriendInviteView/Enter/Code", "type " + bobCode, "key Enter",
      "tap FriendInviteView/Enter/Submit"});
  EXPECT_THAT(DialogText(), HasSubstr("now follow each other"));
  EXPECT_TRUE(ObservableUserData::IsFollow(bob));
}

// An empty entry goes to the server as any other and meets the same refusal.
TEST_F(CommunityViewsTest, EmptyUnknownAndOwnCodesAreRefused) {
  Open<User::FriendInviteView>();
  const std::string own = ObservableUserData::User()->friendCode;
  for (const std::string& code :
       {std::string(), std::string("SHORT"), own, std::string("ZZZZZZZZZZ")}) {
    Type("FriendInviteView/Enter/Code", code);
    client.Command("commands");
    Do({"tap FriendInviteView/Enter/Submit"});
    EXPECT_THAT(client.Command("commands"), HasSubstr("reqFriendInvite")) << code;
    EXPECT_THAT(DialogText(), HasSubstr("No other player could be found")) << code;
    Dialogs().CloseModalDialog();
    StepFrames(2);
  }
  EXPECT_FALSE(ObservableUserData::IsFollow(bob));
}

// A code may be changed again 72 hours ("FRIEND_CODE_PARAM" param1) after its last change, which
// the confirmation and the refusal name, a few seconds after the stand-in's noon of 10 June; the
// server refuses a change a second before that, and takes one then.
TEST_F(CommunityViewsTest, ASecondChangeWithinThePeriodIsRefusedWithItsDates) {
  constexpr int64_t kPeriod = 72 * 3600;
  Open<User::FriendInviteView>();
  const std::string before = ObservableUserData::User()->friendCode;
  Do({"tap FriendInviteView/Own/Buttons/Reset"});
  EXPECT_THAT(DialogText(), HasSubstr("You cannot change it again until 2026/06/13."));
  Do({ConfirmOk()});
  const std::string changed = ObservableUserData::User()->friendCode;
  EXPECT_NE(changed, before);
  EXPECT_THAT(drive::DescribeTree(drive::RequireObject("FriendInviteView/Own")),
              HasSubstr(changed));
  Do({"tap FriendInviteView/Own/Buttons/Reset"});
  Do({ConfirmOk()});
  EXPECT_EQ(ObservableUserData::User()->friendCode, changed);
  const std::string refusal = DialogText();
  const std::string changedAt = "You changed your code at 2026/06/10 12:";
  const size_t at = refusal.find(changedAt);
  ASSERT_NE(at, std::string::npos) << refusal;
  const std::string minute = refusal.substr(at + changedAt.size(), 2);
  EXPECT_THAT(refusal, HasSubstr("You can change it again from 2026/06/13 12:" + minute + "."));

  const int64_t last = client.Ask(message::ReqChangeFriendCode{})->lasteUpdateDate;
  client.Command(fmt::format("clock {}", last + kPeriod - 1));
  EXPECT_EQ(client.Ask(message::ReqChangeFriendCode{})->friendCode, "");
  client.Command("step 1");
  EXPECT_NE(client.Ask(message::ReqChangeFriendCode{})->friendCode, "");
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

TEST_F(CommunityViewsTest, EnterInTheNameSearchesAsTheButtonDoes) {
  Open<User::SearchUserView>();
  Do({"tap SearchUserView/Query/Name", "type bo", "key Enter"});
  StepSeconds(1);
  EXPECT_THAT(drive::DescribeTree(drive::RequireObject("SearchUserView/Results")),
              HasSubstr("Bob"));
}

// A followed favourite who also follows the player shows its favourite lit in the followers and in
// a search, as in the following list, though the following list was never opened.
TEST_F(CommunityViewsTest, AFavouriteShowsLitInTheFollowersAndTheSearchWithoutTheFollowingList) {
  client.SignIn("Bob");
  client.Ask(message::ReqFollow{.userId = ann});
  client.SignIn("Ann");
  client.Ask(message::ReqFollow{.userId = bob});
  client.Ask(message::ReqChangeFavoriteFollow{.userId = bob, .favoriteFlg = true});
  const auto favourite = [](const std::string& row) {
    const SceneObject* toggle = drive::RequireObject(row).FindDescendant("Favorite");
    return toggle->IsActiveSelf() && toggle->GetComponent<Util::ToggleButton>()->IsOn();
  };
  Open<User::FollowerListView>();
  EXPECT_TRUE(favourite("FollowerListView/List/Content/Row0"));
  Open<User::SearchUserView>();
  Do({"tap SearchUserView/Query/Name", "type bo", "tap SearchUserView/Query/Search", "seconds 1"});
  EXPECT_TRUE(favourite("SearchUserView/Results/Content/Row0"));
}

// Each display of the search starts afresh: an empty field and the suggestions, the last results
// hidden.
TEST_F(CommunityViewsTest, TheSearchShownAgainStartsWithAnEmptyFieldAndTheSuggestions) {
  Open<User::SearchUserView>();
  Do({"tap SearchUserView/Query/Name", "type bo", "tap SearchUserView/Query/Search"});
  ASSERT_THAT(drive::DescribeTree(drive::RequireObject("SearchUserView/Results")),
              HasSubstr("Bob"));
  EXPECT_EQ(drive::FindObject("SearchUserView/Suggestions"), nullptr);
  Open<User::FriendInviteView>();
  Open<User::SearchUserView>();
  EXPECT_EQ(drive::RequireObject("SearchUserView/Query/Name").GetComponent<UiInputField>()->Text(),
            "");
  EXPECT_NE(drive::FindObject("SearchUserView/Suggestions"), nullptr);
  EXPECT_EQ(drive::FindObject("SearchUserView/Results"), nullptr);
}

// The search heads its suggestions while it has some; once the player follows everyone there is,
// nobody is suggested, and no heading stands over the empty list.
TEST_F(CommunityViewsTest, TheSuggestionsHeadingShowsOnlyOverSuggestions) {
  Open<User::SearchUserView>();
  EXPECT_NE(drive::FindObject("SearchUserView/Suggestions/Heading"), nullptr);
  client.Ask(message::ReqFollow{.userId = bob});
  client.Ask(message::ReqFollow{.userId = carl});
  Open<User::FriendInviteView>();
  Open<User::SearchUserView>();
  ASSERT_NE(drive::FindObject("SearchUserView/Suggestions"), nullptr);
  EXPECT_EQ(drive::FindObject("SearchUserView/Suggestions/Heading"), nullptr);
}

// A suggested player followed from the search shows on their row that they are followed, with a
// mark of its own, not the follow button lit.
TEST_F(CommunityViewsTest, ASuggestionFollowedFromTheSearchShowsThePlayerFollowed) {
  Open<User::SearchUserView>();
  constexpr const char* kToggle = "SearchUserView/Suggestions/{Bob}/Follow";
  // The mark that the toggle shows, with the state it stands for.
  const auto shown = [] {
    const SceneObject& toggle = drive::RequireObject(kToggle);
    for (const char* state : {"On", "Off"}) {
      const SceneObject& side = *toggle.FindChild(state);
      if (!side.IsActiveSelf()) continue;
      std::string said = state;
      for (const UiImage* image : side.GetComponentsInChildren<UiImage>()) {
        if (image->Sprite()) said += " " + image->Sprite()->Path();
      }
      return said;
    }
    return std::string();
  };
  const std::string before = shown();
  EXPECT_THAT(before, AllOf(HasSubstr("Off"), HasSubstr("follow"), Not(HasSubstr("following"))));
  Do({std::string("tap ") + kToggle, "wait FollowWindow/Main 20", "tap FollowWindow/Main",
      "seconds 2"});
  ASSERT_TRUE(ObservableUserData::IsFollow(bob));
  EXPECT_THAT(shown(), AllOf(HasSubstr("On"), HasSubstr("following")));
}

// A name to search for keeps as many characters as a name may have, by the tables, once typed.
TEST_F(CommunityViewsTest, TheSearchKeepsAsManyCharactersAsANameMayHave) {
  const int longest = ToInt(TunableOf({"PROFILE_TEXT_LIMIT", 1}));
  ASSERT_GE(longest, 1);
  Open<User::SearchUserView>();
  Do({"tap SearchUserView/Query/Name", "type " + std::string(longest + 1, 'b'), "key Enter"});
  EXPECT_EQ(drive::RequireObject("SearchUserView/Query/Name").GetComponent<UiInputField>()->Text(),
            std::string(longest, 'b'));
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

// A player followed from the empty timeline's suggestions leaves them with the follow made, and
// their posts take the place of the words that the timeline is empty.
TEST_F(CommunityViewsTest, APlayerFollowedFromTheSuggestionsBringsTheirPostsToTheTimeline) {
  client.SignIn("Bob");
  client.Ask(message::ReqTweet{.message = "Bob here", .hashTag = {0}});
  client.SignIn("Ann");
  Open<Sns::Follow::TimeLineView>();
  const auto suggestions = [] {
    return drive::DescribeTree(drive::RequireObject("TimeLineView/Follow/Suggestions"));
  };
  ASSERT_THAT(suggestions(), HasSubstr("Bob"));
  ASSERT_THAT(suggestions(), HasSubstr("No posts yet"));
  Do({"tap TimeLineView/Follow/Suggestions/{Bob}/Follow", "wait FollowWindow/Main 20",
      "tap FollowWindow/Main", "seconds 2"});
  ASSERT_TRUE(ObservableUserData::IsFollow(bob));
  EXPECT_THAT(drive::DescribeTree(drive::RequireObject("TimeLineView/Follow/List")),
              HasSubstr("Bob here"));
  const SceneObject* left = drive::FindObject("TimeLineView/Follow/Suggestions");
  EXPECT_TRUE(left == nullptr ||
              drive::DescribeTree(*left).find("No posts yet") == std::string::npos);
}

// An older page that is refused keeps the rows that are shown, and lets the next scroll ask
// again.
// A post typed one unit past the tables' limit is refused whole and kept in the open window, and
// one of the limit's length is posted whole; the stand-in takes it as typed.
TEST_F(CommunityViewsTest, APostOfTheLongestLengthIsPostedAndOneUnitMoreIsRefusedWhole) {
  const int longest = ToInt(TunableOf({"TIMELINE_TEXT_LIMIT", 1}));
  ASSERT_GE(longest, 1);
  constexpr const char* kText = "TweetInput/Frame/Body/Text";
  Open<Sns::Follow::TimeLineView>();
  client.Command("commands");
  Do({"tap TimeLineView/Follow/Bar/Post", std::string("wait ") + kText + " 20", "seconds 0.5",
      "expect TweetInput/Frame/Header/Title Write a post"});
  const std::string over = std::string(longest, 'x') + "y";
  Do({std::string("tap ") + kText, "type " + over, "key Enter", "tap TweetInput/Frame/Body/Send"});
  EXPECT_THAT(DialogText(), HasSubstr("The text is too long."));
  EXPECT_EQ(drive::RequireObject(kText).GetComponent<UiInputField>()->Text(), over);
  Do({"tap " + Dialogs().Object().FindChild("InformationDialog")->FindDescendant("Ok")->Path()});
  EXPECT_NE(drive::FindObject("TweetInput"), nullptr);
  EXPECT_THAT(client.Command("commands"), testing::Not(HasSubstr("reqTweet")));

  const std::string longestPost = std::string(longest - 1, 'x') + "z";
  Type(kText, "");
  Do({std::string("tap ") + kText, "type " + longestPost, "key Enter",
      "tap TweetInput/Frame/Body/Send", "wait-gone TweetInput 20", "seconds 1"});
  EXPECT_THAT(client.Command("commands"), HasSubstr("reqTweet"));
  EXPECT_THAT(drive::DescribeTree(drive::RequireObject("TimeLineView/Follow/List")),
              HasSubstr("\"" + longestPost + "\""));
  // The window of a comment on it says that it writes a comment.
  Do({"tap TimeLineView/Follow/List/Content/Row0/Tweet/Card/Foot/Reply",
      std::string("wait ") + kText + " 20",
      "expect TweetInput/Frame/Header/Title Write a comment"});
}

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

// A first page of fewer posts than HOME_TIMELINE_PARAM's param1 is the last, and the foot of the
// list asks for nothing more; after a full page it asks for the older one.
TEST_F(CommunityViewsTest, TheTimelinePagesOnOnlyAfterAFullPage) {
  const int page = ToInt(TunableOf({"HOME_TIMELINE_PARAM", 1}));
  ASSERT_GE(page, 2);
  client.SignIn("Bob");
  for (int post = 1; post < page; ++post) {
    client.Ask(message::ReqTweet{.message = fmt::format("Post {}", post), .hashTag = {0}});
  }
  client.SignIn("Ann");
  client.Ask(message::ReqFollow{.userId = bob});
  Open<Sns::Follow::TimeLineView>();
  for (const bool isFull : {false, true}) {
    client.Command("commands");
    Do({"swipe 0 1400 TimeLineView/Follow/List", "seconds 1"});
    EXPECT_EQ(CountOf(client.Command("commands"), "reqGetTweet"), isFull ? 1 : 0) << isFull;
    if (isFull) break;
    client.SignIn("Bob");
    client.Ask(message::ReqTweet{.message = "Last", .hashTag = {0}});
    client.SignIn("Ann");
    FindComponent<Sns::Follow::FollowPanel>()->OnPullToRefresh();
    StepSeconds(1.5f);
  }
}

// Once the list holds HOME_TIMELINE_PARAM's param2 rows, its foot asks for no older page; one row
// short of it, it does.
TEST_F(CommunityViewsTest, TheTimelineStopsPagingAtItsRowLimit) {
  const float page = TunableOf({"HOME_TIMELINE_PARAM", 1});
  ASSERT_GE(page, 1);
  client.SignIn("Bob");
  for (int post = 1; post <= 3 * page; ++post) {
    client.Ask(message::ReqTweet{.message = fmt::format("Post {}", post), .hashTag = {0}});
  }
  client.SignIn("Ann");
  client.Ask(message::ReqFollow{.userId = bob});
  Open<Sns::Follow::TimeLineView>();
  for (const bool isAtTheLimit : {true, false}) {
    const float limit = 2 * page + (isAtTheLimit ? 0 : 1);
    SetTunable("HOME_TIMELINE_PARAM", {page, limit, 0, 0, 0, 0});
    FindComponent<Sns::Follow::FollowPanel>()->OnPullToRefresh();
    StepSeconds(1.5f);
    client.Command("commands");
    Do({"swipe 0 1400 TimeLineView/Follow/List", "seconds 1",
        "swipe 0 -200 TimeLineView/Follow/List", "swipe 0 1400 TimeLineView/Follow/List",
        "seconds 1"});
    const int pages = isAtTheLimit ? 2 : 3;
    EXPECT_EQ(CountOf(client.Command("commands"), "reqGetTweet"), pages - 1) << limit;
    EXPECT_EQ(FindComponent<Sns::Follow::FollowList>()->ItemCount(), ToInt(pages * page)) << limit;
  }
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
  const auto shown = [](const Ref<ProfileComponent>& component, const char* part) {
    return component->Object().FindDescendant(part)->IsActiveSelf();
  };
  const Ref<ProfileComponent> own = ProfileRow(ann, false);
  EXPECT_FALSE(shown(own, "Follow"));
  EXPECT_FALSE(shown(own, "Favorite"));
  EXPECT_FALSE(shown(own, "Block"));

  const Ref<ProfileComponent> other = ProfileRow(bob, true);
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

// The window's block toggle blocks while fewer players than the tables' limit are blocked, and at
// the limit says so and asks nothing.
TEST_F(CommunityViewsTest, TheBlockToggleStopsAtTheTablesLimit) {
  const int limit = ToInt(TunableOf({"ACCOUNT_BLOCK_PARAM", 1}));
  ASSERT_GE(limit, 1);
  const Ref<ProfileComponent> profile = ProfileRow(bob, false);
  for (const auto& [blocked, isSent] : {std::pair{limit, false}, std::pair{limit - 1, true}}) {
    BlockOthers(blocked);
    client.Command("commands");
    profile->OnClickfollowButton();
    Do({"wait FollowWindow/Actions/Block 10", "seconds 0.5", "tap FollowWindow/Actions/Block",
        "seconds 1"});
    EXPECT_EQ(DialogText().find("You have blocked as many players as you can") != std::string::npos,
              !isSent)
        << blocked;
    EXPECT_EQ(client.Command("commands").find("reqBlock") != std::string::npos, isSent) << blocked;
    EXPECT_EQ(ObservableUserData::IsBlock(bob), isSent) << blocked;
    if (!isSent) Dialogs().CloseModalDialog();
    Do({"key Escape", "seconds 1"});
  }
}

// A row's block button opens the window to block, whose button blocks as the toggle does: below
// the tables' limit it asks, and at the limit it says so and asks nothing.
TEST_F(CommunityViewsTest, ARowsBlockButtonStopsAtTheTablesLimit) {
  const int limit = ToInt(TunableOf({"ACCOUNT_BLOCK_PARAM", 1}));
  ASSERT_GE(limit, 1);
  ProfileRow(bob, false);
  for (const auto& [blocked, isSent] : {std::pair{limit, false}, std::pair{limit - 1, true}}) {
    BlockOthers(blocked);
    client.Command("commands");
    Do({"tap Toggles/Block", "wait FollowWindow/Main 10", "seconds 0.5"});
    EXPECT_THAT(drive::Execute("tree FollowWindow/Main"), HasSubstr("Block")) << blocked;
    Do({"tap FollowWindow/Main", "seconds 1"});
    EXPECT_EQ(DialogText().find("You have blocked as many players as you can") != std::string::npos,
              !isSent)
        << blocked;
    EXPECT_EQ(client.Command("commands").find("reqBlock") != std::string::npos, isSent) << blocked;
    EXPECT_EQ(ObservableUserData::IsBlock(bob), isSent) << blocked;
    if (isSent) continue;
    Dialogs().CloseModalDialog();
    Do({"key Escape", "seconds 1"});
  }
}

// After the confirmation the code cannot change for FRIEND_CODE_PARAM's 72 hours, in the servers'
// zone; a cancelled confirmation asks nothing.
TEST_F(CommunityViewsTest, TheCodesCoolingOffPeriodIsToldInTheServersDates) {
  client.Command("clock hold 1714530600");    // 2024/05/01 10:30 on the servers' clock
  client.Ask(message::ReqGetFollowIdList{});  // brings the servers' clock
  Open<User::FriendInviteView>();
  client.Command("commands");
  Do({"tap FriendInviteView/Own/Buttons/Reset"});
  EXPECT_THAT(DialogText(), HasSubstr("cannot change it again until 2024/05/04."));
  Do({"tap " + Dialogs().Object().FindChild("ConfirmDialog")->FindDescendant("Cancel")->Path()});
  EXPECT_EQ(client.Command("commands"), "");
  Do({"tap FriendInviteView/Own/Buttons/Reset", ConfirmOk()});
  client.Command("clock hold 1714540600");
  Do({"tap FriendInviteView/Own/Buttons/Reset", ConfirmOk()});
  EXPECT_THAT(DialogText(), HasSubstr("You changed your code at 2024/05/01 10:30. You can change "
                                      "it again from 2024/05/04 10:30."));
}

// Blocked followers have no row, but count towards the offset of the next page.
TEST_F(CommunityViewsTest, AFollowerPageSkipsBlockedPlayersAndTheNextPageFollowsOn) {
  for (int fan = 0; fan < 24; ++fan) {
    client.SignUp(fmt::format("Fan{:02}", fan));
    client.Ask(message::ReqFollow{.userId = ann});
  }
  client.SignIn("Ann");
  const auto page = client.Ask(message::ReqGetFollowerList{.offset = 0, .limit = 20});
  client.Ask(message::ReqBlock{.userId = page->profile.at(2)->userId});
  Await(ObservableUserData::GetBlockId(false));
  Open<User::FollowerListView>();
  EXPECT_EQ(Rows("FollowerListView").ItemCount(), 19);
  for (int swipe = 0; swipe < 6; ++swipe) Do({"swipe 0 1400 FollowerListView/List"});
  StepSeconds(1);
  EXPECT_EQ(Rows("FollowerListView").ItemCount(), 23);
  Open<User::BlockListView>();
  EXPECT_EQ(drive::DescribeTree(*drive::RequireObject("BlockListView").FindDescendant("Count")),
            "Count\n  caption \"Blocked players\"\n  Num \"1\"\n  caption \"/\"\n  Max \"50\"\n");
}

// The block list asks for each next page from where the last ended, a page at a time, and for
// none past the last block.
TEST_F(CommunityViewsTest, TheBlockListsPagesFollowOnAndTheListEndsWithTheLastBlock) {
  constexpr int kBlocked = 45;
  std::vector<int> blocked;
  for (int other = 0; other < kBlocked; ++other) {
    // The stand-in lets one address make only so many accounts an hour.
    if (other == kBlocked / 2) {
      client.Command("step 3600");
    }
    blocked.push_back(client.SignUp(fmt::format("Pest{:02}", other)));
  }
  client.SignIn("Ann");
  for (const int other : blocked) client.Ask(message::ReqBlock{.userId = other});
  std::string expected;
  for (const auto& profile :
       client.Ask(message::ReqGetBlockList{.offset = 0, .limit = kBlocked})->profile) {
    expected += profile->name + " ";
  }
  client.Command("commands");
  Open<User::BlockListView>();
  const int pageSize = Rows("BlockListView").PageItemlimit;
  ASSERT_LT(2 * pageSize, kBlocked);
  EXPECT_EQ(Rows("BlockListView").ItemCount(), pageSize);
  for (int swipe = 0; swipe < 16; ++swipe) Do({"swipe 0 1400 BlockListView/List"});
  StepSeconds(1);
  EXPECT_EQ(Names("BlockListView"), expected);
  EXPECT_EQ(CountOf(client.Command("commands"), "reqGetBlockList"), 3);
  EXPECT_EQ(drive::RequireObject("BlockListView/Count/Num").GetComponent<UiText>()->Text(),
            std::to_string(kBlocked));
}

// Favourites come first in every order; equal keys keep the follow cache's order, and the back
// step redraws from the cache without asking.
TEST_F(CommunityViewsTest, TheFollowListSortsFavouritesFirstThenByTheChosenKey) {
  auto& view = Open<User::FollowListView>();
  const auto follow = [](int id, const char* name, int rank, bool favourite, int login) {
    return MakePtr<structure::UserFollowProfile>(
        structure::UserFollowProfile{.profile = MakePtr<structure::Profile>(structure::Profile{
                                         .userId = id,
                                         .name = name,
                                         .lastLogin = login,
                                         .battleRank = static_cast<structure::BattleRank>(rank)}),
                                     .favoriteFlg = favourite});
  };
  auto& follows = ObservableUserData::Follow().List();
  follows = {follow(11, "Cid", 5, false, 10), follow(12, "Bea", 3, true, 20),
             follow(13, "Dov", 5, false, 30), follow(14, "Eli", 1, true, 40),
             follow(15, "Fay", 7, false, 5)};
  const std::pair<User::FollowListView::Order, std::string> orders[] = {
      {User::FollowListView::Order::BattleRank_High, "Bea Eli Fay Cid Dov "},
      {User::FollowListView::Order::BattleRank_Low, "Eli Bea Cid Dov Fay "},
      {User::FollowListView::Order::LoginDateTime_New, "Eli Bea Dov Cid Fay "},
      {User::FollowListView::Order::Syllabary, "Bea Eli Cid Dov Fay "},
  };
  for (const auto& [order, names] : orders) {
    view.OnValueChangedDropdownFilter(static_cast<int>(order));
    EXPECT_EQ(Names("FollowListView"), names) << static_cast<int>(order);
  }
  client.Command("commands");
  follows.erase(follows.begin());
  view.BeforeDisplayOnBack(nullptr);
  EXPECT_EQ(Names("FollowListView"), "Bea Eli Dov Fay ");
  EXPECT_EQ(client.Command("commands"), "");
}

// A suggestion followed through the user window turns its toggle on, with the mutual mark for a
// user who follows the player; unfollowed, both go off.
TEST_F(CommunityViewsTest, ASuggestionFollowsThroughTheUserWindow) {
  client.SignIn("Bob");
  client.Ask(message::ReqFollow{.userId = ann});
  client.SignIn("Ann");
  Open<User::SearchUserView>();
  RecommendComponent* cell = nullptr;
  for (const auto& each : FindComponent<RecommendList>(Inactive::Include)->Components()) {
    if (each->Object().IsActiveSelf() && each->Item.profile->userId == bob) cell = each.Get();
  }
  ASSERT_NE(cell, nullptr);
  SceneObject& toggle = *cell->Object().FindDescendant("Follow");
  const auto marks = [&] {
    return std::pair(toggle.GetComponent<Util::ToggleButton>()->IsOn(),
                     cell->Object().FindDescendant("Mutual")->IsActiveSelf());
  };
  EXPECT_EQ(marks(), std::pair(false, false));
  for (const bool follows : {true, false}) {
    Do({"tap " + toggle.Path(), "seconds 1"});
    // The window's own button, which the fixture's views lie over.
    drive::RequireObject("FollowWindow/Main").GetComponent<UiButton>()->Clicked().Emit();
    StepSeconds(1);
    EXPECT_EQ(marks(), std::pair(follows, follows));
    EXPECT_EQ(ObservableUserData::IsFollow(bob), follows);
  }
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
