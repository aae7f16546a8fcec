#include <array>
#include <set>

#include <gmock/gmock.h>

#include "data/observable_user_data.h"
#include "data/social_extensions.h"
#include "engine/base/math.h"
#include "engine/render/texture.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/text.h"
#include "masterdata/tunables/tunable_figures.h"
#include "outgame/community/guild/guild_create_view.h"
#include "outgame/community/guild/guild_member_rows.h"
#include "outgame/community/guild/guild_member_views.h"
#include "outgame/community/guild/guild_top_view.h"
#include "outgame/community/guild_menu_manager.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/screen_requests.h"
#include "outgame/home/widgets/guild_rows.h"
#include "outgame/windows/windows_fixture.h"
#include "protocol/common/account.h"
#include "protocol/message/guild.h"
#include "protocol/message/guild_member.h"
#include "protocol/structure/guild.h"
#include "protocol/structure/user.h"
#include "support/layout_checks.h"
#include "support/master_data.h"

namespace varnex::Main::Community::UserGuild {
namespace {

using CacheData::ObservableUserData;
using structure::Guild;
using testing::AllOf;
using testing::HasSubstr;

// The guild screens over the windows; Ann masters a guild that Bob looks at.
class GuildViewsTest : public WindowsTest {
 protected:
  GuildViewsTest() {
    client.SignUp("Cy");
    bob = client.SignUp("Bob");
    ann = client.SignIn("Ann");
    Spawn("components: [MainViewArgs]");
    const SceneObject& windows = *drive::RequireObject("MainUIRoot/Centor").FindChild("Windows");
    // Under the windows, as in the game.
    Spawn(R"(
anchor: fill
children:
  - {use: Main/community/timeline}
  - {use: Main/guild/guild_views, timeline: TimeLineView}
)",
          windows.Parent())
        .SetSiblingIndex(windows.SiblingIndex());
    StepFrames(2);
  }

  int Create(Guild::JoinType type, int joinRank = 0, const std::string& name = "Night Owls") {
    const auto guild = MakePtr<Guild>(
        Guild{.name = name, .shortName = "OWL", .joinType = type, .joinRank = joinRank});
    return client.Ask(message::ReqCreateGuild{.guild = guild})->guild->guildId;
  }

  static void OpenTop(int guildId) {
    Common::OpenScreen(Common::GuildTop{.guildId = guildId});
    StepSeconds(2);
  }

  static std::string Tree(const std::string& path) {
    return drive::DescribeTree(drive::RequireObject(path));
  }

  // Taps the OK of the information dialog that is up.
  static void CloseDialog() {
    SceneObject* ok = Dialogs().Object().FindChild("InformationDialog")->FindDescendant("Ok");
    drive::Execute("tap " + ok->Path());
    StepSeconds(2);
  }

