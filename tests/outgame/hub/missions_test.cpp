/*
 * Follows missions from the battles that advance them to the claim that pays them, along with
 * swapping, sharing and the cells that show them. Battle has a room opened, ends it on the relay
 * and then sends the player's finish request, in that order. The effects are read from the panel's
 * rows, the cached missions, the hub's counts or a new answer of the server, depending on which
 * side a test is about. The panel takes a row by its position, so tests read the rows again after
 * a change before they pass an index.
 */
#include "app/game_status.h"
#include "data/observable_user_data.h"
#include "data/user_data_hooks.h"
#include "engine/device/device.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "masterdata/mission/mission_tables.h"
#include "net/server/observable_socket.h"
#include "outgame/hub/home/sns_buttons.h"
#include "outgame/hub/home/sns_home_view.h"
#include "outgame/hub/hub_counts.h"
#include "outgame/hub/mission_panel.h"
#include "protocol/message/battle_finish.h"
#include "protocol/message/mission.h"
#include "protocol/message/sign_in.h"
#include "support/battle/relay_end.h"
#include "support/home_test.h"
#include "support/signed_in_client.h"

namespace varnex::Main::Sns::Mission {
namespace {

using CacheData::ObservableUserData;
using Network::WebSocket::ObservableSocket;
using testing::HasSubstr;

class MissionTest : public HomeTest {
 protected:
  MissionTest() {
    Do({"home Ann"});
    // Subscribed once the home is open, so counts holds what was announced from then on, the
    // newest last.
    m_counted = Global<HubCounts>().missionsChanged.Subscribe(
        [this](int fresh, int achieved) { counts.emplace_back(fresh, achieved); });
  }

  static bool IsBadgeShown() {
    // The badge is also read while MissionView is open, so the home view has to be found even if
    // it is hidden.
    const SNSHomeView& home = *FindComponent<SNSHomeView>(Inactive::Include);
    return home.ButtonManager()->Mission().m_Badge->Object().IsActiveSelf();
  }
  static MissionPanel& Panel() { return *FindComponent<MissionPanel>(Inactive::Include); }
  // The rows come back by value, so a test can go on reading its copy while the panel changes.
  // Positions in an old copy may no longer fit the panel.
  static std::vector<MissionItem> Rows() { return Panel().DataSource().Items(); }

  // A battle that the stand-in opened for the player and five bots.
  static Ptr<message::ResFinishBattle> Battle(
      const std::string& room,
      common::BattleResult result = common::BattleResult::BATTLE_RESULT_WIN,
      common::BattleScore score = {}, int teamRank = 1) {
    const int me = AcGameStatus::Instance()->userId;
    // The space between the lists parts the teams: the player with b11 and b12 against b13, b14
    // and b15.
    drive::Execute(
        fmt::format("standin room {} {} {}:40,b11:40,b12:40 b13:40,b14:40,b15:40", room, me, me));
    // The player leads the blue team.
    const bool hasWon = result == common::BattleResult::BATTLE_RESULT_WIN;
    // Winner 1 is the player's team. Any result but a win, a draw included, names team 2, so relay
    // and finish request agree on a win or a loss.
    EndRelayBattle(room, me, {.winner = hasWon ? 1 : 2});
    return Await(ObservableSocket::Request(
        message::ReqFinishBattle{.roomId = room,
                                 .result = result,
                                 .score = MakePtr<common::BattleScore>(score),
                                 .teamRank = teamRank}));
  }

  // The total of the player's own mission of that row.
  static int TotalOf(int missionId) {
    // Asks the server instead of the cache. The type is compared as well as the id, so that a
    // mission of another type cannot be taken for the player's own.
    for (const auto& mission :
         Await(ObservableSocket::Request(message::ReqGetMissionList{}))->mission) {
      if (mission->missionType == structure::Mission::Type::PERSONAL &&
          mission->missionId == missionId) {
        return mission->total;
      }
    }
    // A mission that is not listed gives -1, so it cannot pass for one that stands at 0.
    return -1;
  }

  std::vector<std::pair<int, int>> counts;

