/*
 * Sorts effects and skills into kinds for the rest of the battle rules. Effects are classed by id,
 * either against the lists here or through the skill-kind table, while the two skill tests read
 * the target, shape and id from the skill's master record. The functions keep no state and can be
 * called in any order. Their answers are independent, so a new effect id has to be considered for
 * each of them.
 */
#include "battle/rules/formulas/buff_formulas.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/card/skill_kinds.h"
#include "masterdata/records/vocabulary/id_sets.h"
#include "masterdata/records/vocabulary/master_card_id.h"
#include "masterdata/records/vocabulary/master_hero_id.h"

namespace varnex::AcBattleUtility {
namespace {

using namespace MASTER_CARD_ID;
using namespace MASTER_HERO_ID;

// Membership alone decides the class, and an id in neither list counts as None. That does not mean
// it does nothing: SKILL_CARD_GURAD_UP is absent from both, yet the damage formula reads it.
constexpr int kBuffs[] = {SKILL_LIFE,
                          SKILL_UP_ATTACK,
                          SKILL_UP_DEFENCE,
                          SKILL_UP_SPEED,
                          SKILL_UP_TIME,
                          SKILL_GUARD,
                          SKILL_DAMEGE_TO_LIFE,
                          SKILL_DAMAGE_TO_ATTACK,
                          SKILL_SET_UP_ATTACK,
                          SKILL_SET_UP_DEFENCE,
                          SKILL_SET_UP_SPEED,
                          SKILL_SET_UP_TIME,
                          SKILL_CARD_UP_ATTACK,
                          SKILL_CARD_DOWN_COOLING,
                          SKILL_ATTRIBUTE_UP_ATTACK,
                          SKILL_KILL_COUNT_UP_ATTACK,
                          SKILL_UP_CAPTURE,
                          SKILL_CARD_UP_SET_TIME,
                          SKILL_CARD_MODIFY_START_STATE,
                          SKILL_PINCH_UP_ATTACK,
                          SKILL_SET_LIFE,
                          SKILL_AROUND_PARMANENT_HEAL,
                          SKILL_TIMER_UP_ATTACK,
                          SKILL_TIMER_UP_SPEED,
                          SKILL_TIMER_UP_DEFENCE,
                          SKILL_UP_ATTACK_SPEED,
                          SKILL_HEAL_EACH_KILL,
                          SKILL_UP_DEFENCE_WEIGHT,
                          SKILL_STUN_TIMECUT,
                          SKILL_COUNTER_ATTACK,
                          SKILL_STUN_DISABLED,
                          SKILL_STEAL_SKILLPOW_BY_ATTACK,
                          SKILL_UP_ATTACK_RANGE,
                          SKILL_LN_HA_EFFECT,
                          SKILL_REMOTE_HEAL_OVER_TIME,
                          SKILL_IGNORE_DAMAGE_MOVE,
                          SKILL_DECREASE_DAMAGE,
                          SKILL_ENHANCE_EXPLOSION,
                          SKILL_ATTACK_PAR_ATTACK_UP,
                          SKILL_PROTECTED,
                          SKILL_EAGLE_CAMERA,
                          SKILL_CAMERA_OVERRIDE,
                          SKILL_NORMAL_ATTACK_UP,
                          SKILL_NORMAL_ATTACK_TYPE,
                          SKILL_NORMAL_DAMAGE_STEAL_LIFE,
                          SKILL_HERO_TEAM_BUFF,
                          SKILL_HERO_MODE_CHANGE,
                          SKILL_HERO_FREEZE_TIME,
                          SKILL_HERO_FREEZE_TIME_BUF,
                          SKILL_HERO_FREEZE_TIME_MOVE,
                          SKILL_HERO_REBIRTH,
                          SKILL_HERO_ADD_BUFF,
                          SKILL_HERO_MODE_CHANGE_ONI,
                          SKILL_HERO_MODE_CHANGE_13,
                          SKILL_HERO_MODE_CHANGE_RN,
                          SKILL_DASH_ATTACK_NODEFENCE_BUFF,
                          SKILL_HERO_MODE_CHANGE_DRAGONFORM};

// The list goes by who is helped, not by up or down: a longer cooling is a debuff, while
// SKILL_CARD_DOWN_COOLING stands among the buffs. No id should be in both lists, because the buffs
// are tested first and would win.
constexpr int kDebuffs[] = {SKILL_STAN,
                            SKILL_SILENT,
                            SKILL_DOWN_ATTACK,
                            SKILL_DOWN_DEFENCE,
                            SKILL_DOWN_SPEED,
                            SKILL_DOWN_TIME,
                            SKILL_FLASH,
                            SKILL_SET_DOWN_ATTACK,
                            SKILL_SET_DOWN_DEFENCE,
                            SKILL_SET_DOWN_SPEED,
                            SKILL_SET_DOWN_TIME,
                            SKILL_CARD_DOWN_ATTACK,
                            SKILL_CARD_UP_COOLING,
                            SKILL_FREEZE,
                            SKILL_AMPLIFY_DAMAGE,
                            SKILL_TIMER_DOWN_SPEED,
                            SKILL_TIMER_DOWN_ATTACK,
                            SKILL_TIMER_DOWN_DEFENCE,
                            SKILL_DOWN_ATTACK_RANGE,
                            SKILL_SILENT_SUICIDE,
                            SKILL_DAVAZORO_HA_EFFECT,
                            SKILL_STUN_SUICIDE,
                            SKILL_DOWN_ATTACK_SPEED,
                            SKILL_FLASH_SUICIDE,
                            SKILL_NORMAL_DAMAGE_LOST_LIFE,
                            SKILL_HERO_DAMAGE_FIELD,
                            SKILL_HERO_LATE_HP_SET,
                            SKILL_TRUNK_DAMAGE_FIELD};

}  // namespace

// The argument's type picks the overload: an int is looked up as an effect id, a float is judged
// as a factor. Passing an id as a float would compile and compare it with 1.
EBuffOrDebuff GetBuffOrDebuff(int effectId) {
  if (IsOneOf(effectId, kBuffs)) return EBuffOrDebuff::Buff;
  return IsOneOf(effectId, kDebuffs) ? EBuffOrDebuff::Debuff : EBuffOrDebuff::None;
}

// The comparison is exact, with no tolerance: 1.2 is a buff, 0.8 a debuff, and only 1 itself is
// neutral. NaN fails both tests and also comes out as None.
EBuffOrDebuff GetBuffOrDebuff(float ratio) {
  if (ratio > 1) return EBuffOrDebuff::Buff;
  return ratio < 1 ? EBuffOrDebuff::Debuff : EBuffOrDebuff::None;
}

// The multiplying kinds come from the skill-kind table but the adding ones from the list in the
// next function, so nothing here keeps an id from being both.
bool IsBuffDebuffAffectScale(int effectId) { return SkillKindDoes(effectId, kMultiplies); }

bool IsBuffDebuffAffectAdd(int effectId) {
  return IsOneOf(effectId, {SKILL_LIFE, SKILL_DAMAGE_TO_ATTACK, SKILL_HERO_REBIRTH});
}

// Narrower than the debuffs and not a subset of them: SKILL_DAMAGE_OVER_TIME is an abnormality
// here but None to GetBuffOrDebuff, while the SUICIDE forms of stun and silence are debuffs but no
// abnormality.
bool IsStateAbnormality(int effectId) {
  return IsOneOf(effectId, {SKILL_STAN, SKILL_SILENT, SKILL_DAMAGE_OVER_TIME, SKILL_FREEZE,
                            SKILL_AMPLIFY_DAMAGE});
}

bool IsMountType(int effectId) { return SkillKindDoes(effectId, kPlacesObject); }

// True unless something rules it out, so a new target or shape needs a target until it is added
// here. A skill with TARGET_LAND and AREA_FAN needs one; with AREA_CIRCLE it does not, whatever
// its target. The skill's record link must be set, as it is read unchecked.
bool IsNeedTargetSkill(const AcSkillParamGrowth& skill) {
  const AcMasterDataCardSkillRecord& record = *skill.SkillParamLink();
  return !IsOneOf(record.target, {TARGET_NONE, TARGET_ME, TARGET_ALL_LAND}) &&
         !IsOneOf(record.area_shape, {AREA_CIRCLE, AREA_FRIEND_TEAM, AREA_ENEMY_TEAM, AREA_SET_FAN,
                                      AREA_SET_SQUARE, AREA_SET_CIRCLE, AREA_ALL}) &&
         !record.HasSkillType(SKILL_TELEPORT_ATTACK);
}

// Works the other way round from IsNeedTargetSkill: only the four shapes listed can need the
// check, so a new shape gets none until it is added. AREA_CIRCLE is in both functions, so a skill
// may need the ray check without needing a target. Two records are exempt by id whatever their
// shape.
bool IsNeedRaycheckSkillTarget(const AcSkillParamGrowth& skill) {
  const AcMasterDataCardSkillRecord& record = *skill.SkillParamLink();
  return !IsOneOf(record.id, {HR_ACTION31, HR_ACTION43}) &&
         !IsOneOf(record.target,
                  {TARGET_ENEMYLAND, TARGET_FRIENDLAND, TARGET_LAND, TARGET_ALL_LAND}) &&
         IsOneOf(record.area_shape, {AREA_FAN, AREA_SQUARE, AREA_CIRCLE, AREA_SQUARE_OFFSET});
}

}  // namespace varnex::AcBattleUtility
