#pragma once

#include "engine/base/ptr.h"

namespace varnex {

// Chores on the HUD.
// TODO(battle/hud): closing the range displays.
namespace AcBattleGuiUtility {
inline void CloseSkillRangeOwner(int id, bool allowGameEnded) {}
inline void OpenSkillRangeOwner(int id, int areaType, float range, float param2, float param3) {}
}  // namespace AcBattleGuiUtility

}  // namespace varnex
