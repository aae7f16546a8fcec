#include "engine/ui/kept_screen_rect.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "ui_fixture.h"

namespace varnex {
namespace {

using KeptScreenRectTest = UiTest;

// The box round the corners, each taken to the screen alone.
Rect CornersOnScreen(const UiRect& rect) {
  const Rect local = rect.LocalRect();
  Vec2 low(kInfinity);
  Vec2 high(-kInfinity);
  for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 0), Vec2(1, 1)}) {
    const Vec2 point = rect.LocalToScreen(local.Min() + local.Size() * corner);
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  return Rect::FromMinMax(low, high);
}

// Each change is read once it is made, without a frame in between unless the change is one that
// a layout pass carries out; the kept box is then, to the bit, the one round the corners taken to
// the screen one by one.
TEST_F(KeptScreenRectTest, FollowsEachChangeOfWhatTheBoxIsMadeOf) {
  m_canvas = Spawn(R"(children:
    - {tag: MainCamera, position: [0, 0, -10], components: [Camera]}
    - {name: Overlay, canvas: 0, children: [{name: Panel, anchor: top_left, size: 300,
       column: [{name: Top, height: 40}, {name: Leaf, height: 50}]}]}
    - {name: Seen, position: [1, 2, 0], scale: 0.01, size: 200,
       components: [{UiCanvas: {mode: World}}]})");
  StepFrames();
  UiRect& leaf = Get("Leaf");
  UiRect& panel = Get("Panel");
  SceneObject& camera = Camera::Main()->Object();
  KeptScreenRect kept(leaf);
  const auto expectFresh = [&](const std::string& change) {
    EXPECT_EQ(kept.Get(), CornersOnScreen(leaf)) << change;
    EXPECT_EQ(leaf.ScreenRect(), CornersOnScreen(leaf)) << change;
  };

  expectFresh("at first");
  expectFresh("read again");
  leaf.Object().SetLocalPosition(leaf.Object().LocalPosition() + Vec3(5, 7, 0));
  expectFresh("moved");
  panel.Object().SetLocalPosition(panel.Object().LocalPosition() + Vec3(-3, 11, 0));
  expectFresh("its parent moved");
  leaf.SetHeight(70);
  expectFresh("its height set");
  leaf.SetPivot({0, 1});
  expectFresh("its pivot set");
  Get("Top").SetHeight(90);
  StepFrames();
  expectFresh("moved by its column");
  panel.SetWidth(500);
  StepFrames();
  expectFresh("widened with its column");
  panel.SetWidth(400);
  leaf.RebuildLayout();
  expectFresh("narrowed by a pass of its own");
  panel.Object().SetLocalScale(Vec3(2));
  expectFresh("scaled with its parent");
  leaf.Object().SetParent(&Get("Seen").Object());
  StepFrames();
  expectFresh("on a canvas in the world");
  camera.SetLocalPosition(camera.LocalPosition() + Vec3(0.5f, 0, 1));
  expectFresh("that camera moved");
  Camera::Main()->SetFieldOfView(30);
  expectFresh("that camera zoomed");
  Destroy(&camera);
  StepFrames();
  kept.Get();
  SceneObject& second = Spawn("{tag: MainCamera, position: [2, 0, -8], components: [Camera]}");
  StepFrames();
  ASSERT_EQ(Camera::Main(), second.GetComponent<Camera>());
  EXPECT_EQ(Get<UiCanvas>("Seen").ViewCamera(), Camera::Main());
  expectFresh("through a camera that came in its place");
  SceneObject& third = Spawn("{tag: MainCamera, position: [-1, 1, -12], components: [Camera]}");
  second.GetComponent<Camera>()->SetEnabled(false);
  ASSERT_EQ(Camera::Main(), third.GetComponent<Camera>());
  EXPECT_EQ(Get<UiCanvas>("Seen").ViewCamera(), Camera::Main());
  expectFresh("through another once that one was switched off");
  leaf.Object().SetParent(&panel.Object());
  StepFrames();
  expectFresh("back on the overlay");
  Destroy(&leaf.Object());
  StepFrames();
  EXPECT_FALSE(kept.IsPresent());
}

// What a widget's own setters and the layout passes change of its shape counts in its arrangement
// and in those of the objects above it; a pass that changes nothing does not.
TEST_F(KeptScreenRectTest, AReshapedWidgetChangesTheArrangementsAboveIt) {
  m_canvas = Spawn(R"(children:
    - {name: Overlay, canvas: 0, children: [{name: Panel, anchor: top_left, size: 300,
       column: [{name: Top, height: 40}, {name: Leaf, height: 50}]}]})");
  StepFrames();
  struct Case {
    std::string change;
    std::function<void()> make;
    std::string seen;
    bool counts;
  };
  const std::vector<Case> cases = {
      {"a pass with nothing to do", [] {}, "Panel", false},
      {"its height set", [&] { Get("Leaf").SetHeight(70); }, "Panel", true},
      {"its pivot set", [&] { Get("Leaf").SetPivot({0, 1}); }, "Panel", true},
      {"a sibling's height set", [&] { Get("Top").SetHeight(90); }, "Leaf", false},
      {"widened by a pass", [&] { Get("Panel").SetWidth(500); }, "Leaf", true},
      {"a pass with nothing to do again", [] {}, "Leaf", false},
  };
  for (const Case& test : cases) {
    SceneObject& seen = Get(test.seen).Object();
    const unsigned before = seen.ArrangementVersion();
    test.make();
    StepFrames();
    EXPECT_EQ(seen.ArrangementVersion() != before, test.counts) << test.change;
  }
}

}  // namespace
}  // namespace varnex
