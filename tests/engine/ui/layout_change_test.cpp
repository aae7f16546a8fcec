#include <functional>

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/text/text.h"
#include "ui_fixture.h"

namespace varnex {
namespace {

class LayoutChangeTest : public UiTest {
 protected:
  void SetUp() override {
    Show(
        "{name: Column, padding: 8, column: ["
        "  {name: Title, text: Short},"
        "  {name: Row, row: [{name: Left, size: 40}, {name: Right, grow: 1, text: Right}]},"
        "  {name: Box, size: [100, 60], anchor: top_right},"
        "  {name: Hidden, text: Hidden, active: false},"
        "  {name: Last, text: Last}]}");
  }

  UiCanvas& Canvas() { return m_canvas->RequireComponent<UiCanvas>(); }

  std::vector<Rect> Rects() {
    std::vector<Rect> rects;
    for (UiRect* rect : m_canvas->GetComponentsInChildren<UiRect>()) {
      rects.push_back(rect->ScreenRect());
    }
    return rects;
  }
};

TEST_F(LayoutChangeTest, AnUnchangedCanvasIsNotLaidOutAgain) {
  const int passes = Canvas().LayoutPasses();
  Get<UiText>("Title").SetText("Short");
  Get("Box").Object().SetLocalPosition({1, 2, 0});
  StepFrames(5);
  EXPECT_EQ(Canvas().LayoutPasses(), passes);
}

// Each change gets a pass of its own, after which the tree stands as a pass from scratch puts it.
TEST_F(LayoutChangeTest, EachChangeIsLaidOutAsAFullPassWould) {
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"text",
       [this] { Get<UiText>("Title").SetText(std::string(80, 'w') + " is a title that wraps"); }},
      {"font size", [this] { Get<UiText>("Last").SetFontSize(80); }},
      {"size", [this] { Get("Left").SetWidth(300); }},
      {"anchors", [this] { Get("Box").SetAnchors({0, 0}, {0, 0}); }},
      {"activity", [this] { Get("Hidden").Object().SetActive(true); }},
      {"order", [this] { Get("Last").Object().SetAsFirstSibling(); }},
      {"layout field", [this] { Get<UiLayout>("Column").gap = 64; }},
      {"item field", [this] { Get<UiLayoutItem>("Right").minSize.x = 1040; }},
      {"layout switched off", [this] { Get<UiLayout>("Row").SetEnabled(false); }},
      {"child added", [this] { Spawn("{text: New, font_size: 90}", &Get("Row").Object()); }},
      {"child destroyed", [this] { Destroy(&Get("Title").Object()); }},
      {"child moved", [this] { Get("Left").Object().SetParent(&Get("Column").Object()); }},
  };
  for (const auto& [name, change] : changes) {
    SetUp();
    const std::vector<Rect> before = Rects();
    const int passes = Canvas().LayoutPasses();
    change();
    StepFrames(2);  // a destruction is carried out at the end of its frame
    EXPECT_GT(Canvas().LayoutPasses(), passes) << name;
    const std::vector<Rect> after = Rects();
    EXPECT_NE(after, before) << name << " moves something";
    m_canvas->RequireComponent<UiRect>().RebuildLayout();
    EXPECT_EQ(Rects(), after) << name;
    Destroy(m_canvas);
    StepFrames();
  }
}

TEST_F(LayoutChangeTest, ATextWaitingForItsKeyIsMeasuredEachFrameUntilItComes) {
  UiRect& keyed = UiRect::Of(Spawn("{text: TX_LATER}", &Get("Row").Object()));
  StepFrames();
  const float before = keyed.Width();
  TextKeys::SetResolver([](std::string_view) { return "A text that came late"; });
  StepFrames();
  EXPECT_GT(keyed.Width(), before);
  const int passes = Canvas().LayoutPasses();
  StepFrames(3);
  EXPECT_EQ(Canvas().LayoutPasses(), passes);
}

}  // namespace
}  // namespace varnex
