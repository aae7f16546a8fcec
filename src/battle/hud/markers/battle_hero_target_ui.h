#pragma once

#include "engine/scene/component.h"

namespace varnex {

class AcBattleHero;
class AcBattleObject;

// The marker on a hero's target, and the ring that shows its reach.
// TODO(battle/hud): the marker and the ring.
class AcBattleHeroTargetUI : public Component {
 public:
  enum class TargetType { Normal, Skill };

  void Initialize(AcBattleHero& hero) {}
  void SetPivot(AcBattleObject& carrier) {}
  void SetTarget(AcBattleObject* target, float radius, TargetType type) {}
  bool IsEnableSearchAreaUI() const { return false; }
  void EnableSearchAreaUI(bool enable) {}
  void SetIsEnemyInSearchArea(bool isInside) {}
  void SetSearchRangeUISize(float range, float offset) {}
};

}  // namespace varnex
