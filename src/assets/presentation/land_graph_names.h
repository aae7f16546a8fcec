#pragma once

#include "engine/anim/anim_name.h"

namespace varnex::AnimatorParameter {

// The states and parameters that every capture point's graph has.
struct LandGraphNames {
  static constexpr int32_t GameStartHash = AnimHash("GameStart");
  static constexpr int32_t CaptureSucsessHash = AnimHash("CaptureSucsess");
  static constexpr int32_t OnHash = AnimHash("On");
  static constexpr int32_t OffHash = AnimHash("Off");
  static constexpr int32_t CoolDownHash = AnimHash("CoolDown");
  static constexpr int32_t CaptureWaitHash = AnimHash("CaptureWait");
  static constexpr int32_t trg_captureHash = AnimHash("trg_capture");
  static constexpr int32_t bool_onHash = AnimHash("bool_on");
  static constexpr int32_t bool_cooldownHash = AnimHash("bool_cooldown");
  static constexpr int32_t bool_capturingHash = AnimHash("bool_capturing");
};

}  // namespace varnex::AnimatorParameter
