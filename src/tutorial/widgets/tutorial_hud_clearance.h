#pragma once

#include "engine/ui/rect.h"

namespace varnex {

// Keeps a lesson box at the top of a battle off the battle's team mates and banners: while the box
// is open, the HUD's column of team mates' faces and the banners under them on the left, and the
// banners on the right, stand that much lower that the box leaves them in sight. They go back
// once no box is open. It sits on the top lesson box; outside a battle it does nothing.
class AcTutorialHudClearance final : public UiComponent {
 public:
  static void Describe(Schema<AcTutorialHudClearance>& schema);

  void OnLateUpdate() override;
  void OnDestroy() override;

 private:
  float m_gap = 16;
};

}  // namespace varnex
