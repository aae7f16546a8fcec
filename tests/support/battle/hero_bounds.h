#pragma once

#include <string>

#include "engine/base/json.h"

namespace varnex {

class AcBattleHero;

// The stats of the user's hero among a client's battle stats, or null when they name none.
Json HeroIn(const Json& stats, int userId);

// Fails the test unless the hero of a client's stats is what a hero can be: its health within its
// most, and its place on the stage's area, 100 either way from the middle along x and z and from
// 20 below the ground to 100 above it (HR_RESTRICTED_PARAM), or just past the area's edge, where
// a hero that is thrown off falls to its death.
void ExpectWithinWhatAHeroCanBe(const Json& hero, const std::string& name);

// The top of what the hero's model draws, in metres above its feet.
float TopOfModel(const AcBattleHero& hero);

// How a hero's figure stands: the degrees between world up and the line from its hips to its
// head, and how far its head's top lies under the point that its name plate follows.
struct FigureStance {
  float lean = 0;
  float headUnderPlate = 0;
};
FigureStance StanceOf(const AcBattleHero& hero);

}  // namespace varnex
