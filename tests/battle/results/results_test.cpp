#include <cmath>
#include <numeric>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/game_status.h"
#include "app/scene_manager.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hud/battle_gui_controller.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/players/battle_player_score.h"
#include "battle/players/battle_result_exp.h"
#include "battle/results/battle_gui_result_info.h"
#include "battle/results/battle_gui_result_root.h"
#include "battle/results/panels/battle_gui_result_battle_rank.h"
#include "battle/results/panels/battle_gui_result_info_player.h"
#include "battle/results/panels/battle_gui_result_player_info.h"
#include "battle/results/panels/battle_gui_result_radar_graph.h"
#include "battle/results/panels/battle_gui_result_reward_detail.h"
#include "battle/results/panels/battle_gui_result_reward_info.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/queries/game_queries.h"
#include "battle/stage/land/stage_land.h"
#include "drive/driver.h"
#include "engine/prefab/prefab.h"
#include "engine/render/texture.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/radar.h"
#include "engine/ui/input/pointer.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/text.h"
#include "masterdata/mission/mission_tables.h"
#include "masterdata/reward/reward_table.h"
#include "masterdata/text/ac_language_define.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "protocol/message/battle_finish.h"
#include "protocol/structure/mission.h"
#include "protocol/structure/player.h"
#include "protocol/structure/user.h"
#include "support/audio_players.h"
#include "support/battle/battle_fixture.h"
#include "support/engine/text_assets.h"
#include "support/layout_checks.h"
#include "support/master_data.h"
#include "support/signed_in_client.h"

namespace varnex {
namespace {

using drive::Execute;

const OfflineBattle kBattle{.allies = {{}}, .enemies = {{}, {}, {}}};

bool IsLeaving() { return AcSceneManager::Instance()->IsClosing(); }

class ResultsTest : public BattleTest {
 protected:
  // Opens the scoreboard as an online ranked battle of players would, with a bot as that enemy.
  void OpenScoreboard(std::optional<int> botEnemy = std::nullopt) {
    StartBattle(kBattle);
    for (const Ptr<AcBattlePlayer>& player : AcBattlePlayerManager::BattlePlayerList()) {
      player->PlayerInfoLink()->isBot = false;
    }
    if (botEnemy) PlayerOf(Enemy(*botEnemy)).PlayerInfoLink()->isBot = true;
    PlayerOf(Ally()).BattlePlayerScore()->AddKillCount(3);
    PlayerOf(Own()).BattlePlayerScore()->AddCaptureCount(1);
    const StageLandList lands = AcBattleController::GetAllLandPoint();
    for (int i = 0; i < 3; ++i) lands.at(i)->SetGroupId(i == 0 ? 2 : 1);
    StepFrames();
    AcGameStatus::Instance()->battleMode = AcGameStatus::EBattleMode::Multi;
    AcGameStatus::Instance()->battleRoom = MakePtr<AcGameStatus::BattleRoom>();
    ASSERT_TRUE(AcBattleGuiResultInfo::OpenResult());
  }
};

// The client starts its own services.
class SignedInResultsTest : public ResultsTest {
 protected:
  void SetUp() override {}

