/*
 * Checks where widgets land, how text wraps, shrinks and resolves its key, and how style tags are
 * parsed, by comparing small inputs with worked-out values. Rectangles count from the bottom left
 * of a 1080 by 1920 screen, with y going up.
 */
#include "engine/ui/text/styled_text.h"
#include "engine/ui/text/text.h"
#include "ui_fixture.h"

namespace varnex {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, PlacesAWidget) {
  // Where no gap is given, 16 is used: in the last case two boxes of 20, a gap of 16 and a padding
  // of 5 on either side make 66.
  const std::pair<const char*, Rect> cases[] = {
      {"{name: A, box: red}", {0, 0, 1080, 1920}},
      {"{name: A, size: [100, 50]}", {490, 935, 100, 50}},
      {"{name: A, size: 100, anchor: top_right, margin: 20}", {960, 1800, 100, 100}},
      {"{name: A, height: 80, anchor: bottom_edge, offset: [0, 8]}", {0, 8, 1080, 80}},
      {"{padding: 40, column: [{height: 100}, {name: A, grow: 1}]}", {40, 40, 1000, 1724}},
      {"{gap: 0, row: [{grow: 1, min_width: 800}, {name: A, grow: 1}]}", {800, 0, 280, 1920}},
      {"{justify: end, column: [{name: A, size: 10}, {size: 9, active: false}]}", {535, 0, 10, 10}},
      {"{gap: 0, columns: 2, grid: [{repeat: 3, height: 60}, {name: A, box: red}]}",
       {540, 1800, 540, 60}},
      {"{name: A, anchor: bottom_left, padding: 5, row: [{repeat: 2, size: 20}]}", {0, 0, 66, 30}},
  };
  for (const auto& [layout, expected] : cases) {
    Show(layout);
    EXPECT_EQ(Get("A").ScreenRect(), expected) << layout;
  }
}

TEST_F(LayoutTest, AnchoredAndLocalPositionsFollowEachOtherAlsoInCopies) {
  Show("{name: A, size: 100, anchor: left}, {column: [{name: B, size: 10, offset: [4, 0]}]}");
  Get("A").Object().SetLocalPosition({0, 30, 0});
  SceneObject& copy = Instantiate(Get("B").Object(), Get("B").Object().Parent());
  StepFrames();
  EXPECT_EQ(Get("A").AnchoredPosition(), Vec2(540, 30));
  // The copy takes the next place in the column, 10 + 16 = 26 further down, and keeps B's offset
  // of 4, so x is equal.
  EXPECT_EQ(UiRect::Of(copy).ScreenRect().Center(), CenterOf("B") - Vec2(0, 26));
}

TEST_F(LayoutTest, TextWrapsThenShrinksThenIsCutOff) {
  Show("{width: 200, column: [{name: A, text: 一二三四五六七八九十。, font_size: 40}]}");
  UiText& text = Get<UiText>("A");
  // Five characters of 40 fit into 200. The stop would open the third line, so the tenth character
  // moves down with it, and the caret between them stands at -100 + 40 = -60.
  EXPECT_EQ(text.LineCount(), 3);
  EXPECT_FLOAT_EQ(text.OwnRect().Height(), 156);
  EXPECT_FLOAT_EQ(text.CaretRect(10).x, -60) << "a full stop never starts a line";
  text.OwnRect().SetHeight(80);
  EXPECT_EQ(text.LineCount(), 2);
  EXPECT_FALSE(text.IsCutOff());
  text.SetText(std::string(400, 'x'));
  EXPECT_TRUE(text.IsCutOff());
}

TEST_F(LayoutTest, AKeyIsResolvedOnceTheTextsAreThere) {
  Show("{name: A, text: TX_HELLO}");
  EXPECT_EQ(Get<UiText>("A").Text(), "");
  TextKeys::SetResolver([](std::string_view) { return "Hello"; });
  EXPECT_EQ(Get<UiText>("A").Text(), "Hello");
}

TEST(StyledText, ReadsKnownTagsAndKeepsOtherText) {
  // A closing tag with nothing to close is dropped, while unknown tags and a lone bracket stay as
  // text.
  EXPECT_EQ(StripTags("<color=#ff0000>a</color></color> <3 <u> <b>b<"), "a <3 <u> b<");
  const auto text = ParseStyledText("<color=#f00><size=9>a</size></color>b\xff", false, true);
  ASSERT_EQ(text.size(), 3u);
  EXPECT_EQ(text[0].color, kPureRed);
  EXPECT_EQ(text[0].size, 9);
  EXPECT_FALSE(text[1].color);
  EXPECT_EQ(text[2].code, U'\uFFFD');
}

}  // namespace
}  // namespace varnex
