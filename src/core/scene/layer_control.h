#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace varnex {

// Keeps its object on TargetLayer while anyone asks for that, and then gives it its own layer back.
// An owner is only an identity, and is never used.
class LayerControl final : public Component {
 public:
  // With `exclusion`, an owner counts only once.
  void Register(const void* owner, bool exclusion);
  void Unregister(const void* owner);
  void UnregisterAll(const void* owner);

  int TargetLayer = 0;

 private:
  void Apply();

  std::optional<int> DefaultLayer;
  std::vector<const void*> m_Owners;
};

}  // namespace varnex
