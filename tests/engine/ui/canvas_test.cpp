#include "engine/ui/canvas.h"

#include <functional>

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

// The canvases laid out are found again only when the tree changes: each way onto an active object
// counts, and a canvas that went is not laid out.
TEST_F(CanvasTest, ACanvasIsLaidOutFromTheFrameItComesOntoAnActiveObject) {
  SceneObject& shelf = Spawn("{name: Shelf, active: false}");
  const auto spawnCanvas = [](SceneObject* parent) -> UiCanvas& {
    SceneObject& object = Spawn("{canvas: 0, children: [{row: [{size: 40}, {grow: 1}]}]}", parent);
    return object.RequireComponent<UiCanvas>();
  };
  UiCanvas& switched = spawnCanvas(nullptr);
  switched.Object().SetActive(false);
  UiCanvas& moved = spawnCanvas(&shelf);
  UiCanvas& shown = spawnCanvas(&shelf);
  StepFrames(2);
  for (const UiCanvas* canvas : {&switched, &moved, &shown}) EXPECT_EQ(canvas->LayoutPasses(), 0);

  const std::pair<const char*, std::function<void()>> ways[] = {
      {"switched on", [&] { switched.Object().SetActive(true); }},
      {"moved out of an inactive branch", [&] { moved.Object().SetParent(nullptr); }},
      {"its inactive parent switched on", [&] { shelf.SetActive(true); }}};
  const UiCanvas* canvases[] = {&switched, &moved, &shown};
  for (size_t way = 0; way < std::size(ways); ++way) {
    StepFrames(2);
    ways[way].second();
    StepFrames();
    EXPECT_EQ(canvases[way]->LayoutPasses(), 1) << ways[way].first;
  }

  Destroy(&shown.Object());
  StepFrames(2);
  EXPECT_EQ(moved.LayoutPasses(), 1) << "after a canvas went";
}

}  // namespace
}  // namespace varnex
