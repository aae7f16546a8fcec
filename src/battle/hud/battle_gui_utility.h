#pragma once

#include "engine/base/ptr.h"

namespace varnex {

// Chores on the HUD.
// TODO(battle/hud): closing the range displays.
namespace AcBattleGuiUtility {
inline void CloseSkillRangeOwner(int id, bool allowGameEnded) {}
}  // namespace AcBattleGuiUtility

}  // namespace varnex
