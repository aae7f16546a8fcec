/*
 * Creates the scene object for one status effect on a hero, as its settings describe. CreateEffect
 * picks the anchor, then the effect's name, then its offset, and adds a follower component if the
 * effect has to track a bone. It returns null if the anchor or the effect cannot be had, so
 * callers must check.
 */
#include "battle/skills/buffs/battle_buff_debuff_effect_setting.h"

#include "battle/hero/body/battle_hero.h"
#include "battle/hero/timeline/battle_hero_animation.h"
#include "battle/skills/effects/skill_effects.h"
#include "battle/stage/attach_position.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

using Setting = AcBattleBuffDebuffEffectSetting;

SceneObject* BoneOf(const AcBattleHero& hero, HumanBone bone) {
  return hero.animator() ? hero.animator()->Bone(bone) : nullptr;
}

// The bone takes precedence if both attach flags are set; with neither, the hero's own object is
// the anchor.
SceneObject* AttachPoint(const Setting& setting, const AcBattleHero& hero) {
  if (setting.IsAttachBone) return BoneOf(hero, setting.AttachBone);
  if (setting.IsAttachTransform) return hero.HeroAnimation()->FindTransform(setting.TransformName);
  return &hero.Object();
}

}  // namespace

void Setting::Describe(Schema<Setting>& schema) {
  schema.VARNEX_FIELD(hideType);
  schema.VARNEX_FIELD(EffectName);
  schema.VARNEX_FIELD(VariationEffectNames);
  schema.VARNEX_FIELD(IsAttachBone);
  schema.VARNEX_FIELD(AttachBone);
  schema.VARNEX_FIELD(IsAttachTransform);
  schema.VARNEX_FIELD(TransformName);
  schema.VARNEX_FIELD(isFollowBone);
  schema.VARNEX_FIELD(followBone);
  schema.VARNEX_FIELD(followInter);
  schema.VARNEX_FIELD(followFlag);
  schema.VARNEX_FIELD(isIgnoreFollowTimeScale);
  schema.VARNEX_FIELD(offsetHeroId);
  schema.VARNEX_FIELD(offsetHeroPosition);
  schema.VARNEX_FIELD(isStartTween);
}

// A fixed name wins over the variations. With no fixed name and three variations, index 1 gives
// the second one, while 3 gives an empty name.
std::string Setting::GetEffectNameOrVariationEffectName(int variationIndex) const {
  if (!EffectName.empty() || variationIndex < 0) return EffectName;
  return variationIndex < std::ssize(VariationEffectNames) ? VariationEffectNames.at(variationIndex)
                                                           : "";
}

// The two lists run in parallel and must be equally long, since `at` throws on a missing position.
// A hero that is not listed gets no offset.
Vec3 Setting::GetOffset(int heroId) const {
  const auto found = std::ranges::find(offsetHeroId, heroId);
  return found == offsetHeroId.end() ? kZero : offsetHeroPosition.at(found - offsetHeroId.begin());
}

SceneObject* Setting::CreateEffect(AcBattleHero& hero, int heroId, int variationIndex) const {
  SceneObject* anchor = AttachPoint(*this, hero);
  if (!anchor) return nullptr;
  SceneObject* effect =
      SkillEffects::SpawnUnder(GetEffectNameOrVariationEffectName(variationIndex), *anchor);
  if (!effect) return nullptr;
  // The effect starts at zero size and stays unseen until something scales it up.
  effect->SetLocalScale(kZero);
  effect->SetLocalPosition(GetOffset(heroId));
  // If the bone is missing, the effect simply stays fixed to its anchor.
  if (SceneObject* followed = isFollowBone ? BoneOf(hero, followBone) : nullptr) {
    auto& attach = effect->AddComponent<AcAttachPosition>();
    attach.AttachTransform = anchor;
    attach.OffsetPosition = GetOffset(heroId);
    *attach.FollowParam = {followed, followInter, followFlag, isIgnoreFollowTimeScale};
    // Comes last, after the anchor, offset and follow parameters are in place.
    attach.InitFollowY();
  }
  return effect;
}

}  // namespace varnex
