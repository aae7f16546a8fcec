#pragma once

#include "core/singleton.h"

namespace varnex {

// Keeps the HUD's pictures.
// TODO(battle/hud): the pictures.
class AcBattleGuiResourceHolder final : public Singleton<AcBattleGuiResourceHolder> {
 public:
  static void ClearCutInSprite() {}
};

}  // namespace varnex
