#pragma once

#include "engine/base/random.h"

namespace varnex {

// The random source of what only shows: where a number or a text over a hero starts. It stands
// apart from the game's one source, which the play draws from (the bots above all), so that what
// a device shows, and how much of it, never steers the battle. `Random::Seed` seeds it too.
namespace LookRandom {

RandomStream& Stream();
float Range(float min, float max);

}  // namespace LookRandom
}  // namespace varnex
