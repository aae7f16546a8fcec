/*
 * Finds effect templates by name and turns an animation cue into the pose at which an effect is
 * made. PlaceCueEffect leaves the making to its `create` callback, for which CreateBattleEffect
 * can serve in a battle.
 */
#include "battle/presentation/hero/effect_placement.h"

#include "battle/hero/hero_event_receivers.h"
#include "battle/players/factory/battle_factory.h"
#include "battle/stage/attach_position.h"

namespace varnex {

SceneObject* FindEffectTemplate(const EffectTemplateLists& templates, std::string_view name) {
  for (const std::vector<Ref<SceneObject>>& pack : templates) {
    for (SceneObject* effect : pack) {
      if (effect && effect->Name() == name) return effect;
    }
  }
  return nullptr;
}

SceneObject* PlaceCueEffect(const HeroEffectCue& cue, SceneObject& root,
                            const std::function<SceneObject*(const EffectPose&)>& create) {
  // The figure's root gives the frame, except that a bone named "Camera" is its own frame.
  SceneObject& frame = cue.bone && cue.bone->Name() == "Camera" ? *cue.bone : root;
  SceneObject& base = cue.bone ? *cue.bone : frame;
  const Quat turn = FromEuler(cue.rotation);
  switch (cue.attachType) {
    case HeroAttachType::None:
      // The offset is added along the world's axes: a root at (2, 0, 0) and an offset of (0, 1, 0)
      // give (2, 1, 0), however the root is turned.
      return create({frame.Position() + cue.offset, frame.Rotation() * turn});
    case HeroAttachType::All:
      if (cue.attach) return create({cue.offset, turn, &base, true});
      return create({base.Position() + base.Rotation() * cue.offset, base.Rotation() * turn});
    case HeroAttachType::Position:
    case HeroAttachType::LocalPosition: break;
    default: return nullptr;
  }

  // Both types start at the bone; Position lays the offset along the frame's axes, LocalPosition
  // along the bone's.
  SceneObject& axes = cue.attachType == HeroAttachType::Position ? frame : base;
  SceneObject* effect = create({base.Position() + axes.Rotation() * cue.offset,
                                frame.Rotation() * turn, cue.attach ? &frame : nullptr});
  if (!effect || !cue.attach) return effect;
  // The effect hangs below the frame, not the bone, so this component is given the bone to follow.
  // It is enabled explicitly because a reused effect may carry it switched off.
  auto& attachment = effect->GetOrAddComponent<AcAttachPosition>();
  attachment.SetEnabled(true);
  attachment.RotationTransform = axes;
  attachment.AttachTransform = base;
  attachment.OffsetPosition = cue.offset;
  attachment.IsAutoDisable = true;
  return effect;
}

SceneObject* CreateBattleEffect(std::string_view name, const EffectPose& pose, const Vec3& scale,
                                float particleScale, bool isSelfManaged) {
  if (!AcBattleFactory::IsValid()) return nullptr;
  return AcBattleFactory::Instance()->CreateEffect(name, pose.position, pose.rotation, scale,
                                                   particleScale, pose.parent, pose.isLocal,
                                                   isSelfManaged);
}

}  // namespace varnex
