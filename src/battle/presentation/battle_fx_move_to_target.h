#pragma once
#include "engine/scene/component.h"

namespace varnex {

class AcBattleObject;

// Flies its object toward a target.
// TODO(battle/presentation): the flight; then add it to Fx/skill_archetypes/shot.
class AcBattleFxMoveToTarget final : public Component {
 public:
  void SetTarget(AcBattleObject* targetObject) {}

  float Speed = 0;
  Vec3 FallbackSpeed = kZero;
  bool IsParticleSystemEmitOffWhenArrival = true;
};

}  // namespace varnex
