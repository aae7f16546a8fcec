/*
 * Works out how long a battle lasts and how strongly its rules scale it. ClockOf starts from the
 * table figures and lets the battle's rules replace them, reading each rule through ValueOf, where
 * 0 stands for a rule that is off or absent. LongestBattleSeconds then turns such a clock into an
 * upper length in seconds.
 */
#include "standin/game/battles/battle_clock.h"

#include <algorithm>

#include "engine/base/math.h"
#include "masterdata/records/packed_tables.h"
#include "masterdata/records/regulation_values.h"
#include "masterdata/records/tunable.h"
#include "protocol/common/regulation.h"

namespace varnex::standin {
namespace {

using common::BattleRegulation;
using Regulation = BattleRegulation::RegulationType;

// A rule's value as the client's rule set holds it: 0 for a rule that is off, the last of a type
// that comes twice.
float ValueOf(const common::BattleRegulationList& rules, Regulation type) {
  float value = 0;
  for (const Ptr<BattleRegulation>& rule : rules.regulations) {
    if (!rule || rule->type != type) continue;
    // A later disabled rule also cancels an earlier enabled one: 300 and then a disabled entry
    // gives 0.
    if (!rule->enabled) {
      value = 0;
      continue;
    }
    switch (ValueKindOf(type)) {
      case RegulationValueKind::Integer: value = static_cast<float>(rule->valueInt); break;
      case RegulationValueKind::Real: value = rule->valueFloat; break;
      case RegulationValueKind::Flag: value = rule->valueBool ? 1 : 0; break;
      case RegulationValueKind::None: value = 0; break;
    }
  }
  return value;
}

}  // namespace

BattleClock ClockOf(PackedTables& tables, const Ptr<common::BattleRegulationList>& rules) {
  BattleClock clock{.countdownSeconds = tables.FigureOr({"BT_TIME_PARAM", 1}, 0),
                    .seconds = tables.FigureOr({"BT_TIME_PARAM", 2}, 0),
                    .loadingSeconds = tables.FigureOr(Tunables::kLoadingWait,
                                                      Tunables::kLoadingWaitWithoutFigure)};
  if (!rules) return clock;
  const int battleTime = ToInt(ValueOf(*rules, Regulation::BATTLE_TIME));
  if (battleTime >= 1) clock.seconds = battleTime;
  const float speed = ValueOf(*rules, Regulation::GAME_SPEED);
  // A speed of 0 must not get into the clock, since LongestBattleSeconds divides by it.
  if (speed > 0) clock.speed = speed;
  const float afterConquest = ValueOf(*rules, Regulation::TIME_AFTER_CONQUERED);
  if (afterConquest > kSmallestFloat) clock.afterConquest = afterConquest;
  // A rule of 0 is one that is not set.
  const auto factorOf = [&rules](Regulation type) {
    const float value = ValueOf(*rules, type);
    return value > kSmallestFloat ? double{value} : 1.0;
  };
  // One factor serves all four roles, so the largest counts, and starting at 1 means that a role's
  // weakening never lowers it. Roles at 0.5, 2 and 1.5 with one unset give 2; a hero rule of 1.5
  // makes that 3.
  double roles = 1;
  for (const Regulation role : {Regulation::ATTACKER_SKILL_POWER, Regulation::TANK_SKILL_POWER,
                                Regulation::SPRINTER_SKILL_POWER, Regulation::GUNNER_SKILL_POWER}) {
    roles = std::max(roles, factorOf(role));
  }
  clock.skillPowerFactor = factorOf(Regulation::HERO_SKILL_POWER) * roles;
  double roleLife = 1;
  for (const Regulation role : {Regulation::ATTACKER_LIFE, Regulation::TANK_LIFE,
                                Regulation::SPRINTER_LIFE, Regulation::GUNNER_LIFE}) {
    roleLife = std::max(roleLife, factorOf(role));
  }
  clock.lifeFactor = factorOf(Regulation::HERO_LIFE) * roleLife;
  // This one has no role rules to combine with.
  clock.landCaptureFactor = factorOf(Regulation::RAND_CAPTURE);
  return clock;
}

// Speed shortens only the doubled battle time, not the loading or the countdown: 60 loading, 5
// countdown and 180 seconds at speed 1.5 give 60 + 5 + 360 / 1.5 = 305.
double LongestBattleSeconds(PackedTables& tables, const BattleClock& clock) {
  const double loading =
      tables.FigureOr(Tunables::kLoadingWait, Tunables::kLoadingWaitWithoutFigure);
  return loading + clock.countdownSeconds + 2.0 * clock.seconds / clock.speed;
}

}  // namespace varnex::standin
