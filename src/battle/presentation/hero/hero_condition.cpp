/*
 * Decides whether a hero's cue applies, and supplies the helpers needed to ask that question. A
 * caller finds the figure's animator holder, takes a snapshot of it and passes that with the hero
 * to Holds, which tests animation state, damage and buffs in turn. Snapshots compare by value, so
 * an unchanged one can be recognised. Buffs are not part of the snapshot, which is why WatchBuffs
 * reports their changes separately.
 */
#include "battle/presentation/hero/hero_condition.h"

#include <algorithm>

#include "battle/hero/body/animator_holder.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/presentation/hero/model_adjusters.h"
#include "battle/presentation/lc_link_model.h"
#include "battle/rules/object/battle_object_buff_debuff.h"
#include "core/scene/scene_extensions.h"
#include "engine/base/strings.h"
#include "engine/scene/schema.h"
#include "masterdata/records/vocabulary/id_sets.h"

namespace varnex {

// The clip name is asked for only on request, and MotionNames can match only a snapshot that was
// taken with it. Without a hero, isDead is false.
AnimatorSnapshot AnimatorSnapshot::Of(const IAnimatorHolder& holder, const AcBattleHero* hero,
                                      bool withClip) {
  return {.tagHash = holder.GetStateTagHash(),
          .stateHash = holder.GetStateHash(),
          .clipName = withClip ? holder.GetCurrentClipName() : "",
          .isDamaging = holder.IsDamaging(),
          .isAnimatorEnabled = holder.GetAnimatorEnabled(),
          .isDead = hero && (hero->IsDeadReserve() || hero->IsHpZero())};
}

void HeroCondition::Describe(Schema<HeroCondition>& schema) {
  schema.VARNEX_FIELD(AnimationTagNames);
  schema.VARNEX_FIELD(AnimationNames);
  schema.VARNEX_FIELD(MotionNames);
  schema.VARNEX_FIELD(IsExclusive);
  schema.VARNEX_FIELD(WorkSkillIds);
  schema.VARNEX_FIELD(WorkTypeIds);
  schema.VARNEX_FIELD(DamageBehavior);
}

bool HeroCondition::Holds(const AnimatorSnapshot& state, const AcBattleHero* hero,
                          bool anyOfType) const {
  const auto lists = [](const std::vector<std::string>& names, int hash) {
    // A hash of 0 counts as no state and matches no name.
    return hash != 0 && std::ranges::count(names, hash, AnimHash) > 0;
  };
  const bool matches = lists(AnimationTagNames, state.tagHash) ||
                       lists(AnimationNames, state.stateHash) ||
                       std::ranges::count(MotionNames, state.clipName) > 0;
  // One match in any of the three lists is enough. With three empty lists nothing matches, so the
  // condition fails unless IsExclusive is set, and then it passes this step in every state.
  if (matches == IsExclusive) return false;
  // Rejects the opposite case: NonDamaged fails while the figure is being damaged, Damaged fails
  // while it is not, and Both passes either way.
  if (DamageBehavior ==
      (state.isDamaging ? DamageBehaviorType::NonDamaged : DamageBehaviorType::Damaged))
    return false;
  // A missing hero skips the buff test rather than failing it.
  if (!hero || !DependsOnBuffs()) return true;
  // One suitable buff is enough, by skill or by type. The leniency of anyOfType covers types
  // alone: a buff listed by its skill must be enabled.
  return std::ranges::any_of(hero->GetBuffDebuffList(), [&](const BuffDebuffPtr& buff) {
    if (buff->IsEnable && IsOneOf(buff->SkillRecordId(), WorkSkillIds)) return true;
    return (buff->IsEnable || anyOfType) && IsOneOf(buff->EffectId(), WorkTypeIds);
  });
}

// Every slot is filled, and a name without one comes back unchanged. Variation 3 turns
// "fx_{variation}" into "fx_03". The digits cannot form a new slot, so the loop ends.
std::string WithVariation(std::string name, int variation) {
  constexpr std::string_view kSlot = "{variation}";
  for (size_t at = name.find(kSlot); at != std::string::npos; at = name.find(kSlot))
    name.replace(at, kSlot.size(), fmt::format("{:02}", variation));
  return name;
}

// May add a component to the linked model, and later calls then find that one. The result stays
// null until the link has instanced its model, so a caller may have to ask again.
IAnimatorHolder* FindAnimatorHolder(const SceneObject& object, const LcLinkModel* linkModel) {
  if (auto* own = object.GetComponent<IAnimatorHolder>()) return own;
  if (!linkModel) linkModel = object.GetComponent<LcLinkModel>();
  if (!linkModel || !linkModel->InstancedSceneObject()) return nullptr;
  return &linkModel->InstancedSceneObject()->GetOrAddComponent<AcHeroAnimatorHolder>();
}

SceneObject& ReferenceBone(SceneObject& figure) {
  SceneObject* bone = TransformExtension::FindDeepChild(figure, "Character1_Reference");
  return bone ? *bone : figure;
}

std::vector<Subscription> WatchBuffs(AcBattleHero* hero, const std::function<void()>& changed) {
  std::vector<Subscription> watches;
  if (!hero) return watches;
  watches.push_back(hero->OnBuffDebuffAdded().Subscribe(changed));
  watches.push_back(hero->OnBuffDebuffEnabled().Subscribe(changed));
  watches.push_back(hero->OnBuffDebuffRemoved().Subscribe(changed));
  watches.push_back(hero->OnBuffDebuffDestroyed().Subscribe(changed));
  return watches;
}

}  // namespace varnex
