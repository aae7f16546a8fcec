// Whole clients at one stand-in, steered by taps alone: friend codes, the timeline, blocks and
// guilds as two players see them.

#include <map>
#include <regex>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/time.h"
#include "support/battle/relay_bed.h"

namespace varnex {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr const char* kFollowList = "TimeLineView/Body/Follow/List";
constexpr const char* kCloseButton = "MenuCloseButtons/OneHierarchy/ButtonClose/ButtonClose";
constexpr const char* kBackButton = "MenuCloseButtons/Deeper/ButtonBack";
constexpr const char* kCloseAllButton = "MenuCloseButtons/Deeper/ButtonCloseAll";
// Two of an open guild page's rereads, with the answer's way back.
constexpr float kTwoRereads = 11;

class CommunityTogetherLong : public testing::Test {
 protected:
  // A player who signs up, or signs in again with the profile of an earlier client.
  int Player(const std::string& name) {
    const int player = bed.AddPlayer(name);
    bed.Send(player, "home " + name);
    return player;
  }

  // Throws with the player's view and dialogs when a line fails.
  void Do(int player, std::initializer_list<std::string> lines) {
    for (const std::string& line : lines) {
      try {
        bed.Send(player, line);
      } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("player {} in {}: {}\n{}", player, View(player),
                                             error.what(), Tree(player, "Dialogs")));
      }
    }
  }
  std::string Tree(int player, const std::string& path) {
    return Printed(bed.Send(player, "tree " + path));
  }
  // The text of the first label that the tree prints.
  std::string Label(int player, const std::string& path) {
    std::smatch found;
    const std::string tree = Tree(player, path);
    return std::regex_search(tree, found, std::regex("\"([^\"]*)\"")) ? found[1].str() : "";
  }
  std::string View(int player) { return bed.Stats(player)["view"].TextOr(""); }
  void Back(int player) { Do(player, {"key escape", "seconds 1"}); }
  void CloseInformation(int player) {
    Do(player, {"tap InformationDialog/Frame/Body/Buttons/Ok", "seconds 1"});
  }

  // Both clients and the stand-in's clock go on together.
  void Pass(float seconds) {
    bed.RunRounds(static_cast<int>(seconds / (RelayBed::kFramesPerRound * Time::kFrameSeconds)));
  }

  // Steps back until the home hub shows.
  void ToHub(int player) {
    for (int step = 0; step < 8 && View(player) != "SNSMenu"; ++step) Back(player);
    ASSERT_EQ(View(player), "SNSMenu");
  }
  // Taps the button and waits for the view that it opens to have faded in.
  void Open(int player, const std::string& button, const std::string& view) {
    Do(player, {"tap " + button, "wait " + view + " 20", "seconds 1"});
  }
  void OpenMyGuilds(int player) {
    OpenCommunity(player);
    Open(player, "CommunityView/Guild", "GuildMyGuildView");
  }
  // The top of the player's first guild.
  void OpenGuildTop(int player) {
    OpenMyGuilds(player);
    Open(player, "GuildMyGuildView/Body/List/Content/Row0", "GuildTopView");
  }
  // What the player's list of guilds shows, from the hub and back.
  std::string MyGuilds(int player) {
    OpenMyGuilds(player);
    const std::string rows = Tree(player, "GuildMyGuildView/Body/List");
    ToHub(player);
    return rows;
  }
  void FoundGuild(int player, const std::string& name, const std::string& condition,
                  const std::string& rank = "Anyone") {
    OpenMyGuilds(player);
    Open(player, "GuildMyGuildView/Top/Create", "GuildCreateView");
    Do(player,
       {"tap GuildCreateView/Form/Content/Name/Input", "type " + name, "key Enter",
        "tap GuildCreateView/Form/Content/ShortName/Input", "type NOWL", "key Enter",
        "tap GuildCreateView/Form/Content/Condition", "seconds 0.5", "tap " + condition,
        "seconds 0.5", "tap GuildCreateView/Form/Content/Rank", "seconds 0.5", "tap " + rank,
        "seconds 0.5", "tap GuildCreateView/Submit", "wait InformationDialog 20"});
    CloseInformation(player);
    ToHub(player);
  }
  // Holds the confirmation window's button until it gives way.
  void HoldToConfirm(int player, const std::string& window) {
    Do(player, {"wait " + window + " 20", "seconds 1",
                "long-press 2 " + window + "/Frame/Body/Buttons/Ok", "wait InformationDialog 20"});
  }

  // Leaves the first of the player's guilds from My guilds, and reads the answer.
  void LeaveFirstGuild(int player) {
    OpenMyGuilds(player);
    Open(player, "GuildMyGuildView/Body/Bottom/Leave", "GuildLeaveView");
    Do(player, {"tap GuildLeaveView/Body/List/Content/Row0/Info/Leave/Button"});
    HoldToConfirm(player, "GuildConfirmLeave");
    CloseInformation(player);
  }

  // The master founds a guild that takes members by approval, the applicant applies, and the
  // master opens the guild's applications page.
  void OpenApplicationToANewGuild(int master, int applicant) {
    FoundGuild(master, "Night Owls", "Approval");
    Pass(2);
    JoinOrApply(applicant, "owl");
    CloseInformation(applicant);
    Pass(2);
    OpenApplications(master);
  }

  // The top of the guild that the search finds first.
  void FindGuild(int player, const std::string& word) {
    OpenMyGuilds(player);
    Open(player, "GuildMyGuildView/Top/Search", "GuildSearchView");
    Do(player, {"tap GuildSearchView/Body/Query/Word", "type " + word, "key Enter", "seconds 1"});
  }

  // Taps Join or Apply on the top of the guild that the search finds first; its answer stays up.
  void JoinOrApply(int player, const std::string& word) {
    FindGuild(player, word);
    Open(player, "GuildSearchView/Body/Found/Content/Row0", "GuildTopView");
    Do(player, {"tap GuildTopView/Body/Outsider/Action", "wait InformationDialog 20"});
  }
  // Joins the open guild that the search finds first, reads the answer and steps back to the hub.
  void JoinGuild(int player, const std::string& word) {
    JoinOrApply(player, word);
    CloseInformation(player);
    ToHub(player);
  }

  // The master's page of applications to her first guild.
  void OpenApplications(int master) {
    OpenGuildTop(master);
    Open(master, "GuildTopView/Body/Master/Requests", "GuildCheckEntryView");
  }
  // The master's first guild's Remove page, with the window that asks to confirm the removal of
  // its first member up.
  void AskToRemoveFirstMember(int master) {
    OpenGuildTop(master);
    Open(master, "GuildTopView/Body/Master/Remove", "GuildForceLeaveView");
    Do(master, {"tap GuildForceLeaveView/Body/List/Content/Row0/Remove/Button",
                "wait GuildConfirmForceLeave 20", "seconds 1"});
  }
  // Dissolves the first of the master's guilds from My guilds; the answer stays up.
  void DissolveFirstGuild(int master) {
    OpenMyGuilds(master);
    Open(master, "GuildMyGuildView/Body/Bottom/Dissolve", "GuildDissolveView");
    Do(master, {"tap GuildDissolveView/Body/List/Content/Row0/Info/Dissolve/Button"});
    HoldToConfirm(master, "GuildConfirmDissolve");
  }

  void OpenCommunity(int player) {
    Do(player,
       {"wait Community/Face 20", "tap Community/Face", "wait CommunityView 20", "seconds 1"});
  }
  void OpenTimeline(int player) {
    Do(player, {"wait TimeLine/Face 20", "tap TimeLine/Face", "wait TimeLineView 20", "seconds 1"});
  }
  // Leaves the player on the home hub with the summary fetched anew.
  void ReturnHome(int player) {
    Do(player, {"tap ButtonBattle", "wait MenuListView 20", "tap ButtonHome",
                "wait TimeLine/Face 20", "seconds 1"});
  }

  std::string FriendCode(int player) {
    OpenCommunity(player);
    Do(player, {"tap CommunityView/Invite", "wait FriendInviteView/Body/Own/Code 20", "seconds 1"});
    const std::string code = Label(player, "FriendInviteView/Body/Own/Code");
    Back(player);
    Back(player);
    return code;
  }
  // Enters the code from the hub, and stays on the friend code screen.
  std::string EnterCode(int player, const std::string& code) {
    OpenCommunity(player);
    Do(player, {"tap CommunityView/Invite", "wait FriendInviteView/Body/Own/Code 20", "seconds 1",
                "tap FriendInviteView/Enter/Code", "type " + code, "key Enter",
                "tap FriendInviteView/Enter/Submit", "wait InformationDialog 20"});
    const std::string told = Tree(player, "InformationDialog");
    CloseInformation(player);
    return told;
  }
  // The first row of a user list opened from the community screen, then back there.
  std::string FirstRowOf(int player, const std::string& button, const std::string& view) {
    Do(player,
       {"tap CommunityView/Body/Lists/" + button, "wait " + view + "/Body/List 20", "seconds 1"});
    const std::string row = Tree(player, view + "/Body/List/Content/Row0/Texts/NameRow");
    Back(player);
    return row;
  }
  void ExpectMutualInBothLists(int player, const std::string& other) {
    OpenCommunity(player);
    for (const auto& [button, view] :
         {std::pair{"Follows", "FollowListView"}, std::pair{"Followers", "FollowerListView"}}) {
      const std::string row = FirstRowOf(player, button, view);
      EXPECT_THAT(row, HasSubstr("\"" + other + "\"")) << view;
      EXPECT_THAT(row, HasSubstr("Mutual")) << view;
    }
    Back(player);
  }

  // Writes a post or a reply in the input that the button opens, with the tag if one is named.
  void Write(int player, const std::string& button, const std::string& text,
             const std::string& tag = "") {
    Do(player, {"tap " + button, "wait TweetInput/Frame/Body/Text 20", "seconds 0.5",
                "tap TweetInput/Frame/Body/Text", "type " + text, "key Enter"});
    if (!tag.empty()) Do(player, {"tap " + tag});
    Do(player, {"tap TweetInput/Frame/Body/Send", "wait-gone TweetInput 20", "seconds 1"});
  }
  // Writes a post on the timeline screen's follow panel.
  void Post(int player, const std::string& text, const std::string& tag) {
    Write(player, "TimeLineView/Follow/Bar/Post", text, tag);
  }
  // Every row of the follow panel by its index, scrolling down to its end.
  std::map<int, std::string> AllRows(int player) {
    std::map<int, std::string> rows;
    const std::regex row("Row(\\d+)\\n(?:.*\\n)*?\\s*Message \"([^\"]*)\"");
    for (int swipe = 0; swipe < 12; ++swipe) {
      std::string tree = Tree(player, kFollowList);
      for (std::smatch found; std::regex_search(tree, found, row); tree = found.suffix()) {
        rows.emplace(std::stoi(found[1]), found[2]);
      }
      Do(player, {"swipe 0 400 " + std::string(kFollowList), "seconds 1"});
    }
    Do(player, {"swipe 0 -6000 " + std::string(kFollowList), "seconds 1"});
    return rows;
  }
  void Filter(int player, const std::string& option) {
    Do(player,
       {"tap TimeLineView/Body/Follow/Bar/Filter", "seconds 0.5", "tap " + option, "seconds 1"});
  }

  RelayBed bed;
};

