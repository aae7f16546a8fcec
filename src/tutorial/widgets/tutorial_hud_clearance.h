#pragma once

#include "engine/ui/rect.h"

namespace varnex {

// Moves each land's marker that stands out under `box`, and that the box lies over or comes within
// `gap` of, to stand `gap` under it, or, `eitherWay`, one that stands out over it above it where
// that is nearer: so near its land's pillar still. One that the box hides wholly is hidden, as the
// box would cover it, unless it says that its land is under attack: that one stands under the box,
// as it stands at the screen's edge for a land off the screen. One that the move takes onto the
// team mates' faces or another widget that the world's labels keep clear of is hidden, as such
// labels are. A marker's place follows its land anew each frame, in the HUD's own late update, so
// that this holds for the frame in which it is called after that.
void KeepLandMarkersOff(const Rect& box, float gap, bool eitherWay);

// Runs the box's late update once more in this frame, after every other one and before the layout
// pass, so that a box that shows in the middle of a frame keeps the HUD off it from its first frame
// drawn.
void LateUpdateThisFrame(UiComponent& box);

// Where a box stands on the screen once it has opened, while its opening scales it about its
// pivot, from its first frame: or where it is drawn, where that is larger.
Rect OpenScreenRect(const UiRect& frame);

// Keeps a lesson box at the top of a battle off the battle's team mates and banners: while the box
// is open, the HUD's column of team mates' faces and the banners under them on the left, and the
// banners on the right, stand that much lower that the box leaves them in sight. They go back
// once no box is open. So does a land's marker, which the land lessons point at, where the box
// would lie over it. It sits on the top lesson box; outside a battle it does nothing.
class AcTutorialHudClearance final : public UiComponent {
 public:
  static void Describe(Schema<AcTutorialHudClearance>& schema);

  void OnEnable() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

 private:
  float m_gap = 16;
};

}  // namespace varnex