  int ann = 0;
  int bob = 0;
};

// An outsider's action says by its mark what it does, and the seasons button keeps its name on
// one line beside the condition's chips, a rank's and the approval's too.
TEST_F(GuildViewsTest, AnOutsidersActionHasItsMarkAndTheSeasonsButtonOneLine) {
  const int free = Create(Guild::JoinType::FREE, 0, "Free Owls");
  const int approval = Create(Guild::JoinType::APPROVAL, 2, "Ranked Owls");
  const int stopped = Create(Guild::JoinType::STOP, 0, "Closed Owls");
  const int open = Create(Guild::JoinType::APPROVAL, 0, "Open Owls");
  client.SignIn("Bob");
  Await(ObservableUserData::GetGuildList());
  const auto icon = [] {
    const auto& image =
        drive::RequireObject("GuildTopView/Outsider/Action/Icon").RequireComponent<UiImage>();
    return image.Sprite() ? image.Sprite()->Path() : std::string();
  };
  for (const auto& [guildId, mark] :
       {std::pair(free, "plus"), std::pair(approval, "send"), std::pair(stopped, "lock")}) {
    OpenTop(guildId);
    EXPECT_THAT(icon(), HasSubstr(mark)) << guildId;
    auto& seasons =
        drive::RequireObject("GuildTopView/Outsider/History/Label").RequireComponent<UiText>();
    EXPECT_EQ(seasons.LineCount(), 1) << guildId;
    LayoutChecks::ExpectWhole(drive::RequireObject("GuildTopView/Outsider").Path());
  }
  OpenTop(open);
  Do({"tap GuildTopView/Outsider/Action"});
  CloseDialog();
  EXPECT_THAT(Tree("GuildTopView/Outsider"), HasSubstr("Withdraw application"));
  EXPECT_THAT(icon(), HasSubstr("close"));
}

TEST_F(GuildViewsTest, AnApplicationIsSentApprovedAndShownToBoth) {
  const int id = Create(Guild::JoinType::APPROVAL);
  client.SignIn("Bob");
  Await(ObservableUserData::GetGuildList());
  OpenTop(id);
  EXPECT_THAT(Tree("GuildTopView/Outsider"), HasSubstr("Apply"));
  Do({"tap GuildTopView/Outsider/Action"});
  EXPECT_THAT(drive::DescribeTree(Dialogs().Object()), HasSubstr("Application sent"));
  EXPECT_EQ(ObservableUserData::User()->guildList.size(), 1);
  CloseDialog();
  EXPECT_THAT(Tree("GuildTopView/Outsider"), HasSubstr("Withdraw application"));

  client.SignIn("Ann");
  Await(ObservableUserData::GetGuildList());
  OpenTop(id);
  EXPECT_TRUE(drive::RequireObject("GuildTopView/Master/Requests/Badge").IsActiveSelf());
  Do({"tap GuildTopView/Master/Requests"});
  StepSeconds(1);
  EXPECT_THAT(Tree("GuildCheckEntryView/List"), HasSubstr("Bob"));
  const auto rows = FindComponents<GuildProfileComponent>();
  ASSERT_EQ(rows.size(), 1);
  Do({"tap " + rows.front()->Object().FindDescendant("Approve")->Path()});
  EXPECT_EQ(ObservableUserData::User()->guildList.at(0)->members.size(), 2);
  Common::MainContentViewManager::Instance()->OnClickBackButton();
  StepSeconds(1.5f);
  EXPECT_THAT(Tree("GuildTopView/Members"), HasSubstr("Bob"));
  EXPECT_FALSE(
      drive::RequireObject("GuildTopView/Master/Requests").FindChild("Badge")->IsActiveSelf());
}

// A member who left meanwhile is gone from the page once the player comes back to it, as one who
// joined is there, and from the count that the dissolve asks about.
TEST_F(GuildViewsTest, AMemberWhoLeftLeavesThePageOnReturnAndTheDissolvesCount) {
  const int id = Create(Guild::JoinType::FREE);
  client.SignIn("Bob");
  client.Ask(message::ReqJoinGuild{.guildId = id});
  client.SignIn("Ann");
  Await(ObservableUserData::GetGuildList());
  OpenTop(id);
  EXPECT_THAT(Tree("GuildTopView/Members"), HasSubstr("Bob"));
  EXPECT_THAT(Tree("GuildTopView/Card/Texts/Count/Members"), HasSubstr("\"2\""));
  Do({"tap GuildTopView/Master/Edit", "seconds 1"});
  client.SignIn("Bob");
  client.Ask(message::ReqLeaveGuild{.guildId = id});
  client.SignIn("Ann");
  Await(ObservableUserData::GetGuildList());

  Common::MainContentViewManager::Instance()->OnClickBackButton();
  StepSeconds(1.5f);
  EXPECT_THAT(Tree("GuildTopView/Members"), testing::Not(HasSubstr("Bob")));
  EXPECT_THAT(Tree("GuildTopView/Card/Texts/Count/Members"), HasSubstr("\"1\""));
}

// The dissolve's confirmation counts the members as they stand when it opens, not as the list of
// own guilds read them when it was shown.
TEST_F(GuildViewsTest, TheDissolveCountsTheMembersAsTheyStandWhenItOpens) {
  const int id = Create(Guild::JoinType::FREE, 0, "Alder");
  client.SignIn("Bob");
  client.Ask(message::ReqJoinGuild{.guildId = id});
  client.SignIn("Ann");
  Await(ObservableUserData::GetGuildList());
  GuildMenuManager::Instance()->ShowDissolve(true);
  StepSeconds(1);
  client.SignIn("Bob");
  client.Ask(message::ReqLeaveGuild{.guildId = id});
  client.SignIn("Ann");
  Do({"tap GuildDissolveView/Body/List/Content/{Alder}/Info/Dissolve/Button",
      "wait GuildConfirmDissolve 20", "seconds 1"});
  EXPECT_THAT(Tree("GuildConfirmDissolve"),
              HasSubstr("will lose the guild, its posts and its ranking: 1."));
}

TEST_F(GuildViewsTest, AJoinOverTheLimitIsRefusedBeforeItIsSent) {
  SetTunable("GUILD_JOIN_LIMIT", {1});
  const int id = Create(Guild::JoinType::FREE);
  client.SignIn("Bob");
  Create(Guild::JoinType::FREE, 0, "Early Birds");
  Await(ObservableUserData::GetGuildList());
  client.Command("commands");
  OpenTop(id);
  Do({"tap GuildTopView/Outsider/Action"});
  EXPECT_THAT(drive::DescribeTree(Dialogs().Object()), HasSubstr("No more guilds can be joined"));
  EXPECT_THAT(client.Command("commands"), testing::Not(HasSubstr("reqJoinGuild")));
}

// The seasons button moves with the viewer's role: it stands in the outsider's row, and after a
// free join in the member's row, clear of the notice above it.
TEST_F(GuildViewsTest, TheSeasonsButtonMovesIntoTheRowOfTheViewersRole) {
  // With a notice, whose bar stands below the rows of the roles.
  const int id = client
                     .Ask(message::ReqCreateGuild{
                         .guild = MakePtr<Guild>(Guild{.name = "Night Owls",
                                                       .shortName = "OWL",
                                                       .notice = "Cup at nine",
                                                       .joinType = Guild::JoinType::FREE})})
                     ->guild->guildId;
  client.SignIn("Bob");
  Await(ObservableUserData::GetGuildList());
  OpenTop(id);
  const auto screen = [](const std::string& path) {
    return UiRect::Of(drive::RequireObject(path)).ScreenRect();
  };
  const auto liesIn = [&](const std::string& row) {
    const Rect button = screen("GuildTopView/History");
    const Rect around = screen(row);
    return button.Min().y >= around.Min().y && button.Max().y <= around.Max().y;
  };
  EXPECT_TRUE(liesIn("GuildTopView/Outsider"));
  Do({"tap GuildTopView/Outsider/Action"});
  CloseDialog();
  ASSERT_TRUE(drive::RequireObject("GuildTopView/Member").IsActive());
  EXPECT_TRUE(liesIn("GuildTopView/Member"));
  EXPECT_LE(screen("GuildTopView/History").Max().y, screen("GuildTopView/NoticeBar").Min().y);
}

// The tunable shows the seasons button to everyone at 1, to nobody at 0 and only to staff at 2.
TEST_F(GuildViewsTest, TheSeasonsButtonFollowsItsTunableAndTheStaffFlag) {
  const int id = Create(Guild::JoinType::FREE);
  Await(ObservableUserData::GetGuildList());
  using Account = common::InnerAccountType;
  const struct {
    float visibility;
    Account account;
    bool shown;
  } cases[] = {{1, Account::INNER_ACCOUNT_TYPE_NONE, true},
               {0, Account::INNER_ACCOUNT_TYPE_OPERATION, false},
               {2, Account::INNER_ACCOUNT_TYPE_NONE, false},
               {2, Account::INNER_ACCOUNT_TYPE_OPERATION, true}};
  for (const auto& each : cases) {
    SetTunable("GUILD_TOP_RANKING_HISTORY_BUTTON_VISIBILITY", {each.visibility});
    ObservableUserData::SetInnerAccountType(each.account);
    OpenTop(id);
    EXPECT_EQ(drive::FindObject("GuildTopView/Member/History") != nullptr, each.shown)
        << each.visibility << " " << static_cast<int>(each.account);
  }
}

// A full guild is refused before the approval is sent, and the applicant stays; an approval that
// the server refuses drops the row, as the applicant has gone.
TEST_F(GuildViewsTest, AFullGuildApprovesNobodyAndARefusedApprovalDropsTheRow) {
  const int id = Create(Guild::JoinType::APPROVAL);
  client.SignIn("Bob");
  Await(ObservableUserData::GetGuildList());
  OpenTop(id);
  Do({"tap GuildTopView/Outsider/Action"});
  CloseDialog();
  client.SignIn("Ann");
  Await(ObservableUserData::GetGuildList());
  OpenTop(id);
  Do({"tap GuildTopView/Master/Requests"});
  StepSeconds(1);
  const auto approve = [] {
    const auto rows = FindComponents<GuildProfileComponent>();
    ASSERT_EQ(rows.size(), 1);
    Do({"tap " + rows.front()->Object().FindDescendant("Approve")->Path()});
  };
  const Ptr<Guild> guild = ObservableUserData::User()->guildList.at(0);
  const int capacity = guild->memberCapacity;
  guild->memberCapacity = std::ssize(guild->members);
  client.Command("commands");
  approve();
  EXPECT_THAT(drive::DescribeTree(Dialogs().Object()), HasSubstr("The guild is full."));
  EXPECT_THAT(client.Command("commands"), testing::Not(HasSubstr("reqGuildJoinRequestApprove")));
  CloseDialog();
  EXPECT_EQ(FindComponents<GuildProfileComponent>().size(), 1);

  guild->memberCapacity = capacity;
  client.SignIn("Bob");
  client.Ask(message::ReqCancelJoinGuild{.guildId = id});
  client.SignIn("Ann");
  approve();
  EXPECT_THAT(client.Command("commands"),
              HasSubstr("reqGuildJoinRequestApprove ERROR_GUILD_ALREADY_CANCEL_ENTRY"));
  CloseDialog();
  EXPECT_EQ(FindComponents<GuildProfileComponent>().size(), 0);
  EXPECT_EQ(guild->members.size(), 1);
}

// Members read the comments, and only the player's own row offers to edit one and opens no
// profile; an outsider's rows are shorter and carry no comment.
TEST_F(GuildViewsTest, MembersReadCommentsAndEditOnlyTheirOwn) {
  const int id = Create(Guild::JoinType::FREE);
  client.SignIn("Bob");
  Await(ObservableUserData::GetGuildList());
  OpenTop(id);
  const std::string outsider = Tree("GuildTopView/Members");
  EXPECT_THAT(outsider, testing::Not(HasSubstr("Comment")));
  EXPECT_THAT(outsider, testing::Not(HasSubstr("Edit")));
  const auto rows = FindComponents<GuildTopProfileComponent>();
  ASSERT_EQ(rows.size(), 1);
  const float outsiderHeight = UiRect::Of(rows.front()->Object()).Size().y;

  Do({"tap GuildTopView/Outsider/Action"});
  Await(ObservableUserData::GetGuildList());
  OpenTop(id);
  const std::string ann = Tree("GuildTopView/Members/Content/Member0");
  const std::string bob = Tree("GuildTopView/Members/Content/Member1");
  EXPECT_THAT(ann, HasSubstr("Name \"Ann\""));
  EXPECT_THAT(ann, HasSubstr("Tap [tap]"));
  EXPECT_THAT(ann, HasSubstr("Comment"));
  EXPECT_THAT(ann, testing::Not(HasSubstr("Edit")));
  EXPECT_THAT(bob, HasSubstr("Tap [locked]"));
  EXPECT_THAT(bob, HasSubstr("Edit [tap]"));
  EXPECT_GT(UiRect::Of(drive::RequireObject("GuildTopView/Members/Content/Member0")).Size().y,
            outsiderHeight);
}

// A guild with nothing written says so in its description and on each member's comment, and shows
// no empty notice bar; once written, the words stand there instead.
TEST_F(GuildViewsTest, WhatNobodyHasWrittenSaysSoAndAnEmptyNoticeHides) {
  const int id = Create(Guild::JoinType::FREE);
  Await(ObservableUserData::GetGuildList());
  OpenTop(id);
  const auto noticeShown = [] {
    return drive::RequireObject("GuildTopView").FindDescendant("NoticeBar")->IsActiveSelf();
  };
  EXPECT_THAT(Tree("GuildTopView/Description"), HasSubstr("No description yet"));
  EXPECT_THAT(Tree("GuildTopView/Members/Content/Member0/Comment"), HasSubstr("No comment yet"));
  EXPECT_FALSE(noticeShown());

  client.Ask(message::ReqEditGuild{.name = "Night Owls",
                                   .shortName = "OWL",
                                   .description = "We play late",
                                   .notice = "Cup at nine",
                                   .joinType = static_cast<int>(Guild::JoinType::FREE),
                                   .guildId = id});
  client.Ask(message::ReqSetGuildUserMessage{.guildId = id, .guildUserMessage = "Hi all"});
  Await(ObservableUserData::GetGuildList());
  OpenTop(id);
  const std::string description = Tree("GuildTopView/Description");
  EXPECT_THAT(description, HasSubstr("We play late"));
  EXPECT_THAT(description, testing::Not(HasSubstr("No description yet")));
  const std::string comment = Tree("GuildTopView/Members/Content/Member0/Comment");
  EXPECT_THAT(comment, HasSubstr("Hi all"));
  EXPECT_THAT(comment, testing::Not(HasSubstr("No comment yet")));
  EXPECT_TRUE(noticeShown());
}

// A member's comment typed one unit past the tables' limit is refused whole and the window stays;
// one at the limit is saved as typed.
TEST_F(GuildViewsTest, AMembersCommentAtTheLimitIsSavedAndOneUnitMoreIsRefused) {
  const int id = Create(Guild::JoinType::FREE);
  Await(ObservableUserData::GetGuildList());
  OpenTop(id);
  const int limit = ToInt(TunableOf({"GUILD_INPUT_ITEM_LENGTH", 5}));
  constexpr const char* kField = "GuildCommentInput/Frame/Body/Comment";
  Do({"tap GuildTopView/Members/Content/Member0/Main/Edit", "wait GuildCommentInput 20",
      "seconds 0.5", fmt::format("expect GuildCommentInput/Frame/Body/Counts/Limit {}", limit)});
  // The count follows the typing, as the guild form's do.
  Do({std::string("tap ") + kField, "type Hi",
      "expect GuildCommentInput/Frame/Body/Counts/Length 2"});
  drive::RequireObject(kField).GetComponent<UiInputField>()->SetText("");
  client.Command("commands");
  const std::string over = std::string(limit + 1, 'o');
  Do({std::string("tap ") + kField, "type " + over, "key Enter",
      "tap GuildCommentInput/Frame/Body/Submit"});
  EXPECT_THAT(drive::DescribeTree(Dialogs().Object()), HasSubstr("The text is too long."));
  EXPECT_EQ(drive::RequireObject(kField).GetComponent<UiInputField>()->Text(), over);
  CloseDialog();
  EXPECT_EQ(client.Command("commands"), "");
  const std::string comment = std::string(limit - 1, 'o') + "k";
  drive::RequireObject(kField).GetComponent<UiInputField>()->SetText("");
  Do({std::string("tap ") + kField, "type " + comment, "key Enter",
      "tap GuildCommentInput/Frame/Body/Submit", "wait-gone GuildCommentInput 20", "seconds 1"});
  EXPECT_THAT(client.Command("commands"), HasSubstr("reqSetGuildUserMessage"));
  EXPECT_THAT(Tree("GuildTopView/Members/Content/Member0"), HasSubstr("\"" + comment + "\""));
}

// A comment kept from before a smaller limit opens cut to the limit, though the field keeps a typed
// text whole for the window to refuse.
TEST_F(GuildViewsTest, ACommentLongerThanTheLimitOpensCutToIt) {
  const int id = Create(Guild::JoinType::FREE);
  Await(ObservableUserData::GetGuildList());
  OpenTop(id);
  constexpr const char* kField = "GuildCommentInput/Frame/Body/Comment";
  Do({"tap GuildTopView/Members/Content/Member0/Main/Edit", "wait GuildCommentInput 20",
      "seconds 0.5", std::string("tap ") + kField, "type hello", "key Enter",
      "tap GuildCommentInput/Frame/Body/Submit", "wait-gone GuildCommentInput 20", "seconds 1"});
  ASSERT_THAT(Tree("GuildTopView/Members/Content/Member0"), HasSubstr("\"hello\""));
  std::array<float, 6> limits{};
  for (int param = 1; param <= 6; ++param)
    limits.at(param - 1) = TunableOf({"GUILD_INPUT_ITEM_LENGTH", param});
  limits.at(4) = 3;
  SetTunable("GUILD_INPUT_ITEM_LENGTH", limits);
  Do({"tap GuildTopView/Members/Content/Member0/Main/Edit", "wait GuildCommentInput 20",
      "seconds 0.5"});
  EXPECT_EQ(drive::RequireObject(kField).GetComponent<UiInputField>()->Text(), "hel");
}

// The master may remove members only while the guild holds another member than the master.
TEST_F(GuildViewsTest, TheRemoveButtonWaitsForASecondMember) {
  const int id = Create(Guild::JoinType::FREE);
  Await(ObservableUserData::GetGuildList());
  const auto canRemove = [&] {
    OpenTop(id);
    return drive::RequireObject("GuildTopView/Master/Remove")
        .GetComponent<UiButton>()
        ->IsInteractable();
  };
  EXPECT_FALSE(canRemove());
  client.SignIn("Bob");
  ASSERT_NE(client.Ask(message::ReqJoinGuild{.guildId = id}), nullptr);
  client.SignIn("Ann");
  Await(ObservableUserData::GetGuildList());
  EXPECT_TRUE(canRemove());
}

// The guide stands at the foot of the members' list, in sight just below the rows' window, while
// more members lie below.
TEST_F(GuildViewsTest, TheScrollGuideShowsAtTheListsFootWhileMoreLiesBelow) {
  const int id = Create(Guild::JoinType::FREE);
  for (int i = 0; i < 8; ++i) {
    client.SignUp(fmt::format("M{}", i));
    client.Ask(message::ReqJoinGuild{.guildId = id});
  }
  client.SignIn("Ann");
  Await(ObservableUserData::GetGuildList());
  OpenTop(id);
  SceneObject* guide = drive::FindObject("GuildTopView/Guide");
  ASSERT_NE(guide, nullptr);
  const Rect list = UiRect::Of(drive::RequireObject("GuildTopView/Members")).ScreenRect();
  const Rect shown = UiRect::Of(*guide).ScreenRect();
  EXPECT_LE(shown.Max().y, list.Min().y) << "at the foot";
  EXPECT_GE(shown.Min().y,
            UiRect::Of(drive::RequireObject("GuildTopView/MemberList")).ScreenRect().Min().y);
  EXPECT_GE(shown.Min().x, list.Min().x);
  EXPECT_LE(shown.Max().x, list.Max().x);
  drive::RequireObject("GuildTopView/Members").GetComponent<UiScrollView>()->SetVerticalPosition(0);
  StepFrames(2);
  EXPECT_EQ(drive::FindObject("GuildTopView/Guide"), nullptr) << "nothing more below";
}

// Wherever the members' list stands, in the first window and at the device's own size, the guide
// lies on none of the words of the rows, names, last logins and the longest comments.
TEST_F(GuildViewsTest, TheScrollGuideLiesOnNoWordsOfTheRows) {
  const int id = Create(Guild::JoinType::FREE);
  for (int i = 0; i < 8; ++i) {
    client.SignUp(fmt::format("M{}", i));
    client.Ask(message::ReqJoinGuild{.guildId = id});
    client.Ask(message::ReqSetGuildUserMessage{
        .guildId = id,
        .guildUserMessage = fmt::format("Member {} here, I play every night at ten", i)});
  }
  client.SignIn("Ann");
  Await(ObservableUserData::GetGuildList());
  OpenTop(id);
  int shownAt = 0;
  const std::set<std::string> covered = LayoutChecks::WordsUnderHint(
      drive::RequireObject("GuildTopView/Members").RequireComponent<UiScrollView>(),
      *drive::RequireObject("GuildTopView/MemberList").FindChild("Guide"), shownAt);
  EXPECT_GT(shownAt, 0);
  EXPECT_THAT(covered, testing::IsEmpty());
}

// The rules answer by role, status and count, and for no guild at all; the rows of the player's
// guilds are filled up to the join limit with empty rows that take no tap.
TEST_F(GuildViewsTest, TheGuildRulesAndRowsFollowRoleStatusAndTheJoinLimit) {
  const int me = ObservableUserData::User()->userId;
  const auto profile = [](int id) {
    return MakePtr<structure::Profile>(structure::Profile{.userId = id});
  };
  const auto summary = MakePtr<Guild>(Guild{.guildMaster = profile(me), .memberNum = 7});
  EXPECT_EQ(Guild_Extensions::MemberNum(summary), 7);
  EXPECT_FALSE(Guild_Extensions::IsSetInfo(summary));
  for (int id = 100; id < 108; ++id) summary->members.push_back(profile(id));
  EXPECT_EQ(Guild_Extensions::MemberNum(summary), 8);
  const auto alone = MakePtr<Guild>(Guild{.guildMaster = profile(me),
                                          .members = {profile(me)},
                                          .joinStatus = Guild::JoinStatus::JOINED});
  EXPECT_TRUE(Guild_Extensions::CanDissolve(alone));
  EXPECT_FALSE(Guild_Extensions::CanMigration(alone));
  EXPECT_FALSE(Guild_Extensions::CanLeave(alone));
  const auto asked = MakePtr<Guild>(
      Guild{.guildMaster = profile(bob), .joinStatus = Guild::JoinStatus::JOIN_REQUEST});
  EXPECT_FALSE(Guild_Extensions::CanPost(asked));
  EXPECT_FALSE(Guild_Extensions::CanLeave(asked));
  EXPECT_FALSE(Guild_Extensions::CanDissolve(nullptr));
  EXPECT_EQ(Guild_Extensions::MemberNum(nullptr), 0);
  EXPECT_EQ(GuildUtility::GetJoinRankToString(0), GuildUtility::GetJoinTypeToString(2));
  EXPECT_EQ(GuildUtility::GetJoinRankToString(4), "B rank or higher");
  EXPECT_EQ(GuildUtility::GetJoinTypeToString(9), "");

  SetTunable("GUILD_JOIN_LIMIT", {5});
  Create(Guild::JoinType::FREE, 0, "Owls");
  Create(Guild::JoinType::FREE, 0, "Bats");
  Await(ObservableUserData::GetGuildList());
  const auto rows = GuildUtility::GetGuildList(EGuildComponentType::Post, [](const GuildItem&) {});
  ASSERT_EQ(rows.size(), 5);
  for (size_t row = 0; row < rows.size(); ++row) {
    const bool isGuild = row < 2;
    EXPECT_EQ(rows[row].GuildInfo != nullptr, isGuild) << row;
    EXPECT_EQ(rows[row].Type, isGuild ? EGuildComponentType::Post : EGuildComponentType::NotJoin);
    EXPECT_EQ(rows[row].OnTapCallback != nullptr, isGuild) << row;
  }
  EXPECT_EQ(GuildUtility::GetGuildNoButtonList(EGuildNoButtonComponentType::Search).back().Type,
            EGuildNoButtonComponentType::NotJoin);
  SetTunable("GUILD_JOIN_LIMIT", {1});
  EXPECT_EQ(GuildUtility::GetGuildList(EGuildComponentType::Leave, nullptr).size(), 2);
}

// My guilds lists the oldest guild first with the main one before all, as the player's own changes
// leave them when the screen is shown again by the back step: a guild joined, the main guild
// dissolved, another made the main one.
TEST_F(GuildViewsTest, MyGuildsListTheMainGuildFirstThenTheOldestAfterEachChange) {
  SetTunable("GUILD_JOIN_LIMIT", {3});
  const int alder = Create(Guild::JoinType::FREE, 0, "Alder");
  StepSeconds(2);
  client.SignIn("Bob");
  const int cedar = Create(Guild::JoinType::FREE, 0, "Cedar");
  StepSeconds(2);
  client.SignIn("Ann");
  Create(Guild::JoinType::FREE, 0, "Birch");
  const auto listed = [] {
    const std::string rows = Tree("GuildMyGuildView/Body/List");
    std::string shown;
    for (size_t at = rows.find("Name \""); at != std::string::npos;
         at = rows.find("Name \"", at + 1)) {
      const size_t start = at + 6;
      shown += rows.substr(start, rows.find('"', start) - start) + " ";
    }
    return shown;
  };
  const auto back = [] {
    Common::MainContentViewManager::Instance()->OnClickBackButton();
    StepSeconds(1.5f);
  };
  GuildMenuManager::Instance()->ShowMyGuild(true);
  StepSeconds(2);
  ASSERT_EQ(listed(), "Alder Birch ");

  OpenTop(cedar);
  Do({"tap GuildTopView/Outsider/Action"});
  CloseDialog();
  back();
  EXPECT_EQ(listed(), "Alder Cedar Birch ") << "joined, the oldest but for the main one";

  // Without a main guild of the player's choosing, the server names the first one joined.
  Do({"tap GuildMyGuildView/Bottom/Dissolve", "seconds 1",
      "tap GuildDissolveView/Body/List/Content/{Alder}/Info/Dissolve/Button",
      "wait GuildConfirmDissolve 20", "seconds 1",
      "long-press 2 GuildConfirmDissolve/Frame/Body/Buttons/Ok", "wait InformationDialog 20"});
  CloseDialog();
  ASSERT_EQ(Common::MainContentViewManager::Instance()->CurrentView()->Object().Name(),
            "GuildMyGuildView");
  EXPECT_EQ(listed(), "Birch Cedar ") << "Alder dissolved";

  Do({"tap GuildMyGuildView/Body/List/Content/{Cedar}", "seconds 2",
      "tap GuildTopView/Member/MakeMain"});
  CloseDialog();
  back();
  EXPECT_EQ(listed(), "Cedar Birch ") << "Cedar made the main guild";

  // Shown anew, from the server's list, which holds the guilds in the order they were joined.
  back();
  const auto sent = client.Ask(message::ReqGetGuildList{})->guildList;
  ASSERT_EQ(sent.size(), 2);
  ASSERT_EQ(sent[0]->name, "Birch");
  GuildMenuManager::Instance()->ShowMyGuild(true);
  StepSeconds(2);
  EXPECT_EQ(listed(), "Cedar Birch ");
  EXPECT_FALSE(GuildUtility::FindMyGuild(alder));
}

// A create form opened after an edit has no target; a guild that is gone by the time its top is
// asked for by id says so, and the screen stays.
TEST_F(GuildViewsTest, TheCreateFormForgetsTheEditedGuildAndAGoneGuildsTopStaysShut) {
  const int id = Create(Guild::JoinType::FREE, 0, "Owls");
  Await(ObservableUserData::GetGuildList());
  const auto name = [] {
    return drive::RequireObject("GuildCreateView/Form/Content/Name/Input")
        .GetComponent<UiInputField>()
        ->Text();
  };
  GuildMenuManager::Instance()->ShowEdit(true, ObservableUserData::User()->guildList.at(0));
  StepSeconds(1);
  EXPECT_EQ(name(), "Owls");
  Do({"key escape", "seconds 1"});
  GuildMenuManager::Instance()->ShowCreate(true);
  StepSeconds(1);
  EXPECT_EQ(name(), "");
  Do({"key escape", "seconds 1"});

  client.Ask(message::ReqCloseGuild{.guildId = id});
  const auto before = Common::MainContentViewManager::Instance()->CurrentView();
  OpenTop(id);
  EXPECT_THAT(drive::DescribeTree(Dialogs().Object()), HasSubstr("The guild has disbanded."));
  EXPECT_EQ(Common::MainContentViewManager::Instance()->CurrentView(), before);
}

// Each button of My guilds that cannot be used says why, also for a player without a guild; a
// pending application takes a slot.
TEST_F(GuildViewsTest, TheMyGuildsButtonsSayWhyTheyCannotBeUsed) {
  SetTunable("GUILD_JOIN_LIMIT", {3});
  client.SignIn("Bob");
  const int bats = Create(Guild::JoinType::APPROVAL, 0, "Bats");
  client.SignIn("Ann");
  Create(Guild::JoinType::FREE, 0, "Owls");
  Create(Guild::JoinType::FREE, 0, "Larks");
  client.Ask(message::ReqJoinGuild{.guildId = bats});
  const auto refusal = [](const std::string& button) {
    Do({"tap GuildMyGuildView/" + button});
    const std::string said = drive::DescribeTree(Dialogs().Object());
    Dialogs().CloseModalDialog();
    StepSeconds(1);
    return said;
  };
  GuildMenuManager::Instance()->ShowMyGuild(true);
  StepSeconds(2);
  EXPECT_EQ(FindComponents<GuildNoButtonComponent>().size(), 3);
  EXPECT_THAT(refusal("Top/Create"), HasSubstr("No free guild slot"));
  // One who masters a guild is told why a master cannot leave it.
  EXPECT_THAT(refusal("Bottom/Leave"),
              AllOf(HasSubstr("Nothing to leave"), HasSubstr("hands it over")));
  EXPECT_THAT(refusal("Bottom/Migration"), HasSubstr("Nothing to hand over"));
  Common::MainContentViewManager::Instance()->OnClickBackButton();
  StepSeconds(1);

  client.SignIn("Cy");
  Await(ObservableUserData::GetGuildList());
  GuildMenuManager::Instance()->ShowMyGuild(true);
  StepSeconds(2);
  // One without a guild is not told that it masters one.
  EXPECT_THAT(refusal("Bottom/Leave"),
              AllOf(HasSubstr("Nothing to leave"), HasSubstr("no guild that you can leave"),
                    testing::Not(HasSubstr("master")), testing::Not(HasSubstr("hand"))));
  EXPECT_THAT(refusal("Bottom/Dissolve"), HasSubstr("Nothing to dissolve"));
  EXPECT_THAT(refusal("Bottom/Migration"), HasSubstr("Nothing to hand over"));
}

// The own lists enable each row's button by the player's role in its guild; the member lists
// leave the master out; a guild just handed over shows its button locked on going back.
TEST_F(GuildViewsTest, TheOwnListsFollowTheRoleAndAHandOverLocksItsRow) {
  SetTunable("GUILD_JOIN_LIMIT", {4});
  client.SignIn("Bob");
  const int bats = Create(Guild::JoinType::FREE, 0, "Bats");
  client.SignIn("Cy");
  const int owls = Create(Guild::JoinType::FREE, 0, "Owls");
  client.Ask(message::ReqJoinGuild{.guildId = bats});
  client.SignIn("Ann");
  client.Ask(message::ReqJoinGuild{.guildId = owls});
  const int larks = Create(Guild::JoinType::FREE, 0, "Larks");
  for (const char* player : {"Bob", "Cy"}) {
    client.SignIn(player);
    client.Ask(message::ReqJoinGuild{.guildId = larks});
  }
  client.SignIn("Ann");
  Await(ObservableUserData::GetGuildList());
  const auto button = [](const std::string& view, const std::string& guild, const char* action) {
    return drive::DescribeTree(drive::RequireObject(
        fmt::format("{}/Body/List/Content/{{{}}}/Info/{}/Button", view, guild, action)));
  };
  const auto back = [] {
    Common::MainContentViewManager::Instance()->OnClickBackButton();
    StepSeconds(1);
  };
  GuildMenuManager::Instance()->ShowLeave(true);
  StepSeconds(1);
  EXPECT_THAT(button("GuildLeaveView", "Owls", "Leave"), HasSubstr("[tap]"));
  EXPECT_THAT(button("GuildLeaveView", "Larks", "Leave"), HasSubstr("[locked]"));
  EXPECT_EQ(FindComponents<GuildComponent>().size(), 4);
  back();
  GuildMenuManager::Instance()->ShowDissolve(true);
  StepSeconds(1);
  EXPECT_THAT(button("GuildDissolveView", "Owls", "Dissolve"), HasSubstr("[locked]"));
  EXPECT_THAT(button("GuildDissolveView", "Larks", "Dissolve"), HasSubstr("[tap]"));
  back();

  const Ptr<Guild> guild = GuildUtility::FindMyGuild(larks);
  const auto names = [] {
    std::vector<std::string> shown;
    for (const GuildProfileComponent* row : FindComponents<GuildProfileComponent>()) {
      shown.push_back(row->Object().FindDescendant("Name")->GetComponent<UiText>()->Text());
    }
    std::ranges::sort(shown);
    return shown;
  };
  GuildMenuManager::Instance()->ShowForceLeave(true, guild);
  StepSeconds(1);
  EXPECT_THAT(names(), testing::ElementsAre("Bob", "Cy"));
  back();
  GuildMenuManager::Instance()->ShowMigration(true);
  StepSeconds(1);
  Do({"tap GuildMigrationView/Body/List/Content/{Larks}/Info/Migration/Button", "seconds 1"});
  EXPECT_THAT(names(), testing::ElementsAre("Bob", "Cy"));
  Do({"tap GuildMigrationSelectView/Body/List/Content/{Bob}/Migration/Button",
      "wait GuildConfirmMigration 20", "seconds 1",
      "long-press 2 GuildConfirmMigration/Frame/Body/Buttons/Ok", "wait InformationDialog 20"});
  // The dialog's button goes back.
  CloseDialog();
  EXPECT_EQ(Common::MainContentViewManager::Instance()->CurrentView()->Object().Name(),
            "GuildMigrationView");
  EXPECT_THAT(button("GuildMigrationView", "Larks", "Migration"), HasSubstr("[locked]"));
}

TEST_F(GuildViewsTest, AnEditKeepsAStoredRankThatTheFormDoesNotOffer) {
  SetTunable("BATTLE_RANK_LIMIT", {3});
  const int id = Create(Guild::JoinType::APPROVAL, 9);
  Await(ObservableUserData::GetGuildList());
  OpenTop(id);
  Do({"tap GuildTopView/Master/Edit"});
  StepSeconds(1);
  auto* description = drive::RequireObject("GuildCreateView/Form/Content/Description/Input")
                          .GetComponent<UiInputField>();
  description->SetText("Evenings only");
  Do({"tap GuildCreateView/Submit"});
  const auto stored = client.Ask(message::ReqGetGuildInfo{.guildId = id})->guildInfo;
  EXPECT_EQ(stored->joinRank, 9);
  EXPECT_EQ(stored->description, "Evenings only");
  EXPECT_EQ(ObservableUserData::User()->guildList.at(0)->description, "Evenings only");
}

// The form refuses, one dialog each and sending nothing: a name one unit over its limit, a blank
// name, a name with a filtered word (which the field then shows starred) and one of the player's
// own guilds' names. A name exactly at the limit is made, and the new guild comes last in the list.
// The join ranks on offer run from "Anyone" up to the highest that the tunable allows.
TEST_F(GuildViewsTest, TheFormsChecksRefuseEachFaultAndANameAtTheLimitIsMade) {
  SetTunable("GUILD_INPUT_ITEM_LENGTH", {5, 4, 140, 140});
  SetTunable("BATTLE_RANK_LIMIT", {5});
  Create(Guild::JoinType::FREE, 0, "Owls");
  Create(Guild::JoinType::FREE, 0, "Bats");
  Await(ObservableUserData::GetGuildList());
  GuildMenuManager::Instance()->ShowCreate(true);
  StepSeconds(1);
  const std::string form = "GuildCreateView/Form/Content/";
  const auto options = drive::RequireObject(form + "Rank").GetComponent<UiDropdown>()->Options();
  ASSERT_EQ(options.size(), 6);
  EXPECT_EQ(options.front(), "Anyone");
  const auto input = [&](const std::string& field) {
    return drive::RequireObject(form + field + "/Input").GetComponent<UiInputField>();
  };
  input("ShortName")->SetText("OWL");
  const struct {
    std::string name, message, shown;
  } refusals[] = {
      {"Owlish", "One of the texts is too long.", "Owlish"},
      {"   ", "Enter a name and a short name.", "   "},
      {"idiot", "The name holds words that may not be used.", "*"},
      {"Bats", "A guild of that name already exists.", "Bats"},
  };
  client.Command("commands");
  for (const auto& refusal : refusals) {
    input("Name")->SetText(refusal.name);
    Do({"tap GuildCreateView/Submit"});
    EXPECT_THAT(drive::DescribeTree(Dialogs().Object()), HasSubstr(refusal.message))
        << refusal.name;
    EXPECT_EQ(input("Name")->Text(), refusal.shown);
    CloseDialog();
  }
  EXPECT_EQ(client.Command("commands"), "");

  input("Name")->SetText("Larks");
  Do({"tap GuildCreateView/Submit"});
  EXPECT_THAT(drive::DescribeTree(Dialogs().Object()), HasSubstr("Guild founded"));
  const auto& guilds = ObservableUserData::User()->guildList;
  ASSERT_EQ(guilds.size(), 3);
  EXPECT_EQ(guilds.back()->name, "Larks");
}

// The three choices send what their entries stand for: the third condition closes the guild, the
// fourth rank is rank 3 and the second visibility hides the members. Filtered words in the
// description and the notice are starred as the guild is made, and refuse nothing. The founded
// dialog leads to the new guild's top without a way back to the form.
TEST_F(GuildViewsTest, TheChoicesSendTheirEntriesAndFilteredWordsOutsideTheNamePass) {
  SetTunable("BATTLE_RANK_LIMIT", {5});
  GuildMenuManager::Instance()->ShowCreate(true);
  StepSeconds(1);
  const std::string form = "GuildCreateView/Form/Content/";
  const auto input = [&](const std::string& field) {
    return drive::RequireObject(form + field + "/Input").GetComponent<UiInputField>();
  };
  input("Name")->SetText("Owls");
  input("ShortName")->SetText("OWL");
  input("Description")->SetText("no idiot here");
  input("GuildNotice")->SetText("idiot");
  const auto choose = [&](const std::string& field, int index) {
    drive::RequireObject(form + field).GetComponent<UiDropdown>()->SetValue(index);
  };
  choose("Condition", 2);
  choose("Rank", 3);
  choose("HideMember", 1);
  Do({"tap GuildCreateView/Submit"});
  EXPECT_THAT(drive::DescribeTree(Dialogs().Object()), HasSubstr("Guild founded"));
  const auto& guilds = ObservableUserData::User()->guildList;
  ASSERT_EQ(guilds.size(), 1);
  const auto stored =
      client.Ask(message::ReqGetGuildInfo{.guildId = guilds[0]->guildId})->guildInfo;
  EXPECT_EQ(stored->joinType, Guild::JoinType::STOP);
  EXPECT_EQ(stored->joinRank, 3);
  EXPECT_TRUE(stored->isHideMember);
  EXPECT_EQ(stored->description, "no*here");
  EXPECT_EQ(stored->notice, "*");
  EXPECT_EQ(input("Description")->Text(), "no*here");
  // The dialog's button opens the new guild's top in the form's place: Back does not return to it.
  CloseDialog();
  auto& views = *Common::MainContentViewManager::Instance();
  EXPECT_EQ(views.CurrentView()->Object().Name(), "GuildTopView");
  views.OnClickBackButton();
  StepSeconds(1.5f);
  EXPECT_NE(views.CurrentView()->Object().Name(), "GuildCreateView");
}

// An edit that the server refuses (another player's guild has the new name) says so and leaves
// the guild's record as it was. One sent as the form opened passes the check of its own name and
// sends the texts and choices that the form showed.
TEST_F(GuildViewsTest, ARefusedEditChangesNothingAndAnUnchangedOneSendsWhatTheFormShowed) {
  client.SignIn("Bob");
  Create(Guild::JoinType::FREE, 0, "Larks");
  client.SignIn("Ann");
  const auto guild = MakePtr<Guild>(Guild{.name = "Owls",
                                          .shortName = "OWL",
                                          .description = "Quiet nights",
                                          .notice = "Cups on Friday",
                                          .joinType = Guild::JoinType::APPROVAL,
                                          .joinRank = 2,
                                          .isHideMember = true});
  const int id = client.Ask(message::ReqCreateGuild{.guild = guild})->guild->guildId;
  Await(ObservableUserData::GetGuildList());
  const std::string form = "GuildCreateView/Form/Content/";
  const auto input = [&](const std::string& field) {
    return drive::RequireObject(form + field + "/Input").GetComponent<UiInputField>();
  };
  OpenTop(id);
  Do({"tap GuildTopView/Master/Edit"});
  StepSeconds(1);
  input("Name")->SetText("Larks");
  input("Description")->SetText("Evenings only");
  Do({"tap GuildCreateView/Submit"});
  EXPECT_THAT(drive::DescribeTree(Dialogs().Object()),
              AllOf(HasSubstr("A guild of that name already exists."),
                    testing::Not(HasSubstr("Settings saved"))));
  const auto& record = *ObservableUserData::User()->guildList.at(0);
  EXPECT_EQ(record.name, "Owls");
  EXPECT_EQ(record.description, "Quiet nights");
  EXPECT_EQ(input("Description")->Text(), "Evenings only");
  CloseDialog();

  OpenTop(id);
  Do({"tap GuildTopView/Master/Edit"});
  StepSeconds(1);
  EXPECT_EQ(input("Description")->Text(), "Quiet nights");
  EXPECT_EQ(input("GuildNotice")->Text(), "Cups on Friday");
  Do({"tap GuildCreateView/Submit"});
  EXPECT_THAT(drive::DescribeTree(Dialogs().Object()), HasSubstr("Settings saved"));
  const auto stored = client.Ask(message::ReqGetGuildInfo{.guildId = id})->guildInfo;
  EXPECT_EQ(stored->name, "Owls");
  EXPECT_EQ(stored->description, "Quiet nights");
  EXPECT_EQ(stored->notice, "Cups on Friday");
  EXPECT_EQ(stored->joinType, Guild::JoinType::APPROVAL);
  EXPECT_EQ(stored->joinRank, 2);
  EXPECT_TRUE(stored->isHideMember);
}

// A name or short name typed one unit past its limit of the tables is refused whole before anything
// is sent; a description or notice is cut to its limit as its edit ends, its count showing the
// limit. With every text at its limit the guild is made with them as typed.
TEST_F(GuildViewsTest, ATextTypedPastItsLimitIsRefusedOrCutAndAtTheLimitsTheGuildIsMade) {
  GuildMenuManager::Instance()->ShowCreate(true);
  StepSeconds(1);
  const std::string form = "GuildCreateView/Form/Content/";
  struct Field {
    const char* name;
    int param;
    bool isCut;
  };
  const Field fields[] = {{"Name", 1, false},
                          {"ShortName", 2, false},
                          {"Description", 3, true},
                          {"GuildNotice", 4, true}};
  const auto input = [&](const Field& field) {
    return drive::RequireObject(form + field.name + "/Input").GetComponent<UiInputField>();
  };
  const auto limit = [](const Field& field) {
    return ToInt(TunableOf({"GUILD_INPUT_ITEM_LENGTH", field.param}));
  };
  const auto typed = [](const Field& field, int length) {
    return std::string(static_cast<size_t>(length), field.name[0] == 'N' ? 'n' : field.name[0]);
  };
  client.Command("commands");
  for (const Field& field : fields) {
    const std::string over = typed(field, limit(field) + 1);
    Do({"tap " + form + field.name + "/Input", "type " + over, "tap GuildCreateView/Submit"});
    const std::string message = drive::DescribeTree(Dialogs().Object());
    if (field.isCut) {
      EXPECT_EQ(input(field)->Text(), typed(field, limit(field))) << field.name;
      EXPECT_THAT(Tree(form + field.name + "/Len"),
                  HasSubstr("\"" + std::to_string(limit(field)) + "\""))
          << field.name;
    } else {
      EXPECT_THAT(message, HasSubstr("One of the texts is too long.")) << field.name;
      EXPECT_EQ(input(field)->Text(), over) << field.name;
    }
    CloseDialog();
    input(field)->SetText("");
  }
  EXPECT_EQ(client.Command("commands"), "");

  for (const Field& field : fields) {
    Do({"tap " + form + field.name + "/Input", "type " + typed(field, limit(field))});
  }
  Do({"tap GuildCreateView/Submit"});
  EXPECT_THAT(drive::DescribeTree(Dialogs().Object()), HasSubstr("Guild founded"));
  const auto& guilds = ObservableUserData::User()->guildList;
  ASSERT_EQ(guilds.size(), 1);
  EXPECT_EQ(guilds.back()->name, typed(fields[0], limit(fields[0])));
  EXPECT_EQ(guilds.back()->shortName, typed(fields[1], limit(fields[1])));
}

// Enter starts a line in the description, which keeps its line feeds to the server and the guild's
// page; in the notice, which keeps none, it ends the edit.
TEST_F(GuildViewsTest, TheDescriptionKeepsTheLinesTypedAndTheNoticeNone) {
  GuildMenuManager::Instance()->ShowCreate(true);
  StepSeconds(1);
  const std::string form = "GuildCreateView/Form/Content/";
  Do({"tap " + form + "Name/Input", "type Owls", "key Enter", "tap " + form + "ShortName/Input",
      "type OWL", "key Enter", "tap " + form + "Description/Input", "type Late", "key Enter",
      "type Quiet", "tap " + form + "GuildNotice/Input", "type Cup", "key Enter",
      "tap GuildCreateView/Submit"});
  EXPECT_THAT(drive::DescribeTree(Dialogs().Object()), HasSubstr("Guild founded"));
  const auto& guilds = ObservableUserData::User()->guildList;
  ASSERT_EQ(guilds.size(), 1);
  const auto stored =
      client.Ask(message::ReqGetGuildInfo{.guildId = guilds[0]->guildId})->guildInfo;
  EXPECT_EQ(stored->description, "Late\nQuiet");
  EXPECT_EQ(stored->notice, "Cup");
  CloseDialog();
  EXPECT_EQ(drive::RequireObject("GuildTopView/Description/Text").GetComponent<UiText>()->Text(),
            "Late\nQuiet");
}

// A guild's name to search for keeps as many characters as a guild's name may have, by the tables.
// Enter searches as the button does, for the name as it was cut.
TEST_F(GuildViewsTest, TheSearchKeepsAsManyCharactersAsAGuildsNameMayHaveAndEnterSearches) {
  const int longest = ToInt(TunableOf({"GUILD_INPUT_ITEM_LENGTH", 1}));
  ASSERT_GE(longest, 1);
  Create(Guild::JoinType::FREE, 0, std::string(longest, 'w'));
  GuildMenuManager::Instance()->ShowSearch(true);
  StepSeconds(1);
  Do({"tap GuildSearchView/Body/Query/Word", "type " + std::string(longest + 1, 'w'), "key Enter"});
  EXPECT_EQ(
      drive::RequireObject("GuildSearchView/Body/Query/Word").GetComponent<UiInputField>()->Text(),
      std::string(longest, 'w'));
  StepSeconds(1);
  EXPECT_NE(drive::FindObject("GuildSearchView/Body/Found/Content/Row0"), nullptr);
}

// A free slot is no locked control: its panel keeps its full colour, so that the home world behind
// the list does not show through it.
TEST_F(GuildViewsTest, AFreeSlotKeepsItsWholePanel) {
  GuildMenuManager::Instance()->ShowMyGuild(true);
  StepSeconds(1);
  int free = 0;
  for (GuildNoButtonComponent* row : FindComponents<GuildNoButtonComponent>()) {
    if (!row->Object().FindChild("Empty")->IsActive()) continue;
    ++free;
    EXPECT_EQ(row->GetComponent<UiButton>()->Tint().a, 1.0f) << row->Object().Path();
  }
  EXPECT_GT(free, 0);
}

// Each count follows the typing, before the field loses its focus.
TEST_F(GuildViewsTest, TheFormsCountsFollowTheTyping) {
  GuildMenuManager::Instance()->ShowCreate(true);
  StepSeconds(1);
  const std::string form = "GuildCreateView/Form/Content/";
  for (const std::string field : {"Name", "ShortName", "Description", "GuildNotice"}) {
    Do({"tap " + form + field + "/Input", "type Owl"});
    EXPECT_THAT(Tree(form + field + "/Input"), HasSubstr("Owl")) << field;
    EXPECT_THAT(Tree(form + field + "/Len"), HasSubstr("\"3\"")) << field;
  }
}

// The notice grows with its text, and an edited guild's long notice opens in a field tall enough to
// show it; a measured text keeps its first line at the top of its field.
TEST_F(GuildViewsTest, TheNoticeGrowsWithItsText) {
  const std::string form = "GuildCreateView/Form/Content/";
  const auto height = [&](const std::string& part) {
    return UiRect::Of(drive::RequireObject(form + part)).Height();
  };
  const std::string rota =
      "Ranked on Mondays, Wednesdays and Fridays; free play on Tuesdays; Thursdays we rest, and on "
      "Saturdays everyone plays whatever they like.";
  GuildMenuManager::Instance()->ShowCreate(true);
  StepSeconds(1);
  const float notice = height("GuildNotice/Input");
  const auto top = [&](const std::string& part) {
    return UiRect::Of(drive::RequireObject(form + part)).ScreenRect().Max().y;
  };
  const float textTop = top("Description/Input/Text");
  Do({"tap " + form + "Description/Input", "type Ranked on Mondays.", "key Enter"});
  Do({"tap " + form + "GuildNotice/Input", "type " + rota.substr(0, 80)});
  StepFrames(3);
  EXPECT_NEAR(top("Description/Input/Text"), textTop, 1);
  EXPECT_GT(height("GuildNotice/Input"), notice);

  const auto guild = MakePtr<Guild>(Guild{
      .name = "Night Owls", .shortName = "OWL", .notice = rota, .joinType = Guild::JoinType::FREE});
  const int id = client.Ask(message::ReqCreateGuild{.guild = guild})->guild->guildId;
  Await(ObservableUserData::GetGuildList());
  OpenTop(id);
  Do({"tap GuildTopView/Master/Edit"});
  StepSeconds(1);
  EXPECT_GT(height("GuildNotice/Input"), notice);
}

}  // namespace
}  // namespace varnex::Main::Community::UserGuild
