/*
 * Changes widget trees through setters, hierarchy calls and playing clips, lets the canvas lay
 * them out in its own frames, and compares the rectangles with those after RebuildLayout on the
 * canvas's root. LayoutPasses shows whether a pass ran at all, and KeptPreferredSize whether a
 * measure from the last pass still holds. The rectangles have to be read before RebuildLayout,
 * which puts the full pass's result in their place.
 */
#include <functional>

#include "engine/anim/clip_player.h"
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

  // The change, made to the tree as it is set up afresh, gets a pass of its own and moves
  // something, after which the tree stands as a pass from scratch puts it.
  void Check(const char* name, const std::function<void()>& change) {
    // SetUp is virtual, so a derived fixture gets its own tree here. Building it afresh for each
    // change keeps one entry of a table from influencing the next.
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
};

TEST_F(LayoutChangeTest, AnUnchangedCanvasIsNotLaidOutAgain) {
  const int passes = Canvas().LayoutPasses();
  // The same text again, and a new local position for a box that its anchors place outside the
  // column's flow, give the canvas nothing to work out, so the count stands still.
  Get<UiText>("Title").SetText("Short");
  Get("Box").Object().SetLocalPosition({1, 2, 0});
  StepFrames(5);
  EXPECT_EQ(Canvas().LayoutPasses(), passes);
}

// Each change gets a pass of its own, after which the tree stands as a pass from scratch puts it.
TEST_F(LayoutChangeTest, EachChangeIsLaidOutAsAFullPassWould) {
  // An entry has to move something to pass Check. Row is 1080 - 2 * 8 = 1064 wide and Left takes
  // 40 of it, so Right has at most 1024, and a least size of 1040 is sure to change it.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"text",
       [this] { Get<UiText>("Title").SetText(std::string(80, 'w') + " is a title that wraps"); }},
      {"font size", [this] { Get<UiText>("Last").SetFontSize(80); }},
      {"size", [this] { Get("Left").SetWidth(300); }},
      {"anchors", [this] { Get("Box").SetAnchors({0, 0}, {0, 0}); }},
      {"pivot", [this] { Get("Box").SetPivot({0, 0}); }},
      {"floating", [this] { Get("Left").SetFloating(true); }},
      {"activity", [this] { Get("Hidden").Object().SetActive(true); }},
      {"order", [this] { Get("Last").Object().SetAsFirstSibling(); }},
      {"layout field", [this] { Get<UiLayout>("Column").SetGap(64); }},
      {"item field", [this] { Get<UiLayoutItem>("Right").SetMinSize(kAxisX, 1040); }},
      {"layout switched off", [this] { Get<UiLayout>("Row").SetEnabled(false); }},
      {"child added", [this] { Spawn("{text: New, font_size: 90}", &Get("Row").Object()); }},
      {"child destroyed", [this] { Destroy(&Get("Title").Object()); }},
      {"child moved", [this] { Get("Left").Object().SetParent(&Get("Column").Object()); }},
  };
  for (const auto& [name, change] : changes) Check(name, change);
}

TEST_F(LayoutChangeTest, ATextWaitingForItsKeyIsMeasuredEachFrameUntilItComes) {
  UiRect& keyed = UiRect::Of(Spawn("{text: TX_LATER}", &Get("Row").Object()));
  StepFrames();
  const float before = keyed.Width();
  // No setter of the text is called here: the new width is found because a text still waiting for
  // its key is measured again in the next frame.
  TextKeys::SetResolver([](std::string_view) { return "A text that came late"; });
  StepFrames();
  EXPECT_GT(keyed.Width(), before);
  // Once the key has its text the repeated measuring has to stop, or the canvas would go on
  // running passes with nothing changed.
  const int passes = Canvas().LayoutPasses();
  StepFrames(3);
  EXPECT_EQ(Canvas().LayoutPasses(), passes);
}

// A clip writes the fields that it keys past the rectangle's setters.
TEST_F(LayoutChangeTest, FieldsThatAClipKeysAreLaidOut) {
  Destroy(m_canvas);
  StepFrames();
  Show(
      "{name: Slid, size: 40, components: [{ClipPlayer: {clips: {slide: {length: 0.2, "
      "  ease: linear, .UiRect.anchor_min: [[0, 0], [1, 1]], .UiRect.anchor_max: [[0, 0], [1, 1]],"
      "  .UiRect.pivot: [[0, 0], [1, 1]]}}}}]}");
  Get<ClipPlayer>("Slid").Play("slide");
  std::vector<Rect> seen;
  // Comparing in each frame tests the values in the middle of the clip too, not just where it
  // ends. The position is recorded before the rebuild, which would hide a pass that the canvas had
  // left out.
  for (int frame = 0; frame < 8; ++frame) {
    StepFrames();
    seen.push_back(Get("Slid").ScreenRect());
    m_canvas->RequireComponent<UiRect>().RebuildLayout();
    EXPECT_EQ(Get("Slid").ScreenRect(), seen.back()) << "frame " << frame;
  }
  EXPECT_NE(seen.front(), seen.back());
}

