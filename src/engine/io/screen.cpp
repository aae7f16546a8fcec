/*
 * Holds the screen settings in one shared state that the static accessors read and change at once.
 * Sizes and the frame rate are kept at 1 or more, so that code dividing by them, such as the
 * rescaling of touches, never meets a zero.
 */
#include "engine/io/screen.h"

#include "engine/base/global.h"

namespace varnex {
namespace {

struct ScreenState {
  glm::ivec2 resolution{Screen::kDeviceWidth, Screen::kDeviceHeight};
  glm::ivec2 output{Screen::kDeviceWidth / 2, Screen::kDeviceHeight / 2};
  int frameRate = 30;
  bool neverSleeps = false;
};

ScreenState& State() { return Global<ScreenState>(); }

}  // namespace

int Screen::Width() { return State().resolution.x; }
int Screen::Height() { return State().resolution.y; }
Vec2 Screen::Size() { return Vec2(State().resolution); }

void Screen::SetResolution(int width, int height) {
  State().resolution = glm::max(glm::ivec2(width, height), 1);
}

glm::ivec2 Screen::OutputSize() { return State().output; }
void Screen::SetOutputSize(glm::ivec2 size) { State().output = glm::max(size, 1); }
// The minimum is taken per axis: 1000x500 and 800x600 give 800x500.
glm::ivec2 Screen::PictureSize() { return glm::min(State().resolution, State().output); }
int Screen::TargetFrameRate() { return State().frameRate; }
void Screen::SetTargetFrameRate(int framesPerSecond) {
  State().frameRate = std::max(1, framesPerSecond);
}
bool Screen::NeverSleeps() { return State().neverSleeps; }
void Screen::SetNeverSleeps(bool neverSleeps) { State().neverSleeps = neverSleeps; }

}  // namespace varnex
