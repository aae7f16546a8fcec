#include "engine/ui/canvas.h"

#include <functional>
#include <tuple>

#include "engine/io/screen.h"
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

// An overlay that stays as it was fitted is not fitted again; whatever anyone changes of what the
// fit gives it, or of the screen or the canvas's scaling, is fitted again in the next frame.
TEST_F(CanvasTest, AnOverlayIsFittedAgainOnceItsScreenOrWhatTheFitGaveItChanges) {
  Show("{name: Leaf, size: 10}");
  UiCanvas& canvas = m_canvas->RequireComponent<UiCanvas>();
  UiRect& rect = m_canvas->RequireComponent<UiRect>();
  const auto fit = [&] {
    return std::tuple(rect.Size(), m_canvas->Position(), m_canvas->WorldScale());
  };
  const auto fitted = fit();
  const std::pair<const char*, std::function<void()>> undone[] = {
      {"moved", [&] { m_canvas->SetPosition({3, 4, 0}); }},
      {"turned", [&] { m_canvas->SetLocalEulerAngles({0, 0, 30}); }},
      {"scaled", [&] { m_canvas->SetLocalScale(Vec3(2)); }},
      {"resized", [&] { rect.SetSize({100, 100}); }},
      {"given a parent that is scaled",
       [&] { m_canvas->SetParent(&Spawn("{name: Holder, scale: 3}"), Keep::LocalPose); }},
  };
  for (const auto& [name, change] : undone) {
    change();
    StepFrames();
    EXPECT_EQ(fit(), fitted) << name;
  }

  canvas.SetReferenceSize({540, 960});
  StepFrames();
  EXPECT_EQ(rect.Size(), Vec2(Screen::Size()) * 0.5f) << "another reference size";
  canvas.SetReferenceSize({1080, 1920});
  const Vec2 screen = Screen::Size();
  Screen::SetResolution(600, 900);
  StepFrames();
  EXPECT_EQ(m_canvas->Position(), Vec3(300, 450, 0)) << "another screen";
  Screen::SetResolution(static_cast<int>(screen.x), static_cast<int>(screen.y));
  StepFrames();
  EXPECT_EQ(fit(), fitted) << "the screen as it was";
}

}  // namespace
}  // namespace varnex
