#include "app/game_status.h"
#include "data/observable_user_data.h"
#include "drive/driver.h"
#include "engine/base/files.h"
#include "engine/io/screen.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/text.h"
#include "masterdata/season/season_table.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/observable_socket.h"
#include "outgame/tournaments/compe_menu.h"
#include "outgame/tournaments/list/compe_list_view.h"
#include "protocol/common/competition.h"
#include "protocol/common/regulation.h"
#include "protocol/message/competition.h"
#include "protocol/structure/tutorial.h"
#include "protocol/structure/user.h"
#include "support/home_test.h"
#include "support/master_data.h"
#include "support/shared_server_profiles.h"

namespace varnex::Main::Competition {
namespace {

using common::CompetitionRoom;

class CompeListTest : public HomeTest {
 protected:
  // Ann reaches the rank that opens tournaments, then comes back to their list: for the first
  // time, which brings its tutorial, or as one who has seen it.
  void OpenList(bool isFirstVisit = false) {
    Launch({{.profile = m_profile.Location()}});
    Do({"home Ann", "standin rank 5"});
    Quit();
    Launch({{.profile = m_profile.Location()}});
    Do({"home Ann"});
    if (isFirstVisit) {
      std::erase(AcGameStatus::Instance()->tutorials,
                 static_cast<int>(structure::TutorialId::TUTORIAL_ID_HOME_COMPETITION));
    }
    Do({"tap ButtonBattle", "wait MenuListView 20",
        "tap MenuListView/List/Content/Compe/Buttons/Entrance", "wait MenuCompeList 20"});
  }
  // A finger where the object lies on screen, whatever covers it.
  void PressWhere(const std::string& path) {
    const Vec2 place = drive::RequireObject(path).RequireComponent<UiRect>().ScreenRect().Center();
    const Vec2 device = place * Vec2(Screen::kDeviceWidth, Screen::kDeviceHeight) / Screen::Size();
    Do({fmt::format("press {} {}", device.x, device.y), "release"});
  }
  varnex::TemporaryFolder m_profile;