TEST_F(CommunityTogetherLong, AFriendCodeMakesAMutualFollowThatBothListsShowAndKeep) {
  int bob = Player("Bob");
  const std::string code = FriendCode(bob);
  int ann = Player("Ann");
  EXPECT_THAT(EnterCode(ann, code), HasSubstr("now follow each other"));
  Back(ann);
  Back(ann);
  ExpectMutualInBothLists(ann, "Bob");
  // Bob's client learns of the follows when its lists of ids are a minute old.
  Pass(61);
  ExpectMutualInBothLists(bob, "Ann");

  bed.Kill(ann);
  bed.Kill(bob);
  ann = Player("Ann");
  bob = Player("Bob");
  ExpectMutualInBothLists(ann, "Bob");
  ExpectMutualInBothLists(bob, "Ann");

  OpenCommunity(ann);
  Do(ann, {"tap CommunityView/Invite", "wait FriendInviteView/Body/Own/Code 20", "seconds 1"});
  const std::string before = Label(ann, "FriendInviteView/Body/Own/Code");
  Do(ann, {"tap FriendInviteView/Own/Buttons/Reset", "tap ConfirmDialog/Frame/Body/Buttons/Ok",
           "seconds 1"});
  const std::string changed = Label(ann, "FriendInviteView/Body/Own/Code");
  EXPECT_NE(changed, before);
  Do(ann, {"tap FriendInviteView/Own/Buttons/Reset", "tap ConfirmDialog/Frame/Body/Buttons/Ok",
           "wait InformationDialog 20"});
  EXPECT_THAT(Tree(ann, "InformationDialog"),
              testing::ContainsRegex("You changed your code at [0-9/]+ [0-9:]+\\. You can change "
                                     "it again from [0-9/]+ [0-9:]+\\."));
  CloseInformation(ann);
  EXPECT_EQ(Label(ann, "FriendInviteView/Body/Own/Code"), changed);
  // The old code no longer finds Ann; the new one does, for Bob's own mutual follow.
  Back(ann);
  Back(ann);
  EXPECT_THAT(EnterCode(bob, before), HasSubstr("No other player could be found"));
}

