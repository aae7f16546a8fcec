/*
 * Puts skill effects into the battle and passes team colour and fade-out on to them. The spawning
 * functions differ in where place, rotation, scale and parent come from, and all end in Spawn,
 * which asks the battle factory for the object. SetTeam and PlayOut then work on what a spawn
 * returned.
 */
#include "battle/skills/effects/skill_effects.h"

#include "battle/hero/battle_hero_control.h"
#include "battle/players/factory/battle_factory.h"
#include "battle/presentation/effect_contracts.h"
#include "battle/presentation/in_out_effect_handler.h"
#include "battle/presentation/team_color_effect_handler.h"
#include "battle/rules/queries/teams.h"
#include "battle/stage/attach_position.h"

namespace varnex::SkillEffects {
namespace {

SceneObject* Spawn(const std::string& name, Vec3 position, Quat rotation, Vec3 scale,
                   SceneObject* parent, bool isLocal, Life life) {
  if (name.empty() || !AcBattleFactory::IsValid()) return nullptr;
  return AcBattleFactory::Instance()->CreateEffect(name, position, rotation, scale, 1, parent,
                                                   isLocal, life == Life::Kept);
}

}  // namespace

SceneObject* SpawnAt(const std::string& name, Vec3 position, Quat rotation, Life life, Vec3 scale,
                     SceneObject* parent) {
  return Spawn(name, position, rotation, scale, parent, false, life);
}

SceneObject* SpawnUnder(const std::string& name, SceneObject& parent, Life life) {
  // The values are local here, so zero means the parent's own origin, and the effect turns and
  // scales with the parent.
  return Spawn(name, kZero, kNoRotation, kOne, &parent, true, life);
}

SceneObject* SpawnLike(const std::string& name, const SceneObject& place, SceneObject* parent,
                       Life life) {
  // The values were read in world space, so they are passed as such even when a parent is given.
  return Spawn(name, place.Position(), place.Rotation(), place.WorldScale(), parent, false, life);
}

SceneObject* SpawnFollowing(const std::string& name, SceneObject& anchor, Life life) {
  SceneObject* effect =
      Spawn(name, anchor.Position(), anchor.Rotation(), kOne, nullptr, false, life);
  // A pooled object may still carry this component from an earlier use, so it is looked up before
  // one is added, and its target is overwritten.
  if (effect) effect->GetOrAddComponent<AcAttachPosition>().AttachTransform = anchor;
  return effect;
}

void SetTeam(const SceneObject* effect, int groupId, const AcBattleHeroControl* owner) {
  // For a group other than red or blue the owner is not set either.
  if (!AcBattleUtility::IsGroupIdRedOrBlue(groupId)) return;
  for (ITeamColorEffectHandler* handler : RootHandlers<ITeamColorEffectHandler>(effect)) {
    handler->SetTeamColor(static_cast<EGroupId>(groupId));
    if (owner) handler->SetOwnerUserId(owner->UserId());
  }
}

void PlayOut(SceneObject* effect) {
  for (IInOutEffectHandler* handler : RootHandlers<IInOutEffectHandler>(effect)) {
    handler->PlayOut(true, 0, false);
  }
}

}  // namespace varnex::SkillEffects
