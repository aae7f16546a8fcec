/*
 * Turns an animation's effect cue into a spawned effect through AcBattleFactory.
 * CreateStageCueEffect decides which object supplies the place and which the rotation, then
 * parents the effect, leaves it at a fixed pose or hands it to CreateFollowing, which adds an
 * AcAttachPosition. Both public functions end in the local Create, so neither produces anything
 * while the factory is not valid.
 */
#include "battle/stage/stage_cue_effect.h"

#include "battle/players/factory/battle_factory.h"
#include "battle/stage/attach_position.h"

namespace varnex {
namespace {

SceneObject* Create(const HeroEffectCue& cue, const Vec3& position, const Quat& rotation,
                    SceneObject* parent = nullptr, bool isLocal = false) {
  if (!AcBattleFactory::IsValid()) return nullptr;
  return AcBattleFactory::Instance()->CreateEffect(cue.name, position, rotation, cue.scale,
                                                   cue.particleScale, parent, isLocal);
}

// The effect keeps its own rotation and only follows the bone's place.
void CreateFollowing(const HeroEffectCue& cue, SceneObject& reference, SceneObject& bone,
                     SceneObject& offsetFrame) {
  const Vec3 position = bone.Position() + offsetFrame.Rotation() * cue.offset;
  const Quat rotation = reference.Rotation() * FromEuler(cue.rotation);
  SceneObject* effect = Create(cue, position, rotation, cue.attach ? &reference : nullptr);
  // Without cue.attach the effect stays where it was created. The null test covers a factory that
  // is not valid.
  if (!effect || !cue.attach) return;
  auto& attachment = effect->GetOrAddComponent<AcAttachPosition>();
  attachment.SetEnabled(true);
  attachment.RotationTransform = offsetFrame;
  attachment.AttachTransform = bone;
  attachment.OffsetPosition = cue.offset;
  attachment.IsAutoDisable = true;
}

}  // namespace

void CreateStageCueEffect(const HeroEffectCue& cue, SceneObject& owner, LooseOffset looseOffset) {
  // A bone named "Camera" is its own reference, so rotation and parent come from it and not from
  // the owner.
  SceneObject& reference = cue.bone && cue.bone->Name() == "Camera" ? *cue.bone : owner;
  SceneObject& bone = cue.bone ? *cue.bone : reference;
  const Quat turn = FromEuler(cue.rotation);
  switch (cue.attachType) {
    case HeroAttachType::None:
      Create(cue, reference.Position() + cue.offset, reference.Rotation() * turn);
      break;
    case HeroAttachType::All:
      if (cue.attach) {
        // Offset and turn go in unconverted, because isLocal makes them relative to the bone.
        Create(cue, cue.offset, turn, &bone, true);
      } else {
        // Only the offset depends on looseOffset; the effect's rotation follows the bone either
        // way.
        const Quat axes = looseOffset == LooseOffset::BoneAxes ? bone.Rotation() : kNoRotation;
        Create(cue, bone.Position() + axes * cue.offset, bone.Rotation() * turn);
      }
      break;
    // This case and the next differ only in whose axes the offset is read in: the reference's
    // here, the bone's there.
    case HeroAttachType::Position: CreateFollowing(cue, reference, bone, reference); break;
    case HeroAttachType::LocalPosition: CreateFollowing(cue, reference, bone, bone); break;
  }
}

void CreateEffectAt(const std::string& name, const SceneObject& place) {
  Create({.name = name}, place.Position(), place.Rotation());
}

}  // namespace varnex
