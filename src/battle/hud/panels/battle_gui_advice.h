#pragma once

#include "core/singleton.h"

namespace varnex {

// The tips that show while a battle loads and runs.
// TODO(battle/hud): the tips.
class AcBattleGuiAdvice final : public Singleton<AcBattleGuiAdvice> {
 public:
  static void StopLoadingTips() {}
  static void StopBattleAdvice() {}
};

}  // namespace varnex
