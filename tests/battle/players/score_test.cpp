/*
 * Checks the numbers behind a battle's result: the score and its counts, the skill gauge, the rank
 * from points, the experience gained and the growth of skill parameters. The score multiplies its
 * counts by weights from the tunables, and rank thresholds come from tunables too, so tests that
 * need them call LoadMasterData first and set their own values after it. The rank thresholds are
 * shared state, read once and then kept, so a rank test depends on what was read earlier in the
 * same process. The other tests work on objects or rows of their own.
 */
#include <gtest/gtest.h>

#include "battle/players/battle_player_score.h"
#include "battle/players/battle_player_skill_gauge.h"
#include "battle/players/battle_rank_utility.h"
#include "battle/players/battle_result_exp.h"
#include "battle/players/skill_param_growth.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/hero/hero_level_table.h"
#include "masterdata/season/season_ranking_tables.h"
#include "support/master_data.h"

namespace varnex {
namespace {

using structure::BattleRank;

TEST(BattleScoreTest, IsTheSumOfFourTruncatedPoints) {
  LoadMasterData();
  SetTunable("BT_SCORE_PARAM", {5, 10, 3, 0, 0.5f, 2});
  AcBattlePlayerScore score;
  score.AddCaptureCount(2);
  EXPECT_EQ(score.BattleScore(), 10);
  score.AddKillCount(3);
  score.AddKillAssistCount(4);
  score.AddAssistCount(1);
  score.AddCardSkillCount(5);
  score.AddSpecialSkillCount(1);
  score.AddExpandingAreaTimeSeconds(7.9f);
  EXPECT_EQ(score.GetBattlePointGood(), 15);
  // Captures give 2 * 5 = 10, kills 3 * 10 = 30, the two kinds of assist together (4 + 1) * 3 =
  // 15, and the good points 15.
  EXPECT_EQ(score.ToBattleScoreStructure()->battleScore, 70);

  // Heals by cards, actions and hero skills each have their weight.
  SetTunable("BT_SCORE_PARAM_HEAL", {4, 6, 8});
  AcBattlePlayerScore healer;
  healer.AddAssistCount(1);
  healer.AddCardHealCount(1);
  healer.AddActionHealCount(2);
  healer.AddHeroSkillHealCount(3);
  EXPECT_EQ(healer.GetBattlePointAssist(), 43) << "3 + 4 + 12 + 24";
}

TEST(BattleScoreTest, APeersRecordReplacesAllButDeathsAndTheBestStreak) {
  AcBattlePlayerScore score;
  score.AddDeathInfo(5, battle::DEATH_REASON::FALL_HELL);
  score.UpdateContinuousKillMax(4);
  score.AddHeal(9);
  // Fields left out of the record are zero and overwrite too, which is why the heal of 9 is gone.
  // Deaths stay at the one counted here, not the record's 3, and of the two streaks the larger
  // stays.
  score.CopyFromBattleScoreStructure({.killCount = 2, .deathCount = 3, .continuousKillMax = 2});
  EXPECT_EQ(score.KillCount(), 2);
  EXPECT_EQ(score.Heal(), 0);
  EXPECT_EQ(score.ToBattleScoreStructure()->deathCount, 1);
  EXPECT_EQ(score.ContinuousKillMax(), 4);
}

// After the end a late message must not change the results; the owner's final record still does.
TEST(BattleScoreTest, AFrozenScoreTakesOnlyRecords) {
  AcBattlePlayerScore score;
  score.AddCaptureCount(1);
  score.Freeze();
  score.AddCaptureCount(1);
  score.AddExpandingAreaTimeSeconds(3);
  score.AddDeathInfo(5, battle::DEATH_REASON::FALL_HELL);
  score.UpdateContinuousKillMax(4);
  EXPECT_EQ(score.CaptureCount(), 1);
  EXPECT_EQ(score.ExpandingAreaTimeSeconds(), 0);
  EXPECT_EQ(score.DeathCount(), 0);
  EXPECT_EQ(score.ContinuousKillMax(), 0);
  // The record passes the freeze, and its streak of 3 is taken because it is above the 0 held
  // here.
  score.CopyFromBattleScoreStructure({.captureCount = 2, .continuousKillMax = 3});
  EXPECT_EQ(score.CaptureCount(), 2);
  EXPECT_EQ(score.ContinuousKillMax(), 3);
}

// A rematch starts the counts again, but the best streak and the heals of the first match stay.
TEST(BattleScoreTest, ARematchKeepsTheBestStreakAndTheHeals) {
  AcBattlePlayerScore score;
  score.AddKillCount(2);
  score.AddDeathInfo(5, battle::DEATH_REASON::NORMAL_ATTACK);
  score.AddSentDamage(300);
  score.AddMovingDistance(12.5f);
  score.AddExpandingAreaTimeSeconds(4);
  // These two are plain fields that callers write directly, so the rematch has to clear them along
  // with the counts.
  score.ExpandingAreaTimeSecondsTemp = 0.5f;
  score.StayLandAreaTimeSecondsTemp = 0.25f;
  score.UpdateContinuousKillMax(3);
  score.AddCardHealCount(1);
  score.AddActionHealCount(2);
  score.AddHeroSkillHealCount(3);
  EXPECT_TRUE(score.Rematch());
  EXPECT_EQ(score.KillCount(), 0);
  EXPECT_EQ(score.DeathCount(), 0);
  // With no death on record the result is null, so a caller must check it before use.
  EXPECT_EQ(score.GetLastDeathRecord(), nullptr);
  EXPECT_EQ(score.SentDamage(), 0);
  EXPECT_EQ(score.MovingDistance(), 0);
  EXPECT_EQ(score.ExpandingAreaTimeSeconds(), 0);
  EXPECT_EQ(score.ExpandingAreaTimeSecondsTemp, 0);
  EXPECT_EQ(score.StayLandAreaTimeSecondsTemp, 0);
  EXPECT_EQ(score.ContinuousKillMax(), 3);
  EXPECT_EQ(score.CardHealCount(), 1);
  EXPECT_EQ(score.ActionHealCount(), 2);
  EXPECT_EQ(score.HeroSkillHealCount(), 3);
}

TEST(SkillGaugeTest, StaysWithinItsRange) {
  AcBattlePlayerSkillGauge gauge;
  gauge.AddGauge(1030);
  EXPECT_EQ(gauge.GetFillRatio(), 1);
  gauge.AddGauge(-2000);
  EXPECT_EQ(gauge.CurrentValue(), 0);
  // NaN compares false with everything, so an ordinary clamp would let it through; the gauge must
  // turn it into 0.
  gauge.SetCurrentValue(std::nanf(""));
  EXPECT_EQ(gauge.CurrentValue(), 0);
}

TEST(BattleRankTest, FollowsTheThresholds) {
  LoadMasterData();
  // The two tunables form one ladder of twelve thresholds, six in each. They must be set before
  // the first rank call, which reads and keeps them.
  SetTunable("BATTLE_POINT_to_RANKUP00", {100, 200, 300, 400, 500, 600});
  SetTunable("BATTLE_POINT_to_RANKUP01", {700, 800, 900, 1000, 1100, 1200});
  // Reaching a threshold is enough for the next rank: 99 is still F and 100 is E. S6 lasts up to
  // 1199, and a total that reaches the last threshold, 1200, comes out as F.
  for (const auto& [points, letter] : {std::pair{99, "F"}, {100, "E"}, {1199, "S6"}, {1200, "F"}}) {
    const BattleRank rank = AcBattleRankUtility::GetBattleRank(points, true);
    EXPECT_EQ(AcBattleRankUtility::GetBattleRankAlphabet(rank), letter);
  }
  // A rank above S6 has no threshold of its own and gets the last one.
  EXPECT_EQ(AcBattleRankUtility::GetBattleRankUpPoint(BattleRank::BATTLE_RANK_S9), 1200);
}

// The sample content says one ladder: the rank from points, up or down, is the season table's
// rank, as far as the twelve thresholds reach (S6, which then holds every total above it).
TEST(BattleRankTest, TheThresholdsAreTheSeasonTablesLadder) {
  LoadMasterData();
  const int s6 = static_cast<int>(BattleRank::BATTLE_RANK_S6);
  const int top = AcMasterDataSeasonPoint::GetRecordList().back()->rank_up;
  // One below the top is the highest total compared, because a total at the last threshold no
  // longer gives S6.
  std::vector<int> totals = {top - 1};
  // Goes on past S6 into the next season rank, so that the cap at S6 in the comparison is used as
  // well.
  for (int points = 0; points <= AcMasterDataSeasonPoint::GetByRank(s6 + 1)->rank_up; points += 5)
    totals.push_back(points);
  for (const bool isUp : {true, false}) {
    for (const int points : totals) {
      const int seasonRank = AcMasterDataSeasonPoint::GetByTotalBattlePoint(points)->id;
      EXPECT_EQ(static_cast<int>(AcBattleRankUtility::GetBattleRank(points, isUp)),
                std::min(seasonRank, s6))
          << points << (isUp ? " up" : " down");
      // Stops at the first mismatch, since one shifted threshold would otherwise fail for a long
      // run of totals.
      if (::testing::Test::HasFailure()) return;
    }
  }
  // Ends at S5, because the threshold stored for S6 is the top of the whole ladder and not that
  // rank's own rank-up.
  for (int rank = 0; rank <= static_cast<int>(BattleRank::BATTLE_RANK_S5); ++rank) {
    const int rankUp = AcMasterDataSeasonPoint::GetByRank(rank)->rank_up;
    EXPECT_EQ(AcBattleRankUtility::GetBattleRankUpPoint(static_cast<BattleRank>(rank)), rankUp);
    EXPECT_EQ(AcBattleRankUtility::GetBattleRankDownPoint(static_cast<BattleRank>(rank)), rankUp);
  }
}

// The twelve thresholds of each way are read once, when the tunables are first ready: the season
// table's rank-ups of F to S5, then the top of its ladder. A later change of the tunables is not
// seen for the rest of the run.
TEST(BattleRankTest, ReadsTheSeasonLadderOnceTheTunablesAreReady) {
  // Must run before anything loads the tunables in this process. The failed attempt is not kept:
  // the point reads as 0, and the thresholds are still read properly after the load.
  EXPECT_FALSE(AcBattleRankUtility::_init());
  EXPECT_EQ(AcBattleRankUtility::GetBattleRankUpPoint(BattleRank::BATTLE_RANK_E), 0);
  EXPECT_FALSE(AcBattleRankUtility::_isReady());
  LoadMasterData();
  std::vector<int> ladder;
  for (const auto& rank : AcMasterDataSeasonPoint::GetRecordList()) ladder.push_back(rank->rank_up);
  // Keeps the rank-ups of the eleven ranks F to S5; the last record's rank-up then becomes the
  // twelfth.
  ladder.resize(11);
  ladder.push_back(AcMasterDataSeasonPoint::GetRecordList().back()->rank_up);
  std::vector<int> up;
  std::vector<int> down;
  for (int rank = 0; rank < 12; ++rank) {
    up.push_back(AcBattleRankUtility::GetBattleRankUpPoint(static_cast<BattleRank>(rank)));
    down.push_back(AcBattleRankUtility::GetBattleRankDownPoint(static_cast<BattleRank>(rank)));
  }
  EXPECT_EQ(up, ladder);
  EXPECT_EQ(down, ladder);
  EXPECT_TRUE(AcBattleRankUtility::_isReady());
  // Were these values read, the first threshold would be 1.
  SetTunable("BATTLE_POINT_to_RANKUP00", {1, 2, 3, 4, 5, 6});
  EXPECT_EQ(AcBattleRankUtility::GetBattleRankUpPoint(BattleRank::BATTLE_RANK_F), ladder.front());
  EXPECT_EQ(AcBattleRankUtility::GetBattleRank(ladder.front(), true), BattleRank::BATTLE_RANK_E);
}

TEST(ResultExpTest, ScalesTheSumAndFollowsTheCurve) {
  using enum EBattleExpType;
  // The scale line stands before the second sum on purpose: it takes 0.25 of all the added
  // experience, 100 + 60, and not only of what comes before it. That gives 40 and a total of 200.
  std::vector<AcBattleResultExpDetail> lines = {{1, Add, 100}, {2, Scale, 0.25f}, {3, Add, 60}};
  EXPECT_EQ(AcBattleResultExp::CalcGetExp(lines), 200);
  // The call writes each line's share back into the list, so the list cannot be const.
  EXPECT_EQ(lines[1].CalcedValue, 40);
  // 27 and 28 lie on either side of the step to level 2, and a negative amount still counts as
  // level 1.
  for (const auto& [exp, level] : {std::pair{-1, 1}, {27, 1}, {28, 2}, {2015, 10}, {28624, 15}}) {
    EXPECT_EQ(AcBattleResultExp::GetLevelHero(0, exp), level);
  }
  // A caller that adds to this value would overflow an int.
  EXPECT_EQ(AcBattleResultExp::GetCurrentLevelNeedExpHero(0, 37), INT32_MAX);
}

// A level halfway along its curve grows the area and each slot's first two parameters halfway;
// the third and fourth are the record's own.
TEST(SkillParamGrowthTest, GrowsTheAreaAndTwoParametersOfEachSlotAndKeepsTheOthers) {
  LoadMasterData();
  // The row has no lv2, so level 2 falls between 0 at level 1 and 0.5 at level 3, which gives
  // 0.25.
  AddRows<AcMasterDataHeroLevel>("id,lv1,lv3\n77,0,0.5");
  AddRows<AcMasterDataCardSkill>(
      "id,area_length_min,area_length_max,skill_type1,skill_type1_param1_min,"
      "skill_type1_param1_max,skill_type1_param2_min,skill_type1_param2_max,skill_type1_param3,"
      "skill_type1_param4,skill_type3,skill_type3_param1_min,skill_type3_param1_max,"
      "skill_type3_param3\n"
      "9301,2,6,10,100,200,1,3,7,8,20,10,20,9");
  AcSkillParamGrowth growth;
  growth.SetParamAndCalcGrowth(AcMasterDataCardSkill::GetRecordById(9301), 2, 77,
                               AcSkillParamGrowth::Type::Card, 5);
  // 2 + (6 - 2) * 0.25 = 3; in the same way 100 to 200 gives 125, 1 to 3 gives 1.5, and 10 to 20
  // in the third slot gives 12.5.
  EXPECT_EQ(growth.AreaRange(), 3) << "a quarter of the way at level 2";
  EXPECT_EQ(std::tuple(growth.Skill01Param01(), growth.Skill01Param02(), growth.Skill01Param03(),
                       growth.Skill01Param04()),
            std::tuple(125.0f, 1.5f, 7.0f, 8.0f));
  // The record leaves the second slot out, so it reads as zeros and does not move the third slot
  // up.
  EXPECT_EQ(std::tuple(growth.Skill02Param01(), growth.Skill02Param03()), std::tuple(0.0f, 0.0f));
  EXPECT_EQ(std::tuple(growth.Skill03Param01(), growth.Skill03Param02(), growth.Skill03Param03()),
            std::tuple(12.5f, 0.0f, 9.0f));
  // The index counts from 0, so 2 is the third slot, and 3 is a slot that the record does not
  // fill.
  EXPECT_EQ(growth.GetSkillId(2), 20);
  EXPECT_EQ(growth.GetSkillId(3), 0);
}

}  // namespace
}  // namespace varnex
