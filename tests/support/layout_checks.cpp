/*
 * Judges the interface by the screen rectangles of objects found by their paths, and reports what
 * is wrong as GoogleTest failures. The Expect functions read the layout as it stands and step no
 * frames, so the caller lets it settle first. WordsUnderHint does step frames: it resizes the
 * window, scrolls a list from top to end and gathers the labels that the hint lies on. It puts the
 * screen's sizes back, but leaves the list scrolled.
 */
#include "support/layout_checks.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/base/format.h"
#include "engine/base/math.h"
#include "engine/io/screen.h"
#include "engine/scene/ref.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/text.h"
#include "engine/ui/text/words_box.h"
#include "support/engine/frames.h"

namespace varnex::LayoutChecks {

SceneObject& At(std::string_view path) { return *Ref(SceneObject::Find(path)); }

Rect Box(std::string_view path) { return UiRect::Of(At(path)).ScreenRect(); }

namespace {

// Within the outer rectangle, but for rounding.
bool Holds(const Rect& outer, const Rect& inner) {
  constexpr float kSlack = 0.01f;
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
         inner.Max().x <= outer.Max().x + kSlack && inner.Max().y <= outer.Max().y + kSlack;
}

}  // namespace

bool Meet(const Rect& a, const Rect& b) {
  const Rect shared = a.Intersection(b);
  return shared.width > 1 && shared.height > 1;
}

void ExpectApart(const std::vector<std::string>& paths) {
  // A failed assertion leaves only this function, before any pair is compared; the calling test
  // goes on.
  for (const std::string& path : paths) {
    ASSERT_TRUE(At(path).IsActive()) << path;
  }
  for (size_t a = 0; a < paths.size(); ++a) {
    // Starting past a compares each pair once: three paths make three comparisons.
    for (size_t b = a + 1; b < paths.size(); ++b) {
      const Rect shared = Box(paths[a]).Intersection(Box(paths[b]));
      EXPECT_FALSE(Meet(Box(paths[a]), Box(paths[b])))
          << paths[a] << " overlaps " << paths[b] << " by " << shared.width << " x "
          << shared.height;
    }
  }
}

void ExpectInside(std::string_view inner, std::string_view outer) {
  EXPECT_TRUE(Holds(Box(outer), Box(inner))) << inner << " is not wholly within " << outer;
}

void ExpectWhole(const std::string& path) {
  const Rect outer = Box(path);
  const Rect screen = Rect::FromMinMax(Vec2(0), Screen::Size());
  for (UiText* label : At(path).GetComponentsInChildren<UiText>()) {
    // A label without text shows nothing, so its rectangle may lie anywhere.
    if (label->Text().empty()) continue;
    const Rect rect = UiRect::Of(label->Object()).ScreenRect();
    EXPECT_FALSE(label->IsCutOff()) << label->Text();
    EXPECT_TRUE(Holds(outer, rect)) << label->Text() << " sticks out of " << path;
    EXPECT_TRUE(Holds(screen, rect)) << label->Text() << " leaves the screen";
  }
}

std::set<std::string> WordsUnderHint(UiScrollView& scroll, SceneObject& hint, int& shownAt) {
  // As a set, it names words met at several offsets once for each window size.
  std::set<std::string> covered;
  const Vec2 started = Screen::Size();
  const glm::ivec2 output = Screen::OutputSize();
  for (const glm::ivec2& window : {glm::ivec2(540, 960), glm::ivec2(1080, 1920)}) {
    Screen::SetOutputSize(window);
    Screen::SetResolution(window.x, window.y);
    scroll.SetOffset(0);
    StepFrames(2);
    // A list that cannot scroll is a failure, but the function goes on, so that the sizes are
    // still put back at the end.
    EXPECT_GT(scroll.MaxOffset(), 0) << window.x;
    // Shorter than the hints are tall, so that no line of words slips past one between two places.
    constexpr float kStep = 40;
    // Running one step past the end and clamping the offset makes sure that the very end is tried:
    // with a MaxOffset of 100 the places are 0, 40, 80 and 100.
    for (float offset = 0; offset <= scroll.MaxOffset() + kStep; offset += kStep) {
      scroll.SetOffset(std::min(offset, scroll.MaxOffset()));
      // The hint and the labels are read only after frames have run with the new offset.
      StepFrames(2);
      if (!hint.IsActive()) continue;
      ++shownAt;
      const Rect shown = UiRect::Of(hint).ScreenRect();
      // Only what the list's window lets through is seen.
      const Rect sight = scroll.Viewport().ScreenRect();
      for (UiText* label : scroll.Object().GetComponentsInChildren<UiText>()) {
        if (Meet(shown, WordsScreenRect(*label).Intersection(sight)))
          covered.insert(fmt::format("{}x{}: \"{}\"", window.x, window.y, label->Text()));
      }
    }
  }
  Screen::SetResolution(ToInt(started.x), ToInt(started.y));
  Screen::SetOutputSize(output);
  StepFrames(2);
  return covered;
}

}  // namespace varnex::LayoutChecks
