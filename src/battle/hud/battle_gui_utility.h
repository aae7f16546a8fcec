#pragma once

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace varnex {

class AcSkillParamGrowth;
struct AcMaterialControllerHolderMainScaleAddScale;

// Reaches the own player's skill range display. `id` is the caller's key for a range. Ranges open
// only while the battle runs.
namespace AcBattleGuiUtility {

void OpenSkillRangeOwner(int id, const Ptr<AcSkillParamGrowth>& skill);
void OpenSkillRangeOwner(int id, int areaType, float range, float param2, float param3);
// The position is on the ground, with y ahead of the hero.
void OpenSkillRangeCircleOwner(int id, float range, const Vec3& position);
// A negative id closes all.
void CloseSkillRangeOwner(int id, bool allowGameEnded);

// Appends controllers for the materials below `root` whose names fit. An empty text fits any.
void SetMaterialControlColorScaleAddColorScale(
    SceneObject& root, std::string_view include, std::string_view prefix, std::string_view suffix,
    std::vector<Ptr<AcMaterialControllerHolderMainScaleAddScale>>& holders);

}  // namespace AcBattleGuiUtility

}  // namespace varnex
