#pragma once

#include "core/singleton.h"

namespace varnex {

// Marks the system object, which carries the services that last the whole run, and connects the
// lower layers to them. Its prefab is content/Common/StaticSystem.
class AcStaticSystem final : public SingletonObject<AcStaticSystem> {
 public:
  void OnCreate() override;
};

}  // namespace varnex
