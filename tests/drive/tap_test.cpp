#include <fmt/format.h>
#include <gmock/gmock.h>

#include "../engine/ui/ui_fixture.h"
#include "drive/driver.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"

namespace varnex {
namespace {

using testing::AllOf;
using testing::HasSubstr;

auto IsOutOfSight(const std::string& why) {
  return AllOf(HasSubstr("Far is out of sight in "), HasSubstr(why));
}

// A list at the top of the screen whose last button lies far below what it shows.
class TapTest : public UiTest {
 protected:
  void ShowList(const std::string& above = "") {
    Show(R"({name: List, anchor: top_edge, height: 400, box: clear, mask: true,
             components: [{UiScrollView: {content: Content}}],
             children: [{name: Content, anchor: top_edge, height: 3000, children:
               [{name: Far, size: 200, anchor: top, offset: [0, -2600], components: [UiButton]}]}]})" +
         above);
    Get<UiButton>("Far").Clicked().Subscribe(m_canvas, [this] { ++m_clicks; });
    List().DragEnded().Subscribe(m_canvas, [this] { ++m_drags; });
  }
  UiScrollView& List() { return Get<UiScrollView>("List"); }

  // The reason why the tap was refused.
  std::string Refusal() {
    try {
      drive::Execute("tap Far");
    } catch (const drive::CommandError& error) {
      return error.what();
    }
    return "";
  }

  int m_clicks = 0;
  int m_drags = 0;
};

TEST_F(TapTest, ATargetOutOfSightIsDraggedIntoIt) {
  ShowList();
  drive::Execute("tap Far");
  EXPECT_EQ(m_clicks, 1);
  EXPECT_GE(m_drags, 3) << "a drag covers at most part of the list's height";
  EXPECT_TRUE(List().Viewport().ScreenRect().Contains(CenterOf("Far")));
}

TEST_F(TapTest, AListThatIsSwitchedOffKeepsItsTargetOutOfSight) {
  ShowList();
  List().SetEnabled(false);
  EXPECT_THAT(Refusal(), IsOutOfSight("List, which is switched off"));
  EXPECT_EQ(m_clicks, 0);
  EXPECT_EQ(List().Offset(), 0);
}

TEST_F(TapTest, ABlockOverTheListTakesTheDrag) {
  ShowList(R"(, {name: Block, anchor: fill, blocks: true})");
  EXPECT_THAT(Refusal(), IsOutOfSight("List, and a drag there goes to inline(Clone)/Block"));
  EXPECT_EQ(m_clicks, 0);
  EXPECT_EQ(m_drags, 0);
  EXPECT_EQ(List().Offset(), 0);
}

// A popup's backdrop closes it when tapped, so a target that it shows out of sight is no tap on it.
TEST_F(TapTest, ATargetOutOfSightOverABackdropIsDraggedIntoIt) {
  Show(R"({name: Backdrop, anchor: fill, components: [UiButton], children: [{name: Popup,
             anchor: top_edge, height: 400, box: clear, mask: true,
             components: [{UiScrollView: {content: Rows}}],
             children: [{name: Rows, anchor: top_edge, height: 3000, children:
               [{name: Option, size: 200, anchor: top, offset: [0, -2600],
                 components: [UiButton]}]}]}]})");
  int picks = 0;
  int closings = 0;
  Get<UiButton>("Option").Clicked().Subscribe(m_canvas, [&picks] { ++picks; });
  Get<UiButton>("Backdrop").Clicked().Subscribe(m_canvas, [&closings] { ++closings; });
  drive::Execute("tap Option");
  EXPECT_EQ(picks, 1);
  EXPECT_EQ(closings, 0);
  EXPECT_TRUE(Get<UiScrollView>("Popup").Viewport().ScreenRect().Contains(CenterOf("Option")));
}

// At the end of the list the target is still hidden, by a mask of its own.
TEST_F(TapTest, ATargetThatNoDragCanShowIsOutOfSight) {
  Show(R"({name: List, anchor: top_edge, height: 400, box: clear, mask: true,
           components: [{UiScrollView: {content: Content}}],
           children: [{name: Content, anchor: top_edge, height: 600, children:
             [{name: Far, size: 200, anchor: top, offset: [0, -1600], components: [UiButton]}]}]})");
  EXPECT_THAT(Refusal(), IsOutOfSight("List, and a drag brings it no closer"));
}

