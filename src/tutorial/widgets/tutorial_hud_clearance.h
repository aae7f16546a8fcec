#pragma once

#include "engine/ui/rect.h"

namespace varnex {

// Moves each land's marker that stands out under `box`, and that the box lies over or comes within
// `gap` of, to stand `gap` under it, or, `eitherWay`, one that stands out over it above it where
// that is nearer: so near its land's pillar still. One that the box hides wholly stays by its
// land. A marker's place follows its land anew each frame, in the HUD's own late update, so that
// this holds for the frame in which it is called after that.
void KeepLandMarkersOff(const Rect& box, float gap, bool eitherWay);

// Keeps a lesson box at the top of a battle off the battle's team mates and banners: while the box
// is open, the HUD's column of team mates' faces and the banners under them on the left, and the
// banners on the right, stand that much lower that the box leaves them in sight. They go back
// once no box is open. So does a land's marker, which the land lessons point at, where the box
// would lie over it. It sits on the top lesson box; outside a battle it does nothing.
class AcTutorialHudClearance final : public UiComponent {
 public:
  static void Describe(Schema<AcTutorialHudClearance>& schema);

  void OnLateUpdate() override;
  void OnDestroy() override;

 private:
  float m_gap = 16;
};

}  // namespace varnex