  static CompeListView& List() { return *CompeMenuManager::Instance()->ListView(); }
  static bool IsShown(const std::string& path) { return drive::FindObject(path) != nullptr; }
  static Ptr<CompetitionRoom> Room(int roomId, const std::string& name) {
    const int start =
        Network::WebSocket::DateTimeExt::ToUnixTime(Network::WebSocket::ServerDateTime::Now()) +
        600;
    return MakePtr<CompetitionRoom>(CompetitionRoom{.roomId = roomId,
                                                    .name = name,
                                                    .capacity = 12,
                                                    .competitionStartTime = start,
                                                    .competitionTermMinutes = 10,
                                                    .joinedUserNum = 13});
  }
};

TEST_F(CompeListTest, KeepsItsRowsAndTheCreationCheckListRight) {
  OpenList();
  EXPECT_TRUE(IsShown("MenuCompeList/Empty"));
  EXPECT_EQ(drive::Execute("expect MenuCompeList/Bar/Joinable/Count 3"), "");

  List().AddAndUpdate(Room(5, "First"));
  const Ptr<CompetitionRoom> again = Room(5, "Again");
  List().AddAndUpdate(again);
  Do({"seconds 1"});
  EXPECT_FALSE(IsShown("MenuCompeList/Empty"));
  ASSERT_EQ(List().CompeListForCreationCheck().size(), 1u);
  EXPECT_EQ(List().CompeListForCreationCheck().back()->CompeRoomInfo, again);
  // The members shown never pass the capacity.
  EXPECT_EQ(drive::Execute("expect MenuCompeList/List/Content/Row0/Body/Info/Members/Count 12"),
            "");

  List().ChangeJoinState(5, true);
  List().UpdateJoinedMemberNum(5, 2);
  Do({"seconds 1"});
  EXPECT_TRUE(again->isJoined);
  EXPECT_TRUE(IsShown("MenuCompeList/List/Content/Row0/Body/Head/Joined"));

  List().RemoveAndUpdate(5);
  Do({"seconds 1"});
  EXPECT_TRUE(IsShown("MenuCompeList/Empty"));
  EXPECT_TRUE(List().CompeListForCreationCheck().empty());
}

// The list's first visit explains it on a card, which takes every tap, on the list and around it,
// until its OK closes it; then the list is the player's again.
TEST_F(CompeListTest, ItsFirstVisitCardTakesEveryTapUntilItsOk) {
  constexpr const char* kCard = "TutorialWindowFull(Clone)";
  OpenList(true);
  Do({std::string("wait ") + kCard + "/Frame/Buttons/Ok 10"});
  for (const char* behind : {"MenuCompeList/Bar/Create", "ButtonHome"}) {
    PressWhere(behind);
    EXPECT_FALSE(IsShown("MenuCompeCreate")) << behind;
    EXPECT_TRUE(IsShown("MenuCompeList")) << behind;
    EXPECT_TRUE(IsShown(kCard)) << behind;
  }
  Do({std::string("tap ") + kCard + "/Frame/Buttons/Ok", "seconds 1"});
  EXPECT_FALSE(IsShown(kCard));
  PressWhere("MenuCompeList/Bar/Create");
  Do({"wait MenuCompeCreate 20"});
}

// Players may create while the switch's third figure is 0 or less, and during a ranked season
// only while its fourth is above 0; without the switch they may not.
TEST_F(CompeListTest, TheCreateButtonFollowsTheSwitchAndTheRankedSeason) {
  OpenList();
  Do({"key Escape", "wait MenuListView 20"});
  ASSERT_TRUE(AcMasterDataSeason::GetCurrentRankedSeason().has_value());
  const auto mayCreate = [&](const std::optional<std::array<float, 6>>& figures) {
    if (figures) {
      SetTunable("COMPE_DISABLE_SWITCH", *figures);
    } else {
      AcMasterDataAll::List kept;
      for (const auto& row : AcMasterDataAll::GetList()) {
        if (row->name != "COMPE_DISABLE_SWITCH") kept.push_back(row);
      }
      AcMasterDataAll::Instance()->SetRecords(kept);
    }
    Do({"tap MenuListView/List/Content/Compe/Buttons/Entrance", "wait MenuCompeList 20"});
    const bool open =
        drive::Execute("tree MenuCompeList/Bar").find("Create [tap]") != std::string::npos;
    Do({"key Escape", "wait MenuListView 20"});
    return open;
  };
  EXPECT_TRUE(mayCreate(std::array<float, 6>{0, 0, 0, 1}));
  EXPECT_FALSE(mayCreate(std::array<float, 6>{0, 0, 1, 1}));
  EXPECT_FALSE(mayCreate(std::array<float, 6>{0, 0, 0, 0}));
  EXPECT_FALSE(mayCreate(std::nullopt));
}

// A rank given at the stand-in's console reaches the game that is signed in: the next screen that
// asks the server is told that the data has changed, and the game signs in anew with the rank. A
// ticket that runs out meanwhile, which the game renews unseen, changes nothing of that.
TEST_F(CompeListTest, ARankGivenAtTheConsoleReachesTheRunningGame) {
  Launch({{.profile = m_profile.Location()}});
  Do({"home Ann", "standin rank 5", "standin expire", "tap ButtonHero", "wait HeroList 20",
      "tap ButtonHome", "home", "tap ButtonBattle", "wait NetworkError 20",
      "expect NetworkError/Frame/Body/Message The game's data has changed",
      "tap NetworkError/Frame/Body/Object/Close", "home"});
  EXPECT_EQ(CacheData::ObservableUserData::User()->battleRank,
            structure::BattleRank::BATTLE_RANK_A);
  EXPECT_EQ(drive::Execute("expect Player/RankPoints/Label 0/400"), "");
  Do({"tap ButtonBattle", "wait MenuListView 20",
      "tap MenuListView/List/Content/Compe/Buttons/Entrance", "wait MenuCompeList 20"});
}

// Two players, each with a profile of their own, on one stand-in.
class CompeListPlayersTest : public CompeListTest {
 protected:
  void Start(const std::string& name) {
    Quit();
    Launch({{.profile = ProfileSharingServer(m_profile.Location(), name)}});
  }
  template <class Answer>
  Ptr<Answer> Ask(const auto& request) {
    Ptr<Answer> answer;
    const Subscription asked = Network::WebSocket::ObservableSocket::Request(request).Subscribe(
        [&answer](const Ptr<Answer>& got) { answer = got; });
    Do({"seconds 1"});
    return answer;
  }
  // The player at home in a profile of its own, at rank B, which the sign-in of a second start
  // brings.
  void StartRanked(const std::string& profile, const std::string& name) {
    Start(profile);
    Do({"home " + name, "standin rank 5"});
    Start(profile);
    Do({"home " + name});
  }