// As it does those of a text, a layout and an item, which the canvas is told of as their setters
// tell it.
TEST_F(LayoutChangeTest, FieldsOfTextsLayoutsAndItemsThatAClipKeysAreLaidOut) {
  // Each clip changes the height of Keyed, and the test watches Below, which follows it in the
  // column and moves only if the new height is carried up to Column. A gap going from 0 to 120
  // between two texts, for instance, makes Keyed 120 taller.
  const std::pair<const char*, const char*> keyed[] = {
      {"a text's size",
       "{name: Keyed, text: Keyed, font_size: 30, components: [{ClipPlayer: "
       "{clips: {play: {length: 0.2, ease: linear, .UiText.font_size: [30, 90]}}}}]}"},
      {"a layout's gap",
       "{name: Keyed, gap: 0, column: [{text: One}, {text: Two}], components: [{ClipPlayer: "
       "{clips: {play: {length: 0.2, ease: linear, .UiLayout.gap: [0, 120]}}}}]}"},
      {"an item's least size",
       "{name: Keyed, text: Item, min_width: 10, components: [{ClipPlayer: {clips: {play: "
       "{length: 0.2, ease: linear, .UiLayoutItem.min_size: [[10, 10], [700, 400]]}}}}]}"},
  };
  for (const auto& [name, widget] : keyed) {
    Destroy(m_canvas);
    StepFrames();
    Show(std::string("{name: Column, padding: 8, column: [{text: Above}, ") + widget +
         ", {name: Below, text: Below}]}");
    Get<ClipPlayer>("Keyed").Play("play");
    std::vector<Rect> seen;
    for (int frame = 0; frame < 8; ++frame) {
      StepFrames();
      seen.push_back(Get("Below").ScreenRect());
      m_canvas->RequireComponent<UiRect>().RebuildLayout();
      EXPECT_EQ(Get("Below").ScreenRect(), seen.back()) << name << ", frame " << frame;
    }
    EXPECT_NE(seen.front(), seen.back()) << name;
  }
}

TEST_F(LayoutChangeTest, AKeptMeasureHoldsOnlyWhileNothingInItsBranchChanged) {
  UiRect& row = Get("Row");
  // Measures the row anew for comparison. The height is asked for at the width that the row has
  // now, since wrapping makes a text's height depend on its width.
  const auto Fresh = [&] { return Vec2(row.PreferredWidth(), row.PreferredHeight(row.Width())); };
  ASSERT_TRUE(Canvas().KeptPreferredSize(row));
  EXPECT_EQ(*Canvas().KeptPreferredSize(row), Fresh());
  EXPECT_FALSE(Canvas().KeptPreferredSize(Get("Hidden"))) << "switched off in the last pass";
  const Vec2 before = Fresh();

  Get<UiText>("Right").SetText(std::string(80, 'w') + " is a text that wraps");
  // The kept size is gone as soon as the setter returns, before a frame is stepped, so an outdated
  // one can't be read in between.
  EXPECT_FALSE(Canvas().KeptPreferredSize(row)) << "a text in the branch changed";
  StepFrames();
  ASSERT_TRUE(Canvas().KeptPreferredSize(row));
  EXPECT_EQ(*Canvas().KeptPreferredSize(row), Fresh());
  EXPECT_GT(Fresh().y, before.y);

  // Hidden is a sibling of Row, not part of its branch, yet switching it on drops Row's kept size
  // too until the next pass has run.
  Get("Hidden").Object().SetActive(true);
  EXPECT_FALSE(Canvas().KeptPreferredSize(row)) << "a change of shape waits to be laid out";
  StepFrames();
  EXPECT_TRUE(Canvas().KeptPreferredSize(row));
  Get("Left").SetWidth(300);
  EXPECT_FALSE(Canvas().KeptPreferredSize(row)) << "a size in the branch changed";
  StepFrames();
  ASSERT_TRUE(Canvas().KeptPreferredSize(row));
  Get<UiLayoutItem>("Right").SetMinSize(kAxisX, 900);
  EXPECT_FALSE(Canvas().KeptPreferredSize(row)) << "an item in the branch changed";
  StepFrames();
  EXPECT_EQ(*Canvas().KeptPreferredSize(row), Fresh());
  Get<UiLayout>("Row").SetGap(200);
  EXPECT_FALSE(Canvas().KeptPreferredSize(row)) << "its layout changed";
}

