#pragma once

#include "engine/base/enum.h"

namespace varnex::Main::Common {

// How a view comes or goes: on the way deeper into the stack, or on the way back.
VARNEX_ENUM(FadeType, FOWARD_IN, FOWARD_OUT, BACKWARD_IN, BACKWARD_OUT);

constexpr bool IsFadeIn(FadeType type) {
  return type == FadeType::FOWARD_IN || type == FadeType::BACKWARD_IN;
}

}  // namespace varnex::Main::Common
