/*
 * Keeps one table of what each skill kind does, as bit flags, with two ways to ask it:
 * SkillKindDoes for a single kind and KindsThatDo for the list of kinds that share given traits.
 * Both walk kSkillKinds from top to bottom, and when several flags are asked for, a row must have
 * all of them. An id set drawn from the table follows its rows without further edits, except for
 * its length, which the caller writes out. All of it is constexpr, so answers can be worked out
 * during compilation and the table needs no set-up at start.
 */
#pragma once

#include <array>
#include <cstdint>

#include "masterdata/records/vocabulary/master_card_id.h"

namespace varnex {

// What a skill kind (a skill slot's effect id) does, as the battle reads it.
enum SkillKindTrait : uint8_t {
  // A hit leaves it on its victim as a buff or debuff entry.
  kLeavesEntry = 1 << 0,
  // Its values multiply the figure that it changes, rather than add to it.
  kMultiplies = 1 << 1,
  // It places an object in the field.
  kPlacesObject = 1 << 2,
  // It sets a trap where the skill is cast.
  kSetsTrap = 1 << 3,
};

// Pairs an effect id with its traits. It stays a plain aggregate so that the table can be written
// as brace pairs and read in constant expressions.
struct SkillKindRow {
  // Must not repeat within the table. SkillKindDoes stops at the first row with the id and would
  // ignore a second one, while KindsThatDo would look at both.
  int kind;
  // SkillKindTrait bits joined with |. The field is an unsigned because joining two values of that
  // enum gives an integer, which does not turn back into the enum without a cast. For example,
  // kMultiplies | kPlacesObject | kSetsTrap is 2 + 4 + 8 = 14.
  unsigned does;
};

// One row a kind, by its id; a kind that does none of these has no row.
// clang-format off
inline constexpr SkillKindRow kSkillKinds[] = {
    {MASTER_CARD_ID::SKILL_LIFE, kLeavesEntry | kMultiplies},
    {MASTER_CARD_ID::SKILL_STAN, kLeavesEntry},
    {MASTER_CARD_ID::SKILL_SILENT, kLeavesEntry},
    {MASTER_CARD_ID::SKILL_UP_ATTACK, kLeavesEntry | kMultiplies},
    {MASTER_CARD_ID::SKILL_UP_DEFENCE, kLeavesEntry | kMultiplies},
    {MASTER_CARD_ID::SKILL_UP_SPEED, kLeavesEntry | kMultiplies},
    {MASTER_CARD_ID::SKILL_UP_TIME, kLeavesEntry | kMultiplies},
    {MASTER_CARD_ID::SKILL_DOWN_ATTACK, kLeavesEntry | kMultiplies},
    {MASTER_CARD_ID::SKILL_DOWN_DEFENCE, kLeavesEntry | kMultiplies},
    {MASTER_CARD_ID::SKILL_DOWN_SPEED, kLeavesEntry | kMultiplies},
    {MASTER_CARD_ID::SKILL_DOWN_TIME, kLeavesEntry | kMultiplies},
    {MASTER_CARD_ID::SKILL_GUARD, kLeavesEntry | kMultiplies},
    {MASTER_CARD_ID::SKILL_DAMEGE_TO_LIFE, kLeavesEntry},
    {MASTER_CARD_ID::SKILL_DAMAGE_TO_ATTACK, kLeavesEntry},
    {MASTER_CARD_ID::SKILL_LIFE_RATIO, kMultiplies},
    {MASTER_CARD_ID::SKILL_FLASH, kLeavesEntry},
    {MASTER_CARD_ID::SKILL_DAMAGE_OVER_TIME, kLeavesEntry},
    {MASTER_CARD_ID::SKILL_SET_DAMAGE, kPlacesObject | kSetsTrap},
    {MASTER_CARD_ID::SKILL_SET_LARGE_DAMAGE, kPlacesObject | kSetsTrap},
    {MASTER_CARD_ID::SKILL_SET_UPPER_DAMAGE, kPlacesObject | kSetsTrap},
    {MASTER_CARD_ID::SKILL_SET_DAMAGE_OVER_TIME, kPlacesObject | kSetsTrap},
    {MASTER_CARD_ID::SKILL_SET_TIMER_DAMAGE, kPlacesObject | kSetsTrap},
    {MASTER_CARD_ID::SKILL_SET_TIMER_LARGE_DAMAGE, kSetsTrap},
    {MASTER_CARD_ID::SKILL_SET_TIMER_UPPER_DAMAGE, kPlacesObject | kSetsTrap},
    {MASTER_CARD_ID::SKILL_SET_LANDPOINT_ON, kPlacesObject | kSetsTrap},
    {MASTER_CARD_ID::SKILL_SET_DOWN_ATTACK, kMultiplies | kPlacesObject | kSetsTrap},
    {MASTER_CARD_ID::SKILL_SET_DOWN_DEFENCE, kMultiplies | kPlacesObject | kSetsTrap},
    {MASTER_CARD_ID::SKILL_SET_DOWN_SPEED, kMultiplies | kPlacesObject | kSetsTrap},
    {MASTER_CARD_ID::SKILL_SET_DOWN_TIME, kMultiplies | kPlacesObject | kSetsTrap},
    {MASTER_CARD_ID::SKILL_SET_UP_ATTACK, kMultiplies | kPlacesObject | kSetsTrap},
    {MASTER_CARD_ID::SKILL_SET_UP_DEFENCE, kMultiplies | kPlacesObject | kSetsTrap},
    {MASTER_CARD_ID::SKILL_SET_UP_SPEED, kMultiplies | kPlacesObject | kSetsTrap},
    {MASTER_CARD_ID::SKILL_SET_UP_TIME, kMultiplies | kPlacesObject | kSetsTrap},
    {MASTER_CARD_ID::SKILL_CARD_UP_ATTACK, kLeavesEntry | kMultiplies},
    {MASTER_CARD_ID::SKILL_CARD_DOWN_ATTACK, kLeavesEntry | kMultiplies},
    {MASTER_CARD_ID::SKILL_CARD_UP_COOLING, kLeavesEntry | kMultiplies},
    {MASTER_CARD_ID::SKILL_CARD_DOWN_COOLING, kLeavesEntry | kMultiplies},
    {MASTER_CARD_ID::SKILL_ADD_SKILLPOW, kLeavesEntry},
    {MASTER_CARD_ID::SKILL_ATTRIBUTE_UP_ATTACK, kLeavesEntry | kMultiplies},
    {MASTER_CARD_ID::SKILL_KILL_COUNT_UP_ATTACK, kLeavesEntry | kMultiplies},
    {MASTER_CARD_ID::SKILL_UP_CAPTURE, kLeavesEntry | kMultiplies},
    {MASTER_CARD_ID::SKILL_CARD_UP_SET_TIME, kLeavesEntry | kMultiplies},
    {MASTER_CARD_ID::SKILL_SELF_PARMANENT_DAMAGE, kLeavesEntry},
    {MASTER_CARD_ID::SKILL_CARD_MODIFY_START_STATE, kLeavesEntry},
    {MASTER_CARD_ID::SKILL_PINCH_UP_ATTACK, kLeavesEntry | kMultiplies},
    {MASTER_CARD_ID::SKILL_SET_LIFE, kPlacesObject},
    {MASTER_CARD_ID::SKILL_AROUND_PARMANENT_HEAL, kPlacesObject},
    {MASTER_CARD_ID::SKILL_FREEZE, kLeavesEntry},
    {MASTER_CARD_ID::SKILL_AMPLIFY_DAMAGE, kLeavesEntry},
    {MASTER_CARD_ID::SKILL_REMOTE_DAMAGE, kPlacesObject},
    {MASTER_CARD_ID::SKILL_REMOTE_LARGE_DAMAGE, kPlacesObject},
    {MASTER_CARD_ID::SKILL_REMOTE_UPPER_DAMAGE, kPlacesObject},
    {MASTER_CARD_ID::SKILL_TIMER_UP_ATTACK, kLeavesEntry | kMultiplies},
    {MASTER_CARD_ID::SKILL_TIMER_DOWN_SPEED, kLeavesEntry | kMultiplies},
    {MASTER_CARD_ID::SKILL_TIMER_DOWN_ATTACK, kLeavesEntry | kMultiplies},
    {MASTER_CARD_ID::SKILL_TIMER_UP_SPEED, kLeavesEntry | kMultiplies},
    {MASTER_CARD_ID::SKILL_TIMER_UP_DEFENCE, kLeavesEntry | kMultiplies},
    {MASTER_CARD_ID::SKILL_TIMER_DOWN_DEFENCE, kLeavesEntry | kMultiplies},
    {MASTER_CARD_ID::SKILL_UP_ATTACK_SPEED, kLeavesEntry | kMultiplies},
    {MASTER_CARD_ID::SKILL_DASH_JUMP, kLeavesEntry},
    {MASTER_CARD_ID::SKILL_HEAL_EACH_KILL, kLeavesEntry},
    {MASTER_CARD_ID::SKILL_UP_DEFENCE_WEIGHT, kLeavesEntry | kMultiplies},
    {MASTER_CARD_ID::SKILL_STUN_TIMECUT, kLeavesEntry},
    {MASTER_CARD_ID::SKILL_COUNTER_ATTACK, kLeavesEntry},
    {MASTER_CARD_ID::SKILL_STUN_DISABLED, kLeavesEntry},
    {MASTER_CARD_ID::SKILL_STEAL_SKILLPOW_BY_ATTACK, kLeavesEntry},
    {MASTER_CARD_ID::SKILL_CARD_GURAD_UP, kLeavesEntry},
    {MASTER_CARD_ID::SKILL_DAMAGE_OVER_TIME_SUICIDE, kLeavesEntry},
    {MASTER_CARD_ID::SKILL_UP_ATTACK_RANGE, kLeavesEntry | kMultiplies},
    {MASTER_CARD_ID::SKILL_DOWN_ATTACK_RANGE, kLeavesEntry | kMultiplies},
    {MASTER_CARD_ID::SKILL_REMOTE_HEAL, kPlacesObject},
    {MASTER_CARD_ID::SKILL_REMOTE_HEAL_OVER_TIME, kPlacesObject},
    {MASTER_CARD_ID::SKILL_BULWARK_BARRIER, kLeavesEntry},
    {MASTER_CARD_ID::SKILL_IGNORE_DAMAGE_MOVE, kLeavesEntry},
    {MASTER_CARD_ID::SKILL_DECREASE_DAMAGE, kLeavesEntry},
    {MASTER_CARD_ID::SKILL_INVISIBILITY_WHEN_DASHING, kLeavesEntry},
    {MASTER_CARD_ID::SKILL_INCREASE_DAMAGE_EAGLE_TARGET, kLeavesEntry},
    {MASTER_CARD_ID::SKILL_SET_DOWN_ATTACK_DEFENCE_SPEED, kPlacesObject},
    {MASTER_CARD_ID::SKILL_TRACKING_NEAR, kPlacesObject},
    {MASTER_CARD_ID::SKILL_MOVE_INVALID_DEBUFF, kLeavesEntry},
    {MASTER_CARD_ID::SKILL_SILENT_SUICIDE, kLeavesEntry},
    {MASTER_CARD_ID::SKILL_DAVAZORO_HA_EFFECT, kPlacesObject},
    {MASTER_CARD_ID::SKILL_STUN_SUICIDE, kLeavesEntry},
    {MASTER_CARD_ID::SKILL_ENHANCE_EXPLOSION, kLeavesEntry},
    {MASTER_CARD_ID::SKILL_SELF_DAMAGE_OVER_TIME_UP, kLeavesEntry},
    {MASTER_CARD_ID::SKILL_SELF_DEBUFF_TIME_UP, kLeavesEntry},
    {MASTER_CARD_ID::SKILL_DASH_ATTACK_BREAK_UP, kLeavesEntry},
    {MASTER_CARD_ID::SKILL_FALLEN_ANGEL_WING_EFFECT, kLeavesEntry},
    {MASTER_CARD_ID::SKILL_ATTACK_PAR_ATTACK_UP, kLeavesEntry | kMultiplies},
    {MASTER_CARD_ID::SKILL_DOWN_ATTACK_SPEED, kMultiplies},
    {MASTER_CARD_ID::SKILL_PROTECTED, kLeavesEntry},
    {MASTER_CARD_ID::SKILL_CAMERA_OVERRIDE, kLeavesEntry},
    {MASTER_CARD_ID::SKILL_NORMAL_ATTACK_UP, kLeavesEntry | kMultiplies},
    {MASTER_CARD_ID::SKILL_SET_DAMAGE_CONTINUOUS, kPlacesObject},
    {MASTER_CARD_ID::SKILL_NORMAL_ATTACK_TYPE, kLeavesEntry},
    {MASTER_CARD_ID::SKILL_BALLOON_FLY_DEAD, kLeavesEntry},
    {MASTER_CARD_ID::SKILL_NORMAL_DAMAGE_STEAL_LIFE, kLeavesEntry},
    {MASTER_CARD_ID::SKILL_AIR_MOVEMENT, kLeavesEntry},
    {MASTER_CARD_ID::SKILL_NORMAL_DAMAGE_LOST_LIFE, kLeavesEntry},
    {MASTER_CARD_ID::SKILL_HERO_DAMAGE_FIELD, kPlacesObject},
    {MASTER_CARD_ID::SKILL_HERO_MODE_CHANGE, kLeavesEntry},
    {MASTER_CARD_ID::SKILL_HERO_FREEZE_TIME, kMultiplies},
    {MASTER_CARD_ID::SKILL_HERO_FREEZE_TIME_BUF, kMultiplies},
    {MASTER_CARD_ID::SKILL_HERO_FREEZE_TIME_MOVE, kMultiplies},
    {MASTER_CARD_ID::SKILL_HERO_ADD_BUFF, kMultiplies},
    {MASTER_CARD_ID::SKILL_HERO_LATE_HP_SET, kLeavesEntry},
    {MASTER_CARD_ID::SKILL_HERO_ABSOLUTE_GUARD, kLeavesEntry},
    {MASTER_CARD_ID::SKILL_HERO_MODE_CHANGE_ONI, kLeavesEntry},
    {MASTER_CARD_ID::SKILL_HERO_MODE_CHANGE_13, kLeavesEntry},
    {MASTER_CARD_ID::SKILL_HERO_MODE_CHANGE_RN, kLeavesEntry},
    {MASTER_CARD_ID::SKILL_HERO_PUSH_FIELD, kPlacesObject},
    {MASTER_CARD_ID::SKILL_DASH_ATTACK_NODEFENCE_BUFF, kLeavesEntry},
    {MASTER_CARD_ID::SKILL_DISABLE_ATTACK, kLeavesEntry},
    {MASTER_CARD_ID::SKILL_HOLY_DISPEL, kLeavesEntry},
    {MASTER_CARD_ID::SKILL_TRUNK_DAMAGE_FIELD, kPlacesObject},
    {MASTER_CARD_ID::SKILL_HERO_MODE_CHANGE_DRAGONFORM, kLeavesEntry},
};
// clang-format on

// Whether the kind does all of what.
constexpr bool SkillKindDoes(int kind, unsigned what) {
  // A plain search from the top, so the rows may stand in any order.
  for (const SkillKindRow& row : kSkillKinds) {
    // Compares with what rather than with 0, so that one flag out of several is not enough.
    // SKILL_SET_TIMER_LARGE_DAMAGE has kSetsTrap alone, which is 8; asked for kPlacesObject |
    // kSetsTrap, which is 12, it gives 8 & 12 = 8 and so false. SKILL_SET_DAMAGE has both flags
    // and gives true.
    if (row.kind == kind) return (row.does & what) == what;
  }
  // A kind without a row ends here whatever was asked, so a new kind shows no traits until it gets
  // a row.
  return false;
}

// The kinds that do what, in the table's order; N must be their count.
template <size_t N>
constexpr std::array<int, N> KindsThatDo(unsigned what) {
  // Filled with zeros at first, as constant evaluation may not read elements that were never set.
  // Each zero is overwritten by the time the array is returned, since count has to reach N.
  std::array<int, N> kinds{};
  size_t count = 0;
  for (const SkillKindRow& row : kSkillKinds) {
    // The same test as in SkillKindDoes, so the two agree on every listed kind. Asked for
    // kMultiplies | kSetsTrap, it lets through the eight SKILL_SET_UP and SKILL_SET_DOWN kinds
    // that carry both flags.
    if ((row.does & what) != what) continue;
    // Stands before the write, so that a match beyond the Nth cannot land past the end of the
    // array. During constant evaluation, reaching a throw is a compile error, which is how the
    // length of a constexpr list such as kTraps gets checked. In a call at run time it would throw
    // a const char*, which a handler for std::exception does not catch.
    if (count == N) throw "more kinds than the array holds";
    kinds[count++] = row.kind;
  }
  // Catches an N that is too large. With 16 matches and an N of 17, the last element would stay 0,
  // and a membership test over the array, such as HasSetSkillType, would then take a slot of type
  // 0 for a match.
  if (count != N) throw "fewer kinds than the array holds";
  return kinds;
}

}  // namespace varnex
