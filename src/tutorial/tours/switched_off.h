#pragma once

#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace varnex {

// Switches controls off for as long as it lives, so that a tour's step gives them back however it
// ends: by the tap, by an error or by the tour being dropped. Absent ones are passed over, and
// each gets back the state it had.
class SwitchedOff {
 public:
  explicit SwitchedOff(std::vector<Ref<Component>> controls) {
    for (Ref<Component>& control : controls) {
      if (!control) continue;
      m_controls.emplace_back(control, control->IsEnabled());
      control->SetEnabled(false);
    }
  }
  ~SwitchedOff() {
    for (const auto& [control, wasEnabled] : m_controls) {
      if (control) control->SetEnabled(wasEnabled);
    }
  }
  SwitchedOff(const SwitchedOff&) = delete;
  SwitchedOff& operator=(const SwitchedOff&) = delete;

 private:
  std::vector<std::pair<Ref<Component>, bool>> m_controls;
};

}  // namespace varnex
