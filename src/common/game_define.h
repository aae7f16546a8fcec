/*
 * Holds the limits and code numbers that battle and card code share, with small checks built on
 * them, all usable at compile time. The numbers for areas and attacks are plain ints, so the
 * compiler does not stop one kind being passed for the other: 10 is both AREA_FAN and ATTACK_ONE.
 */
#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/base/math.h"

namespace varnex::AcGameDefine {

inline constexpr int INVALID_ID = 0;
inline constexpr int MAX_MULTIPLAYER_COUNT = 6;
inline constexpr int GAME_RESULT_DRAW = 0;
inline constexpr int CARD_DECK_SLOT_NUM = 4;
inline constexpr int CARD_DECK_SLOT_NUM_EX_COUNTER_ATTACK = 100;
inline constexpr int MIN_LEVEL = 1;
inline constexpr int MAX_LEVEL = 99;
inline constexpr int MIN_CARD_STAR_COUNT = 0;
inline constexpr int STAR_LEVEL_RATE = 12;
inline constexpr int SKILL_TYPE_MAX = 3;
inline constexpr int SKILL_PARAM_NUM = 5;
inline constexpr float MAX_GET_EXP_SCALE = 10.0f;
inline constexpr Vec2 ReferenceResolution{1080, 1920};

// Shapes of an attack's area.
inline constexpr int AREA_FAN = 10;
inline constexpr int AREA_SQUARE = 20;
inline constexpr int AREA_CIRCLE = 30;
inline constexpr int AREA_FRIEND_AREA = 40;
inline constexpr int AREA_ENEMY_AREA = 60;
inline constexpr int AREA_SQUARE_OFFSET = 170;

// Kinds of normal attack.
inline constexpr int ATTACK_ONE = 10;
inline constexpr int ATTACK_AREA = 20;
inline constexpr int ATTACK_SHOT = 30;
inline constexpr int ATTACK_THROW = 40;

// Only 0 is invalid; a negative id passes as valid.
constexpr bool IsInvalidId(int64_t id) { return id == INVALID_ID; }
// Level 0 becomes 1 and level 120 becomes 99.
constexpr int GetLevelClamped(int level) { return std::clamp(level, MIN_LEVEL, MAX_LEVEL); }
// Slots 0 to 3 pass; 4 and -1 do not, nor does CARD_DECK_SLOT_NUM_EX_COUNTER_ATTACK.
constexpr bool IsRangeSlotNo(int slotNo) { return slotNo >= 0 && slotNo < CARD_DECK_SLOT_NUM; }

}  // namespace varnex::AcGameDefine
