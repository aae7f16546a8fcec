/*
 * Shows small scroll views and checks which rows a list keeps for its items, where they stand, and
 * how a paginator sizes and settles its pages. Rows come from the Row widget in the layout text,
 * and SetData hands each item's height to its row, so a test's data sets the heights that its rows
 * ask for. Tests with a header use HeadedList, which is registered as a component so that the
 * layout text can name it.
 */
#include "engine/ui/lists/list_view.h"

#include "engine/scene/schema.h"
#include "engine/ui/layout.h"
#include "engine/ui/lists/paginator.h"
#include "engine/ui/text/text.h"
#include "ui_fixture.h"

namespace varnex {
namespace {

class HeightRow : public UiListRow {};
VARNEX_COMPONENT(HeightRow);

// Each item is the height that its row asks for.
template <ListKind Kind>
struct HeightList : UiListView<HeightRow, float> {
  HeightList() : UiListView(Kind) {}
  void SetData(HeightRow& row, const float& height) override {
    // Get-or-add lets the same row be filled again with another item without gaining a second
    // UiLayoutItem.
    row.Object().GetOrAddComponent<UiLayoutItem>().SetPreferredSize(kAxisY, height);
  }
};

// A variable list whose content's layout heads it with a header.
struct HeadedList : HeightList<ListKind::Variable> {
  static void Describe(Schema<HeadedList>& schema) { schema.Extends<UiListViewBase>(); }
};
VARNEX_COMPONENT(HeadedList);

class ListViewTest : public UiTest {
 protected:
  template <ListKind Kind>
  HeightList<Kind>& MakeList(std::vector<float> items) {
    Show(R"({name: View, box: clear, size: [320, 450],
             components: [{UiScrollView: {content: Content}}],
             children: [{name: Content, anchor: top_edge, gap: 0,
                         column: [{name: Row, size: 100, components: [HeightRow]}]}]})");
    auto& list = Get("View").Object().AddComponent<HeightList<Kind>>();
    list.SetNewItems(std::move(items));
    return list;
  }
};

TEST_F(ListViewTest, HoldsOnlyTheVisibleRowsOfTenThousand) {
  auto& list = MakeList<ListKind::Uniform>(std::vector<float>(10'000, 100));
  // The view shows 450 / 100 = 4.5 rows: index 3 is the last one wholly in view and index 4 is cut
  // by the edge. Passing true asks for whole rows.
  EXPECT_EQ(list.GetLastVisibleIndex(true), 3);
  EXPECT_EQ(list.GetLastVisibleIndex(), 4);
  // After 250 of scrolling, row 2, from 200 to 300, is cut by the top edge and row 3 is the first
  // whole one.
  Stroke({CenterOf("View"), CenterOf("View") + Vec2(0, 250)}, 20);
  EXPECT_EQ(list.GetFirstVisibleIndex(), 2);
  EXPECT_EQ(list.GetFirstVisibleIndex(true), 3);
  list.ScrollTo(9'999);
  EXPECT_EQ(list.GetLastVisibleIndex(true), 9'999);
  EXPECT_EQ(list.GetLastVisibleIndex(), 10'000) << "paging waits for an index past the end";
  EXPECT_EQ(Get("Row9999").ScreenRect().y, Get("View").ScreenRect().y);
  EXPECT_LE(list.Container().Object().ChildCount(), 7);

  // The two rows left need 200 of the 450, so there is nothing to scroll and the value has to fall
  // back from the far end to 0.
  list.DataSource().RemoveRange(2, 9'998);
  EXPECT_EQ(list.VisibleRows().size(), 2u);
  EXPECT_EQ(list.GetScrollValue(), 0);
}

TEST_F(ListViewTest, MeasuresVariableRows) {
  auto& list = MakeList<ListKind::Variable>({50, 300, 200, 80});
  // Items start at 0, 50, 350 and 550. Item 2 ends at 550, which is 100 past the view's 450, and
  // just item 3 lies wholly below the edge.
  EXPECT_EQ(list.GetItemPosition(2), 350);
  EXPECT_EQ(list.GetItemPositionBottom(2), 100);
  EXPECT_EQ(list.GetBottomHiddenItems(), 1);
  EXPECT_EQ(Get("Row1").Height(), 300);
}

TEST_F(ListViewTest, FitsTilesIntoLines) {
  auto& list = MakeList<ListKind::Tiles>(std::vector<float>(100, 100));
  // Three tiles of 100 fit into 320, and 450 shows five lines in whole or in part, so 15 rows are
  // visible. With three to a line, Row4 stands right under Row1.
  EXPECT_EQ(list.VisibleRows().size(), 15u);
  EXPECT_EQ(CenterOf("Row4"), CenterOf("Row1") - Vec2(0, 100));
}

// The header's height is asked for every frame, and its lines hang below it.
TEST_F(ListViewTest, LinesFollowTheHeaderAsItGrows) {
  Show(R"({name: View, box: clear, size: [320, 450],
           components: [{UiScrollView: {content: Content}}, {HeadedList: {header: Content/Head}}],
           children: [{name: Content, anchor: top_edge, gap: 10,
                       column: [{name: Head, text: Short},
                                {name: Row, size: 100, components: [HeightRow]}]}]})");
  auto& list = Get<HeadedList>("View");
  list.SetNewItems(std::vector<float>(10, 100));
  StepFrames();
  // With y going up, this is the header's bottom edge less the first row's top edge.
  const auto gap = [this] { return Get("Head").ScreenRect().y - Get("Row0").ScreenRect().Max().y; };
  EXPECT_EQ(gap(), 10);
  const float top = Get("Row0").ScreenRect().Max().y;

  Get<UiText>("Head").SetText(std::string(60, 'w') + " is a header that wraps");
  StepFrames();
  EXPECT_LT(Get("Row0").ScreenRect().Max().y, top);
  EXPECT_EQ(gap(), 10);
  const float below = Get("Row0").ScreenRect().Max().y;
  // More frames without a change must not move the rows again, as they would if the header's
  // growth were added each time.
  StepFrames(3);
  EXPECT_EQ(Get("Row0").ScreenRect().Max().y, below);

  Get<UiText>("Head").SetText("Short");
  StepFrames();
  EXPECT_EQ(Get("Row0").ScreenRect().Max().y, top);
}

// The header's canvas, which the list asks what it measured of the header, is found again once the
// list goes to another canvas, where the header grows.
TEST_F(ListViewTest, LinesFollowTheHeaderOnTheCanvasThatTheListWentTo) {
  Show(R"({name: View, box: clear, size: [320, 450],
           components: [{UiScrollView: {content: Content}}, {HeadedList: {header: Content/Head}}],
           children: [{name: Content, anchor: top_edge, gap: 10,
                       column: [{name: Head, column: [{text: Short}]},
                                {name: Row, size: 100, components: [HeightRow]}]}]})");
  Get<HeadedList>("View").SetNewItems(std::vector<float>(10, 100));
  StepFrames();
  // Kept as a reference because the view leaves the first canvas; later lookups start from it
  // instead of going through Get.
  SceneObject& view = Get("View").Object();
  SceneObject& other = Spawn("{canvas: 0}");
  StepFrames();
  view.SetParent(&other, Keep::LocalPose);
  StepFrames(2);
  const auto gap = [&] {
    return UiRect::Of(*view.FindDescendant("Head")).ScreenRect().y -
           UiRect::Of(*view.FindDescendant("Row0")).ScreenRect().Max().y;
  };
  // Its pose on the other canvas is worked out in floats.
  constexpr float kRounding = 0.01f;
  EXPECT_NEAR(gap(), 10, kRounding);
  Spawn("{text: A line that came}", view.FindDescendant("Head"));
  StepFrames(2);
  EXPECT_NEAR(gap(), 10, kRounding);
}

TEST_F(ListViewTest, APaginatorRestsOnWholePages) {
  Show(R"({name: View, box: clear, size: 400,
           components: [{UiScrollView: {content: Content, horizontal: true}},
                        {UiPaginator: {scroll_view: ., loops: true}}],
           children: [{name: Content, anchor: left_edge, gap: 0, row: [{repeat: 3, box: red}]}]})");
  // A stroke of 100, a quarter of the page, is enough to go on to the next one, which rests at
  // 400. The two calls to Next then go from page 1 to 2 and, with loops set, round to 0.
  Stroke({CenterOf("View"), CenterOf("View") - Vec2(100, 0)});
  StepSeconds(1);
  EXPECT_EQ(Get<UiScrollView>("View").Offset(), 400);
  UiPaginator& paginator = Get<UiPaginator>("View");
  paginator.Next();
  paginator.Next();
  EXPECT_EQ(paginator.CurrentPage(), 0);
}

// Each page is as long as the viewport, whichever pages come, go or are put in another order.
TEST_F(ListViewTest, APaginatorSizesThePagesThatComeAndGo) {
  Show(R"({name: View, box: clear, size: 400,
           components: [{UiScrollView: {content: Content, horizontal: true}},
                        {UiPaginator: {scroll_view: .}}],
           children: [{name: Content, anchor: left_edge, gap: 0,
                       row: [{name: First, box: red}, {name: Second, box: blue}]}]})");
  SceneObject& content = Get("Content").Object();
  const auto expectPagesOf = [&](float length, const char* after) {
    for (SceneObject* page : content.Children()) {
      EXPECT_EQ(UiRect::Of(*page).FixedSize(kAxisX), length) << page->Name() << " " << after;
    }
  };
  expectPagesOf(400, "at first");
  // The page asks for a width of 10 itself, so a length of 400 shows that the paginator noticed it
  // and set its size.
  SceneObject& added = Spawn("{box: green, width: 10}", &content);
  StepFrames();
  expectPagesOf(400, "a page added");
  Destroy(&Get("First").Object());
  StepFrames(2);
  Spawn("{box: green, width: 20}", &content);
  StepFrames();
  expectPagesOf(400, "one gone and another come");
  added.SetAsFirstSibling();
  UiRect::Of(added).SetWidth(30);
  StepFrames();
  expectPagesOf(400, "put first and resized");
  Get("View").SetWidth(300);
  StepFrames(2);
  expectPagesOf(300, "the viewport narrowed");
  EXPECT_EQ(Get<UiPaginator>("View").PageCount(), 3);
}

}  // namespace
}  // namespace varnex