  SignedInClient m_client;
};

TEST_F(SignedInResultsTest, ARankedBattleLeadsThroughHonoursAndPanelsEvenIfHonoursAreRefused) {
  OpenScoreboard();
  Execute("expect Scoreboard/Blue/Row 900pt");
  Execute("expect Scoreboard/Blue/Row[2] -");
  Execute("tap Scoreboard/Next");
  Execute("tap Scoreboard/LikeAll");
  Execute("tap Scoreboard/Red/Row/Bad");
  Execute("tap Scoreboard/Red/Row/Follow");
  const auto& row =
      drive::RequireObject("Scoreboard/Red/Row").RequireComponent<AcBattleGuiResultInfoPlayer>();
  EXPECT_TRUE(row.IsPushedBad());
  EXPECT_FALSE(row.IsPushedGood());

  m_client.Command("fault result ERROR_OUT_OF_TERM");
  Execute("tap Scoreboard/Next");
  Execute("expect ResultBattleRank/Points 310/600");
  EXPECT_NE(m_client.Command("commands").find("RegistHonor"), std::string::npos);
  Execute("expect ResultBattleRank/RankUp up!");
  Execute("tap ResultBattleRank/Next");
  Execute("expect ResultRadarGraph/Score 500");
  Execute("tap ResultRadarGraph/Next");
  EXPECT_FALSE(IsLeaving());
  Execute("tap ResultRewardInfoRoot/Rematch");
  EXPECT_TRUE(StepUntil(IsLeaving, 1));
  EXPECT_TRUE(AcGameStatus::Instance()->IsRequestRematch());
}

// A ranked battle's scoreboard left with no marks at all still sends its honours.
TEST_F(SignedInResultsTest, ARankedBattleSendsHonoursWithoutMarks) {
  OpenScoreboard();
  m_client.Command("commands");
  Execute("tap Scoreboard/Next");
  Execute("tap Scoreboard/Next");
  ASSERT_TRUE(StepUntil([] { return !AcBattleGuiResultInfo::IsOpen(); }, 2));
  StepSeconds(1);
  EXPECT_NE(m_client.Command("commands").find("RegistHonor"), std::string::npos);
}

// A red player sees the own team's block and land count first, as a blue player does.
TEST_F(ResultsTest, TheScoreboardPutsARedPlayersTeamFirst) {
  StartBattle(kBattle);
  PlayerOf(Own()).SetGroupId(2);
  AcGameStatus::Instance()->battleMode = AcGameStatus::EBattleMode::Multi;
  AcGameStatus::Instance()->battleRoom = MakePtr<AcGameStatus::BattleRoom>();
  ASSERT_TRUE(AcBattleGuiResultInfo::OpenResult());
  StepSeconds(1);
  const auto placeOf = [](const char* path) { return drive::RequireObject(path).SiblingIndex(); };
  EXPECT_LT(placeOf("Scoreboard/Red"), placeOf("Scoreboard/Blue"));
  EXPECT_LT(placeOf("Scoreboard/Lands/RedCount"), placeOf("Scoreboard/Lands/BlueCount"));
  Execute("expect Scoreboard/Red/Side Your team");
}

// One who watches a room's battle sees its own team marked only if it played in it.
TEST_F(ResultsTest, AWatchersScoreboardMarksTheWatchersTeamOnly) {
  StartBattle(kBattle);
  AcGameStatus& status = *AcGameStatus::Instance();
  status.battleMode = AcGameStatus::EBattleMode::Spectate;
  status.battleRoom = MakePtr<AcGameStatus::BattleRoom>();
  status.userId = PlayerOf(Enemy()).PlayerInfoLink()->user->userId;
  ASSERT_TRUE(AcBattleGuiResultInfo::OpenResult());
  StepSeconds(1);
  Execute("expect Scoreboard/Red/Side Your team");
  EXPECT_FALSE(drive::FindObject("Scoreboard/Blue/Side"));

  ASSERT_TRUE(AcBattleGuiResultInfo::Close());
  status.userId = 424242;
  ASSERT_TRUE(AcBattleGuiResultInfo::OpenResult());
  StepSeconds(1);
  EXPECT_THAT(Execute("tree Scoreboard"), testing::Not(testing::HasSubstr("Your team")));
}

// The scoreboard's clock gives the whole seconds left, cut down, as minutes and seconds.
TEST_F(ResultsTest, TheScoreboardsClockCutsTheSecondsLeftDown) {
  StartBattle(kBattle);
  ASSERT_TRUE(StepUntil([] {
    const float left = Flow().GameTimer();
    return left - std::floor(left) > 0.6f;
  }));
  const int whole = FloorToInt(Flow().GameTimer());
  AcGameStatus::Instance()->battleMode = AcGameStatus::EBattleMode::Multi;
  AcGameStatus::Instance()->battleRoom = MakePtr<AcGameStatus::BattleRoom>();
  ASSERT_TRUE(AcBattleGuiResultInfo::OpenResult());
  EXPECT_THAT(Execute("tree Scoreboard"),
              testing::HasSubstr(fmt::format("\"{:02}:{:02}\"", whole / 60, whole % 60)));
}

// One who watches a battle that it does not play in has no side, and the end card tells it which
// team holds more lands; one who plays in the watched battle is told its own side's loss.
TEST_F(ResultsTest, AWatchersEndCardSaysWhichTeamWonUnlessTheWatcherPlayed) {
  StartBattle(kBattle);
  const StageLandList lands = AcBattleController::GetAllLandPoint();
  for (int i = 0; i < 3; ++i) lands.at(i)->SetGroupId(i == 0 ? 1 : 2);
  StepFrames();
  AcGameStatus& status = *AcGameStatus::Instance();
  status.battleMode = AcGameStatus::EBattleMode::Spectate;
  status.battleRoom = MakePtr<AcGameStatus::BattleRoom>();
  AcBattleController::NotifyGameEnd(2);
  const auto shown = [] {
    SceneObject& card = Spawn("use: Battle/UI/GameCallWinLose");
    StepFrames(2);
    std::vector<std::string> verdicts;
    for (const char* mark : {"Win", "Lose", "Draw", "BlueWins", "RedWins"}) {
      const SceneObject* found = card.FindDescendant(mark);
      if (found && found->IsActive()) verdicts.push_back(found->RequireComponent<UiText>().Text());
    }
    DestroyNow(&card);
    return verdicts;
  };
  status.userId = 424242;
  EXPECT_THAT(shown(), testing::ElementsAre("RED WINS"));
  status.userId = PlayerOf(Own()).PlayerInfoLink()->user->userId;
  EXPECT_THAT(shown(), testing::ElementsAre("DEFEAT"));
}

// The tutorial battle is won by the player's team whatever the lands say.
TEST_F(ResultsTest, TheTutorialsBannerCallsItsWinAWinWhileRedHoldsMoreLands) {
  StartBattle(kBattle);
  const StageLandList lands = AcBattleController::GetAllLandPoint();
  for (int i = 0; i < 3; ++i) lands.at(i)->SetGroupId(i == 0 ? 1 : 2);
  StepFrames();
  AcGameStatus::Instance()->battleMode = AcGameStatus::EBattleMode::Tutorial;
  AcBattleController::NotifyGameEnd(1);
  Spawn("use: Battle/UI/GameCallWinLose");
  StepFrames(2);
  EXPECT_TRUE(drive::FindObject("Win"));
  EXPECT_FALSE(drive::FindObject("Lose"));
}

// Next stays where it was when the honour buttons come, so a second tap there goes on and follows
// nobody.
TEST_F(ResultsTest, TheHonourViewKeepsNextWhereTheScoresHadIt) {
  OpenScoreboard();
  StepSeconds(1);
  const Vec2 next = UiRect::Of(drive::RequireObject("Scoreboard/Next")).ScreenRect().Center();
  Execute("tap Scoreboard/Next");
  StepSeconds(1);
  ASSERT_TRUE(drive::FindObject("Scoreboard/FollowAll"));
  const Ref<SceneObject> hit = Pointer::HitTest(next);
  ASSERT_TRUE(hit);
  EXPECT_TRUE(hit->IsWithin(drive::RequireObject("Scoreboard/Next"))) << hit->Path();
}

// A bot has no account to follow, though the scoreboard does not mark it as a bot: its follow
// button stays grey, and following everyone passes it over.
TEST_F(ResultsTest, ABotsRowCannotBeFollowed) {
  OpenScoreboard(1);
  Execute("tap Scoreboard/Next");
  Execute("tap Scoreboard/FollowAll");
  int followed = 0;
  for (const auto* row : drive::RequireObject("Scoreboard/Red")
                             .GetComponentsInChildren<AcBattleGuiResultInfoPlayer>()) {
    const bool isBot = row->BattlePlayerLink()->PlayerInfoLink()->isBot;
    for (const UiButton* button : row->GetComponentsInChildren<UiButton>()) {
      if (button->Object().Name() == "Follow") EXPECT_EQ(button->IsInteractable(), !isBot);
    }
    EXPECT_EQ(row->IsPushedFollow(), !isBot);
    followed += row->IsPushedFollow();
  }
  EXPECT_EQ(followed, 2);
}

TEST_F(ResultsTest, TooManyFollowsKeepTheScoreboardOpen) {
  OpenScoreboard();
  AcGameStatus::Instance()->user->followNum = 29;
  Execute("tap Scoreboard/Next");
  Execute("tap Scoreboard/FollowAll");
  Execute("tap Scoreboard/Next");
  StepSeconds(1);
  EXPECT_TRUE(AcBattleGuiResultInfo::IsOpen());
  EXPECT_TRUE(drive::FindObject("Scoreboard/FollowLimit"));
  Execute("tap Scoreboard/FollowAll");
  EXPECT_FALSE(drive::FindObject("Scoreboard/FollowLimit"));
}

// The rows of one team, top to bottom.
std::vector<AcBattleGuiResultInfoPlayer*> RowsOf(std::string_view team) {
  return drive::RequireObject(fmt::format("Scoreboard/{}", team))
      .GetComponentsInChildren<AcBattleGuiResultInfoPlayer>();
}

// Rows tied on points and kills stand by the smaller room index, and an empty row under them; on
// equal points the one with more kills stands higher, and more points stand higher still.
TEST_F(ResultsTest, TiedRowsStandByTheRoomIndexAndAnEmptyRowLast) {
  StartBattle(kBattle);
  // The fixture finds the heroes by their index, so they are all taken before it changes.
  AcBattleHeroControl* const heroes[] = {&Own(), &Ally(), &Enemy(0), &Enemy(1), &Enemy(2)};
  const int indexes[] = {2, 1, 6, 4, 5};
  for (size_t i = 0; i < std::size(heroes); ++i) {
    PlayerOf(*heroes[i]).PlayerInfoLink()->playerIndex = indexes[i];
  }
  AcGameStatus::Instance()->battleMode = AcGameStatus::EBattleMode::Multi;
  AcGameStatus::Instance()->battleRoom = MakePtr<AcGameStatus::BattleRoom>();
  const auto standing = [](std::string_view team) {
    std::vector<int> indexes;
    for (const auto* row : RowsOf(team)) {
      indexes.push_back(row->BattlePlayerLink() ? row->GetStanding().playerIndex : 0);
    }
    return indexes;
  };
  for (AcBattleHeroControl* hero : heroes) {
    ASSERT_EQ(PlayerOf(*hero).BattlePlayerScore()->BattleScore(), 0);
  }
  ASSERT_TRUE(AcBattleGuiResultInfo::OpenResult());
  EXPECT_EQ(standing("Blue"), (std::vector{1, 2, 0}));
  EXPECT_EQ(standing("Red"), (std::vector{4, 5, 6}));

  ASSERT_TRUE(AcBattleGuiResultInfo::Close());
  // Index 4 takes a land and index 5 fells a hero, for the same points.
  AcBattlePlayerScore& taker = *PlayerOf(*heroes[3]).BattlePlayerScore();
  AcBattlePlayerScore& feller = *PlayerOf(*heroes[4]).BattlePlayerScore();
  taker.AddCaptureCount(1);
  feller.AddKillCount(1);
  const int capture = taker.BattleScore();
  const int kill = feller.BattleScore();
  ASSERT_GT(capture, 0);
  ASSERT_GT(kill, 0);
  const int common = std::gcd(capture, kill);
  taker.AddCaptureCount(kill / common - 1);
  feller.AddKillCount(capture / common - 1);
  ASSERT_EQ(taker.BattleScore(), feller.BattleScore());
  ASSERT_GT(feller.KillCount(), taker.KillCount());
  ASSERT_TRUE(AcBattleGuiResultInfo::OpenResult());
  EXPECT_EQ(standing("Red"), (std::vector{5, 4, 6}));
}

// A row holds one mark at a time: bad after good leaves bad, a second good takes the good back;
// the own row takes none; liking everyone while anyone is liked likes nobody.
TEST_F(ResultsTest, ARowHoldsOneMarkAndTheOwnRowNone) {
  OpenScoreboard();
  Execute("tap Scoreboard/Next");
  StepSeconds(1);
  const auto marks = [] {
    std::string all;
    for (const char* team : {"Blue", "Red"}) {
      for (const auto* row : RowsOf(team)) {
        all += row->IsPushedGood() ? 'G' : row->IsPushedBad() ? 'B' : '-';
      }
    }
    return all;
  };
  auto& first = *RowsOf("Red").at(0);
  first.OnButtonGood();
  first.OnButtonBad();
  EXPECT_TRUE(first.IsPushedBad());
  EXPECT_FALSE(first.IsPushedGood());
  first.OnButtonGood();
  first.OnButtonGood();
  EXPECT_FALSE(first.IsPushedGood());
  EXPECT_FALSE(first.IsPushedBad());

  for (auto* row : RowsOf("Blue")) {
    if (!row->BattlePlayerLink() || !row->BattlePlayerLink()->IsOwner()) continue;
    row->OnButtonGood();
    row->OnButtonBad();
    EXPECT_FALSE(row->IsPushedGood() || row->IsPushedBad()) << "the own row";
  }

  // Blue: own, ally, empty, in the order the points put them.
  first.OnButtonGood();
  Execute("tap Scoreboard/LikeAll");
  EXPECT_EQ(marks().find('G'), std::string::npos) << marks();
  Execute("tap Scoreboard/LikeAll");
  EXPECT_EQ(std::ranges::count(marks(), 'G'), 4) << marks();
}

// Follows may be chosen up to the limit that the followers give, counting those the player keeps
// already; one more shows the notice and keeps Next from going on until one is taken back.
TEST_F(ResultsTest, FollowsAreChosenUpToTheLimitAndNoFurther) {
  OpenScoreboard();
  const Ptr<structure::User>& user = AcGameStatus::Instance()->user;
  user->followNum = AcGameUtility::GetFollowLimit(user->followerNum) - 2;
  Execute("tap Scoreboard/Next");
  StepSeconds(1);
  const std::vector<AcBattleGuiResultInfoPlayer*> red = RowsOf("Red");
  const auto noticed = [] { return drive::FindObject("Scoreboard/FollowLimit") != nullptr; };
  red.at(0)->OnButtonFollow();
  red.at(1)->OnButtonFollow();
  StepFrames();
  EXPECT_FALSE(noticed()) << "two more reach the limit";
  red.at(2)->OnButtonFollow();
  StepFrames();
  EXPECT_TRUE(noticed());
  Execute("tap Scoreboard/Next");
  StepSeconds(1);
  EXPECT_TRUE(AcBattleGuiResultInfo::IsOpen());

  red.at(2)->OnButtonFollow();
  StepFrames();
  EXPECT_FALSE(noticed()) << "a second press takes the choice back";
  Execute("tap Scoreboard/Next");
  EXPECT_TRUE(StepUntil([] { return !AcBattleGuiResultInfo::IsOpen(); }, 2));
}

TEST_F(ResultsTest, TheSparePanelAndAFailedChallengeCanBeLeft) {
  StartBattle(kBattle);
  SceneObject* const canvas = &drive::RequireObject("ResultRoot");
  InstantiatePrefab("Battle/UI/ResultPlayerInfo", canvas);
  ASSERT_TRUE(AcBattleGuiResultPlayerInfo::Open());
  Execute("expect ResultPlayerInfo/Next Skip");
  Execute("tap ResultPlayerInfo/Next");
  Execute("tap ResultPlayerInfo/Next");
  EXPECT_TRUE(StepUntil(AcBattleGuiResultPlayerInfo::IsComplete, 1));

  InstantiatePrefab("Battle/UI/ChallengeResult", canvas);
  StepFrames(2);
  // Its other button leads where a single battle returns, which is the challenge board.
  Execute("expect ChallengeResult/Close Challenges");
  Execute("tap ChallengeResult/Retry");
  EXPECT_TRUE(StepUntil(IsLeaving, 1));
  const Ref<AcBattleHeroControl> oldHero = Own();
  EXPECT_TRUE(StepUntil([&] { return !oldHero && PassBattleIntro(); }));
}

// A challenge's window says how its battle ended, by the lands that each team held as the end
// counted them, and for a failure what failed it: ahead at the end of the time clears it.
TEST_F(ResultsTest, AChallengesWindowSaysTheLandsAtTheEndAndWhatFailedIt) {
  struct Case {
    const char* what;
    std::vector<int> owners;
    int ruleId;
    const char* lands;
    const char* reason;
  };
  const std::vector<Case> cases = {
      {"ahead", {1, 1, 1, 2, 2}, 1, "yours 3, the enemies' 2", nullptr},
      {"behind", {1, 1, 2, 2, 2}, 1, "yours 2, the enemies' 3", "enemies holding more lands"},
      {"even", {1, 1, 11, 2, 2}, 1, "yours 2, the enemies' 2", "a draw is no win"},
      {"every land lost", {2, 2, 2, 2, 2}, 1, "yours 0, the enemies' 5", "took every land"},
      {"won, goal missed", {1, 1, 1, 2, 2}, 99, "yours 3, the enemies' 2", "goal was not met"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    StartBattle({.seconds = 1, .enemies = {{}}, .ruleId = test.ruleId});
    const StageLandList lands = AcBattleController::GetAllLandPoint();
    ASSERT_EQ(lands.size(), test.owners.size());
    for (size_t i = 0; i < lands.size(); ++i) lands[i]->SetGroupId(test.owners[i]);
    ASSERT_TRUE(StepUntil([] { return drive::FindObject("ChallengeResult") != nullptr; }, 30));
    StepSeconds(1);
    Execute(fmt::format("expect ChallengeResult/Lands {}", test.lands));
    EXPECT_EQ(drive::FindObject("ChallengeResult/Retry") != nullptr, test.reason != nullptr);
    EXPECT_EQ(drive::FindObject("ChallengeResult/Reason") != nullptr, test.reason != nullptr);
    if (test.reason) Execute(fmt::format("expect ChallengeResult/Reason {}", test.reason));
    LayoutChecks::ExpectWhole(drive::RequireObject("ChallengeResult").Path());
  }
}

// A battle scene started by itself shows the sample gain: 310 points, up from 1900 to 2210, which
// the sample season table counts from the top of rank S1 into S2.
TEST_F(ResultsTest, TheRankPanelCountsThePointsAcrossARank) {
  StartBattle(kBattle);
  InstantiatePrefab("Battle/UI/ResultBattleRank", &drive::RequireObject("ResultRoot"));
  StepFrames();
  const auto letter = []() -> UiImage& {
    return drive::RequireObject("ResultBattleRank/Gauge/Letter").RequireComponent<UiImage>();
  };
  AcBattleGuiResultBattleRank::Open();
  StepFrames(2);
  EXPECT_EQ(letter().Sprite()->Name(), "ui_num_alphabet_S1");
  Execute("expect ResultBattleRank/Points 500/500");
  Execute("expect ResultBattleRank/Change +310");
  EXPECT_FALSE(drive::FindObject("ResultBattleRank/RankUp"));

  Execute("expect ResultBattleRank/Points 310/600");
  EXPECT_EQ(letter().Sprite()->Name(), "ui_num_alphabet_S2");
  EXPECT_TRUE(drive::FindObject("ResultBattleRank/RankUp"));
  EXPECT_TRUE(drive::FindObject("ResultBattleRank/Gauge/FlashUp"));
  EXPECT_FALSE(drive::FindObject("ResultBattleRank/Warning"));
  EXPECT_NEAR(
      drive::RequireObject("ResultBattleRank/Gauge/Fill0").RequireComponent<UiImage>().FillAmount(),
      310.0f / 600, 0.01f);

  EXPECT_FALSE(AcBattleGuiResultBattleRank::IsComplete());
  Execute("tap ResultBattleRank/Next");
  EXPECT_TRUE(StepUntil(AcBattleGuiResultBattleRank::IsComplete, 2));
}

// The gain is drawn at random, so the test reads the goal from what the panel shows after a skip.
TEST_F(ResultsTest, TheExperiencePanelSkipsToItsGoalClosesAndOpensAgain) {
  StartBattle(kBattle);
  InstantiatePrefab("Battle/UI/ResultPlayerInfo", &drive::RequireObject("ResultRoot"));
  StepFrames();
  const int64_t start = AcBattleResultExp::GetCurrentLevelNeedExpHero(0, 4) + 5;
  PlayerOf(Own()).PlayerInfoLink()->user->exp = start;
  const auto shown = [](std::string_view path) {
    return drive::RequireObject(path).GetComponentInChildren<UiText>()->Text();
  };

  for (int round = 0; round < 2; ++round) {
    ASSERT_TRUE(AcBattleGuiResultPlayerInfo::IsReadyStartSequence());
    ASSERT_TRUE(AcBattleGuiResultPlayerInfo::Open());
    StepFrames(3);
    EXPECT_EQ(shown("ResultPlayerInfo/Level"), "4");
    if (shown("ResultPlayerInfo/Next") == "Skip") Execute("tap ResultPlayerInfo/Next");
    Execute("expect ResultPlayerInfo/Next Next");
    EXPECT_TRUE(drive::FindObject("ResultPlayerInfo/Next/Hint"));

    int64_t goal = 0;
    int64_t next = 0;
    ASSERT_EQ(std::sscanf(shown("ResultPlayerInfo/Exp").c_str(), "%ld / %ld", &goal, &next), 2);
    const int level = AcBattleResultExp::GetLevelHero(0, goal);
    EXPECT_GE(goal, start);
    EXPECT_EQ(shown("ResultPlayerInfo/Level"), std::to_string(level));
    EXPECT_EQ(next, AcBattleResultExp::GetCurrentLevelNeedExpHero(0, level + 1));

    Execute("tap ResultPlayerInfo/Next");
    ASSERT_TRUE(StepUntil(AcBattleGuiResultPlayerInfo::IsComplete, 2));
    EXPECT_FALSE(AcBattleGuiResultPlayerInfo::IsReadyStartSequence());
    EXPECT_TRUE(AcBattleGuiResultPlayerInfo::Rematch());
  }
}

TEST_F(ResultsTest, MissionsAreGroupedAndStartFromTheirEarlierProgress) {
  using structure::Mission;
  std::vector<Ptr<Mission>> missions;
  for (const int id : {11, 21, 404, 12, 31}) {
    missions.push_back(MakePtr<Mission>(Mission{.missionId = id, .total = 7, .add = 2}));
  }
  std::vector<std::tuple<int, bool, float>> rows;
  for (const auto& row : AcBattleGuiResultRewardDetail::ListOf(missions)) {
    rows.emplace_back(row.RecordType, row.IsTop, row.CurrentValue);
    EXPECT_FALSE(row.IsShowTimeLimit());
  }
  EXPECT_EQ(rows, (decltype(rows){{10, true, 5}, {40, true, 5}, {30, true, 3}, {30, false, 5}}));
}

// A row keeps its records and its mission. Only an event shows a time limit: a shared one always,
// one of the player's own only while its term ends within a hundred years of its start; a daily
// never. The text is the end of the term, or of the shared mission, as the time left.
TEST_F(ResultsTest, OnlyAnEventsRowShowsItsTimeLimit) {
  SetRows<AcMasterDataMission>(
      "id,type,start_day,end_day,reward00,param0\n"
      "1,10,2020-01-01,2119-12-31,1,5\n2,10,2020-01-01,2120-01-01,1,5\n3,30,2020-01-01,2020-02-01,"
      "1,5");
  SetRows<AcMasterDataMissionForAll>("id,type,end_day,reward00,param0\n4,10,2030-07-01,1,5");
  using structure::Mission;
  std::vector<Ptr<Mission>> missions;
  for (const int id : {1, 2, 3, 4}) {
    missions.push_back(MakePtr<Mission>(Mission{
        .missionType = id == 4 ? Mission::Type::ALL : Mission::Type::PERSONAL, .missionId = id}));
  }
  const auto rows = AcBattleGuiResultRewardDetail::ListOf(missions);
  ASSERT_EQ(rows.size(), 4u);
  std::vector<std::pair<int, bool>> shown;
  for (const auto& row : rows) {
    ASSERT_TRUE(row.MissionLink);
    const int id = row.MissionLink->missionId;
    shown.emplace_back(id, row.IsShowTimeLimit());
    EXPECT_EQ(row.MissionForAllRecordLink != nullptr, id == 4);
    EXPECT_EQ(row.MissionRecordLink != nullptr, id != 4);
    EXPECT_FALSE(row.GetTimeLimitText().empty()) << id;
  }
  EXPECT_EQ(shown,
            (std::vector<std::pair<int, bool>>{{1, true}, {2, false}, {4, true}, {3, false}}));
  using Network::WebSocket::DateTimeExt;
  EXPECT_EQ(rows[2].GetTimeLimitText(),
            DateTimeExt::Format04(Network::WebSocket::ServerDateTime::FromUnixTimeTicks(
                rows[2].MissionForAllRecordLink->end_day)));
}

// A row counts from its earlier progress to its goal at most, and tells once that it was met, also
// when it was met before the battle.
TEST_F(ResultsTest, AMissionRowCountsUpToItsGoalAndTellsOnceThatItWasMet) {
  StartBattle(kBattle);
  struct Case {
    float current;
    float gain;
    const char* shown;
    int met;
  };
  const Case cases[] = {{3, 4, "5/5", 1}, {5, 0, "5/5", 1}, {1, 0, "1/5", 0}, {1, 2, "3/5", 0}};
  for (const Case& each : cases) {
    SceneObject& row =
        InstantiatePrefab("Battle/UI/ResultRewardCell", &drive::RequireObject("ResultRoot"));
    auto& cell = row.RequireComponent<AcBattleGuiResultRewardCell>();
    Owner owner;
    int met = 0;
    cell.OnMissionGet().Subscribe(&owner, [&] { ++met; });
    cell.SetInfo({.RecordType = 30,
                  .CurrentValue = each.current,
                  .MaxValue = 5,
                  .GetValue = each.gain,
                  .IsShowCount = true,
                  .RewardRecordLink = AcMasterDataReward::GetRecordList().front()});
    StepSeconds(2.5f);
    Execute("expect " + row.Name() + "/Progress " + each.shown);
    EXPECT_EQ(drive::FindObject(row.Name() + "/Get") != nullptr, each.met == 1) << each.shown;
    EXPECT_EQ(met, each.met) << each.current << "+" << each.gain;
    if (each.met == 1) {
      // The stamp sits on the icon's corner and leaves the reward in sight: at most a fifth of the
      // icon lies under the stamp's bounds.
      const Rect icon = UiRect::Of(drive::RequireObject(row.Name() + "/Reward")).ScreenRect();
      const Rect stamp = UiRect::Of(drive::RequireObject(row.Name() + "/Get")).ScreenRect();
      const Rect covered = icon.Intersection(stamp);
      EXPECT_LE(covered.width * covered.height, 0.2f * icon.width * icon.height) << each.shown;
    }
    Destroy(&row);
    StepFrames();
  }
}

// The reward panel takes its turn only once the mission texts are there: an earlier Open is
// refused and opens nothing, even after they come. Its turn ends with a button.
TEST_F(ResultsTest, TheRewardPanelIsReadyForItsTurnOnlyOnceItsTextsAreThere) {
  StartBattle(kBattle);
  AcMasterDataText::RequestRelease(TEXT_GROUP_INDEX::MISSION);
  InstantiatePrefab("Battle/UI/ResultRewardInfoRoot", &drive::RequireObject("ResultRoot"));
  EXPECT_FALSE(AcBattleGuiResultRewardInfo::IsReadyStartSequence());
  EXPECT_FALSE(AcBattleGuiResultRewardInfo::Open());
  ASSERT_TRUE(StepUntil(AcBattleGuiResultRewardInfo::IsReadyStartSequence));
  StepSeconds(1);
  EXPECT_FALSE(AcBattleGuiResultRewardInfo::IsOpen());
  EXPECT_FALSE(AcBattleGuiResultRewardInfo::IsComplete());

  EXPECT_TRUE(AcBattleGuiResultRewardInfo::Open());
  EXPECT_FALSE(AcBattleGuiResultRewardInfo::IsReadyStartSequence());
  ASSERT_TRUE(StepUntil(AcBattleGuiResultRewardInfo::IsOpen, 2));
  EXPECT_TRUE(drive::FindObject("ResultRewardInfoRoot(Clone)/NoMission"));
  Execute("tap ResultRewardInfoRoot(Clone)/Rematch");
  EXPECT_TRUE(AcBattleGuiResultRewardInfo::IsComplete());
  EXPECT_TRUE(AcGameStatus::Instance()->IsRequestRematch());
  // The turn is over: the other button, or a second Open, changes nothing.
  EXPECT_TRUE(AcBattleGuiResultRewardInfo::Open());
  EXPECT_TRUE(AcBattleGuiResultRewardInfo::IsComplete());
  ASSERT_TRUE(StepUntil([] { return !drive::FindObject("ResultRewardInfoRoot(Clone)/Home"); }, 2));
}

// Without its row template the reward panel stays opening: it builds no row and never counts as
// open, but its buttons still lead home.
TEST_F(SignedInResultsTest, WithoutItsRowTemplateTheRewardPanelStaysOpeningAndStillLeads) {
  AddTextAsset(std::string(AcBattleGuiResultRewardInfo::RESOURCE_PATH_REWARD_CELL) + ".text", "");
  OpenScoreboard();
  Execute("tap Scoreboard/Next");
  Execute("tap Scoreboard/Next");
  Execute("tap ResultBattleRank/Next");
  Execute("tap ResultRadarGraph/Next");
  StepSeconds(2);
  EXPECT_FALSE(AcBattleGuiResultRewardInfo::IsOpen());
  EXPECT_TRUE(drive::FindObject("ResultRewardInfoRoot/Home"));
  EXPECT_EQ(FindComponents<AcBattleGuiResultRewardCell>().size(), 0u);
  EXPECT_FALSE(IsLeaving());
  Execute("tap ResultRewardInfoRoot/Home");
  EXPECT_TRUE(StepUntil(IsLeaving, 1));
}

// Mission texts that cannot be loaded leave the reward panel out of the results, which go on home
// without it.
TEST_F(SignedInResultsTest, MissionTextsThatCannotLoadLeaveTheRewardPanelOut) {
  OpenScoreboard();
  AcMasterDataText::RequestRelease(TEXT_GROUP_INDEX::MISSION);
  AddTextAsset(TextAssetName(TEXT_GROUP_INDEX::MISSION, AcLanguageDefine::Postfix()) + ".text", "");
  Execute("tap Scoreboard/Next");
  Execute("tap Scoreboard/Next");
  Execute("tap ResultBattleRank/Next");
  EXPECT_FALSE(AcBattleGuiResultRewardInfo::IsValid());
  EXPECT_FALSE(AcBattleGuiResultRewardInfo::IsComplete());
  Execute("tap ResultRadarGraph/Next");
  EXPECT_TRUE(StepUntil(IsLeaving, 1));
}

// A tournament's battle offers no rematch: its next battle is the tournament room's to find, and
// after the tournament's end there is none.
TEST_F(ResultsTest, OnlyABattleOutsideATournamentOffersARematch) {
  StartBattle(kBattle);
  AcGameStatus::Instance()->battleMode = AcGameStatus::EBattleMode::Multi;
  AcGameStatus::Instance()->battleRoom = MakePtr<AcGameStatus::BattleRoom>();
  using common::BattleType;
  for (const BattleType type :
       {BattleType::BATTLE_TYPE_RANKING, BattleType::BATTLE_TYPE_COMPETITION}) {
    AcGameStatus::Instance()->battleRoom->battleType = type;
    SceneObject& panel =
        InstantiatePrefab("Battle/UI/ResultRewardInfoRoot", &drive::RequireObject("ResultRoot"));
    AcBattleGuiResultRewardInfo::Open();
    StepSeconds(1);
    EXPECT_EQ(drive::FindObject("ResultRewardInfoRoot(Clone)/Rematch") != nullptr,
              type == BattleType::BATTLE_TYPE_RANKING);
    EXPECT_TRUE(drive::FindObject("ResultRewardInfoRoot(Clone)/Home"));
    Destroy(&panel);
    StepFrames();
  }
}

// At the average an axis shows half; at one and a half times it or more, all; below a whole
// average, or at no points, the least.
TEST(ResultPanelsTest, ARadarAxisShowsThePointsAgainstTheWholeAverage) {
  const std::tuple<int, float, float> cases[] = {
      {5, 0.9f, 0.1f}, {0, 10, 0.1f}, {12, 10, 0.7f}, {20, 10, 1}, {10, 10.9f, 0.5f}};
  for (const auto& [points, average, shown] : cases) {
    EXPECT_FLOAT_EQ(AcBattleGuiResultRadarGraph::AxisValue(points, average, 0.1f), shown)
        << points << " " << average;
  }
}

// A sequence that asks after a panel that is gone is told that it is neither open nor done.
TEST(ResultPanelsTest, APanelThatIsGoneIsNeitherOpenNorDone) {
  EXPECT_FALSE(AcBattleGuiResultBattleRank::IsOpen());
  EXPECT_FALSE(AcBattleGuiResultBattleRank::IsComplete());
  EXPECT_FALSE(AcBattleGuiResultRadarGraph::IsComplete());
  EXPECT_FALSE(AcBattleGuiResultPlayerInfo::IsComplete());
}

TEST(ResultRootTest, TakesNoEventWithoutAnInstance) {
  EXPECT_FALSE(AcBattleGuiResultRoot::StartResultSequence());
  EXPECT_FALSE(AcBattleGuiResultRoot::Rematch());
  EXPECT_FALSE(AcBattleGuiResultRoot::EndBattle());
}

// The sequence stands ready from the start of the battle; neither a rematch nor the end of the
// battle moves it, and only its first start loads the panels.
TEST_F(ResultsTest, TheSequenceRunsOnceWhateverElseItIsSent) {
  using enum AcBattleGuiResultRoot::EState;
  OpenScoreboard();
  const auto state = [] { return AcBattleGuiResultRoot::Instance()->GetState(); };
  EXPECT_EQ(state(), WaitResultSequence);
  EXPECT_TRUE(AcBattleGuiResultRoot::EndBattle());
  EXPECT_TRUE(AcBattleGuiResultRoot::Rematch());
  EXPECT_EQ(state(), WaitResultSequence);
  ASSERT_TRUE(AcBattleGuiResultRoot::StartResultSequence());
  ASSERT_TRUE(StepUntil([&] { return state() == Running; }));
  for (const auto send : {&AcBattleGuiResultRoot::StartResultSequence,
                          &AcBattleGuiResultRoot::Rematch, &AcBattleGuiResultRoot::EndBattle}) {
    EXPECT_TRUE(send());
  }
  StepFrames();
  EXPECT_EQ(state(), Running);
  EXPECT_EQ(FindComponents<AcBattleGuiResultBattleRank>(Inactive::Include).size(), 1u);
  Execute("expect ResultBattleRank/Points 310/600");
}

// Each axis is measured against the battle's own average of its points, and the page says so under
// the graph, apart from the axes' names and points.
TEST_F(ResultsTest, TheRadarSaysWhatEachAxisIsMeasuredAgainst) {
  StartBattle(kBattle);
  Spawn("use: Battle/UI/ResultRadarGraph\nname: ResultRadarGraph",
        &AcBattleGuiResultRoot::Instance()->Object());
  StepFrames();
  AcBattleGuiResultRadarGraph::Open();
  StepSeconds(2);
  Execute("expect ResultRadarGraph/Scale inner ring is the average");
  LayoutChecks::ExpectWhole("Page/Scale");
  LayoutChecks::ExpectApart(
      {"Page/Scale", "Graph/Support", "Graph/Capture", "Graph/Combat", "Graph/Technique"});
}

// Each axis sets the own points of one kind against the average of that kind over every player:
// support from assists, capture from captures, combat from kills, technique from skill uses,
// each weighed by its battle score figure.
TEST_F(ResultsTest, EachRadarAxisIsMeasuredAgainstTheAverageOfItsOwnPoints) {
  StartBattle(kBattle);
  struct Counts {
    AcBattleHeroControl* hero;
    int assists, captures, kills, skills;
  };
  const Counts counts[] = {{&Own(), 1, 1, 1, 6},
                           {&Ally(), 0, 1, 1, 19},
                           {&Enemy(0), 3, 0, 3, 0},
                           {&Enemy(1), 1, 2, 0, 0},
                           {&Enemy(2), 0, 0, 0, 0}};
  ASSERT_EQ(AcBattlePlayerManager::BattlePlayerList().size(), std::size(counts));
  const auto weight = [](int param) { return TunableOf({"BT_SCORE_PARAM", param}); };
  // By axis: support, capture, combat, technique.
  const auto pointsOf = [&](const Counts& c) {
    return std::array{ToInt(weight(3) * c.assists), ToInt(weight(1) * c.captures),
                      ToInt(weight(2) * c.kills), ToInt(weight(6) * c.skills)};
  };
  std::array<int, 4> sums{};
  for (const Counts& c : counts) {
    AcBattlePlayerScore& score = *PlayerOf(*c.hero).BattlePlayerScore();
    ASSERT_EQ(score.BattleScore(), 0);
    score.AddAssistCount(c.assists);
    score.AddCaptureCount(c.captures);
    score.AddKillCount(c.kills);
    score.AddCardSkillCount(c.skills);
    for (size_t axis = 0; axis < sums.size(); ++axis) sums[axis] += pointsOf(c)[axis];
  }
  Spawn("use: Battle/UI/ResultRadarGraph\nname: ResultRadarGraph",
        &AcBattleGuiResultRoot::Instance()->Object());
  StepFrames();
  AcBattleGuiResultRadarGraph::Open();
  StepSeconds(2);
  const std::vector<float>& shown = drive::RequireObject("ResultRadarGraph")
                                        .FindDescendant("Radar")
                                        ->RequireComponent<UiRadar>()
                                        .Values();
  ASSERT_EQ(shown.size(), sums.size());
  constexpr float kLeast = 0.1f;
  for (size_t axis = 0; axis < sums.size(); ++axis) {
    SCOPED_TRACE(axis);
    const int average = sums[axis] / static_cast<int>(std::size(counts));
    ASSERT_GT(average, 0);
    const float own = static_cast<float>(pointsOf(counts[0])[axis]);
    EXPECT_FLOAT_EQ(shown[axis], std::clamp(own / average - 0.5f, kLeast, 1.0f));
  }
}

TEST(RadarGraphTest, TheAverageLiesHalfWayOut) {
  const auto value = [](int point, float average) {
    return AcBattleGuiResultRadarGraph::AxisValue(point, average, 0.1f);
  };
  EXPECT_FLOAT_EQ(value(12, 10.9f), 0.7f);
  EXPECT_FLOAT_EQ(value(20, 10), 1);
  EXPECT_FLOAT_EQ(value(0, 10), 0.1f);
  EXPECT_FLOAT_EQ(value(50, 0.9f), 0.1f);
}

}  // namespace
}  // namespace varnex

namespace varnex {
namespace {

// A battle scene started by itself lists the sample missions 990000 to 990014 that the table
// holds, grouped event, first steps, weekly, daily and then the other daily kind, each group under
// its header, and a kind of no group left out. Two missions met before the battle play the mission
// clear sound once; the list is at its top while the panel opens; Escape on the open panel goes
// home.
TEST_F(ResultsTest, ABattleStartedByItselfShowsTheSampleMissionsInTheirGroups) {
  SetRows<AcMasterDataMission>(
      "id,type,start_day,end_day,reward00,param0,count\n"
      "990014,50,2020-01-01,2030-01-01,1,0,1\n990001,30,2020-01-01,2030-01-01,1,0,1\n"
      "990002,40,2020-01-01,2030-01-01,1,6,1\n990003,20,2020-01-01,2030-01-01,1,6,1\n"
      "990004,10,2020-01-01,2030-01-01,1,6,1\n990005,60,2020-01-01,2030-01-01,1,6,1\n"
      "990015,10,2020-01-01,2030-01-01,1,6,1\n12,10,2020-01-01,2030-01-01,1,6,1");
  StartBattle(kBattle);
  ASSERT_TRUE(AcSceneManager::Instance()->GetPrevSceneName().empty());
  AcGameStatus::Instance()->SetIsRequestRematch(true);
  InstantiatePrefab("Battle/UI/ResultRewardInfoRoot", &drive::RequireObject("ResultRoot"));
  ASSERT_TRUE(StepUntil(AcBattleGuiResultRewardInfo::IsReadyStartSequence));
  ASSERT_TRUE(AcBattleGuiResultRewardInfo::Open());
  auto& scroll =
      drive::RequireObject("ResultRewardInfoRoot(Clone)/Missions").RequireComponent<UiScrollView>();
  ASSERT_TRUE(StepUntil([] { return !FindComponents<AcBattleGuiResultRewardCell>().empty(); }));
  ASSERT_FALSE(AcBattleGuiResultRewardInfo::IsOpen());
  scroll.SetVerticalPosition(0);
  StepFrames();
  EXPECT_FLOAT_EQ(scroll.VerticalPosition(), 1);

  EXPECT_EQ(
      PlayingClip(AcAudioManager::Instance()->AudioSePlayers(), "se_game_result_mission_clear00"),
      1);
  std::vector<std::pair<std::string, std::string>> groups;
  const auto rows = FindComponents<AcBattleGuiResultRewardCell>();
  for (const AcBattleGuiResultRewardCell* row : rows) {
    const SceneObject* header = row->Object().FindChild("Header");
    if (!header || !header->IsActiveSelf()) continue;
    groups.emplace_back(header->FindChild("heading")->RequireComponent<UiText>().Text(),
                        header->FindChild("caption")->RequireComponent<UiText>().Text());
  }
  EXPECT_EQ(rows.size(), 5u);
  EXPECT_EQ(groups, (decltype(groups){{"Event", ""},
                                      {"First steps", ""},
                                      {"Weekly", "Renewed every week"},
                                      {"Daily", "Renewed every day"},
                                      {"Daily", "Renewed every day"}}));

  // Escape waits for the panel to be open.
  Execute("key Escape");
  EXPECT_FALSE(AcBattleGuiResultRewardInfo::IsComplete());
  ASSERT_TRUE(StepUntil(AcBattleGuiResultRewardInfo::IsOpen, 2));
  EXPECT_FLOAT_EQ(scroll.VerticalPosition(), 1);
  Execute("key Escape");
  EXPECT_TRUE(AcBattleGuiResultRewardInfo::IsComplete());
  EXPECT_FALSE(AcGameStatus::Instance()->IsRequestRematch());
}

// The count eases out over a second and shows its value cut to a whole number, so the goal shows
// only as the count ends, with the get effect.
TEST_F(ResultsTest, AMissionRowsCountShowsItsValueCutAndTheGoalOnlyAtItsEnd) {
  StartBattle(kBattle);
  SceneObject& row =
      InstantiatePrefab("Battle/UI/ResultRewardCell", &drive::RequireObject("ResultRoot"));
  auto& cell = row.RequireComponent<AcBattleGuiResultRewardCell>();
  cell.SetInfo({.RecordType = 30,
                .CurrentValue = 1,
                .MaxValue = 5,
                .GetValue = 4,
                .IsShowCount = true,
                .RewardRecordLink = AcMasterDataReward::GetRecordList().front()});
  const auto& shown =
      drive::RequireObject(row.Name() + "/Progress/Label").RequireComponent<UiText>();
  std::vector<std::string> seen;
  int framesOfGoalBeforeGet = 0;
  for (int frame = 0; frame < 90 && !cell.IsComplete(); ++frame) {
    StepFrames();
    if (seen.empty() || seen.back() != shown.Text()) seen.push_back(shown.Text());
    if (shown.Text() == "5/5" && !drive::FindObject(row.Name() + "/Get")) ++framesOfGoalBeforeGet;
  }
  EXPECT_TRUE(cell.IsComplete());
  EXPECT_EQ(seen, (std::vector<std::string>{"1/5", "2/5", "3/5", "4/5", "5/5"}));
  EXPECT_EQ(framesOfGoalBeforeGet, 0);
}

// A count that is skipped shows its end on its next frame, with the get effect; a skip of a row
// that is complete leaves it so.
TEST_F(ResultsTest, ASkippedCountJumpsToItsEnd) {
  StartBattle(kBattle);
  SceneObject& row =
      InstantiatePrefab("Battle/UI/ResultRewardCell", &drive::RequireObject("ResultRoot"));
  auto& cell = row.RequireComponent<AcBattleGuiResultRewardCell>();
  cell.SetInfo({.RecordType = 30,
                .CurrentValue = 1,
                .MaxValue = 5,
                .GetValue = 4,
                .IsShowCount = true,
                .RewardRecordLink = AcMasterDataReward::GetRecordList().front()});
  const auto& shown =
      drive::RequireObject(row.Name() + "/Progress/Label").RequireComponent<UiText>();
  // Half a second's wait, then a fifth of the count's second.
  StepSeconds(0.7f);
  ASSERT_FALSE(cell.IsComplete());
  ASSERT_NE(shown.Text(), "1/5");
  ASSERT_NE(shown.Text(), "5/5");
  cell.Skip();
  StepFrames();
  EXPECT_TRUE(cell.IsComplete());
  EXPECT_EQ(shown.Text(), "5/5");
  EXPECT_TRUE(drive::FindObject(row.Name() + "/Get"));
  cell.Skip();
  EXPECT_TRUE(cell.IsComplete());
}

}  // namespace
}  // namespace varnex
