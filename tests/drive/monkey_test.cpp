#include <fmt/format.h>

#include "../engine/ui/ui_fixture.h"
#include "drive/driver.h"
#include "engine/base/subscription.h"
#include "engine/io/screen.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/input/pointer.h"

namespace varnex {
namespace {

// A button on the screen under a window that blocks it, and one beside the screen, as a view is
// while it slides off.
class MonkeyTest : public UiTest {};

TEST_F(MonkeyTest, TouchesOnlyTheScreen) {
  Show(fmt::format(R"({{name: Near, size: 200, anchor: center, components: [UiButton]}},
                      {{name: Window, anchor: fill, blocks: true}},
                      {{name: Off, size: 200, anchor: right, offset: [{}, 0], components: [UiButton]}})",
                   Screen::Width()));
  int clicks = 0;
  for (const char* name : {"Near", "Off"}) {
    Get<UiButton>(name).Clicked().Subscribe(m_canvas, [&] { ++clicks; });
  }
  const Rect screen = Rect::FromMinMax(Vec2(0), Screen::Size());
  int presses = 0;
  int outside = 0;
  const Subscription watch = Pointer::AnyPress().Subscribe([&](PointerEvent& event) {
    ++presses;
    if (!screen.Contains(event.position)) ++outside;
  });
  drive::Execute("monkey 200");
  EXPECT_GT(presses, 100);
  EXPECT_EQ(outside, 0);
  EXPECT_EQ(clicks, 0) << "every touch falls on the window";
}

}  // namespace
}  // namespace varnex
