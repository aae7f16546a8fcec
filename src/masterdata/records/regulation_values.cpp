/*
 * Puts the single number of a table row into the one value field that a regulation's type uses.
 * RegulationOf fills a new regulation and hands the number to SetValue, which asks ValueKindOf for
 * the field. A new type therefore needs its kind settled in ValueKindOf first.
 */
#include "masterdata/records/regulation_values.h"

#include "engine/base/math.h"
#include "masterdata/records/rows/arena_rows.h"

namespace varnex {

RegulationValueKind ValueKindOf(common::BattleRegulation::RegulationType type) {
  using enum common::BattleRegulation::RegulationType;
  switch (type) {
    case CARD_LEVEL_MIN:
    case CARD_LEVEL_MAX:
    case BATTLE_TIME:
    case TEAM_MEMBERS:
    case CARD_UR_NUM:
    case CARD_SR_NUM:
    case CARD_R_NUM:
    case HERO_GENGER:
    case SYSTEM_MAX_AUDIENCE: return RegulationValueKind::Integer;
    case HERO_MEDAL:
    case CARD_TYPE:
    case HERO_ATTCKER_LIMITED:
    case HERO_TANK_LIMITED:
    case HERO_SPRINTER_LIMITED:
    case HERO_GUNNER_LIMITED:
    case HERO_LIMITED:
    case TEAM_SAME_ROLE_LIMITED:
    case TEAM_SAME_CARD_LIMITED:
    case SYSTEM_BOT:
    case SYSTEM_HIDE_ROOM_USER_INFO:
    case SYSTEM_RESTRICT_USER_REJECTED: return RegulationValueKind::Flag;
    default:
      // This range rests on the order of the enumerators: one inserted between these two becomes
      // Real unless it has a case above.
      return type >= GAME_SPEED && type <= TIME_AFTER_CONQUERED ? RegulationValueKind::Real
                                                                : RegulationValueKind::None;
  }
}

Ptr<common::BattleRegulation> RegulationOf(const ArenaCustomRuleRow& rule) {
  auto regulation = MakePtr<common::BattleRegulation>();
  regulation->type = static_cast<common::BattleRegulation::RegulationType>(rule.type);
  regulation->enabled = true;
  regulation->options = rule.GetOptions();
  // Must follow the type, which selects the field to write.
  BattleRegulation_Extensions::SetValue(*regulation, rule.param);
  return regulation;
}

void BattleRegulation_Extensions::SetValue(common::BattleRegulation& regulation, float value) {
  switch (ValueKindOf(regulation.type)) {
    case RegulationValueKind::Integer: regulation.valueInt = ToInt(value); break;
    case RegulationValueKind::Real: regulation.valueFloat = value; break;
    // A param of 0.5 or 2 leaves the flag false, just as 0 does.
    case RegulationValueKind::Flag: regulation.valueBool = value == 1; break;
    // The number is dropped, and the value fields stay as they were.
    case RegulationValueKind::None: break;
  }
}

}  // namespace varnex
