#include "app/game_status.h"
#include "app/scene_manager.h"
#include "battle/hud/battle_gui_controller.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/results/panels/battle_gui_result_reward_info.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/stage/land/stage_land.h"
#include "drive/driver.h"
#include "drive/session.h"
#include "engine/base/files.h"
#include "engine/base/time.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/mission/mission_tables.h"
#include "masterdata/reward/reward_table.h"
#include "masterdata/season/season_ranking_tables.h"
#include "masterdata/season/season_table.h"
#include "outgame/home/home_transition_effect.h"
#include "protocol/message/battle_finish.h"
#include "protocol/structure/mission.h"
#include "protocol/structure/player.h"
#include "protocol/structure/user.h"
#include "support/audio_players.h"
#include "support/home_test.h"
#include "support/shown_picture.h"
#include "support/worn_costume.h"

// A whole client plays a rank match against the stand-in's bots and goes home through the results.
namespace varnex {
namespace {

class RankedRoadLong : public HomeTest {
 protected:
  RankedRoadLong() {
    Do({"home Ann"});
    m_before = *AcGameStatus::Instance()->user;
  }

  void StartRankMatch() {
    Do({"tap ButtonBattle", "wait Rank/Random 60", "tap Rank/Random", "wait-scene Game 60",
        "wait-start 90", "autoplay on"});
  }

  // Plays on autoplay until time is up, while the winning team holds three lands of five and the
  // other two, so that neither takes them all before. A land changes hands as a capture that this
  // device, the host, completes and tells the room, so the battle's recording holds it too.
  static void EndAtTimeUp(bool isWon) {
    ASSERT_TRUE(AcBattleController::IsHost());
    const int own = AcBattleController::GetLocalPlayerGroupId();
    const int other = own == 1 ? 2 : 1;
    const int winner = isWon ? own : other;
    const int loser = isWon ? other : own;
    ASSERT_TRUE(StepUntil(
        [winner, loser] {
          const StageLandList lands = AcBattleController::GetAllLandPoint();
          for (size_t i = 0; i < lands.size(); ++i) {
            const int holder = i < 3 ? winner : loser;
            const HeroControlList team = Flow().GetPlayersByGroupId(holder);
            if (lands[i]->GroupId() != holder && !team.empty()) {
              AcBattleController::NotifyCompleteCapture(lands[i], team.front());
            }
          }
          return Flow().IsGameEnded();
        },
        400));
    EXPECT_LT(Flow().GameTimer(), 0.1f);
  }

  // Leaves the results of a rank match for the home, from the scoreboard's first view.
  void LeaveResultsForHome() {
    Do({"tap Scoreboard/Next", "wait Scoreboard/Next 30", "tap Scoreboard/Next",
        "wait ResultBattleRank/Next 30", "tap ResultBattleRank/Next",
        "wait ResultRadarGraph/Next 30", "tap ResultRadarGraph/Next",
        "wait ResultRewardInfoRoot/Home 30", "tap ResultRewardInfoRoot/Home", "wait-scene Main 60",
        "wait ButtonBattle 60"});
  }

  void PlayLatestReplay() {
    Do({"tap ButtonBattle", "wait Replays/Buttons/Replays 30", "tap Replays/Buttons/Replays",
        "wait MenuReplay/Body/List/Content/Latest/Replay0/Head/Play 30",
        "tap MenuReplay/Body/List/Content/Latest/Replay0/Head/Play", "wait-scene Game 60",
        "wait-start 90"});
  }

  // The verdicts that the end call and then the scoreboard show, one word each.
  static std::pair<std::string, std::string> CallAndScoreboardVerdicts() {
    // The call picks its verdict when it starts, a frame after it appears.
    EXPECT_TRUE(StepUntil([] { return IsOneWord(VerdictOn(kCall)); }, 240));
    const std::string call = VerdictOn(kCall);
    EXPECT_TRUE(StepUntil([] { return drive::FindObject("Scoreboard/Next") != nullptr; }, 60));
    return {call, VerdictOn("Scoreboard")};
  }

  static bool IsOneWord(const std::string& verdicts) {
    return !verdicts.empty() && verdicts != "none" && verdicts.find(' ') == std::string::npos;
  }

  static std::string VerdictOn(const char* path) {
    const SceneObject* object = drive::FindObject(path);
    if (!object) return "none";
    std::string verdicts;
    std::vector<std::string> shown;
    for (const char* word : {"VICTORY", "DEFEAT", "DRAW"}) {
      if (drive::ShowsWords(*object, word, shown))
        verdicts += verdicts.empty() ? word : " " + std::string(word);
    }
    return verdicts;
  }

