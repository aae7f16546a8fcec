// The sums of the player's reported battles by hero, over a whole life and over the last week.

#include "protocol/message/score_totals.h"
#include "protocol/structure/score_totals.h"
#include "standin/game/battles/battle_reports.h"
#include "standin/game/commands.h"
#include "standin/game/rewards/highlight.h"

namespace varnex::standin {
namespace {

using namespace message;

// The window is today and the six server days before it: with today at 100, days 94 to 100 count
// and day 93 is out.
constexpr int kRecentDays = 7;

// By hero; the recent ones also by server day.
struct BattleTotals {
  static constexpr const char* kKind = "battle totals";
  auto Fields() { return std::tie(lifetime, byDay); }

  std::map<int, Ptr<structure::BattleScoreTotal>> lifetime;
  // The outer key is the server day and the inner one the hero id, so a whole day can be dropped
  // at once without touching the lifetime sums.
  std::map<int, std::map<int, Ptr<structure::BattleScoreTotal>>> byDay;
};

// One battle as a total of its own.
structure::BattleScoreTotal TotalOf(const ReqFinishBattle& report) {
  // The score must be there: CountBattle turns away a report without one before it calls this.
  const common::BattleScore& score = *report.score;
  // A draw raises battleCount alone, so wins and losses together can come to less than the
  // battles. The hero id is left unset, as the entry that this is added to carries it.
  return {.battleCount = 1,
          .winCount = report.result == common::BattleResult::BATTLE_RESULT_WIN ? 1 : 0,
          .loseCount = report.result == common::BattleResult::BATTLE_RESULT_LOSE ? 1 : 0,
          .bestPlayerCount = report.teamRank == 1 ? 1 : 0,
          .killCount = score.killCount,
          .deathCount = score.deathCount,
          .assistCount = score.assistCount,
          .battleScore = score.battleScore,
          .captureCount = score.captureCount,
          .sentDamage = score.sentDamage,
          .receivedDamage = score.receivedDamage,
          .heal = score.heal,
          .movingDistance = score.movingDistance,
          .cardSkillCount = score.cardSkillCount,
          .specialSkillCount = score.specialSkillCount,
          .expandingAreaTimeSeconds = score.expandingAreaTimeSeconds,
          .killAssistCount = score.killAssistCount,
          .cardHealCount = score.cardHealCount,
          .actionHealCount = score.actionHealCount,
          .heroSkillHealCount = score.heroSkillHealCount,
          .sentDamageRaw = score.sentDamageRaw};
}

// Sums each counter that TotalOf fills and leaves heroId as it is. A counter added to TotalOf
// needs its line here too, or it stays at zero in both lists.
void Add(structure::BattleScoreTotal& sum, const structure::BattleScoreTotal& total) {
  sum.battleCount += total.battleCount;
  sum.winCount += total.winCount;
  sum.loseCount += total.loseCount;
  sum.bestPlayerCount += total.bestPlayerCount;
  sum.killCount += total.killCount;
  sum.deathCount += total.deathCount;
  sum.assistCount += total.assistCount;
  sum.battleScore += total.battleScore;
  sum.captureCount += total.captureCount;
  sum.sentDamage += total.sentDamage;
  sum.receivedDamage += total.receivedDamage;
  sum.heal += total.heal;
  sum.movingDistance += total.movingDistance;
  sum.cardSkillCount += total.cardSkillCount;
  sum.specialSkillCount += total.specialSkillCount;
  sum.expandingAreaTimeSeconds += total.expandingAreaTimeSeconds;
  sum.killAssistCount += total.killAssistCount;
  sum.cardHealCount += total.cardHealCount;
  sum.actionHealCount += total.actionHealCount;
  sum.heroSkillHealCount += total.heroSkillHealCount;
  sum.sentDamageRaw += total.sentDamageRaw;
}

structure::BattleScoreTotal& EntryOf(std::map<int, Ptr<structure::BattleScoreTotal>>& totals,
                                     int heroId) {
  // Indexing puts in an empty pointer for a hero not met before, which is then given a zeroed
  // total that bears the hero's id.
  Ptr<structure::BattleScoreTotal>& entry = totals[heroId];
  if (!entry)
    entry = MakePtr<structure::BattleScoreTotal>(structure::BattleScoreTotal{.heroId = heroId});
  return *entry;
}

void CountBattle(const Account& player, const ReqFinishBattle& report, ResFinishBattle&) {
  if (!report.score || report.isAudience) return;
  // A report that gives 0 as the hero used is counted under the hero that its score names.
  const int heroId = report.useHeroId != 0 ? report.useHeroId : report.score->heroId;
  BattleTotals& totals = player.State<BattleTotals>();
  const structure::BattleScoreTotal battle = TotalOf(report);
  Add(EntryOf(totals.lifetime, heroId), battle);
  const int today = ServerDayOf(player.Server(), player.Server().Now());
  Add(EntryOf(totals.byDay[today], heroId), battle);
  // Old days go only when a battle is counted, so a player who stops playing keeps them stored.
  // With today at 100, days up to 93 are erased.
  std::erase_if(totals.byDay,
                [today](const auto& day) { return day.first <= today - kRecentDays; });
}

void GetTotals(const Call& call, const ReqGetBattleScoreTotal&, ResGetBattleScoreTotal& answer) {
  BattleTotals& totals = call.Me().State<BattleTotals>();
  answer.battleScoreTotals = ListOf(totals.lifetime);
  const int today = ServerDayOf(call.server, call.server.Now());
  // The week is summed into new entries, as adding into a stored day's entry would change the kept
  // totals at each request.
  std::map<int, Ptr<structure::BattleScoreTotal>> recent;
  for (const auto& [day, heroes] : totals.byDay) {
    // Skips the days that CountBattle has not yet erased because no battle has been counted since
    // they ran out; both tests must keep the same bound.
    if (day <= today - kRecentDays) continue;
    for (const auto& [heroId, total] : heroes) {
      Add(EntryOf(recent, heroId), *total);
    }
  }
  answer.battleScoreRecent = ListOf(recent);
}

const bool kRegistered = OnBattleReported(CountBattle) && Handle(GetTotals);

}  // namespace
}  // namespace varnex::standin
