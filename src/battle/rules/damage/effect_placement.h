#pragma once

#include "engine/base/math.h"

namespace varnex {

class SceneObject;

// A spot on the ground `distance` ahead of the caster where an effect of that radius clears the
// scenery.
Vec3 PlaceEffectAhead(const SceneObject& caster, float distance, float radius, bool ignoreTriggers);

}  // namespace varnex