// Rows such as the reward box's, each with its title and its own Take, under a heading that shows
// words of its own.
class TapPathTest : public UiTest {
 protected:
  TapPathTest() {
    Show(R"({name: Heading, anchor: top_edge, height: 100, text: Reward box},
             {name: Rows, anchor: fill, children: [)" +
         Row(0, "100 gems") + "," + Row(1, "Bronze data chip") + "," + Row(2, "Jotun Vale") + "]}");
    for (int row = 0; row < kRows; ++row) {
      Ref(m_canvas->FindDescendant(fmt::format("Entry{}", row)))
          ->FindDescendant("Take")
          ->RequireComponent<UiButton>()
          .Clicked()
          .Subscribe(m_canvas, [this, row] { m_taken.push_back(row); });
    }
  }

  static std::string Row(int row, const std::string& title) {
    return fmt::format(R"({{name: Entry{}, size: [800, 200], anchor: center, offset: [0, {}],
        children: [{{name: Texts, size: [500, 200], anchor: left, children:
          [{{name: Title, anchor: fill, text: {}}}]}},
          {{name: Take, size: [200, 150], anchor: right, components: [UiButton]}}]}})",
                       row, 400 - 300 * row, title);
  }

  // Why the tap was refused, or nothing.
  static std::string Refusal(const std::string& path) {
    try {
      drive::Execute("tap " + path);
    } catch (const drive::CommandError& error) {
      return error.what();
    }
    return "";
  }

  static constexpr int kRows = 3;
  std::vector<int> m_taken;
};

// The words pick out the row that shows them, wherever it stands among the rows.
TEST_F(TapPathTest, WordsInAPathTakeTheRowThatShowsThem) {
  const struct {
    const char* path;
    int row;
  } cases[] = {
      {"{Jotun Vale}/Take", 2},
      {"{Bronze data chip}/Take", 1},
      {"Entry2{Jotun Vale}/Take", 2},
      {"Rows/{100 gems}/Take", 0},
      {"{Jotun Vale}/Texts/{Jotun Vale}", 2},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.path);
    m_taken.clear();
    if (std::string(each.path).ends_with('}')) {
      // A tap on the title reaches no button.
      EXPECT_EQ(
          drive::FindObject(each.path),
          m_canvas->FindDescendant(fmt::format("Entry{}", each.row))->FindDescendant("Title"));
      continue;
    }
    drive::Execute(std::string("tap ") + each.path);
    EXPECT_THAT(m_taken, testing::ElementsAre(each.row));
  }
}

// A path that does not resolve, step by step, taps nothing and says which step finds nothing.
TEST_F(TapPathTest, APathThatDoesNotResolveTapsNothingAndNamesTheMissingStep) {
  const struct {
    const char* path;
    const char* why;
  } cases[] = {
      {"{Nobody Here}/Take", "no active object {Nobody Here}/Take: no {Nobody Here}"},
      {"{Jotun Vale}/Give", "no active object {Jotun Vale}/Give: no Give below {Jotun Vale}"},
      {"Rows/Missing/Take", "no active object Rows/Missing/Take: no Missing below Rows"},
      {"Take/Rows", "no active object Take/Rows: no Rows below Take"},
      {"Entry0/{Jotun Vale}/Take",
       "no active object Entry0/{Jotun Vale}/Take: no {Jotun Vale} "
       "below Entry0"},
      {"Entry1{Jotun Vale}/Take",
       "no active object Entry1{Jotun Vale}/Take: no Entry1{Jotun Vale}"},
      {"{Reward box}/Take",
       "no active object {Reward box}/Take: {Reward box} holds more than "
       "one Take"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.path);
    EXPECT_EQ(Refusal(each.path), each.why);
  }
  EXPECT_THAT(m_taken, testing::IsEmpty());
}

}  // namespace
}  // namespace varnex
