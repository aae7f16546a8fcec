#pragma once

#include "protocol/common/regulation.h"

namespace varnex {

struct ArenaCustomRuleRow;

// Which of a regulation's three value fields its type uses.
enum class RegulationValueKind { None, Integer, Real, Flag };

RegulationValueKind ValueKindOf(common::BattleRegulation::RegulationType type);

// The enabled regulation that an arena's rule stands for.
Ptr<common::BattleRegulation> RegulationOf(const ArenaCustomRuleRow& rule);

namespace BattleRegulation_Extensions {

// An integer is truncated, and a flag is set exactly by 1.
void SetValue(common::BattleRegulation& regulation, float value);

}  // namespace BattleRegulation_Extensions

}  // namespace varnex
