#pragma once

#include "core/singleton.h"

namespace varnex {

class AcBattlePlayer;

// The cut-ins that tell of deaths.
// TODO(battle/hud): the cut-ins.
class AcBattleGuiCutInDeathManager final : public Singleton<AcBattleGuiCutInDeathManager> {
 public:
  static void Play(const Ptr<AcBattlePlayer>& player) {}
};

}  // namespace varnex
