#include "engine/ui/input/hit_test.h"

#include "engine/io/screen.h"
#include "ui_fixture.h"

namespace varnex {
namespace {

class HitTestTest : public UiTest {};

// Many points searched in one walk find, each, what a search for it alone finds: over widgets
// that overlap, a mask, a closed group, a canvas sorted by itself and a blocking cover.
TEST_F(HitTestTest, ManyPointsAtOnceFindWhatEachFindsAlone) {
  Show(R"({name: A, size: 200, offset: [-300, 0], components: [UiButton]},
          {name: B, size: 200, offset: [-200, 60], components: [UiButton]},
          {mask: true, size: 150, offset: [250, 300],
           children: [{name: C, size: 300, components: [UiButton]}]},
          {offset: [0, -450], components: [{UiGroup: {takes_pointer: false}}],
           children: [{name: D, size: 200, components: [UiButton]}]},
          {canvas: 5, children: [{name: E, size: 200, offset: [300, -300],
                                  components: [UiButton]}]},
          {name: Cover, size: 120, offset: [-260, 20], blocks: true})");
  std::vector<Vec2> points;
  const Vec2 size = Screen::Size();
  for (float x = 0; x < size.x; x += size.x / 40) {
    for (float y = 0; y < size.y; y += size.y / 60) points.emplace_back(x, y);
  }
  const std::vector<Ref<SceneObject>> hits = FindWidgetsAt(points);
  ASSERT_EQ(hits.size(), points.size());
  std::set<std::string> found;
  for (size_t index = 0; index < points.size(); ++index) {
    EXPECT_EQ(hits[index].Get(), FindWidgetAt(points[index]).Get())
        << points[index].x << "," << points[index].y;
    if (hits[index]) found.insert(hits[index]->Name());
  }
  EXPECT_EQ(found, (std::set<std::string>{"A", "B", "C", "Cover", "E"}));
}

// A search is made through the camera that a canvas is seen through.
TEST_F(HitTestTest, AWidgetOnACanvasSeenThroughACameraIsFoundWhereItShows) {
  m_canvas = Spawn(R"(children:
    - {tag: MainCamera, position: [0, 0, -10], components: [Camera]}
    - {components: [{UiCanvas: {mode: Camera, plane_distance: 5}}],
       children: [{name: Seen, size: 200, offset: [150, 100], components: [UiButton]}]})");
  StepFrames();
  const Rect box = Get("Seen").ScreenRect();
  ASSERT_GT(box.width, 0);
  EXPECT_EQ(FindWidgetAt(box.Center()).Get(), &Get("Seen").Object());
  EXPECT_EQ(FindWidgetAt(box.Min() + box.Size() * 0.1f).Get(), &Get("Seen").Object());
  EXPECT_FALSE(FindWidgetAt(box.Center() + Vec2(box.width, 0)));
}

}  // namespace
}  // namespace varnex
