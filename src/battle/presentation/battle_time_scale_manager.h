#pragma once

#include "core/singleton.h"

namespace varnex {

// Sets the speed of the battle and freezes its time.
// TODO(battle/presentation): the time scale and the freeze.
class AcBattleTimeScaleManager final : public Singleton<AcBattleTimeScaleManager> {
 public:
  static bool IsFreezeTime() { return false; }
  static bool IsInFreezeActionTime() { return false; }
  static void RequestFreezeTime(float seconds) {}
  static void RequestEndFreezeTime() {}
  static float GetCurrentTimeScale() { return 1; }
  static float CustomSpeedRatio() { return 1; }
  static float ReplaySpeedRatio() { return 1; }
};

}  // namespace varnex
