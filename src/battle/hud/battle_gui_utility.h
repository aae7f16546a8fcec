#pragma once

#include "engine/base/math.h"
#include "engine/base/ptr.h"

namespace varnex {

class AcSkillParamGrowth;

// Chores on the HUD.
// TODO(battle/hud): closing the range displays.
namespace AcBattleGuiUtility {
inline void CloseSkillRangeOwner(int id, bool allowGameEnded) {}
inline void OpenSkillRangeOwner(int id, int areaType, float range, float param2, float param3) {}
inline void OpenSkillRangeOwner(int id, const Ptr<AcSkillParamGrowth>& skill) {}
inline void OpenSkillRangeCircleOwner(int id, float radius, Vec3 position) {}
}  // namespace AcBattleGuiUtility

}  // namespace varnex
