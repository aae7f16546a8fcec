#pragma once

#include <string>

#include "battle/hero/hero_event_receivers.h"
#include "engine/scene/component.h"

namespace varnex {

// Says where and how a hero shows its guards.
class AcBattleFxGuard final : public Component {
 public:
  static void Describe(Schema<AcBattleFxGuard>& schema);

  void Initialize();
  HeroEffectCue Cue() const;
  // Gives another guard these settings; its bone stays its own.
  void CopyParam(AcBattleFxGuard* target) const;

  std::string BaseBoneName;
  std::string EffectName;
  Vec3 PositionOffset = kZero;
  Vec3 RotationOffset = kZero;
  Vec3 ScaleOffset = kOne;
  float ParticleScale = 1;
  bool IsAttach = true;
  HeroAttachType AttachType = HeroAttachType::None;
  Ref<SceneObject> BaseBone;
};

}  // namespace varnex
