#pragma once

#include "battle/rules/notice.h"
#include "engine/base/math.h"
#include "engine/base/ptr.h"

namespace varnex {

class AcSkillParamGrowth;

// The own player's skill range display, which the actions open and close and the HUD draws. The
// id is the caller's key for a range; ranges open only while the battle runs, and a negative id
// closes all.

// A range of a skill.
struct OwnSkillRangeOpened : Notice<int, const Ptr<AcSkillParamGrowth>&> {};
// A range of an area: its type, range and two parameters.
struct OwnSkillAreaOpened : Notice<int, int, float, float, float> {};
// A circle of that range whose position is on the ground, with y ahead of the hero.
struct OwnSkillCircleOpened : Notice<int, float, const Vec3&> {};
// The flag lets it close after the game's end.
struct OwnSkillRangeClosed : Notice<int, bool> {};

}  // namespace varnex
