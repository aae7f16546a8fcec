#pragma once

#include "battle/hud/markers/battle_hero_target_ui.h"

namespace varnex {

// The marker that a trunk shows for a moment after it has taken damage.
// TODO(battle/hud): the marker, and its effect "fx_tm00_trunk_target_ui".
class AcBattleHeroTargetUITrunk final : public Component {
 public:
  void SetPivot(SceneObject& pivot) {}
  void SetTarget(AcBattleObject* target, float radius, AcBattleHeroTargetUI::TargetType type) {}
  void SetDispTime(float seconds) {}
};

}  // namespace varnex
