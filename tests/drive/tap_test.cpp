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

}  // namespace
}  // namespace varnex