 private:
  // Declared after counts and therefore destroyed before it, as the listener appends to that
  // vector.
  Subscription m_counted;
};

// A lost battle, second of its team, with a kill and a land: the day's capture mission (12) counts
// the land, the week's team-win mission (21) nothing.
TEST_F(MissionTest, ALostBattleCountsItsCapturesButNoWin) {
  constexpr int kCaptureMission = 12;
  constexpr int kTeamWinMission = 21;
  Battle("a", common::BattleResult::BATTLE_RESULT_LOSE,
         common::BattleScore{.killCount = 1, .captureCount = 1}, 2);
  EXPECT_EQ(TotalOf(kCaptureMission), 1);
  EXPECT_EQ(TotalOf(kTeamWinMission), 0);
  // The second battle is a win with an empty score, the reverse of the first: captures stay at 1
  // and team wins go from 0 to 1.
  Battle("b");
  EXPECT_EQ(TotalOf(kCaptureMission), 1);
  EXPECT_EQ(TotalOf(kTeamWinMission), 1);
}

TEST_F(MissionTest, GroupsComeInTheirOrderWithTheAchievedFirst) {
  Battle("a");
  Battle("b");
  Do({"view MissionView"});
  ASSERT_EQ(View(), "MissionView");
  std::vector<int> groups;
  for (const MissionItem& row : Rows()) {
    // A row's own missionId is the id of its group, while the mission's id is in row.mission. The
    // first row of a group has isTop set, so this gathers the groups in the order shown.
    if (row.isTop) groups.push_back(row.missionId);
  }
  // The order is not that of the numbers: 40 stands before 30.
  EXPECT_THAT(groups, testing::ElementsAre(10, 20, 40, 30));
  // The daily group: what two battles achieved comes before what they did not.
  std::vector<bool> daily;
  for (const MissionItem& row : Rows()) {
    if (row.missionId == 30) daily.push_back(row.mission->isCompleted);
  }
  // With std::greater, true must come before false: true, true, false passes, and false, true does
  // not.
  EXPECT_TRUE(std::ranges::is_sorted(daily, std::greater{}));
}

TEST_F(MissionTest, BattlesCompleteAMissionAndClaimingEveryOneClearsTheBadge) {
  // Each battle gets a room name of its own, and each answer must report progress on some mission.
  for (const char* room : {"a", "b", "c"}) {
    const auto answer = Battle(room);
    EXPECT_FALSE(answer->missionResults.empty());
  }
  Do({"view MissionView"});
  ASSERT_FALSE(counts.empty());
  // The second number of the pair is how many missions wait to be claimed; it sets how often the
  // loop runs.
  const int achieved = counts.back().second;
  ASSERT_GE(achieved, 1);
  EXPECT_TRUE(IsBadgeShown());
  for (int left = achieved; left > 0; --left) {
    // Read again in each pass, because the claim before took a row away and shifted those behind
    // it.
    const auto rows = Rows();
    const auto done =
        std::ranges::find_if(rows, [](const auto& row) { return row.mission->isCompleted; });
    ASSERT_NE(done, rows.end());
    Panel().OnTakeReward(static_cast<int>(done - rows.begin()));
    StepSeconds(0.7f);
    EXPECT_THAT(drive::Execute("tree Dialogs"), HasSubstr("You received"));
    Do({"tap Dialogs/Ok"});
    // Each claim lowers the count by one. With two achieved, the pairs are 0 and 1, then 0 and 0,
    // and at 0 the badge goes.
    EXPECT_EQ(counts.back(), std::pair(0, left - 1));
  }
  EXPECT_FALSE(IsBadgeShown());
  // Taken once only: the list no longer holds them.
  EXPECT_TRUE(
      std::ranges::none_of(Rows(), [](const auto& row) { return row.mission->isCompleted; }));
}

// Three battles achieve the day's battle mission, whose reward of the tables is 10 gems.
TEST_F(MissionTest, TheDaysBattleMissionPaysTheRewardOfItsRow) {
  constexpr int kBattleMission = 11;
  for (const char* room : {"a", "b", "c"}) Battle(room);
  // Free and charged gems are added up, so the check holds whichever of the two the reward is paid
  // in.
  const auto money = [] {
    const auto user = Await(ObservableSocket::Request(message::ReqUser{
                                .userId = AcGameStatus::Instance()->userId, .currentFlg = true}))
                          ->user;
    return user->moneyFree + user->moneyCharge;
  };
  const auto list = Await(ObservableSocket::Request(message::ReqGetMissionList{}))->mission;
  // The mission is taken from the server's list, since the claim sends the whole mission back and
  // not just its id.
  const auto battles = std::ranges::find(list, kBattleMission, &structure::Mission::missionId);
  ASSERT_NE(battles, list.end());
  ASSERT_TRUE((*battles)->isCompleted);
  const int before = money();
  const auto taken =
      Await(ObservableSocket::Request(message::ReqTakeMissionReward{.mission = *battles}));
  EXPECT_EQ(taken->mission.size(), 1);
  EXPECT_EQ(money(), before + 10);
}

TEST_F(MissionTest, AnInvitationMissionSharesThePlayersOwnCode) {
  Do({"view MissionView"});
  const auto rows = Rows();
  const auto invite = std::ranges::find_if(
      rows, [](const MissionItem& row) { return row.mission->missionId == 41; });
  ASSERT_NE(invite, rows.end());
  // A cell is named after its position in the list, not after its mission, so the index of the row
  // found above gives the path.
  const std::string cell = fmt::format("MissionView/List/Content/Mission{}", invite - rows.begin());
  Do({fmt::format("tap {}/Body/Main/Buttons/Share", cell)});
  // The code must close the shared text and have at least one character, so a text that ends at
  // "Id=" fails.
  EXPECT_THAT(Device::Clipboard(), testing::ContainsRegex("my code: Id=[A-Z0-9]+$"));
}

TEST_F(MissionTest, ARandomMissionIsSwappedAsOftenAsTheDayAllows) {
  Do({"view MissionView"});
  const auto isRandom = [](const MissionItem& row) {
    return row.mission->missionType == structure::Mission::Type::RANDOM;
  };
  for (int swap = 0; swap < 3; ++swap) {
    ASSERT_TRUE(Panel().canChangeMissionUpdate());
    const auto rows = Rows();
    const auto random = std::ranges::find_if(rows, isRandom);
    ASSERT_NE(random, rows.end());
    // missionSeq names this one handed-out mission, while missionId names its row in the tables.
    // The swap must take the old sequence number out of the cache.
    const int64_t old = random->mission->missionSeq;
    Panel().OnChangeMission(static_cast<int>(random - rows.begin()));
    Do({"tap Dialogs/Ok"});
    EXPECT_FALSE(ObservableUserData::Mission().Get(old));
  }
  EXPECT_FALSE(Panel().canChangeMissionUpdate());
  // The server holds the same limit, and says so.
  const auto rows = Rows();
  // Called although canChangeMissionUpdate is false, so that the request still goes out and the
  // refusal comes from the server.
  Panel().OnChangeMission(static_cast<int>(std::ranges::find_if(rows, isRandom) - rows.begin()));
  Do({"tap Dialogs/Ok"});
  EXPECT_THAT(drive::Execute("tree Dialogs"), HasSubstr("as many missions"));
  Do({"tap Dialogs/Ok"});

  // The limit the server reports comes back with the next list.
  Panel().setLastChangeMission(0, 0);
  Do({"key escape", "view MissionView"});
  EXPECT_FALSE(Panel().canChangeMissionUpdate());

  // A new server day counts its swaps from 1 again.
  Do({"standin step 86400", "key escape", "view MissionView"});
  // Three swaps must fit again; a count carried over from the day before would fail in the first
  // pass.
  for (int swap = 0; swap < 3; ++swap) {
    ASSERT_TRUE(Panel().canChangeMissionUpdate()) << swap;
    const auto today = Rows();
    Panel().OnChangeMission(
        static_cast<int>(std::ranges::find_if(today, isRandom) - today.begin()));
    Do({"tap Dialogs/Ok"});
  }
  EXPECT_FALSE(Panel().canChangeMissionUpdate());
}

// What a cell shows follows its mission: the time left only of an event that ends within a
// hundred years, the take button and no swap for an achieved random mission, the guild button
// only for a guild mission of a guild. A claim that gets nothing keeps the mission; an empty list
// says that there are none.
TEST_F(MissionTest, ACellShowsWhatItsMissionAllowsAndAnEmptyListSaysSo) {
  constexpr int kInviteMission = 41;
  Do({"view MissionView"});
  // Looks the cell up at each call, as the list is rebuilt between the checks. It throws if there
  // is none, which ends the test with the mission's number instead of following a null pointer.
  const auto cellOf = [](int missionId) -> SceneObject& {
    for (const MissionComponent* cell : FindComponents<MissionComponent>()) {
      if (cell->Object().IsActive() && cell->Item.mission->missionId == missionId) {
        return cell->Object();
      }
    }
    throw std::runtime_error("no cell of mission " + std::to_string(missionId));
  };
  // A part that does not exist and one that is hidden both count as not shown.
  const auto shows = [&cellOf](int missionId, const char* part) {
    const SceneObject* found = cellOf(missionId).FindDescendant(part);
    return found && found->IsActive();
  };
  EXPECT_FALSE(shows(kInviteMission, "Time"));
  AcMasterDataMission::List records = AcMasterDataMission::GetList();
  for (auto& record : records) {
    if (record->id != kInviteMission) continue;
    // The record is copied and the copy put into the list, so the record that the table still
    // holds is not altered in place.
    auto soon = MakePtr<AcMasterDataMissionRecord>(*record);
    // The end date is fixed and so is the "9d" expected below, so both depend on the date at which
    // the test's clock stands.
    soon->end_day = DateTime(2026, 6, 20, 5, 0, 0).Ticks();
    record = soon;
  }
  AcMasterDataMission::Instance()->SetRecords(records);
  // New records do not reach the cells by themselves here: the groups are made anew, then two
  // frames run before the tree is read.
  Panel().MakeGroupList();
  StepFrames(2);
  EXPECT_THAT(drive::Execute("tree " + cellOf(kInviteMission).Path()), HasSubstr("Left: 9d"));
  // A banner without a link is shown, and its button does nothing.
  for (auto& record : records) {
    if (record->id != kInviteMission) continue;
    auto bannered = MakePtr<AcMasterDataMissionRecord>(*record);
    bannered->banner = TEXT_ID_INFOMATION("TX_INFO_BANNER_WELCOME").id;
    record = bannered;
  }
  AcMasterDataMission::Instance()->SetRecords(records);
  Panel().MakeGroupList();
  StepFrames(2);
  EXPECT_THAT(drive::Execute("tree " + cellOf(kInviteMission).Path()),
              HasSubstr("Banner [locked]"));

  const auto rows = Rows();
  const auto open =
      std::ranges::find_if(rows, [](const auto& row) { return !row.mission->isCompleted; });
  // Claims a mission that is not completed. The server grants nothing, the dialog tells the player
  // so, and the mission must still be in the cache.
  Panel().OnTakeReward(static_cast<int>(open - rows.begin()));
  StepSeconds(0.7f);
  EXPECT_THAT(drive::Execute("tree Dialogs"), HasSubstr("There is no room for this reward now."));
  EXPECT_TRUE(ObservableUserData::Mission().Get(open->mission->missionSeq));
  Do({"tap Dialogs/Ok"});

  Ptr<structure::Mission> random;
  for (const auto& mission : ObservableUserData::Mission().List()) {
    if (mission->missionType == structure::Mission::Type::RANDOM) random = mission;
  }
  ASSERT_TRUE(random);
  // Set on the cached mission itself, so it counts as achieved for the panel without a battle or a
  // request.
  random->isCompleted = true;
  // A targetId of 5 stands for a guild and 0 for none. The sequence numbers 900001 and 900002 keep
  // the two apart in the cache, which is looked up by that number.
  const auto guildOf = [](int targetId, int missionId) {
    return MakePtr<structure::Mission>(
        structure::Mission{.targetId = targetId,
                           .missionType = structure::Mission::Type::GUILD,
                           .missionId = missionId,
                           .missionSeq = 900000 + missionId});
  };
  // Emptied first, so that the list is made from these three missions alone.
  ObservableUserData::Mission().Clear();
  for (const auto& mission : {random, guildOf(5, 1), guildOf(0, 2)}) {
    ObservableUserData::Mission().Put(mission);
  }
  Panel().MakeGroupList();
  StepFrames(2);
  EXPECT_TRUE(shows(random->missionId, "Take"));
  EXPECT_FALSE(shows(random->missionId, "Change"));
  // Both are guild missions, so the button must depend on targetId and not on the type alone.
  EXPECT_TRUE(shows(1, "Guild"));
  EXPECT_FALSE(shows(2, "Guild"));

  // With nothing cached, the panel has no rows and must show its NoData object instead.
  ObservableUserData::Mission().Clear();
  Panel().MakeGroupList();
  StepFrames(2);
  EXPECT_TRUE(Rows().empty());
  EXPECT_TRUE(drive::RequireObject("MissionView/Body/NoData").IsActive());
}

}  // namespace
}  // namespace varnex::Main::Sns::Mission
