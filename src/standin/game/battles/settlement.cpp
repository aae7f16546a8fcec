#include "standin/game/battles/settlement.h"

#include <cmath>

#include "masterdata/records/packed_tables.h"
#include "protocol/structure/hero.h"
#include "protocol/structure/player.h"

namespace varnex::standin {
namespace {

using enum common::BattleResult;

// Nobody takes a land in less; the real capture takes several times as long.
constexpr double kShortestCaptureSeconds = 1;
// Nobody uses a skill, heals or changes form more often.
constexpr double kShortestSkillSeconds = 0.5;

struct Limits {
  int deaths = 0;
  int enemyDeaths = 0;
  int captures = 0;
  int skills = 0;
  float seconds = 0;
};

Limits LimitsOf(PackedTables& tables, const Admissions::Battle& battle, int group) {
  const double seconds = std::max(0.0, battle.end->seconds);
  const double respawn = std::max(1.0f, tables.Figure({"HR_RESPAWN_TIME", 1}));
  int enemies = 0;
  for (const Ptr<structure::Player>& player : battle.plan.players) {
    enemies += player->groupId != group;
  }
  const int lives = ToInt(std::floor(seconds / respawn)) + 1;
  return {.deaths = lives,
          .enemyDeaths = enemies * lives,
          .captures = ToInt(std::floor(seconds / kShortestCaptureSeconds)) + 1,
          .skills = ToInt(std::floor(seconds / kShortestSkillSeconds)) + 1,
          .seconds = static_cast<float>(seconds)};
}

void Bound(int& count, int most) { count = std::clamp(count, 0, most); }
void Bound(float& seconds, float most) {
  seconds = std::isfinite(seconds) ? std::clamp(seconds, 0.0f, most) : 0;
}

void BoundScore(PackedTables& tables, const Limits& limits, common::BattleScore& score) {
  for (int* count :
       {&score.killCount, &score.assistCount, &score.killAssistCount, &score.continuousKillMax}) {
    Bound(*count, limits.enemyDeaths);
  }
  Bound(score.deathCount, limits.deaths);
  Bound(score.captureCount, limits.captures);
  for (int* count : {&score.cardSkillCount, &score.specialSkillCount, &score.heroActionCount,
                     &score.changeAttrCount, &score.cardHealCount, &score.actionHealCount,
                     &score.heroSkillHealCount}) {
    Bound(*count, limits.skills);
  }
  for (float* seconds :
       {&score.expandingAreaTimeSeconds, &score.stayLandAreaTime, &score.stayRespawnAreaTime}) {
    Bound(*seconds, limits.seconds);
  }
  Bound(score.battleScore, BattleScoreOf(tables, score));
}

const structure::Player* PlayerOf(const Admissions::Battle& battle, int userId) {
  for (const Ptr<structure::Player>& player : battle.plan.players) {
    if (!player->isBot && player->user && player->user->userId == userId) return player.get();
  }
  return nullptr;
}

int TeamSize(const Admissions::Battle& battle, int group) {
  return static_cast<int>(std::ranges::count_if(
      battle.plan.players, [group](const auto& player) { return player->groupId == group; }));
}

}  // namespace

int BattleScoreOf(PackedTables& tables, const common::BattleScore& score) {
  const auto weights = [&tables](int param) { return tables.Figure({"BT_SCORE_PARAM", param}); };
  const auto heal = [&tables](int param) { return tables.Figure({"BT_SCORE_PARAM_HEAL", param}); };
  const auto real = [](int count) { return static_cast<float>(count); };
  const int64_t total =
      int64_t{ToInt(weights(1) * real(score.captureCount))} +
      ToInt(weights(2) * real(score.killCount) + weights(3) * real(score.killAssistCount)) +
      ToInt(weights(3) * real(score.assistCount) + heal(1) * real(score.cardHealCount) +
            heal(2) * real(score.actionHealCount) + heal(3) * real(score.heroSkillHealCount)) +
      ToInt(weights(6) * real(score.cardSkillCount) + weights(6) * real(score.specialSkillCount) +
            weights(5) * std::floor(score.expandingAreaTimeSeconds));
  return ToInt(static_cast<double>(total));
}

message::ReqFinishBattle SettledReport(PackedTables& tables, const Admissions::Battle& battle,
                                       int userId, const message::ReqFinishBattle& report) {
  const Admissions::End& end = *battle.end;
  const structure::Player& player = *PlayerOf(battle, userId);
  message::ReqFinishBattle settled = report;
  settled.result = end.winner == 0                ? BATTLE_RESULT_DRAW
                   : end.winner == player.groupId ? BATTLE_RESULT_WIN
                                                  : BATTLE_RESULT_LOSE;
  // A rank that no team has claims nothing.
  const int teamSize = TeamSize(battle, player.groupId);
  if (report.teamRank < 1 || report.teamRank > teamSize) settled.teamRank = teamSize;
  if (battle.plan.stageId != 0) settled.stageId = battle.plan.stageId;
  settled.blueTeamLandCount = end.blueLands;
  settled.redTeamLandCount = end.redLands;
  if (player.heroInfo && player.heroInfo->heroId > 0) settled.useHeroId = player.heroInfo->heroId;
  settled.score = MakePtr<common::BattleScore>(*report.score);
  BoundScore(tables, LimitsOf(tables, battle, player.groupId), *settled.score);
  return settled;
}

}  // namespace varnex::standin
