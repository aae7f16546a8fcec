#pragma once

#include "engine/base/geometry.h"

namespace varnex {

// The game's screen. Pointer positions and overlay canvases use its pixels, with y up. It starts
// at the size of the device; the window shows it scaled to fit.
class Screen {
 public:
  static constexpr int kDeviceWidth = 1080;
  static constexpr int kDeviceHeight = 1920;

  static int Width();
  static int Height();
  static Vec2 Size();
  // The part that no notch or rounded corner hides: in a window, all of it.
  static Rect SafeArea() { return Rect::FromMinMax(Vec2(0), Size()); }
  // Changes the game's resolution at once. The picture is never drawn finer than this.
  static void SetResolution(int width, int height);

  // Real pixels available to the picture: the window's letterbox, or a screenshot's size.
  static glm::ivec2 OutputSize();
  static void SetOutputSize(glm::ivec2 size);
  // The size at which the picture is drawn: the smaller of the resolution and the output.
  static glm::ivec2 PictureSize();

  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
  static bool NeverSleeps();
  static void SetNeverSleeps(bool neverSleeps);
};

}  // namespace varnex
