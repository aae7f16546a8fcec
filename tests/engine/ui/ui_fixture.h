#pragma once

#include <gtest/gtest.h>

#include "engine/io/input.h"
#include "engine/ui/rect.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"

namespace varnex {

// A canvas the size of the screen, and a finger.
class UiTest : public testing::Test {
 protected:
  void Show(const std::string& children) {
    m_canvas = Spawn("{canvas: 0, children: [" + children + "]}");
    StepFrames();
  }

  template <class T = UiRect>
  T& Get(std::string_view name) {
    return Ref(m_canvas->FindDescendant(name))->RequireComponent<T>();
  }
  Vec2 CenterOf(std::string_view name) { return Get(name).ScreenRect().Center(); }

  // Goes through the points, one a frame, and rests before it lifts.
  static void Stroke(const std::vector<Vec2>& points, int restFrames = 0) {
    InputFeed::Press(0, points.front());
    for (const Vec2& point : points) {
      InputFeed::Move(0, point);
      StepFrames();
    }
    StepFrames(restFrames);
    InputFeed::Release(0);
    StepFrames();
  }
  void Tap(std::string_view name) { Stroke({CenterOf(name)}); }

  Ref<SceneObject> m_canvas;
};

}  // namespace varnex
