#include "engine/ui/canvas.h"

#include "ui_fixture.h"

namespace varnex {
namespace {

using CanvasTest = UiTest;

// Each step is asked after the one before, so that what a canvas kept of its ancestors is read.
TEST_F(CanvasTest, TheOutermostCanvasFollowsMovesAndCanvasesThatComeAndGo) {
  Show("{name: Inner, canvas: 1, children: [{name: Leaf, size: 10}]}");
  SceneObject& leaf = Get("Leaf").Object();
  SceneObject& inner = Get("Inner").Object();
  UiCanvas& outer = m_canvas->RequireComponent<UiCanvas>();
  SceneObject& aside = Spawn("{name: Aside}");
  const auto outermost = [&] { return UiCanvas::Root(leaf); };

  EXPECT_EQ(outermost(), &outer);
  inner.SetParent(&aside);
  EXPECT_EQ(outermost(), &inner.RequireComponent<UiCanvas>()) << "moved out";
  UiCanvas& added = aside.AddComponent<UiCanvas>();
  EXPECT_EQ(outermost(), &added) << "a canvas added above";
  Destroy(&added);
  StepFrames();
  EXPECT_EQ(outermost(), &inner.RequireComponent<UiCanvas>()) << "that canvas destroyed";
  aside.SetParent(m_canvas.Get());
  EXPECT_EQ(outermost(), &outer) << "its parent moved in";
  EXPECT_EQ(UiCanvas::Root(aside), &outer);
}

}  // namespace
}  // namespace varnex