  static constexpr const char* kCall = "GameCallWinLose(Clone)";
  structure::User m_before;
};

TEST_F(RankedRoadLong, AWinGoesThroughEveryPanelToTheHomeWithTheNewUser) {
  StartRankMatch();
  EndAtTimeUp(true);
  ASSERT_TRUE(AcBattleController::IsPlayerWon());
  Do({"wait Scoreboard/Next 60", "tap Scoreboard/Next", "wait Scoreboard/LikeAll 30",
      "tap Scoreboard/LikeAll"});
  EXPECT_FALSE(drive::FindObject("Scoreboard/FollowAll")) << "the bots have no account to follow";
  Do({"tap Scoreboard/Next", "wait ResultBattleRank/Next 30"});
  EXPECT_THAT(Do({"standin commands"}), testing::HasSubstr("RegistHonor"));
  Do({"tap ResultBattleRank/Next", "wait ResultRadarGraph/Next 30", "tap ResultRadarGraph/Next",
      "wait ResultRewardInfoRoot/Home 30"});
  EXPECT_FALSE(drive::FindObject("ResultRewardInfoRoot/NoMission"));
  Do({"tap ResultRewardInfoRoot/Home", "wait-scene Main 60", "wait ButtonHome 60"});
  const structure::User& after = *AcGameStatus::Instance()->user;
  EXPECT_GT(after.battlePoint, m_before.battlePoint);
  EXPECT_GT(after.exp + 1000 * after.level, m_before.exp + 1000 * m_before.level);
}

// A costume that the player put on in Customise is worn from the queue to the results: the wait's
// set and the performance page show the hero in it, as the room that the stand-in made for the
// match names it.
TEST_F(RankedRoadLong, TheQueueAndTheResultsShowTheHeroInTheCostumeThatItWears) {
  WearGrantedCostume();
  const int hero = AcGameStatus::Instance()->user->mainHeroId;
  const std::string worn = AcMasterDataHero::GetDeckIconFileById(hero, kGrantedCostume);
  ASSERT_NE(worn, AcMasterDataHero::GetDeckIconFileById(hero, 0));
  Do({"tap ButtonBattle", "wait Rank/Random 60", "tap Rank/Random",
      "wait WaitingRankMatch/Set/Hero 20", "seconds 0.5"});
  EXPECT_EQ(ShownPicture("WaitingRankMatch/Set/Hero"), worn);
  Do({"wait-scene Game 60", "wait-start 90", "autoplay on"});
  EndAtTimeUp(true);
  Do({"wait Scoreboard/Next 60", "tap Scoreboard/Next", "wait Scoreboard/Next 30",
      "tap Scoreboard/Next", "wait ResultBattleRank/Next 30", "tap ResultBattleRank/Next",
      "wait ResultRadarGraph/Next 30", "seconds 1"});
  EXPECT_EQ(ShownPicture("ResultRadarGraph/Hero"), worn);
}

// The missions that a won match advanced come from the game server's answer, grouped under their
// headers in the order event, weekly, daily; the one that the battle met shows its effect and the
// mission clear sound plays once. Escape leaves for the home without a rematch.
TEST_F(RankedRoadLong, AWinsMissionsComeFromTheAnswerAndEscapeGoesHome) {
  constexpr const char* kClearSound = "se_game_result_mission_clear00";
  StartRankMatch();
  EndAtTimeUp(true);
  AcGameStatus::Instance()->SetIsRequestRematch(true);
  Do({"wait Scoreboard/Next 60", "tap Scoreboard/Next", "wait Scoreboard/Next 30",
      "tap Scoreboard/Next", "wait ResultBattleRank/Next 30", "tap ResultBattleRank/Next",
      "wait ResultRadarGraph/Next 30", "tap ResultRadarGraph/Next",
      "wait ResultRewardInfoRoot/Home 30"});
  const Ptr<message::ResFinishBattle> answer = AcBattleGuiController::GetBattleResult();
  ASSERT_TRUE(answer);
  const auto rows = FindComponents<AcBattleGuiResultRewardCell>();
  ASSERT_TRUE(StepUntil(
      [&] { return std::ranges::all_of(rows, &AcBattleGuiResultRewardCell::IsComplete); }, 5));
  std::vector<std::string> headers;
  int met = 0;
  for (const AcBattleGuiResultRewardCell* row : rows) {
    const SceneObject& header = *row->Object().FindChild("Header");
    if (header.IsActiveSelf()) {
      headers.push_back(header.FindChild("heading")->RequireComponent<UiText>().Text());
    }
    met += row->Object().FindChild("panel/Object/Get")->IsActive();
  }
  EXPECT_EQ(rows.size(), answer->missionResults.size());
  EXPECT_EQ(headers, (std::vector<std::string>{"Event", "Weekly", "Daily"}));
  const int metInBattle =
      static_cast<int>(std::ranges::count_if(answer->missionResults, [](const auto& mission) {
        using enum structure::Mission::Type;
        const auto goal = mission->missionType == RANDOM
                              ? AcMasterDataRandomMission::GetById(mission->missionId)->param0
                          : mission->missionType == ALL
                              ? AcMasterDataMissionForAll::GetRecordById(mission->missionId)->param0
                              : AcMasterDataMission::GetById(mission->missionId)->param0;
        return mission->total >= goal;
      }));
  EXPECT_EQ(met, metInBattle);
  EXPECT_EQ(PlayingClip(AcAudioManager::Instance()->AudioSePlayers(), kClearSound),
            metInBattle > 0 ? 1 : 0);
  Do({"key Escape", "wait-scene Main 60"});
  EXPECT_FALSE(AcGameStatus::Instance()->IsRequestRematch());
}

// A won rank match calls the chip that the game server's answer brings; with every slot taken the
// answer brings none, and the call says that no slot was free.
TEST_F(RankedRoadLong, AWinCallsItsChipOrThatNoSlotWasFree) {
  for (const bool isFull : {false, true}) {
    SCOPED_TRACE(isFull ? "every slot taken" : "a slot free");
    if (isFull) {
      const auto grant = [this] {
        try {
          Do({"standin grant 31"});
          return true;
        } catch (const std::exception&) {
          return false;
        }
      };
      for (int chips = 0; grant(); ++chips) ASSERT_LT(chips, 20) << "the slots never fill";
      // The account changed behind the client's back: its next request is refused once.
      Do({"tap ButtonBattle", "wait NetworkError/Frame/Body/Object/Close 30",
          "tap NetworkError/Frame/Body/Object/Close", "wait-gone NetworkError 30",
          "wait ButtonBattle 60"});
      // The menu warns that the battle will earn no chip.
      Do({"tap ButtonBattle", "wait Rank/Random 60", "tap Rank/Random", "wait {Battle anyway} 30",
          "tap {Battle anyway}", "wait-scene Game 60", "wait-start 90", "autoplay on"});
    } else {
      StartRankMatch();
    }
    EndAtTimeUp(true);
    ASSERT_TRUE(AcBattleController::IsPlayerWon());
    const std::string called =
        isFull ? "GameCallBattleRewardNoSlot(Clone)" : "GameCallBattleReward(Clone)";
    const std::string other =
        isFull ? "GameCallBattleReward(Clone)" : "GameCallBattleRewardNoSlot(Clone)";
    bool isOtherCalled = false;
    EXPECT_TRUE(StepUntil(
        [&] {
          isOtherCalled = isOtherCalled || drive::FindObject(other);
          return drive::FindObject(called) != nullptr;
        },
        60));
    EXPECT_FALSE(isOtherCalled);
    Do({"wait Scoreboard/Next 60"});
    LeaveResultsForHome();
  }
}

// A new player is at the lowest rank, F, which a loss cannot take lower: the rank page says that
// nothing is at stake.
TEST_F(RankedRoadLong, ALossAtTheLowestRankPutsNothingAtStake) {
  StartRankMatch();
  EndAtTimeUp(false);
  ASSERT_FALSE(AcBattleController::IsPlayerWon());
  Do({"wait Scoreboard/Next 60", "tap Scoreboard/Next", "wait Scoreboard/LikeAll 30",
      "tap Scoreboard/Next", "wait ResultBattleRank/Next 30", "seconds 3",
      "expect ResultBattleRank/Points 0/"});
  if (const char* folder = std::getenv("VARNEX_SHOTS"))
    Do({fmt::format("shot {}/rank_loss_at_f.png", folder)});
  EXPECT_FALSE(drive::FindObject("ResultBattleRank/Warning"));
}

// The report goes 4 s after the finish call, and the win/lose call comes 4.3 s after the finish
// call at the soonest and never before the report's answer: with a quick game server at 4.3 s, with
// one that holds its answer back 3 s as soon as the answer comes. The reward call follows the end
// of the result cut by 1 s, and the scoreboard by 5 s.
TEST_F(RankedRoadLong, TheFinishSequenceKeepsItsTimesAndWaitsForTheReportsAnswer) {
  constexpr float kReportSeconds = 4;
  constexpr float kLeastSeconds = 4.3f;
  constexpr float kRewardSeconds = 1;
  constexpr float kScoreboardSeconds = 5;
  constexpr float kFrame = Time::kFrameSeconds;
  for (const float delay : {0.0f, 3.0f}) {
    SCOPED_TRACE(fmt::format("answered {} s late", delay));
    StartRankMatch();
    EndAtTimeUp(true);
    ASSERT_TRUE(StepUntil([] { return Flow().IsReceivedGameEnd(); }, 30));
    // From the finish call's frame on. The frames hold still while the report is on its way, and
    // go on once the hold has run out while the stand-in holds the answer back by its clock, which
    // moves with them; so the answer comes at the same frame however busy the machine is.
    drive::Execute(fmt::format("standin fault delay {}", delay));
    float seconds = 0;
    std::optional<float> answeredAt;
    ASSERT_TRUE(StepUntil(
        [&] {
          if (!answeredAt && AcBattleGuiController::GetBattleResult()) answeredAt = seconds;
          seconds += kFrame;
          return drive::FindObject(kCall) != nullptr;
        },
        60));
    const float calledAt = seconds - kFrame;
    drive::Execute("standin fault delay 0");
    ASSERT_TRUE(answeredAt.has_value()) << "the call came before the answer, at " << calledAt;
    EXPECT_NEAR(*answeredAt, kReportSeconds + delay, 0.2f);
    // The call's window shows some frames after it is called.
    const float dueAt = std::max(kLeastSeconds, *answeredAt);
    EXPECT_GE(calledAt, dueAt - kFrame);
    EXPECT_LE(calledAt, dueAt + 0.25f);

    // From the end of the result cut, the reward call at 1 s and the scoreboard at 5 s.
    ASSERT_TRUE(StepUntil([] { return Flow().IsGameResultCutEnd(); }, 30));
    std::optional<float> rewardAt;
    float after = 0;
    ASSERT_TRUE(StepUntil(
        [&] {
          if (!rewardAt && (drive::FindObject("GameCallBattleReward(Clone)") ||
                            drive::FindObject("GameCallBattleRewardNoSlot(Clone)")))
            rewardAt = after;
          after += kFrame;
          return drive::FindObject("Scoreboard/Next") != nullptr;
        },
        30));
    ASSERT_TRUE(rewardAt.has_value()) << "no reward call before the scoreboard";
    EXPECT_GE(*rewardAt, kRewardSeconds - kFrame);
    EXPECT_LE(*rewardAt, kRewardSeconds + 0.25f);
    EXPECT_GE(after - kFrame, kScoreboardSeconds - kFrame);
    EXPECT_LE(after - kFrame, kScoreboardSeconds + 0.25f);
    Do({"wait Scoreboard/Next 60"});
    LeaveResultsForHome();
  }
}

// A season's end greets the player at home with the ranking's rewards and then the guild
// ranking's. The player founds a guild and wins a rank match in the sample's second season, whose
// ranking is final on 29 June 2020.
TEST_F(RankedRoadLong, ASeasonsEndShowsTheRankingsRewardsThenTheGuildRankings) {
  const auto holdClock = [this](const char* at) {
    Do({fmt::format("standin clock hold {}", std::lround(*drive::ServerClockSeconds(at)))});
  };
  // A player of the season, whose account was made before its end.
  Quit();
  const TemporaryFolder profile;
  drive::Options options{{.profile = profile.Location()}};
  options.clock = drive::ServerClockSeconds("2020-06-27 12:00");
  Launch(options);
  Do({"home Ann", "standin rank 6"});
  // The account changed behind the client's back: its next request is refused once.
  Do({"tap ButtonBattle", "wait NetworkError/Frame/Body/Object/Close 30",
      "tap NetworkError/Frame/Body/Object/Close", "wait-gone NetworkError 30",
      "wait ButtonBattle 60"});
  Do({"tap Community/Face", "tap CommunityView/Guild", "tap GuildMyGuildView/Top/Create",
      "tap GuildCreateView/Form/Content/Name/Input", "type Night Owls", "key Enter",
      "tap GuildCreateView/Form/Content/ShortName/Input", "type NOWL", "key Enter",
      "tap GuildCreateView/Submit", "tap InformationDialog/Buttons/Ok", "key escape", "key escape",
      "key escape", "wait ButtonBattle 30"});
  StartRankMatch();
  EndAtTimeUp(true);
  Do({"wait Scoreboard/Next 60"});
  LeaveResultsForHome();

  // Final before the day turns again at five; the day's login bonuses come first.
  holdClock("2020-06-29 04:00");
  Do({"view SNSMenu", "tap ButtonNext", "tap ButtonSubmit",
      "tap LoginRewardSerial/Frame/Body/Button"});
  std::vector<std::vector<std::string>> shown;
  const char* shots[] = {"season_ranking_rewards", "season_guild_ranking_rewards"};
  while (drive::FindObject("SimpleRewardGet") && shown.size() < 3) {
    if (const char* folder = std::getenv("VARNEX_SHOTS"); folder && shown.size() < 2)
      Do({fmt::format("shot {}/{}.png", folder, shots[shown.size()])});
    std::vector<std::string>& pages = shown.emplace_back();
    for (bool isLast = false; !isLast && pages.size() < 6;) {
      pages.push_back(drive::ShownText(
          drive::RequireObject("SimpleRewardGet/Reward/Name").RequireComponent<UiText>()));
      isLast = drive::FindObject("SimpleRewardGet/ButtonNext") == nullptr;
      Do({isLast ? "tap SimpleRewardGet/ButtonClose" : "tap SimpleRewardGet/ButtonNext"});
    }
  }
  // The player, the only one ranked, is first, and so is the guild.
  const auto names = [](const auto& row) {
    std::vector<std::string> rewards;
    for (const int id :
         {row.reward00, row.reward01, row.reward02, row.reward03, row.reward04, row.reward05}) {
      if (id != 0) rewards.push_back(AcMasterDataReward::GetRecordById(id)->Name());
    }
    return rewards;
  };
  const auto placeRow = AcMasterDataSeasonReward00::GetRecordBySeasonRank(
      AcMasterDataSeason::GetRecordById(2)->reward00, 1);
  ASSERT_NE(placeRow, nullptr);
  const auto& grades = AcMasterDataSeasonGuildGrade::GetList();
  const auto gradeRow = std::ranges::find_if(
      grades, [](const auto& row) { return row->rank_start <= 1 && 1 <= row->rank_end; });
  ASSERT_NE(gradeRow, grades.end());
  EXPECT_EQ(shown, (std::vector{names(*placeRow), names(**gradeRow)}));
}

TEST_F(RankedRoadLong, ARefusedReportStillReachesTheHome) {
  StartRankMatch();
  Do({"standin fault result ERROR_OUT_OF_TERM"});
  EndAtTimeUp(true);
  Do({"wait CommonDialog 30"});
  EXPECT_THAT(Do({"standin commands"}), testing::HasSubstr("FinishBattle"));
  Do({"expect CommonDialog/Title Server", "standin fault result off",
      "tap CommonDialog/Button(Clone)", "wait-scene Main 60", "wait ButtonHome 60"});
  EXPECT_EQ(AcGameStatus::Instance()->user->battlePoint, m_before.battlePoint);
}

// The replay of the player's own match is seen from the player's side, as the match was, with the
// rank that the player had then.
TEST_F(RankedRoadLong, TheReplayOfAMatchTakesThePlayersSide) {
  StartRankMatch();
  const int userId = AcGameStatus::Instance()->userId;
  const int group = AcBattleController::GetLocalPlayerGroupId();
  EndAtTimeUp(true);
  Do({"wait Scoreboard/Next 60",
      "tap Scoreboard/Next",
      "wait Scoreboard/Next 30",
      "tap Scoreboard/Next",
      "wait ResultBattleRank/Next 30",
      "tap ResultBattleRank/Next",
      "wait ResultRadarGraph/Next 30",
      "tap ResultRadarGraph/Next",
      "wait ResultRewardInfoRoot/Home 30",
      "tap ResultRewardInfoRoot/Home",
      "wait-scene Main 60",
      "wait ButtonBattle 60",
      "standin rank 3",
      "tap ButtonBattle",
      "wait NetworkError/Frame/Body/Object/Close 30",
      "tap NetworkError/Frame/Body/Object/Close",
      "wait-gone NetworkError 30",
      "wait ButtonBattle 60",
      "tap ButtonBattle",
      "wait Replays/Buttons/Replays 30",
      "tap Replays/Buttons/Replays",
      "wait MenuReplay/Body/List/Content/Latest/Replay0/Head/Play 30",
      "tap MenuReplay/Body/List/Content/Latest/Replay0/Head/Play",
      "wait-scene Game 60",
      "wait-start 90"});
  ASSERT_TRUE(AcBattleController::IsReplay());
  const Ptr<AcBattlePlayer> recorded = AcBattlePlayerManager::GetBattlePlayerByUserId(userId);
  ASSERT_TRUE(recorded);
  EXPECT_EQ(recorded->GroupId(), group);
  EXPECT_TRUE(recorded->IsFriend());
  EXPECT_EQ(recorded->PlayerInfoLink()->user->battleRank, m_before.battleRank);
  EXPECT_EQ(recorded->GetName(), m_before.name);
  for (const auto& other : AcBattlePlayerManager::GetEnemyTeamBattlePlayerArray()) {
    EXPECT_NE(other->GroupId(), group);
  }
}

// Played back, a lost match ends as it did: the call and the scoreboard both say that the
// player's team lost, as the replay is seen from the player's side.
TEST_F(RankedRoadLong, TheReplayOfALostMatchEndsInDefeatOnTheCallAndTheScoreboard) {
  StartRankMatch();
  EndAtTimeUp(false);
  const auto live = CallAndScoreboardVerdicts();
  EXPECT_EQ(live, std::make_pair(std::string("DEFEAT"), std::string("DEFEAT")));
  LeaveResultsForHome();
  PlayLatestReplay();
  ASSERT_TRUE(AcBattleController::IsReplay());
  Do({"replay-speed 4"});
  EXPECT_EQ(CallAndScoreboardVerdicts(), live);
  if (const char* folder = std::getenv("VARNEX_SHOTS"))
    Do({"seconds 1", fmt::format("shot {}/replay_of_a_loss.png", folder)});
}

}  // namespace
}  // namespace varnex

