#pragma once

#include "protocol/common/regulation.h"

namespace varnex {

// The rules of a custom room or a tournament whose battles take the longest that a rule list may
// set: 300 s at half speed.
inline Ptr<common::BattleRegulationList> SlowestRules() {
  using Type = common::BattleRegulation::RegulationType;
  auto rules = MakePtr<common::BattleRegulationList>();
  rules->regulations.push_back(MakePtr<common::BattleRegulation>(
      common::BattleRegulation{.type = Type::BATTLE_TIME, .enabled = true, .valueInt = 300}));
  rules->regulations.push_back(MakePtr<common::BattleRegulation>(
      common::BattleRegulation{.type = Type::GAME_SPEED, .enabled = true, .valueFloat = 0.5f}));
  return rules;
}

}  // namespace varnex
