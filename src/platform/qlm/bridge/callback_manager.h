#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace varnex::VL::Qlm {

// Receives the native side's answers and events, each as a method's name and a payload.
class QLMCallbackManager final : public Component {
 public:
  // An unknown method is ignored. A malformed payload throws, and its callback stays registered.
  void Deliver(std::string_view method, std::string_view payload);
};

}  // namespace varnex::VL::Qlm
