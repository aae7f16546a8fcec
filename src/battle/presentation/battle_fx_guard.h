#pragma once

#include "battle/hero/hero_event_receivers.h"
#include "engine/scene/component.h"

namespace varnex {

// Says where and how a hero shows its guards.
// TODO(battle/presentation): the settings.
class AcBattleFxGuard : public Component {
 public:
  void Initialize() {}
  SceneObject* BaseBone() const { return nullptr; }
  std::string EffectName;
  Vec3 PositionOffset = kZero;
  Vec3 RotationOffset = kZero;
  Vec3 ScaleOffset = kOne;
  float ParticleScale = 1;
  bool IsAttach = true;
  HeroAttachType AttachType = HeroAttachType::All;
};

}  // namespace varnex
