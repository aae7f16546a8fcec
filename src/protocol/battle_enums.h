/*
 * Defines the battle's enumerations, and operators that let three of them serve as sets of bits.
 * The operators turn both sides into int32_t with ToWire, combine them and cast back. FlagSet
 * admits the two attack sets and STATUS, so combining members of a plain list such as TARGET_TYPE
 * does not compile.
 */
#pragma once

#include <concepts>
#include <cstdint>

#include "engine/base/enum.h"

// The battle's vocabulary. Its member names would clash inside one schema package, so records
// carry these values as plain int32: convert with ToWire and static_cast.
namespace varnex::battle {

// Records carry this as a plain number, which the codec does not check for membership: a received
// value may match no member.
VARNEX_ENUM(ACTION_ID, NONE = 0, BEGIN_ATTACK = 101, END_ATTACK = 102, SKILL_ATTACK = 103,
            DASH_ATTACK = 104, SPECIAL_ATTACK = 105, DEAD = 202, DASH_DAMAGE = 203,
            LARGE_DAMAGE = 204, MID_DAMAGE = 205, RESPAWN = 301, EQUIP_CARD = 401, TAUNT = 402,
            BACK_STEP = 501, CAPTURE_LAND = 502, DASH_BEGIN = 503, END_HERO_ACTION = 604,
            RESPAWN_STATE = 606, HERO_ACTION_SEND_SKILL = 607, FORCE_ATTACK = 608,
            DASH_SKILLJUMP = 609, DAVAZORO_TARGET = 610, GRAWTH_RANGE_BUFFDEBUFF_AREA = 611,
            SPECIAL_DASH_ATTACK = 612, TELEPORT_ATTACK_ACTION_TARGET = 613,
            SPECIAL_FELMIRA_AIRDROP_GET_BZ_START = 614,
            SPECIAL_FELMIRA_AIRDROP_GET_BZ_COMPLETE = 615,
            SPECIAL_FELMIRA_AIRDROP_GET_BZ_CANCEL = 616, SKILL_RANGE_EXEC = 1001,
            SKILL_RANGE_DESTROYBYGROUNDLOST = 1002, OBJECT_ACTIVATE = 1101,
            OBJECT_DEACTIVATE = 1102, LOBBY_MOTION = 10001);

VARNEX_ENUM(TARGET_TYPE, NONE = 0, PLAYER = 1, LAND = 2, RELAYPOINT = 3, RANGEOBJECT = 4,
            FALLFLOOR = 5, TITAN = 6, MOVABLEOBJECT = 7, JETMANAGER = 8);

VARNEX_ENUM(DEATH_REASON, NONE = 0, NORMAL_ATTACK = 101, SKILL_ATTACK = 102, SPECIAL_ATTACK = 103,
            FALL_HELL = 901, SUICIDE_ATTACK = 902, SUSPEND_PENALTY = 903, TITAN_BODY = 904,
            TITAN_STAMP = 905);

VARNEX_ENUM(PULL_PRIORITY, NONE = 0, BG = 100, SKILL = 200, HERO_ACTION = 300, HERO_SKILL = 400);

// Flags of an attack.
enum class ATK_ATTR : int32_t {
  NONE = 0,
  FIRE = 1 << 0,
  WATER = 1 << 1,
  TREE = 1 << 2,
  // The three bits together, 1 | 2 | 4 = 7. Test for some element with HasAny; HasAll asks for all
  // three at once.
  ELEMENTAL = FIRE | WATER | TREE,
  HERO_ACTION = 1 << 3,
  IGNORE_ATK_CHECK = 1 << 4,
  SUSPEND_PENALTY = 1 << 5,
  // Zero, like NONE and DAMAGE_MIDDLE, so it sets no bit: HasAny never finds it and HasAll always
  // does.
  DAMAGE_SMALL = 0,
  DAMAGE_MIDIUM = 1 << 7,
  DAMAGE_LARGE = 1 << 8,
  DAMAGE_RISING = 1 << 9,
  DAMAGE_MIDDLE = 0,
  DAMAGE_UPPER = 1 << 13,
  DAMAGE_LOWER = 1 << 14,
  DAMAGE_SKILL = 1 << 15,
  NORMAL = 1 << 16,
  SKILL = 1 << 17,
  SPECIAL = 1 << 18,
  UNLEASH = 1 << 19,
  DASH = 1 << 20,
  SUICIDE = 1 << 21,
  FALL = 1 << 22,
  DAMAGE_HP_PER = 1 << 23,
  DOT = 1 << 24,
  HEAL = 1 << 25,
  HOT = 1 << 26,
  NO_DAMAGE_EFFECT = 1 << 27,
  DAMAGE_SET_HP_PER = 1 << 28,
  STOLEN = 1 << 29,
  PENETRATION = 1 << 30,
  // Bit 31, the sign bit. A set that holds it is negative, so compare a masked set with NONE, as
  // HasAny does, and not with "greater than 0".
  GUARD_ENABLED = INT32_MIN,
};

// Further flags of an attack.
enum class ATK_ATTR_2 : int32_t {
  // A type of its own, so that a flag of this set cannot be mixed with one of ATK_ATTR by mistake:
  // the operators take two values of one type.
  NONE = 0,
  PULL_ENABLED = 1 << 0,
  COUNTER_MUTEKI = 1 << 1,
  COUNTER_ATTACK = 1 << 2,
  IGNORE_COUNTER = 1 << 3,
  STUN_ENABLED = 1 << 4,
  IGNORE_MUTEKI = 1 << 5,
  IGNORE_STATE_FOR_PUSH = 1 << 6,
  IGNORE_GUARD_FOR_PUSH = 1 << 7,
  REMOTE_ATTACK = 1 << 8,
  IGNORE_MUTEKI_FOR_PUSH = 1 << 9,
  UPPER_ENABLED = 1 << 10,
  CAN_LARGE_DAMAGE = 1 << 11,
  DASH_ATTACK_BUFF_SUCCESS = 1 << 12,
  HERO_PASSIVE = 1 << 13,
  DAVAZORO_STUN_SUCCESS = 1 << 14,
  NO_HIT_STOP = 1 << 15,
  DEAD_WAIT = 1 << 16,
  IN_FREEZE_TIME = 1 << 17,
  PROTECTED_DAMAGE = 1 << 18,
  NO_DAMAGE_MOTION = 1 << 19,
  TITANBODY = 1 << 20,
  TITANSTAMP = 1 << 21,
  MINI_HEAL_EFFECT = 1 << 22,
};

// Flags of a battle object.
enum class STATUS : int32_t {
  NONE = 0,
  ALIVE = 1 << 0,
  HIDE = 1 << 1,
  MUTEKI = 1 << 2,
  DEADRESERVE = 1 << 3,
  INVISIBLE = 1 << 4,
  DAVAZORO_STUN = 1 << 5,
};

// A further flag enumeration must be listed here, and needs a NONE of 0, which HasAny compares
// with.
template <typename T>
concept FlagSet =
    std::same_as<T, ATK_ATTR> || std::same_as<T, ATK_ATTR_2> || std::same_as<T, STATUS>;

// Takes any enumeration, not just the flag sets; scoped ones have no implicit conversion to a
// number.
template <typename T>
  requires std::is_enum_v<T>
constexpr int32_t ToWire(T value) {
  return static_cast<int32_t>(value);
}

template <FlagSet T>
constexpr T operator|(T a, T b) {
  return static_cast<T>(ToWire(a) | ToWire(b));
}

template <FlagSet T>
constexpr T operator&(T a, T b) {
  return static_cast<T>(ToWire(a) & ToWire(b));
}

// Also sets the bits that have no name, so the result is a mask for `&`: `status & ~STATUS::ALIVE`
// clears that one flag and keeps the others.
template <FlagSet T>
constexpr T operator~(T a) {
  return static_cast<T>(~ToWire(a));
}

template <FlagSet T>
constexpr T& operator|=(T& a, T b) {
  return a = a | b;
}

template <FlagSet T>
constexpr T& operator&=(T& a, T b) {
  return a = a & b;
}

// True if at least one of `flags` is set: FIRE | DOT against ELEMENTAL leaves 1, which is enough.
// With no flags to look for it is false.
template <FlagSet T>
constexpr bool HasAny(T set, T flags) {
  return (set & flags) != T::NONE;
}

// True if none of `flags` is missing: FIRE | DOT against ELEMENTAL leaves 1 rather than 7, so
// false. With no flags to look for it is true.
template <FlagSet T>
constexpr bool HasAll(T set, T flags) {
  return (set & flags) == flags;
}

}  // namespace varnex::battle
