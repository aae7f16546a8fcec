/*
 * Puts skill objects into the field and ties them to the caster, the attack and the effect.
 * Objects with an id are made only when the caster is the local player. The teleport range, the
 * air drop and the tracker are made wherever the cast runs, without an id of their own. All but
 * the tracker go through Place; the tracker is a spawned effect that brings its own component.
 */
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/hero_object_ids.h"
#include "battle/presentation/hero/effect_maker.h"
#include "battle/rules/object/battle_object.h"
#include "battle/rules/presentation/rule_effects.h"
#include "battle/rules/skill/skill_cast.h"
#include "battle/skills/heroes/battle_skill_air_drop_helper.h"
#include "battle/skills/heroes/battle_skill_layer_phase.h"
#include "battle/skills/range/battle_skill_range.h"
#include "battle/skills/range/skill_range_kind.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/records/vocabulary/id_sets.h"
#include "masterdata/records/vocabulary/master_card_id.h"

// The effects that put a skill object into the field.
namespace varnex {
namespace {

using namespace MASTER_CARD_ID;
using Effect = SkillCast::Effect;
using SkillRangeKind::CastPrepareSeconds;

// Besides the cards' traps, these two place a lasting field.
constexpr int kPlacedFields[] = {SKILL_SET_LIFE, SKILL_AROUND_PARMANENT_HEAL};
// These are placed on a target and start without any time to prepare.
constexpr int kRemoteRanges[] = {SKILL_REMOTE_DAMAGE, SKILL_REMOTE_LARGE_DAMAGE,
                                 SKILL_REMOTE_UPPER_DAMAGE, SKILL_REMOTE_HEAL,
                                 SKILL_REMOTE_HEAL_OVER_TIME};

// Creates and sets up in one step, so that no range is left without its caster and effect. Objects
// that are not numbered pass 0 as the id, and a null target means that the object belongs to no
// particular one.
AcBattleSkillRange& Place(const SkillCast& cast, const Effect& effect, const char* name,
                          int objectId, float prepareSeconds, AcBattleObject* target) {
  AcBattleSkillRange& range = AcBattleSkillRange::Create(name);
  range.Setup(&cast.caster, cast.attack, cast.skill, effect, objectId, prepareSeconds, target);
  return range;
}

// These have an id, by which the other devices learn of them.
void CastNumberedObject(SkillCast& cast, const Effect& effect) {
  // The id is asked for inside the call, once per object: a cast on three lands asks three times.
  const auto place = [&](const char* name, float prepareSeconds, AcBattleObject* target) {
    Place(cast, effect, name, cast.caster.ObjectIds().GetSkillRangeObjectId(), prepareSeconds,
          target);
  };
  const int type = effect.skillType;
  if (IsOneOf(type, AcMasterDataCardSkillRecord::SetSkillIds) || IsOneOf(type, kPlacedFields)) {
    // The time to prepare depends on the type and also on the card, so the record's id goes along.
    place("SkillRange", CastPrepareSeconds(type, cast.Record().id), nullptr);
  } else if (IsOneOf(type, kRemoteRanges)) {
    // A skill for all lands gets one object per target of the cast; any other gets a single object
    // on the selected target.
    const bool isOnEveryLand = cast.Record().target == TARGET_ALL_LAND;
    for (const auto& target : isOnEveryLand ? cast.targets : BattleObjectList{cast.selected})
      place("SkillRange", 0, target);
  } else if (type == SKILL_SET_DAMAGE_CONTINUOUS) {
    // This type has both a target and a time to prepare, which is why it is not among the remote
    // ranges.
    place("SkillRange", CastPrepareSeconds(type, cast.Record().id), cast.selected);
  } else if (type == SKILL_HERO_TURRET) {
    place("HeroSkill", 0, nullptr);
  } else if (type == SKILL_HERO_TURRET_MOVE_MYSELF) {
    place("HeroSkill", 0, nullptr);
    // The buff is made from the skill's first parameter set, whichever effect is being cast. If it
    // cannot be added, the cast is marked as aborted.
    cast.isAborted = !cast.AddOwnBuff(cast.skill->GetSkillParam(0), ESkillSourceType::Special);
  }
}

void CallAirDrop(const SkillCast& cast, const Effect& effect) {
  auto* airDrop = cast.caster.GetComponent<AcBattleSkillAirDropHelper>();
  // The helper remembers the target of the drop, so without it there is nowhere to place one. It
  // is then given the new range to keep track of.
  if (airDrop) airDrop->SetAirDrop(&Place(cast, effect, "HeroSkill", 0, 0, airDrop->LastTarget()));
}

void ReleaseTracker(const SkillCast& cast, const Effect& effect) {
  const Ref<SceneObject> object = SpawnSelfManagedEffect("fx_la00_special_en", cast.body.Position(),
                                                         cast.body.Object().Rotation());
  AcEffectMaker::Mark(object.Get(), cast.body.Object());
  // The spawn can yield nothing, and the effect may lack the component; in both cases no tracking
  // is set up.
  auto* tracker = object ? object->GetComponent<AcBattleSkillLayerPhase>() : nullptr;
  if (tracker) tracker->SetUp(cast.caster, cast.skill, effect);
}

}  // namespace

// The tests stand one after another and not in a switch, because the first depends on who casts
// and the others on the type. On the local player's device both kinds are checked for the same
// effect.
void CastSkillObject(SkillCast& cast, const Effect& effect) {
  if (cast.caster.IsLocalPlayer()) CastNumberedObject(cast, effect);
  if (effect.skillType == SKILL_HERO_TELEPORT_RANGE)
    Place(cast, effect, "HeroSkill", 0, 0, nullptr);
  if (effect.skillType == SKILL_HERO_AIRDROP) CallAirDrop(cast, effect);
  if (effect.skillType == SKILL_HERO_TRACKING_NEAR_LA) ReleaseTracker(cast, effect);
}

}  // namespace varnex
