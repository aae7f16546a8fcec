/*
 * Applies effects to the caster: damage and healing travel as hits sent to its own body, buffs are
 * added directly, and mode changes set when the special attack ends. CastOnSelf first runs the
 * case for the skill type, then a second step for one particular skill record. A growth buff that
 * cannot be added marks the cast as aborted, which the caller can read from the cast.
 */
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/combat/hero_life.h"
#include "battle/hero/skill/hero_skills.h"
#include "battle/presentation/battle_time_scale_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/damage/hit.h"
#include "battle/rules/formulas/attack_power.h"
#include "battle/rules/skill/skill_cast.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/records/vocabulary/id_sets.h"
#include "masterdata/records/vocabulary/master_card_id.h"

// The effects that hurt, heal, buff or transform the caster.
namespace varnex {
namespace {

using namespace MASTER_CARD_ID;
using battle::ATK_ATTR;
using Effect = SkillCast::Effect;

// Counts from the maximum and not from the life that is left: a share of 0.25 with a maximum of
// 1000 is 250, however hurt the caster is.
int ShareOfLife(const SkillCast& cast, float share) {
  return ToInt(static_cast<float>(cast.body.MaxHp()) * share);
}

void HurtSelf(const SkillCast& cast, const Effect& effect) {
  AttackParam hit = AcBattleUtility::CreateForwardAttack(cast.caster, 0);
  // The recoil comes from the front.
  std::swap(hit.from_pos, hit.to_pos);
  // At least 1, so that a share that comes to nothing still makes a hit: 0.001 of 300 would be
  // 0.3.
  hit.power = std::max(ShareOfLife(cast, effect.param1), 1);
  // Assigned and not added, which clears the attributes that the forward attack came with. The
  // large and upper kinds then add theirs to it, so the hit still counts as self-inflicted.
  hit.attr = ATK_ATTR::SUICIDE;
  hit.card_id = cast.attack.card_id;
  if (effect.skillType == SKILL_LARGE_SUICIDE) {
    hit.attr |= ATK_ATTR::DAMAGE_LARGE | ATK_ATTR::DAMAGE_SKILL;
    hit.AddParam(SKILL_LARGE_DAMAGE, 0, effect.param2);
  } else if (effect.skillType == SKILL_UPPER_SUICIDE) {
    hit.attr |= ATK_ATTR::DAMAGE_UPPER | ATK_ATTR::DAMAGE_SKILL;
    hit.AddParam(SKILL_UPPER_DAMAGE, 0, effect.param2, effect.param3);
  }
  cast.body.SendAttack(hit);
}

void HealSelf(const SkillCast& cast, float share) {
  // A share of 0 means that the skill does not heal, so no hit is sent; there is no minimum of 1
  // as there is for damage.
  if (share <= 0) return;
  AttackParam heal = AcBattleUtility::CreateSelfAttack(cast.body);
  heal.power = ShareOfLife(cast, share);
  heal.attr = ATK_ATTR::HEAL;
  cast.body.SendAttack(heal);
}

void ReleaseHeldDeaths(const SkillCast& cast) {
  for (const Ref<AcBattleHeroControl>& hero : Flow().GetAllPlayer()) {
    // Each device releases only the hero of its own player, and only if that hero is on the other
    // side from the caster. The caster's user id is passed along with the release.
    if (!hero->IsLocalPlayer() || hero->Hero()->GroupId() == cast.body.GroupId()) continue;
    hero->Life().SetDeadWait(false, cast.caster.UserId());
  }
}

// One hero skill gives its buffs at once, and not through a hit on the caster.
void GiveBerserkBuffs(const SkillCast& cast, const Effect& effect) {
  const ESkillSourceType source = cast.attack.GetSkillSourceType();
  if (IsOneOf(effect.skillType, {SKILL_UP_TIME, SKILL_HERO_MODE_CHANGE_ONI})) {
    cast.AddOwnBuff(effect, source);
  } else if (effect.skillType == SKILL_UP_ATTACK_DEFENCE_SPEED) {
    // The combined buff is broken up and each part is added as a buff of its own.
    for (const Effect& part : SplitCombinedBuff(effect)) cast.AddOwnBuff(part, source);
  }
}

}  // namespace

void CastOnSelf(SkillCast& cast, const Effect& effect) {
  switch (effect.skillType) {
    case SKILL_SUICIDE:
    case SKILL_LARGE_SUICIDE:
    case SKILL_UPPER_SUICIDE: HurtSelf(cast, effect); break;
    case SKILL_GROWTH_RANGE:
      cast.isAborted = !cast.AddOwnBuff(effect, ESkillSourceType::Special);
      break;
    case SKILL_HERO_MODE_CHANGE:
    case SKILL_HERO_MODE_CHANGE_ONI:
    case SKILL_HERO_MODE_CHANGE_DRAGONFORM:
      // These three pass param2 on as well, while the RN change below always passes 0 in its
      // place.
      cast.caster.Skills().SetSpecialAttackEndTime(effect.param1, effect.param2);
      break;
    case SKILL_HERO_MODE_CHANGE_RN:
      cast.caster.Skills().SetSpecialAttackEndTime(effect.param1, 0);
      break;
    case SKILL_HERO_FREEZE_TIME:
      // Time is frozen first and the buff follows. The two related types below add a buff without
      // asking for a freeze.
      AcBattleTimeScaleManager::RequestFreezeTime(effect.param1);
      cast.AddOwnBuff(effect, cast.attack.GetSkillSourceType(), cast.Record().area_shape);
      break;
    case SKILL_HERO_FREEZE_TIME_BUF:
    case SKILL_HERO_FREEZE_TIME_MOVE:
      cast.AddOwnBuff(effect, cast.attack.GetSkillSourceType());
      break;
    case SKILL_HERO_MODE_CHANGE_13: HealSelf(cast, effect.param3); break;
    case SKILL_HERO_MODE_CHANGE_13_GUN:
      // param2 names the buff to take off, which happens before the heal is sent.
      cast.body.RemoveBuffDebuff(ToInt(effect.param2));
      HealSelf(cast, effect.param3);
      break;
    case SKILL_DEADWAIT_END: ReleaseHeldDeaths(cast); break;
    default: break;
  }
  // Runs after the switch and in addition to it. With this record, SKILL_HERO_MODE_CHANGE_ONI sets
  // the end of the special attack above and gets its buff here.
  if (cast.attack.GetSkillRecordId() == SP_SKILL27) GiveBerserkBuffs(cast, effect);
}

}  // namespace varnex
