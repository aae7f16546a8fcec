/*
 * Every change to the owner list ends in Apply, which picks the layer by whether the list is
 * empty.
 */
#include "core/scene/layer_control.h"

#include <algorithm>

namespace varnex {

void LayerControl::Register(const void* owner, bool exclusion) {
  if (!exclusion || std::ranges::count(m_Owners, owner) == 0) m_Owners.push_back(owner);
  Apply();
}

void LayerControl::Unregister(const void* owner) {
  // Removes a single entry, so an owner registered twice without exclusion must unregister twice.
  const auto entry = std::ranges::find(m_Owners, owner);
  if (entry != m_Owners.end()) m_Owners.erase(entry);
  Apply();
}

void LayerControl::UnregisterAll(const void* owner) {
  std::erase(m_Owners, owner);
  Apply();
}

void LayerControl::Apply() {
  // Must run before the first SetLayer below, or TargetLayer would be remembered instead.
  if (!DefaultLayer) DefaultLayer = Object().Layer();
  Object().SetLayer(m_Owners.empty() ? *DefaultLayer : TargetLayer);
}

}  // namespace varnex