// Ann follows Bob, then Cid, who played later: the follow list sorts them by the order chosen,
// the newest sign-in first by default, and a favourite comes before the others in every order.
TEST_F(CommunityTogetherLong, TheFollowListSortsByTheChosenOrderWithTheFavouritesFirst) {
  const int bob = Player("Bob");
  const std::string bobs = FriendCode(bob);
  bed.Kill(bob);
  Pass(5);
  const int cid = Player("Cid");
  const std::string cids = FriendCode(cid);
  bed.Kill(cid);
  const int ann = Player("Ann");
  EXPECT_THAT(EnterCode(ann, bobs), HasSubstr("now follow each other"));
  // The field still holds Bob's code.
  Do(ann, {"tap FriendInviteView/Enter/Code"});
  for (size_t i = 0; i < bobs.size(); ++i) Do(ann, {"key backspace"});
  Do(ann, {"type " + cids, "key Enter", "tap FriendInviteView/Enter/Submit",
           "wait InformationDialog 20"});
  EXPECT_THAT(Tree(ann, "InformationDialog"), HasSubstr("now follow each other"));
  CloseInformation(ann);
  Back(ann);
  Back(ann);
  OpenCommunity(ann);
  Do(ann, {"tap CommunityView/Body/Lists/Follows", "wait FollowListView/List 20", "seconds 1"});
  const auto names = [&] {
    std::vector<std::string> shown;
    for (const char* row : {"Row0", "Row1"}) {
      shown.push_back(Label(ann, fmt::format("FollowListView/List/Content/{}/Texts/NameRow", row)));
    }
    return shown;
  };
  const auto order = [&](int option) {
    Do(ann,
       {"tap FollowListView/Order", "seconds 0.5",
        fmt::format("tap FollowListView/Order/Popup/List/Content/Option{}", option), "seconds 1"});
  };
  using Names = std::vector<std::string>;
  // The options in their order: newest sign-in, oldest, highest rank, lowest, by name.
  EXPECT_EQ(names(), (Names{"Cid", "Bob"}))
      << "newest sign-in first" << Tree(ann, "FollowListView/List/Content");
  order(1);
  EXPECT_EQ(names(), (Names{"Bob", "Cid"})) << "oldest sign-in first";
  order(4);
  EXPECT_EQ(names(), (Names{"Bob", "Cid"})) << "by name";
  order(0);
  EXPECT_EQ(names(), (Names{"Cid", "Bob"}));
  // Bob, made a favourite by his row's star, comes first.
  Do(ann, {"tap FollowListView/List/Content/Row1/Toggles/Favorite", "seconds 1"});
  Back(ann);
  Do(ann, {"tap CommunityView/Body/Lists/Follows", "wait FollowListView/List 20", "seconds 1"});
  EXPECT_EQ(names(), (Names{"Bob", "Cid"})) << "the favourite first";
  // Taken back in his profile window, Bob goes back to his place.
  Do(ann,
     {"tap FollowListView/List/Content/Row0/Toggles/Follow", "wait FollowWindow 20", "seconds 1"});
  ASSERT_THAT(Tree(ann, "FollowWindow"), HasSubstr("Bob"));
  Do(ann, {"tap FollowWindow/Frame/Body/Favorite", "seconds 1", "key escape", "seconds 1"});
  Back(ann);
  Do(ann, {"tap CommunityView/Body/Lists/Follows", "wait FollowListView/List 20", "seconds 1"});
  EXPECT_EQ(names(), (Names{"Cid", "Bob"})) << "no favourite";
}

TEST_F(CommunityTogetherLong, TaggedPostsPageWithoutARepeatAndAReplyLightsTheAuthorsBadges) {
  const int bob = Player("Bob");
  FoundGuild(bob, "Night Owls", "Anyone");
  const std::string code = FriendCode(bob);
  const int ann = Player("Ann");
  EnterCode(ann, code);
  Back(ann);
  Back(ann);

  OpenTimeline(bob);
  for (int post = 1; post <= 12; ++post) {
    Post(bob, fmt::format("Bob post {}", post), post % 3 == 0 ? "#Tips" : "#Chat");
  }
  Back(bob);
  OpenTimeline(ann);
  Post(ann, "Ann is here", "#Team");

  // Thirteen posts come in three pages of five, newest first, each once, each with its tag.
  bed.Control("commands");
  std::map<int, std::string> rows = AllRows(ann);
  std::map<int, std::string> expected{{0, "Ann is here #Team"}};
  for (int post = 12; post >= 1; --post) {
    expected.emplace(13 - post,
                     fmt::format("Bob post {} {}", post, post % 3 == 0 ? "#Tips" : "#Chat"));
  }
  EXPECT_EQ(rows, expected);

  Filter(ann, "My posts");
  rows = AllRows(ann);
  EXPECT_EQ(rows, (std::map<int, std::string>{{0, "Ann is here #Team"}}));
  Filter(ann, "#Tips");
  rows = AllRows(ann);
  EXPECT_EQ(rows, (std::map<int, std::string>{{0, "Bob post 12 #Tips"},
                                              {1, "Bob post 9 #Tips"},
                                              {2, "Bob post 6 #Tips"},
                                              {3, "Bob post 3 #Tips"}}));
  EXPECT_THAT(Tree(ann, kFollowList), Not(HasSubstr("#Chat")));
  Filter(ann, "ー");

  // Ann answers Bob's latest post a little later; the answer shows under it at once.
  Pass(3);
  Write(ann, std::string(kFollowList) + "/Content/Row1/Tweet/Foot/Reply", "Count me in");
  EXPECT_EQ(Label(ann, std::string(kFollowList) + "/Content/Row1/Tweet/Message"),
            "Bob post 12 #Tips");
  EXPECT_EQ(Label(ann, std::string(kFollowList) + "/Content/Row2/Tweet/Message"), "Count me in");

  // Bob's hub tells of it when it next fetches its summary.
  EXPECT_THAT(Tree(bob, "TimeLine/Face"), Not(HasSubstr("Badge")));
  ReturnHome(bob);
  EXPECT_THAT(Tree(bob, "TimeLine/Face"), HasSubstr("Badge"));
  EXPECT_THAT(Tree(bob, "TimeLine/Extras/Balloons"), HasSubstr("Count me"));
  // And the follow tab beside his guild's timeline.
  OpenGuildTop(bob);
  Open(bob, "GuildTopView/Body/Member/Timeline", "TimeLineView");
  EXPECT_THAT(Tree(bob, "TimeLineView/Body/Tabs/Tab1"), HasSubstr("Select"));
  EXPECT_THAT(Tree(bob, "TimeLineView/Body/Tabs/Tab0"), HasSubstr("New"));
  Open(bob, "TimeLineView/Body/Tabs/Tab0", "TimeLineView/Body/Follow/List/Content/Row1");
  EXPECT_THAT(Tree(bob, kFollowList), HasSubstr("Count me in"));
  EXPECT_THAT(Tree(bob, "TimeLineView/Body/Tabs/Tab0"), Not(HasSubstr("New")));
}

