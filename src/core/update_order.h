#pragma once

// The classes that must update before or after the rest, for Schema::UpdateOrder.
namespace varnex::UpdateOrder {

inline constexpr int kTimer = -500;
inline constexpr int kTransport = -400;
inline constexpr int kAi = -300;
inline constexpr int kHeroControl = -200;
inline constexpr int kHeroBody = -100;
// Displays of the battle's clock, which its manager steps among the rest.
inline constexpr int kClockDisplay = 100;
// The tutorial's frames over controls, after the HUD has lifted the name plates clear of each
// other in its own late update, so that a frame stands on a plate where it is drawn.
inline constexpr int kTutorialFrames = 2;
// The tutorial's boxes that move the HUD's widgets off them, after the lands' markers have followed
// their lands and before the frames follow the markers.
inline constexpr int kTutorialBoxes = 1;
// What the main view leaves out of its picture, after the cameras have moved in their late
// updates and before the labels of what it leaves out follow it.
inline constexpr int kViewClearance = 1;
// What follows a thing of the world on the HUD, after the cameras have moved in their late updates
// and the plates have been lifted clear of each other, so that it stands where its thing is drawn.
inline constexpr int kWorldLabels = 2;

}  // namespace varnex::UpdateOrder
