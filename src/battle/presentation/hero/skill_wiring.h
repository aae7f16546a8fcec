#pragma once

#include <string>

#include "engine/scene/scene_object.h"

namespace varnex {

class AcBattleHeroControl;
class AcSkillParamGrowth;

// Sets up the skill object inside the effects of those hero skills that have one.
void WireSkillEffect(std::string_view effectName, SceneObject& effect, AcBattleHeroControl& hero,
                     const Ptr<AcSkillParamGrowth>& skill);

}  // namespace varnex