TEST_F(CommunityTogetherLong, ABlockFromAPostHidesTheAuthorUntilUndoneAndAReportIsKept) {
  const int bob = Player("Bob");
  const int bobId = bed.Stats(bob)["user"].AsInt();
  const std::string code = FriendCode(bob);
  const int ann = Player("Ann");
  EnterCode(ann, code);
  ToHub(ann);
  OpenTimeline(ann);
  Post(ann, "Ann asks", "#Chat");
  Pass(2);
  OpenTimeline(bob);
  Post(bob, "Bob speaks", "#Chat");
  Pass(2);
  // Bob's list shows Ann's post once his follow ids are a minute old.
  Pass(61);
  ToHub(bob);
  OpenTimeline(bob);
  Write(bob, std::string(kFollowList) + "/Content/Row1/Tweet/Foot/Reply", "Bob answers");
  ToHub(bob);

  ToHub(ann);
  OpenTimeline(ann);
  const std::string before = Tree(ann, kFollowList);
  EXPECT_THAT(before, HasSubstr("Bob speaks"));
  EXPECT_THAT(before, HasSubstr("Bob answers"));
  Open(ann, std::string(kFollowList) + "/Content/Row0/Tweet/Head/Face", "FollowWindow");
  EXPECT_THAT(Tree(ann, "FollowWindow"), HasSubstr("Bob"));
  Do(ann, {"tap FollowWindow/Actions/MenuHolder/Menu", "seconds 0.5",
           "tap FollowWindow/Actions/MenuHolder/Menu/ReportRow/Report", "wait ReportUser 20",
           "seconds 1", "tap ReportUser/Reason2/Check", "tap ReportUser/Submit", "seconds 1"});
  EXPECT_THAT(Printed(bed.Control("reports")),
              testing::ContainsRegex("userId: " + std::to_string(bobId) + "[^\\n]*reason: 2"));
  EXPECT_THAT(Tree(ann, "InformationDialog"), HasSubstr("Your report has been sent"));
  CloseInformation(ann);
  Do(ann, {"tap FollowWindow/Actions/Block", "seconds 1", "key escape", "seconds 1"});

  ToHub(ann);
  OpenTimeline(ann);
  const std::string blocked = Tree(ann, kFollowList);
  EXPECT_THAT(blocked, HasSubstr("Ann asks"));
  EXPECT_THAT(blocked, Not(HasSubstr("Bob")));
  ToHub(ann);
  OpenCommunity(ann);
  Open(ann, "CommunityView/Body/Lists/Blocks", "BlockListView/Body/List/Content/Row0");
  EXPECT_THAT(Tree(ann, "BlockListView/Body/List/Content/Row0"), HasSubstr("\"Bob\""));
  Open(ann, "BlockListView/Body/List/Content/Row0/Toggles/Block", "FollowWindow");
  Do(ann, {"tap FollowWindow/Main", "wait-gone FollowWindow 20", "seconds 1"});
  EXPECT_EQ(Label(ann, "BlockListView/Body/Count/Num"), "0");

  ToHub(ann);
  OpenTimeline(ann);
  const std::string unblocked = Tree(ann, kFollowList);
  EXPECT_THAT(unblocked, HasSubstr("Bob speaks"));
  EXPECT_THAT(unblocked, HasSubstr("Bob answers"));
}

// An application that its sender withdraws, and one that the master rejects, leave no request and
// no member; an approved member whom the master removes is a member no more.
TEST_F(CommunityTogetherLong, AWithdrawnOrRejectedApplicationAndARemovedMemberLeaveTheGuild) {
  const int ann = Player("Ann");
  const int bob = Player("Bob");
  FoundGuild(ann, "Night Owls", "Approval");
  const auto apply = [&] {
    Pass(2);
    JoinOrApply(bob, "owl");
    EXPECT_THAT(Tree(bob, "InformationDialog"), HasSubstr("Application sent"));
    CloseInformation(bob);
  };
  const auto requests = [&] {
    Pass(2);
    OpenApplications(ann);
    return Tree(ann, "GuildCheckEntryView/Body/List");
  };

  apply();
  Do(bob, {"tap GuildTopView/Body/Outsider/Action", "wait InformationDialog 20"});
  EXPECT_THAT(Tree(bob, "InformationDialog"), HasSubstr("withdrawn"));
  CloseInformation(bob);
  EXPECT_EQ(Label(bob, "GuildTopView/Body/Outsider/Action"), "Apply");
  ToHub(bob);
  Pass(2);
  OpenGuildTop(ann);
  EXPECT_THAT(Tree(ann, "GuildTopView/Body/Master/Requests"), Not(HasSubstr("Badge")))
      << "withdrawn";
  ToHub(ann);

  apply();
  ToHub(bob);
  EXPECT_THAT(requests(), HasSubstr("\"Bob\""));
  EXPECT_THAT(Tree(ann, "GuildCheckEntryView/Body"), Not(HasSubstr("Nobody is waiting")));
  Do(ann, {"tap GuildCheckEntryView/Body/List/Content/Row0/Entry/Reject", "seconds 1"});
  if (bed.Send(ann, "tree Dialogs").size() > 2) CloseInformation(ann);
  EXPECT_EQ(Label(ann, "GuildCheckEntryView/Body/Counts/Members"), "1");
  // The last application gone, the page says so where it stood empty.
  EXPECT_THAT(Tree(ann, "GuildCheckEntryView/Body"), HasSubstr("Nobody is waiting to join."));
  ToHub(ann);
  Pass(2);
  EXPECT_THAT(MyGuilds(bob), Not(HasSubstr("Night Owls"))) << "rejected";

  apply();
  ToHub(bob);
  requests();
  Do(ann, {"tap GuildCheckEntryView/Body/List/Content/Row0/Entry/Approve", "seconds 1"});
  EXPECT_EQ(Label(ann, "GuildCheckEntryView/Body/Counts/Members"), "2");
  ToHub(ann);
  OpenGuildTop(ann);
  Open(ann, "GuildTopView/Body/Master/Remove", "GuildForceLeaveView");
  EXPECT_THAT(Tree(ann, "GuildForceLeaveView/Body/List"), HasSubstr("\"Bob\""));
  Do(ann, {"tap GuildForceLeaveView/Body/List/Content/Row0/Remove/Button"});
  HoldToConfirm(ann, "GuildConfirmForceLeave");
  CloseInformation(ann);
  ToHub(ann);
  EXPECT_THAT(MyGuilds(ann), HasSubstr("Members \"1\""));
  Pass(2);
  EXPECT_THAT(MyGuilds(bob), Not(HasSubstr("Night Owls"))) << "removed";
}

