#pragma once

#include "core/singleton.h"

namespace varnex {

// Fades the battle's picture.
// TODO(battle/presentation): the fade.
class AcCameraFader final : public Singleton<AcCameraFader> {
 public:
  static void Invisible() {}
};

}  // namespace varnex