namespace varnex {
namespace {

// Frames of 1/30 s that a passage stood covered in each colour, by the scene's cover closed or by
// the home's flash risen full, from a player's tap until `arrived` holds with both away.
struct CoveredFrames {
  int white = 0;
  int black = 0;
};

CoveredFrames StepThroughPassage(const std::function<bool()>& arrived) {
  CoveredFrames covered;
  const AcSceneManager& cover = *AcSceneManager::Instance();
  const auto count = [&covered](Color color) {
    ++(color == kWhite ? covered.white : covered.black);
  };
  for (int frame = 0; frame < 900; ++frame) {
    StepFrames();
    const HomeTransitionEffect* flash =
        HomeTransitionEffect::IsValid() ? HomeTransitionEffect::Instance() : nullptr;
    if (flash && flash->IsCovering()) {
      count(flash->Object().FindChild("Cover")->GetComponent<UiImage>()->GetColor());
    } else if (cover.IsClosed()) {
      count(cover.CoverColor());
    }
    if (cover.IsOpened() && !(flash && flash->IsShown()) && arrived()) return covered;
  }
  ADD_FAILURE() << "the passage did not end";
  return covered;
}

// A replay left from its menu goes back to the list under the white cover that the leave closes,
// which the home's flash carries on in its colour until the list lifts it.
TEST_F(RankedRoadLong, AReplayLeftFromItsMenuGoesBackToTheListUnderOneWhiteCover) {
  StartRankMatch();
  EndAtTimeUp(true);
  Do({"wait Scoreboard/Next 60"});
  LeaveResultsForHome();
  PlayLatestReplay();
  Do({"key escape", "seconds 1"});
  drive::Execute("tap ConfigMenu/Menu/Panel/Rows/Content/Body/Leave/Lines/ExitWatch/Go");
  const CoveredFrames covered =
      StepThroughPassage([] { return drive::GatherStats()["view"].TextOr("") == "MenuReplay"; });
  // A black flash followed the white for 16 frames.
  EXPECT_EQ(covered.black, 0);
  // The cover stands closed while the home loads, and the flash, full at once over it, while the
  // home, the battle menu and the list open under it: 20 frames in all, 22 where the flash rose.
  EXPECT_LE(covered.white, 20);
}

}  // namespace
}  // namespace varnex