// An application withdrawn too late: from a guild dissolved meanwhile, the top gives way once the
// refusal is read; from one whose master has just approved it, the top opens again with the player
// among the members, and as the main guild of one who had none.
TEST_F(CommunityTogetherLong, AnApplicationWithdrawnTooLateLeavesAGoneGuildOrJoinsAnApprovingOne) {
  const int ann = Player("Ann");
  const int bob = Player("Bob");
  const auto apply = [&](const std::string& word) {
    Pass(2);
    JoinOrApply(bob, word);
    CloseInformation(bob);
    ASSERT_EQ(Label(bob, "GuildTopView/Body/Outsider/Action"), "Withdraw application");
  };
  // At the player's first frame after the master's change, before the page's own reading every
  // 5 s can show it the guild gone or the player approved, which a test of the withdrawal must not
  // race.
  const auto withdraw = [&] {
    Do(bob, {"tap GuildTopView/Body/Outsider/Action", "wait InformationDialog 20"});
    CloseInformation(bob);
  };

  FoundGuild(ann, "Night Owls", "Approval");
  apply("owl");
  DissolveFirstGuild(ann);
  CloseInformation(ann);
  ToHub(ann);
  withdraw();
  EXPECT_NE(View(bob), "GuildTopView");
  ToHub(bob);

  FoundGuild(ann, "Early Larks", "Approval");
  apply("lark");
  OpenApplications(ann);
  Do(ann, {"tap GuildCheckEntryView/Body/List/Content/Row0/Entry/Approve", "seconds 1"});
  ToHub(ann);
  withdraw();
  ASSERT_EQ(View(bob), "GuildTopView");
  EXPECT_THAT(Tree(bob, "GuildTopView/Body/Members"), HasSubstr("\"Bob\""));
  EXPECT_THAT(Tree(bob, "GuildTopView/Body/Member"), HasSubstr("MainTag"));
  ToHub(bob);
  const std::string guilds = MyGuilds(bob);
  EXPECT_THAT(guilds, HasSubstr("Early Larks"));
  EXPECT_THAT(guilds, Not(HasSubstr("Night Owls")));
}

// A member who leaves while the master holds the button to remove him: the refusal read, the
// window closes and the master is back on the guild's top, which lists the master alone.
TEST_F(CommunityTogetherLong, RemovingAMemberWhoHasJustLeftStepsBackToTheTop) {
  const int ann = Player("Ann");
  const int bob = Player("Bob");
  FoundGuild(ann, "Night Owls", "Anyone");
  Pass(2);
  JoinGuild(bob, "owl");
  Pass(2);
  AskToRemoveFirstMember(ann);

  LeaveFirstGuild(bob);
  Pass(2);

  HoldToConfirm(ann, "GuildConfirmForceLeave");
  EXPECT_THAT(Tree(ann, "InformationDialog"), HasSubstr("no longer in the guild"));
  CloseInformation(ann);
  EXPECT_EQ(View(ann), "GuildTopView");
  EXPECT_THAT(Tree(ann, "Windows"), Not(HasSubstr("GuildConfirmForceLeave")));
  EXPECT_THAT(Tree(ann, "GuildTopView/Body/Members"), Not(HasSubstr("\"Bob\"")));
}

// The master's open guild pages follow a member who joins and leaves on his own device, with no
// step back to read them again: her list of guilds, the guild's Remove page and its top.
TEST_F(CommunityTogetherLong, OpenGuildPagesFollowAMemberWhoJoinsAndLeaves) {
  const int ann = Player("Ann");
  const int bob = Player("Bob");
  FoundGuild(ann, "Night Owls", "Anyone");
  Pass(2);
  OpenMyGuilds(ann);
  JoinGuild(bob, "owl");
  Pass(kTwoRereads);
  EXPECT_EQ(Label(ann, "GuildMyGuildView/Body/List/Content/Row0/Info/Summary/Texts/Members"), "2");

  Open(ann, "GuildMyGuildView/Body/List/Content/Row0", "GuildTopView");
  Open(ann, "GuildTopView/Body/Master/Remove", "GuildForceLeaveView");
  EXPECT_THAT(Tree(ann, "GuildForceLeaveView/Body/List"), HasSubstr("\"Bob\""));
  LeaveFirstGuild(bob);
  ToHub(bob);
  Pass(kTwoRereads);
  EXPECT_THAT(Tree(ann, "GuildForceLeaveView/Body/List"), Not(HasSubstr("\"Bob\"")));
  EXPECT_EQ(Label(ann, "GuildForceLeaveView/Body/Counts/Members"), "1");

  Back(ann);
  EXPECT_EQ(Label(ann, "GuildTopView/Body/Card/Texts/Count/Members"), "1");
  JoinOrApply(bob, "owl");
  CloseInformation(bob);
  Pass(kTwoRereads);
  EXPECT_EQ(View(ann), "GuildTopView");
  EXPECT_EQ(Label(ann, "GuildTopView/Body/Card/Texts/Count/Members"), "2");
  EXPECT_THAT(Tree(ann, "GuildTopView/Body/Members"), HasSubstr("\"Bob\""));
}

// The master's open applications page follows, rows and all, an application that comes and one
// that is withdrawn on the applicants' devices, with no step back to read them again.
TEST_F(CommunityTogetherLong, AnOpenApplicationsPageFollowsApplicationsThatComeAndGo) {
  constexpr float kTwoRereads = 11;
  const int ann = Player("Ann");
  const int bob = Player("Bob");
  const int cid = Player("Cid");
  OpenApplicationToANewGuild(ann, bob);
  ASSERT_THAT(Tree(ann, "GuildCheckEntryView/Body/List"), HasSubstr("\"Bob\""));

  JoinOrApply(cid, "owl");
  CloseInformation(cid);
  Pass(kTwoRereads);
  EXPECT_THAT(Tree(ann, "GuildCheckEntryView/Body/List"), HasSubstr("\"Cid\""));

  Do(bob, {"tap GuildTopView/Body/Outsider/Action", "wait InformationDialog 20"});
  CloseInformation(bob);
  Pass(kTwoRereads);
  const std::string rows = Tree(ann, "GuildCheckEntryView/Body/List");
  EXPECT_THAT(rows, Not(HasSubstr("\"Bob\"")));
  EXPECT_THAT(rows, HasSubstr("\"Cid\""));
  EXPECT_EQ(Label(ann, "GuildCheckEntryView/Body/Counts/Members"), "1");
}

