#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace varnex {

// A hero's own timing for effects that all heroes share.
class AcBattleTimelineEffectOverride final : public Component {
 public:
  // Times are seconds after the effect's start.
  struct OverrideSetting {
    static void Describe(Schema<OverrideSetting>& schema);

    int Id = 0;
    bool IsShowingTimeEnabled = false;
    float ShowingTime = 0;
    bool IsHidingTimeEnabled = false;
    float HidingTime = 0;
    bool IsChangingParticleSystemSpeedEnabled = false;
    float ParticleSystemSpeed = 1;
  };

  static void Describe(Schema<AcBattleTimelineEffectOverride>& schema);

  // Leaves the effect alone if no setting has this id.
  void Apply(int id, const Ref<SceneObject>& effect) const;

  std::vector<OverrideSetting> Settings;
};

}  // namespace varnex
