#pragma once

#include "core/singleton.h"

namespace varnex {

class BloomEffect;

// Switches the main camera's image effects.
// TODO(battle/presentation): the effects and their quality levels.
class AcCameraEffectManager final : public Singleton<AcCameraEffectManager> {
 public:
  static BloomEffect* Bloom() { return nullptr; }
  static void SetIsEnableLensAberrationsFromARSetting(bool isEnabled) {}
};

}  // namespace varnex