// A page under a window is not read again, so that what the player is busy with stays as it is;
// closed, the window leaves the page to follow the member who left meanwhile.
TEST_F(CommunityTogetherLong, AGuildPageUnderAWindowWaitsForItToClose) {
  const int ann = Player("Ann");
  const int bob = Player("Bob");
  FoundGuild(ann, "Night Owls", "Anyone");
  Pass(2);
  JoinGuild(bob, "owl");
  Pass(2);
  AskToRemoveFirstMember(ann);
  LeaveFirstGuild(bob);
  ToHub(bob);
  Pass(kTwoRereads);
  EXPECT_THAT(Tree(ann, "GuildForceLeaveView/Body/List"), HasSubstr("\"Bob\""));
  EXPECT_EQ(Label(ann, "GuildForceLeaveView/Body/Counts/Members"), "2");

  Back(ann);
  ASSERT_THAT(Tree(ann, "Windows"), Not(HasSubstr("GuildConfirmForceLeave")));
  Pass(kTwoRereads);
  EXPECT_THAT(Tree(ann, "GuildForceLeaveView/Body/List"), Not(HasSubstr("\"Bob\"")));
  EXPECT_EQ(Label(ann, "GuildForceLeaveView/Body/Counts/Members"), "1");
}

// Rejecting an application that was withdrawn meanwhile: the refusal read, its row goes all the
// same and the guild keeps its one member.
TEST_F(CommunityTogetherLong, RejectingAWithdrawnApplicationDropsItsRow) {
  const int ann = Player("Ann");
  const int bob = Player("Bob");
  OpenApplicationToANewGuild(ann, bob);
  ASSERT_THAT(Tree(ann, "GuildCheckEntryView/Body/List"), HasSubstr("\"Bob\""));

  Do(bob, {"tap GuildTopView/Body/Outsider/Action", "wait InformationDialog 20"});
  CloseInformation(bob);
  Pass(2);
  Do(ann,
     {"tap GuildCheckEntryView/Body/List/Content/Row0/Entry/Reject", "wait InformationDialog 20"});
  CloseInformation(ann);
  EXPECT_THAT(Tree(ann, "GuildCheckEntryView/Body/List"), Not(HasSubstr("\"Bob\"")));
  EXPECT_EQ(Label(ann, "GuildCheckEntryView/Body/Counts/Members"), "1");
}

// Of a player's guilds one is the main one, listed first: the first founded, until another is made
// the main guild from its top.
TEST_F(CommunityTogetherLong, TheMainGuildIsOneAndListedFirst) {
  const int ann = Player("Ann");
  FoundGuild(ann, "Night Owls", "Anyone");
  Pass(2);
  FoundGuild(ann, "Early Larks", "Anyone");
  const auto firstRow = [&] {
    OpenMyGuilds(ann);
    const std::string row = Tree(ann, "GuildMyGuildView/Body/List/Content/Row0");
    ToHub(ann);
    return row;
  };
  EXPECT_THAT(firstRow(), HasSubstr("Night Owls"));
  OpenMyGuilds(ann);
  Open(ann, "GuildMyGuildView/Body/List/Content/Row1", "GuildTopView");
  ASSERT_THAT(Tree(ann, "GuildTopView"), HasSubstr("Early Larks"));
  Do(ann, {"tap GuildTopView/Body/Member/MakeMain", "wait InformationDialog 20"});
  CloseInformation(ann);
  EXPECT_THAT(Tree(ann, "GuildTopView/Body/Member"), HasSubstr("MainTag"));
  ToHub(ann);
  EXPECT_THAT(firstRow(), HasSubstr("Early Larks"));
  OpenMyGuilds(ann);
  Open(ann, "GuildMyGuildView/Body/List/Content/Row1", "GuildTopView");
  EXPECT_THAT(Tree(ann, "GuildTopView"), HasSubstr("Night Owls"));
  EXPECT_THAT(Tree(ann, "GuildTopView/Body/Member"), Not(HasSubstr("MainTag")));
}

