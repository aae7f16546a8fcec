/*
 * Turns a guard's settings into the cue by which a hero's effect is shown. Initialize looks up the
 * bone by name below the guard's own object, and Cue passes that bone on, so Initialize has to
 * come first.
 */
#include "battle/presentation/battle_fx_guard.h"

#include "core/scene/scene_extensions.h"
#include "engine/scene/schema.h"

namespace varnex {

void AcBattleFxGuard::Describe(Schema<AcBattleFxGuard>& schema) {
  schema.VARNEX_FIELD(BaseBoneName);
  schema.VARNEX_FIELD(EffectName);
  schema.VARNEX_FIELD(PositionOffset);
  schema.VARNEX_FIELD(RotationOffset);
  schema.VARNEX_FIELD(ScaleOffset);
  schema.VARNEX_FIELD(ParticleScale);
  schema.VARNEX_FIELD(IsAttach);
  schema.VARNEX_FIELD(AttachType);
}
VARNEX_COMPONENT(AcBattleFxGuard);

void AcBattleFxGuard::Initialize() {
  BaseBone = TransformExtension::FindDeepChild(Object(), BaseBoneName);
}

// Copies the bone's name but not the bone. The target has to run Initialize afterwards for a
// changed name to take effect.
void AcBattleFxGuard::CopyParam(AcBattleFxGuard* target) const {
  if (!target) return;
  target->BaseBoneName = BaseBoneName;
  target->EffectName = EffectName;
  target->PositionOffset = PositionOffset;
  target->RotationOffset = RotationOffset;
  target->ScaleOffset = ScaleOffset;
  target->ParticleScale = ParticleScale;
  target->IsAttach = IsAttach;
  target->AttachType = AttachType;
}

HeroEffectCue AcBattleFxGuard::Cue() const {
  // The values are matched by position, so their order must follow the members of HeroEffectCue.
  return {BaseBone,    EffectName,    PositionOffset, RotationOffset,
          ScaleOffset, ParticleScale, IsAttach,       AttachType};
}

}  // namespace varnex
