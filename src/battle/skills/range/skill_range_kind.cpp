/*
 * Sorts skill effect ids into families and reads from them how a skill object lives, moves, shows
 * itself and waits. The small predicates hold the families; the larger functions test them in a
 * fixed order, and the first match decides, because some ids belong to more than one family.
 * Nothing here keeps state, so the answers depend on the arguments alone. An id or shape that fits
 * no family comes out as Unknown, zero or false.
 */
#include "battle/skills/range/skill_range_kind.h"

#include "engine/base/math.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/records/vocabulary/id_sets.h"
#include "masterdata/records/vocabulary/master_hero_id.h"
#include "masterdata/records/vocabulary/skill_effect_ids.h"
#include "masterdata/records/vocabulary/skill_row_ids.h"

namespace varnex::SkillRangeKind {
namespace {

using namespace MASTER_CARD_ID;

bool IsAnyOf(int value, std::initializer_list<int> values) {
  return std::ranges::count(values, value) > 0;
}

bool IsDebuffTrap(int type) {
  return IsAnyOf(type, {SKILL_SET_DOWN_ATTACK, SKILL_SET_DOWN_DEFENCE, SKILL_SET_DOWN_SPEED,
                        SKILL_SET_DOWN_TIME});
}

bool IsAllyField(int type) {
  return IsAnyOf(type, {SKILL_SET_UP_ATTACK, SKILL_SET_UP_DEFENCE, SKILL_SET_UP_SPEED,
                        SKILL_SET_UP_TIME, SKILL_SET_LIFE});
}

// These show themselves only once they have something to work on.
bool IsLurking(int type) {
  // Debuff traps are also buff fields, so these ids answer true to both tests.
  return IsDebuffTrap(type) || IsAnyOf(type, {SKILL_SET_DAMAGE_OVER_TIME, SKILL_SET_LANDPOINT_ON});
}

// SKILL_REMOTE_HEAL_OVER_TIME is left out on purpose of the tests below: it counts as a buff
// field, and its life type follows from param1.
bool HasFuse(int type) {
  return IsTimeBomb(type) || IsRemoteStrike(type) || type == SKILL_REMOTE_HEAL;
}

bool IsTurret(int type) {
  return IsAnyOf(type, {SKILL_HERO_TURRET, SKILL_HERO_TURRET_MOVE_MYSELF});
}

}  // namespace

bool IsMine(int skillType) {
  return IsAnyOf(skillType, {SKILL_SET_DAMAGE, SKILL_SET_LARGE_DAMAGE, SKILL_SET_UPPER_DAMAGE});
}

bool IsTimeBomb(int skillType) {
  return IsAnyOf(skillType, {SKILL_SET_TIMER_DAMAGE, SKILL_SET_TIMER_LARGE_DAMAGE,
                             SKILL_SET_TIMER_UPPER_DAMAGE});
}

bool IsRemoteStrike(int skillType) {
  return IsAnyOf(skillType,
                 {SKILL_REMOTE_DAMAGE, SKILL_REMOTE_LARGE_DAMAGE, SKILL_REMOTE_UPPER_DAMAGE});
}

bool IsMarked(int skillType) {
  return IsMine(skillType) || IsTimeBomb(skillType) || IsLurking(skillType) ||
         IsAllyField(skillType) || skillType == SKILL_SET_DAMAGE_CONTINUOUS;
}

bool IsBuffField(int skillType) {
  return IsDebuffTrap(skillType) || IsAllyField(skillType) ||
         IsAnyOf(skillType, {SKILL_SET_DOWN_ATTACK_DEFENCE_SPEED, SKILL_AROUND_PARMANENT_HEAL,
                             SKILL_REMOTE_HEAL_OVER_TIME});
}

float CastPrepareSeconds(int skillType, int recordId) {
  // The two ids named here wait like traps in addition to those in SetSkillIds.
  if (IsOneOf(skillType, AcMasterDataCardSkillRecord::SetSkillIds) ||
      IsAnyOf(skillType, {SKILL_SET_LIFE, SKILL_AROUND_PARMANENT_HEAL})) {
    return kTrapPrepareSeconds;
  }
  if (skillType != SKILL_SET_DAMAGE_CONTINUOUS) return 0;
  return recordId == SP_SKILL45 ? 0 : kTrapPrepareSeconds;
}

ELifeType LifeTypeOf(const AcSkillParamGrowth::Parameter& effect) {
  const int type = effect.skillType;
  if (IsMine(type)) return ELifeType::Approach;
  if (HasFuse(type) || type == SKILL_HERO_TELEPORT_RANGE) return ELifeType::TimerFire;
  // Has to come before the param1 test at the end: SKILL_AROUND_PARMANENT_HEAL is a buff field
  // too, and a positive param1 would otherwise make it end by time.
  if (IsAnyOf(type, {SKILL_AROUND_PARMANENT_HEAL, SKILL_TRACKING_NEAR})) {
    return ELifeType::Permanent;
  }
  if (IsTurret(type) || IsAnyOf(type, {SKILL_SET_DAMAGE_CONTINUOUS, SKILL_HERO_AIRDROP})) {
    return ELifeType::Time;
  }
  if (!IsLurking(type) && !IsBuffField(type)) return ELifeType::Unknown;
  // Only lurking traps and buff fields get here. A param1 of 8 means an end by time, a param1 of 0
  // means that the object stays.
  return effect.param1 > kSmallestFloat ? ELifeType::Time : ELifeType::Permanent;
}

float LongestTimedLife(const AcSkillParamGrowth::Parameter& effect, float lengthening) {
  // The heal over time first waits for param1 and then heals for param4, so both count.
  const float life = effect.skillType == SKILL_REMOTE_HEAL_OVER_TIME ? effect.param1 + effect.param4
                                                                     : effect.param1;
  // A negative life counts as 0 and a lengthening below 1 as 1, so the result is at least the
  // setting time. A life of 8 lengthened by 1.5 gives 3 + 8 * 1.5 = 15.
  return kTrapPrepareSeconds + std::max(life, 0.0f) * std::max(lengthening, 1.0f);
}

EMoveType MoveTypeOf(int areaShape) {
  using namespace MASTER_HERO_ID;
  if (IsAnyOf(areaShape, {AREA_FAN, AREA_SQUARE, AREA_CIRCLE, AREA_SQUARE_OFFSET})) {
    return EMoveType::Owner;
  }
  const bool stands = IsAnyOf(areaShape, {AREA_SET_FAN, AREA_SET_SQUARE, AREA_SET_CIRCLE,
                                          AREA_FRIEND_LAND, AREA_ENEMY_LAND, AREA_ALL_LAND});
  return stands ? EMoveType::Stand : EMoveType::Unknown;
}

EEffectType EffectTypeOf(int skillType) {
  // SKILL_REMOTE_HEAL is settled here through its fuse, so the switch below names only the heal
  // over time.
  if (IsMine(skillType) || HasFuse(skillType)) return EEffectType::OnFire;
  if (IsLurking(skillType)) return EEffectType::OnWork;
  if (IsAllyField(skillType) || IsTurret(skillType)) return EEffectType::Permanent;
  switch (skillType) {
    case SKILL_AROUND_PARMANENT_HEAL: return EEffectType::Permanent;
    case SKILL_REMOTE_HEAL_OVER_TIME: return EEffectType::Emitting;
    case SKILL_TRACKING_NEAR:
    case SKILL_SET_DAMAGE_CONTINUOUS: return EEffectType::None;
    case SKILL_HERO_TELEPORT_RANGE: return EEffectType::AttachPos;
    default: return EEffectType::Unknown;
  }
}

}  // namespace varnex::SkillRangeKind