TEST_F(CommunityTogetherLong, AnApprovalGuildGoesRoundTwoPlayersUntilItIsDissolved) {
  const int ann = Player("Ann");
  const int bob = Player("Bob");
  FoundGuild(ann, "Night Owls", "Approval");
  EXPECT_THAT(MyGuilds(ann), HasSubstr("Members \"1\""));
  EXPECT_THAT(MyGuilds(bob), Not(HasSubstr("Night Owls")));

  Pass(2);
  JoinOrApply(bob, "owl");
  EXPECT_THAT(Tree(bob, "InformationDialog"), HasSubstr("Application sent"));
  CloseInformation(bob);
  EXPECT_EQ(Label(bob, "GuildTopView/Body/Outsider/Action"), "Withdraw application");
  ToHub(bob);
  EXPECT_THAT(MyGuilds(ann), HasSubstr("Members \"1\""));

  // Ann approves from the badge on her guild's applications.
  Pass(2);
  OpenGuildTop(ann);
  EXPECT_THAT(Tree(ann, "GuildTopView/Body/Master/Requests"), HasSubstr("Badge"));
  Open(ann, "GuildTopView/Body/Master/Requests", "GuildCheckEntryView");
  EXPECT_THAT(Tree(ann, "GuildCheckEntryView/Body/List"), HasSubstr("\"Bob\""));
  Do(ann, {"tap GuildCheckEntryView/Body/List/Content/Row0/Entry/Approve", "seconds 1"});
  EXPECT_EQ(Label(ann, "GuildCheckEntryView/Body/Counts/Members"), "2");
  ToHub(ann);
  for (const int player : {ann, bob}) {
    OpenGuildTop(player);
    const std::string members = Tree(player, "GuildTopView/Body/Members");
    EXPECT_THAT(members, HasSubstr("\"Ann\""));
    EXPECT_THAT(members, HasSubstr("\"Bob\""));
    ToHub(player);
    EXPECT_THAT(MyGuilds(player), HasSubstr("Members \"2\""));
  }

  // Bob's post on the guild's timeline lights Ann's tab of the guild.
  Pass(2);
  OpenGuildTop(bob);
  Open(bob, "GuildTopView/Body/Member/Timeline", "TimeLineView");
  Write(bob, "TimeLineView/Body/Guild/Header/Post", "Thanks for having me");
  ToHub(bob);
  ReturnHome(ann);
  OpenTimeline(ann);
  EXPECT_THAT(Tree(ann, "TimeLineView/Body/Tabs/Tab1"), HasSubstr("New"));
  Open(ann, "TimeLineView/Body/Tabs/Tab1", "TimeLineView/Body/Guild/List/Content/Row1");
  EXPECT_EQ(Label(ann, "TimeLineView/Body/Guild/List/Content/Row0/Tweet/Message"),
            "Thanks for having me");
  EXPECT_EQ(Label(ann, "TimeLineView/Body/Guild/List/Content/Row1/System/Text"),
            "Bob joined the guild.");
  EXPECT_THAT(Tree(ann, "TimeLineView/Body/Tabs/Tab1"), Not(HasSubstr("New")));
  ToHub(ann);

  // Ann hands the guild over and leaves it.
  OpenMyGuilds(ann);
  Open(ann, "GuildMyGuildView/Body/Bottom/Migration", "GuildMigrationView");
  Open(ann, "GuildMigrationView/Body/List/Content/Row0/Info/Migration/Button",
       "GuildMigrationSelectView");
  Do(ann, {"tap GuildMigrationSelectView/Body/List/Content/Row0/Migration/Button"});
  HoldToConfirm(ann, "GuildConfirmMigration");
  EXPECT_THAT(Tree(ann, "InformationDialog"), HasSubstr("Guild handed over"));
  CloseInformation(ann);
  EXPECT_EQ(View(ann), "GuildMigrationView");
  ToHub(ann);
  for (const int player : {ann, bob}) EXPECT_THAT(MyGuilds(player), HasSubstr("Master \"Bob\""));
  LeaveFirstGuild(ann);
  ToHub(ann);
  EXPECT_THAT(MyGuilds(ann), Not(HasSubstr("Night Owls")));
  EXPECT_THAT(MyGuilds(bob), HasSubstr("Members \"1\""));
  // With no guild left, leaving says that there is nothing to leave.
  OpenMyGuilds(ann);
  Do(ann, {"tap GuildMyGuildView/Body/Bottom/Leave", "seconds 1"});
  EXPECT_THAT(Tree(ann, "InformationDialog"), HasSubstr("Nothing to leave"));
  CloseInformation(ann);
  ToHub(ann);

  // Bob dissolves what is left.
  DissolveFirstGuild(bob);
  CloseInformation(bob);
  ToHub(bob);
  for (const int player : {ann, bob}) EXPECT_THAT(MyGuilds(player), Not(HasSubstr("Night Owls")));
}

TEST_F(CommunityTogetherLong, EditsKeepAnUntouchedRankAndShowOnTheOtherClient) {
  const int ann = Player("Ann");
  const int bob = Player("Bob");
  bed.Control("rank 5");
  FoundGuild(ann, "Night Owls", "Anyone", "C rank or higher");
  JoinGuild(bob, "owl");
  EXPECT_THAT(MyGuilds(bob), HasSubstr("Members \"2\""));

  // The master changes the description alone, then writes a comment of her own.
  Pass(2);
  OpenGuildTop(ann);
  Open(ann, "GuildTopView/Body/Master/Edit", "GuildCreateView");
  EXPECT_EQ(Label(ann, "GuildCreateView/Form/Content/Rank"), "C rank or higher");
  Do(ann, {"tap GuildCreateView/Form/Content/Description/Input", "type Owls hunt at night",
           "tap GuildCreateView/Submit", "wait InformationDialog 20"});
  EXPECT_THAT(Tree(ann, "InformationDialog"), HasSubstr("Settings saved"));
  CloseInformation(ann);
  ToHub(ann);
  OpenGuildTop(ann);
  Open(ann, "GuildTopView/Body/Master/Edit", "GuildCreateView");
  EXPECT_EQ(Label(ann, "GuildCreateView/Form/Content/Rank"), "C rank or higher");
  ToHub(ann);
  OpenGuildTop(ann);
  Open(ann, "GuildTopView/Body/Members/Content/Member0/Main/Edit", "GuildCommentInput");
  Do(ann,
     {"tap GuildCommentInput/Frame/Body/Comment", "type Night shifts only", "key Enter",
      "tap GuildCommentInput/Frame/Body/Submit", "wait-gone GuildCommentInput 20", "seconds 1"});
  ToHub(ann);

  OpenGuildTop(bob);
  EXPECT_EQ(Label(bob, "GuildTopView/Body/Description/Text"), "Owls hunt at night");
  EXPECT_THAT(Tree(bob, "GuildTopView/Body/Members"),
              testing::ContainsRegex("Name \"Ann\"(.*\n)*.*Text \"Night shifts only\""));
  ToHub(bob);
  FindGuild(bob, "owl");
  EXPECT_THAT(Tree(bob, "GuildSearchView/Body/Found/Content/Row0"), HasSubstr("C rank or higher"));
}

