#pragma once

#include <string>

#include "drive/driver.h"
#include "engine/io/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect.h"
#include "support/engine/frames.h"

namespace varnex {

// Presses the mouse on one object, moves it onto another in ten steps of a frame, and lets go.
inline void DragOnto(const std::string& from, const std::string& to) {
  const Vec2 start = UiRect::Of(drive::RequireObject(from)).ScreenRect().Center();
  const Vec2 end = UiRect::Of(drive::RequireObject(to)).ScreenRect().Center();
  InputFeed::Press(Input::kMouseTouchId, start);
  StepFrames(1);
  for (int step = 1; step <= 10; ++step) {
    InputFeed::Move(Input::kMouseTouchId, start + (end - start) * (static_cast<float>(step) / 10));
    StepFrames(1);
  }
  InputFeed::Release(Input::kMouseTouchId);
  StepFrames(2);
}

}  // namespace varnex