  // A tournament of four, for ranks 3 to 14, that the player makes and takes part in; null if it
  // was refused.
  Ptr<message::ResCreateCompetition> MakeTournament(Ptr<CompetitionRoom> room, int termMinutes,
                                                    int startAfterMinutes) {
    room->isJoinHost = true;
    room->distType = common::TeamDistributeType::DIST_RANDOM;
    room->capacity = 4;
    room->competitionTermMinutes = termMinutes;
    room->joinRank = room->rankLimitLower = 3;
    room->rankLimitUpper = 14;
    return Ask<message::ResCreateCompetition>(
        message::ReqCreateCompetition{.room = std::move(room),
                                      .regulationList = MakePtr<common::BattleRegulationList>(),
                                      .startAfterMinutes = startAfterMinutes});
  }
};

// Bob's list still shows a tournament that Ann has called off; his tap on it is refused, and the
// row goes.
TEST_F(CompeListPlayersTest, ACellOfATournamentCalledOffLeavesTheList) {
  Start("ann");
  Do({"home Ann", "standin rank 5"});
  auto room = Room(0, "Gone cup");
  room->isNeedPassword = true;
  room->password = "1234";
  const auto created = MakeTournament(room, 3, 2);
  ASSERT_NE(created, nullptr);
  ASSERT_NE(Ask<message::ResDissolveCompetition>(
                message::ReqDissolveCompetition{.roomId = created->roomId}),
            nullptr);

  StartRanked("bob", "Bob");
  Do({"tap ButtonBattle", "wait MenuListView 20",
      "tap MenuListView/List/Content/Compe/Buttons/Entrance", "wait MenuCompeList 20"});
  auto stale = Room(created->roomId, "Gone cup");
  stale->isNeedPassword = true;
  List().AddAndUpdate(stale);
  Do({"seconds 1", "tap MenuCompeList/List/Content/Row0", "tap InputPassword/Key1",
      "tap InputPassword/Key2", "tap InputPassword/Key3", "tap InputPassword/Key4",
      "tap InputPassword/Submit", "wait InformationDialog 5", "tap InformationDialog/Ok"});
  EXPECT_TRUE(IsShown("MenuCompeList/Empty"));
  EXPECT_TRUE(List().CompeListForCreationCheck().empty());
}

// The join's message names the least battles to play, the tunable's second figure for a tournament
// shorter than its first and the third otherwise; a withdrawal counts the members left at once.
TEST_F(CompeListPlayersTest, AJoinNamesTheLeastBattlesByLengthAndAWithdrawalRecounts) {
  StartRanked("ann", "Ann");
  for (const auto& [name, minutes] : {std::pair{"Short cup", 3}, std::pair{"Long cup", 10}}) {
    ASSERT_NE(MakeTournament(Room(0, name), minutes, 5), nullptr);
  }
  StartRanked("bob", "Bob");
  SetTunable("COMPE_REQUIRED_MIN_BATTLE", {10, 3, 5});
  Do({"tap ButtonBattle", "wait MenuListView 20",
      "tap MenuListView/List/Content/Compe/Buttons/Entrance", "wait MenuCompeList 20"});
  constexpr const char* kCounts = "MenuCompeTop/Middle/Entry/Counts";
  for (const auto& [name, battles] : {std::pair{"Short cup", 3}, std::pair{"Long cup", 5}}) {
    Do({fmt::format("tap \"{}\"", name), "wait MenuCompeTop/Foot 20",
        "tap MenuCompeTop/Foot/Buttons/Main/Action", "wait InformationDialog 5",
        fmt::format("expect InformationDialog play {} or more battles", battles),
        "tap InformationDialog/Ok", fmt::format("expect {}/Total/Num 2", kCounts),
        fmt::format("expect {}/Blue/Num 1", kCounts), "tap MenuCompeTop/Foot/Buttons/Main/Cancel",
        "wait ConfirmDialog 5", "tap ConfirmDialog/Ok", "wait InformationDialog 5",
        "tap InformationDialog/Ok", fmt::format("expect {}/Total/Num 1", kCounts),
        fmt::format("expect {}/Blue/Num 0", kCounts),
        "expect MenuCompeTop/Foot/Buttons/Main/Action Join", "key Escape",
        "wait MenuCompeList 20"});
  }
}

// Joined tournaments past the limit leave none to join, never fewer.
TEST_F(CompeListPlayersTest, TheJoinableCountStopsAtNothing) {
  StartRanked("ann", "Ann");
  ASSERT_NE(MakeTournament(Room(0, "Own cup"), 3, 5), nullptr);
  SetTunable("COMPE_JOIN_LIMIT", {0});
  Do({"tap ButtonBattle", "wait MenuListView 20",
      "tap MenuListView/List/Content/Compe/Buttons/Entrance", "wait MenuCompeList 20",
      "expect MenuCompeList/Bar/Joinable/Count 0", "expect MenuCompeList/Bar/Joinable/Limit 0"});
}

// A tournament that nobody else joined is over at its start: its cell says so and no longer counts
// against the tournaments that the player may still join.
TEST_F(CompeListPlayersTest, ATournamentCalledOffForWantOfPlayersLooksOver) {
  StartRanked("ann", "Ann");
  ASSERT_NE(MakeTournament(Room(0, "Lonely cup"), 10, 1), nullptr);
  Do({"standin step 90", "tap ButtonBattle", "wait MenuListView 20",
      "tap MenuListView/List/Content/Compe/Buttons/Entrance", "wait MenuCompeList 20",
      "seconds 1"});
  EXPECT_TRUE(IsShown("MenuCompeList/List/Content/Row0/Body/State/CalledOff"));
  EXPECT_FALSE(IsShown("MenuCompeList/List/Content/Row0/Body/State/Time"));
  EXPECT_FALSE(IsShown("MenuCompeList/List/Content/Row0/Body/Head/Joined"));
  EXPECT_EQ(drive::Execute("expect MenuCompeList/Bar/Joinable/Count 3"), "");
  // Opening it tells why, and the row goes.
  Do({"tap MenuCompeList/List/Content/Row0", "wait InformationDialog 5",
      "expect InformationDialog Too few players joined", "tap InformationDialog/Ok",
      "wait MenuCompeList/Empty 5"});
}

// The organiser's line follows a rename, in the list and in the room.
TEST_F(CompeListPlayersTest, TheOrganiserLineFollowsARename) {
  StartRanked("ann", "Ann");
  ASSERT_NE(MakeTournament(Room(0, "Named cup"), 10, 5), nullptr);
  const std::string owner = "MenuCompeList/List/Content/Row0/Body/Info/Owner";
  Do({"tap ButtonBattle", "wait MenuListView 20",
      "tap MenuListView/List/Content/Compe/Buttons/Entrance", "wait MenuCompeList 20",
      "seconds 1"});
  EXPECT_EQ(drive::Execute("expect " + owner + " Ann"), "");

  Do({"tap \"Close\"", "wait-gone MenuCompeList 10", "tap NotificationBar/Portrait",
      "wait SNSMyProfileView/Body/Buttons/Edit 10", "tap SNSMyProfileView/Body/Buttons/Edit",
      "wait ProfileView/Body/Save 10"});
  drive::RequireObject("ProfileView/Body/Name/Field")
      .GetComponentInChildren<UiInputField>()
      ->SetText("Annabel");
  Do({"tap ProfileView/Body/Save", "wait ConfirmDialog/Frame/Body/Buttons/Ok 5",
      "tap ConfirmDialog/Frame/Body/Buttons/Ok", "wait InformationDialog/Frame/Body/Buttons/Ok 5",
      "tap InformationDialog/Frame/Body/Buttons/Ok"});
  ASSERT_EQ(CacheData::ObservableUserData::User()->name, "Annabel");

  Do({"wait ButtonHome 10", "tap ButtonHome", "home", "tap ButtonBattle", "wait MenuListView 20",
      "tap MenuListView/List/Content/Compe/Buttons/Entrance", "wait MenuCompeList 20",
      "seconds 1"});
  EXPECT_EQ(drive::Execute("expect " + owner + " Annabel"), "");
  if (const char* folder = std::getenv("VARNEX_SHOTS"))
    Do({fmt::format("shot {}/renamed_list.png", folder)});
  Do({"tap MenuCompeList/List/Content/Row0", "wait MenuCompeTop/Foot 20", "seconds 1"});
  EXPECT_EQ(drive::Execute("expect MenuCompeTop/Head/Card/Names/Owner/Name Annabel"), "");
}

}  // namespace
}  // namespace varnex::Main::Competition