TEST_F(CommunityTogetherLong, EveryCommunityViewClosesByItsButtonAndTheBackKey) {
  const int ann = Player("Ann");
  const int bob = Player("Bob");
  const auto closes = [&](int player, const std::string& button, const std::string& view,
                          std::string from = "") {
    SCOPED_TRACE(view);
    if (from.empty()) from = View(player);
    for (const char* leave : {"key escape", "tap"}) {
      Open(player, button, view);
      const std::string shown = Tree(player, view);
      EXPECT_THAT(shown, Not(HasSubstr("(cut off)")));
      EXPECT_THAT(shown, Not(HasSubstr("(no text for")));
      // A view opened from another offers a step back; one opened from the hub, a close.
      const bool isDeeper =
          Tree(player, "MenuCloseButtons").find("ButtonBack") != std::string::npos;
      const std::string button = isDeeper ? kBackButton : kCloseButton;
      Do(player, {leave == std::string("tap") ? "tap " + button : leave, "seconds 1"});
      EXPECT_EQ(View(player), from) << leave;
    }
  };
  FoundGuild(ann, "Night Owls", "Approval");
  JoinGuild(bob, "owl");

  closes(ann, "Community/Face", "CommunityView");
  closes(ann, "TimeLine/Face", "TimeLineView");
  OpenCommunity(ann);
  closes(ann, "CommunityView/Invite", "FriendInviteView");
  Open(ann, "CommunityView/Invite", "FriendInviteView");
  Do(ann, {"tap " + std::string(kCloseAllButton), "seconds 1"});
  EXPECT_EQ(View(ann), "SNSMenu");
  OpenCommunity(ann);
  closes(ann, "CommunityView/Search", "SearchUserView");
  closes(ann, "CommunityView/Body/Lists/Follows", "FollowListView");
  closes(ann, "CommunityView/Body/Lists/Followers", "FollowerListView");
  closes(ann, "CommunityView/Body/Lists/Blocks", "BlockListView");
  closes(ann, "CommunityView/Guild", "GuildMyGuildView");
  Open(ann, "CommunityView/Guild", "GuildMyGuildView");
  closes(ann, "GuildMyGuildView/Top/Search", "GuildSearchView");
  closes(ann, "GuildMyGuildView/Top/Create", "GuildCreateView");
  closes(ann, "GuildMyGuildView/Body/Bottom/Dissolve", "GuildDissolveView");
  closes(ann, "GuildMyGuildView/Body/List/Content/Row0", "GuildTopView");
  Open(ann, "GuildMyGuildView/Body/List/Content/Row0", "GuildTopView");
  closes(ann, "GuildTopView/Body/Master/Edit", "GuildCreateView");
  closes(ann, "GuildTopView/Body/Master/Requests", "GuildCheckEntryView");
  Open(ann, "GuildTopView/Body/Master/Requests", "GuildCheckEntryView");
  Do(ann, {"tap GuildCheckEntryView/Body/List/Content/Row0/Entry/Approve", "seconds 1"});
  Back(ann);
  closes(ann, "GuildTopView/Body/Master/Remove", "GuildForceLeaveView");
  // A guild's timeline opens over the home tab, and goes back there.
  for (const std::string& leave : {std::string("key escape"), "tap " + std::string(kCloseButton)}) {
    ToHub(ann);
    OpenGuildTop(ann);
    Open(ann, "GuildTopView/Body/Member/Timeline", "TimeLineView");
    Do(ann, {leave, "seconds 1"});
    EXPECT_EQ(View(ann), "SNSMenu") << leave;
  }
  OpenMyGuilds(ann);
  closes(ann, "GuildMyGuildView/Body/Bottom/Migration", "GuildMigrationView");
  Open(ann, "GuildMyGuildView/Body/Bottom/Migration", "GuildMigrationView");
  closes(ann, "GuildMigrationView/Body/List/Content/Row0/Info/Migration/Button",
         "GuildMigrationSelectView");
  OpenMyGuilds(bob);
  closes(bob, "GuildMyGuildView/Body/Bottom/Leave", "GuildLeaveView");
}

TEST_F(CommunityTogetherLong, AGuildTimelineThatFailsOrIsGoneFallsBackToTheFollowTimeline) {
  const int ann = Player("Ann");
  const int bob = Player("Bob");
  FoundGuild(ann, "Night Owls", "Anyone");
  JoinOrApply(bob, "owl");
  CloseInformation(bob);
  const auto openGuildTimeline = [&] {
    ToHub(bob);
    OpenGuildTop(bob);
    Open(bob, "GuildTopView/Body/Member/Timeline", "TimeLineView/Body/Guild/List/Content/Row0");
  };
  const auto showsTheFollowTimelineAfter = [&](const std::string& told) {
    Do(bob, {"wait InformationDialog 20"});
    EXPECT_THAT(Tree(bob, "InformationDialog"), HasSubstr(told));
    CloseInformation(bob);
    EXPECT_THAT(Tree(bob, "TimeLineView/Body/Tabs/Tab0"), HasSubstr("Select"));
    EXPECT_THAT(Tree(bob, "TimeLineView/Body/Follow"), Not(HasSubstr("joined the guild")));
  };
  const auto refreshShowsTheFollowTimeline = [&](const std::string& told) {
    Do(bob, {"swipe 0 -700 TimeLineView/Body/Guild/List"});
    showsTheFollowTimelineAfter(told);
  };

  // A page that the server refuses.
  openGuildTimeline();
  bed.Control("fault refuse reqGetGuildTweet ERROR_GUILD_NOT_JOIN");
  refreshShowsTheFollowTimeline("You are not a member of this guild.");
  EXPECT_THAT(Tree(bob, "TimeLineView/Body/Tabs"), HasSubstr("NOWL"));
  bed.Control("fault refuse off");

  // A guild post and a guild reply that the server refuses.
  Pass(2);
  openGuildTimeline();
  Write(bob, "TimeLineView/Body/Guild/Header/Post", "Anyone on tonight?");
  bed.Control("fault refuse reqGuildTweet ERROR_GUILD_NOT_JOIN");
  Write(bob, "TimeLineView/Body/Guild/Header/Post", "Second thoughts");
  showsTheFollowTimelineAfter("You are not a member of this guild.");
  openGuildTimeline();
  Write(bob, "TimeLineView/Body/Guild/List/Content/Row0/Tweet/Foot/Reply", "Me too");
  showsTheFollowTimelineAfter("You are not a member of this guild.");
  bed.Control("fault refuse off");

  // A guild dissolved while its timeline shows.
  openGuildTimeline();
  ToHub(ann);
  DissolveFirstGuild(ann);
  Pass(2);
  refreshShowsTheFollowTimeline("The guild has disbanded.");
  EXPECT_THAT(Tree(bob, "TimeLineView/Body/Tabs"), Not(HasSubstr("NOWL")));
}

// A member answers the master's post while she looks at the guild's screen; back on the guild's
// timeline, pulling it down brings the answer.
TEST_F(CommunityTogetherLong, PullingTheGuildTimelineBringsAnAnswerThatCameMeanwhile) {
  const int ann = Player("Ann");
  const int bob = Player("Bob");
  FoundGuild(ann, "Night Owls", "Anyone");
  JoinGuild(bob, "owl");
  constexpr const char* kGuildList = "TimeLineView/Body/Guild/List";

  Pass(2);
  ToHub(ann);
  OpenGuildTop(ann);
  Open(ann, "GuildTopView/Body/Member/Timeline", std::string(kGuildList) + "/Content/Row0");
  Write(ann, "TimeLineView/Body/Guild/Header/Post", "Raid at nine");
  Open(ann, "TimeLineView/Body/Guild/Header/Info", "GuildTopView");

  OpenGuildTop(bob);
  Open(bob, "GuildTopView/Body/Member/Timeline", std::string(kGuildList) + "/Content/Row0");
  Write(bob, std::string(kGuildList) + "/Content/Row0/Tweet/Foot/Reply", "Count me in");
  Pass(8);

  Back(ann);
  ASSERT_EQ(View(ann), "TimeLineView");
  Do(ann, {"swipe 0 -700 " + std::string(kGuildList), "seconds 2"});
  EXPECT_THAT(Tree(ann, kGuildList), HasSubstr("Count me in"));
}

}  // namespace
}  // namespace varnex
