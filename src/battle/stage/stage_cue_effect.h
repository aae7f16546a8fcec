#pragma once

#include "battle/hero/hero_event_receivers.h"

namespace varnex {

// How the offset of an effect that copies its bone's whole pose, without being attached, is read.
enum class LooseOffset { WorldAxes, BoneAxes };

// Creates the effect that an animation of a land or a giant asks for.
void CreateStageCueEffect(const HeroEffectCue& cue, SceneObject& owner, LooseOffset looseOffset);
// Creates an effect of the usual size at an object, and leaves it there.
void CreateEffectAt(const std::string& name, const SceneObject& place);

}  // namespace varnex