// Changes that reach up through rows, columns and widgets that fit their content, into a panel
// stretched over fractions of the screen, whose sizes a pass works out to the last digit.
class LayoutReachTest : public LayoutChangeTest {
 protected:
  // Replaces the inherited tree without calling the base SetUp. Panel's anchors span 0.77 - 0.13 =
  // 0.64 of the width, which is 691.2 of 1080 before stretch_delta, so sizes worked out from it
  // carry fractions. Outer and Fitter are separate branches that a change can reach one at a time.
  void SetUp() override {
    Show(
        "{name: Panel, components: [{UiRect: {anchor_min: [0.13, 0.21], anchor_max: [0.77, 0.93],"
        "  stretch_delta: [3.3, -7.1]}}], children: ["
        "  {name: Outer, anchor: top_edge, padding: 6, column: ["
        "    {name: Head, row: [{name: Badge, text: '7'}, {name: Name, grow: 1, text: Name}]},"
        "    {name: Body, text: Body}]},"
        "  {name: Fitter, anchor: bottom_left, column: ["
        "    {name: FitText, text: Fit}, {name: FitHidden, text: Hidden, active: false}]},"
        "  {name: Corner, size: 40, anchor: top_right}]}");
  }

  void SetText(std::string_view name, std::string text) { Get<UiText>(name).SetText(text); }
};

TEST_F(LayoutReachTest, AChangeIsLaidOutAsFarUpAsItReaches) {
  const std::string wraps = std::string(60, 'w') + " is a name that wraps";
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"a text deep in a row makes its column taller", [&] { SetText("Name", wraps); }},
      {"a size deep in a row", [this] { Get("Badge").SetWidth(300); }},
      {"a text under a fitter", [this] { SetText("FitText", "A longer text to fit"); }},
      {"reactivation under a fitter", [this] { Get("FitHidden").Object().SetActive(true); }},
      {"order deep in a row", [this] { Get("Name").Object().SetAsFirstSibling(); }},
      {"two branches in one frame",
       [this] {
         SetText("FitText", "Another text");
         Get("Badge").SetWidth(120);
       }},
      {"destroyed and added in one frame",
       [this] {
         Destroy(&Get("Badge").Object());
         Spawn("{text: Added, font_size: 70}", &Get("Fitter").Object());
       }},
      {"changed and switched off in one frame",
       [&] {
         SetText("Name", wraps);
         Get("Head").Object().SetActive(false);
       }},
      {"moved to another branch",
       [this] { Get("FitText").Object().SetParent(&Get("Head").Object()); }},
      {"changed while off, then on again",
       [&] {
         // The frames in between matter: Head is first laid out as absent, and the text then
         // changes while it is off, so the change has to be found when Head comes back.
         Get("Head").Object().SetActive(false);
         StepFrames();
         SetText("Name", wraps);
         StepFrames();
         Get("Head").Object().SetActive(true);
       }},
      {"the panel's own anchors",
       [this] { Get("Panel").SetAnchors({0.31f, 0.1f}, {0.9f, 0.77f}); }},
      {"the anchors of a widget placed by them",
       [this] { Get("Corner").SetAnchors({0.2f, 0.3f}, {0.2f, 0.3f}); }},
      {"anchors that stretch a widget along its parent, as a scroll bar's",
       [this] {
         // The fixed height of 40 has to go before the anchors, from 0.25 to 0.75, can stretch the
         // widget over half of its parent's height.
         Get("Corner").SetFixedSize(kAxisY, std::nullopt);
         Get("Corner").SetAnchors({1, 0.25f}, {1, 0.75f});
       }},
      {"anchors that narrow a text until it wraps further",
       [&] {
         // The wrapped text gets a pass at full width first. The anchors then leave Outer 0.6 of
         // the panel's width, so the text needs more lines without any change of its own.
         SetText("Name", wraps);
         StepFrames();
         Get("Outer").SetAnchors({0.4f, 1}, {1, 1});
       }},
      {"the pivot of a widget placed by its anchors",
       [this] { Get("Fitter").SetPivot({0.3f, 0.8f}); }},
      {"a floating widget switched off", [this] { Get("Corner").Object().SetActive(false); }},
      {"a floating widget added to a column, as a list adds its rows",
       [this] {
         Spawn("{anchor: bottom_right, text: Tag, font_size: 50}", &Get("Outer").Object());
       }},
      {"one floating widget goes as another comes, with a text in it",
       [this] {
         Get("Corner").Object().SetActive(false);
         SceneObject& row = Spawn("{anchor: top_left, column: [{name: Line, text: Line}]}",
                                  &Get("Panel").Object());
         // The row is switched off before it has had a frame, and its text is set while it is off,
         // so its measure is first needed when it is switched on.
         row.SetActive(false);
         StepFrames();
         Get<UiText>("Line").SetText("A line that came with its row");
         row.SetActive(true);
       }},
      {"a floating widget comes as a widget in the flow goes",
       [this] {
         // The number of active children of Outer stays at two, as Tag comes and Body goes, so a
         // count alone would not show the change.
         Spawn("{anchor: bottom_right, text: Tag}", &Get("Outer").Object());
         Get("Body").Object().SetActive(false);
       }},
  };
  for (const auto& [name, change] : changes) Check(name, change);
}

}  // namespace
}  // namespace varnex
