/*
 * Checks how BannerNotificationLayout makes room at the top of the screen when the banner offset
 * setting changes. Each test spawns an element on a fresh canvas, measures it with the setting at
 * 0, switches the setting and compares edges, anchored position and tween ends. The setting and
 * the tunables table are shared and outlive a spawned canvas, so the loops put them back before
 * they place the next element.
 */
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "app/config_param.h"
#include "assets/ui/ui_tweens.h"
#include "engine/anim/tween/tweens.h"
#include "engine/ui/rect.h"
#include "masterdata/tunables/tunables_table.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"
#include "support/master_data.h"

namespace varnex {
namespace {

// A canvas of 1080 x 1920 with one element that keeps room for the system's banners.
class BannerNotificationLayoutTest : public testing::Test {
 protected:
  void SetUp() override {
    LoadMasterData();
    SetTunable("PUSH_BANNER_UI_OFFSET", {0, 40, 0, 0, 0, 0});
  }

  // The tweens text is pasted ahead of the layout in the component list, so it must end with a
  // comma unless it is empty.
  static UiRect& Place(const std::string& element, const std::string& tweens = "") {
    SceneObject& canvas = Spawn("canvas: 0\nchildren: [{name: Element, " + element +
                                ", components: [" + tweens + "BannerNotificationLayout]}]");
    StepFrames(2);
    return UiRect::Of(*canvas.FindChild("Element"));
  }

  static void Switch(int setting) {
    AcConfigParam::SetBannerNotificationOffset(setting);
    StepFrames(1);
  }

  static void WithoutTunable(std::string_view key) {
    AcMasterDataAll::List rows = AcMasterDataAll::GetList();
    std::erase_if(rows, [key](const auto& row) { return row->name == key; });
    AcMasterDataAll::Instance()->SetRecords(rows);
  }

  // In canvas units from the bottom of the parent.
  static float Top(const UiRect& rect) {
    // The local rect is measured from the element's own pivot, so the local position is added to
    // compare edges across a move.
    return rect.LocalRect().Max().y + rect.Object().LocalPosition().y;
  }
  static float Bottom(const UiRect& rect) {
    return rect.LocalRect().Min().y + rect.Object().LocalPosition().y;
  }
};

TEST_F(BannerNotificationLayoutTest, ATopElementMovesDownAndItsSlideEndsThere) {
  UiRect& bar = Place("anchor: top_edge, height: 200",
                      "{AnchoredPositionTween: {from: [0, 340], to: [0, 0], enabled: false}}, "
                      "{UiTweenRelativeAnchoredPosition: {from: [0, 10], to: [5, 30], enabled: "
                      "false}}, ");
  const float top = Top(bar);
  Switch(1);
  EXPECT_FLOAT_EQ(bar.AnchoredPosition().y, -40);
  StepFrames(1);
  EXPECT_FLOAT_EQ(Top(bar), top - 40);
  auto& slide = *bar.GetComponent<AnchoredPositionTween>();
  // The start of the slide stays at 340; just its resting end takes the shift.
  EXPECT_EQ(slide.from, Vec2(0, 340));
  EXPECT_EQ(slide.to, Vec2(0, -40));
  auto& relative = *bar.GetComponent<UiTweenRelativeAnchoredPosition>();
  // Both ends of the relative tween shift: 10 - 40 = -30 and 30 - 40 = -10.
  EXPECT_EQ(relative.from, Vec2(0, -30));
  EXPECT_EQ(relative.to, Vec2(5, -10));

  // Repeated switching must not add up: back at 0, the position and the tween ends are exactly
  // those first given.
  for (int i = 0; i < 3; ++i) {
    Switch(0);
    Switch(1);
  }
  Switch(0);
  EXPECT_FLOAT_EQ(bar.AnchoredPosition().y, 0);
  EXPECT_EQ(slide.to, Vec2(0, 0));
  EXPECT_EQ(relative.from, Vec2(0, 10));
}

TEST_F(BannerNotificationLayoutTest, AFullHeightElementLosesTheStripAtItsTop) {
  for (float pivot : {0.5f, 1.0f, 0.0f}) {
    SCOPED_TRACE(pivot);
    // The previous pass left the setting at 1, which would spoil the measurements taken before the
    // switch.
    AcConfigParam::SetBannerNotificationOffset(0);
    UiRect& page = Place("anchor: fill, pivot: [0.5, " + std::to_string(pivot) + "]");
    const float top = Top(page);
    const float bottom = Bottom(page);
    const float height = page.Height();
    Switch(1);
    StepFrames(1);
    EXPECT_FLOAT_EQ(page.Height(), height - 40);
    // Losing 40 of height about a pivot of 0.5 would draw each edge in by 20, so the element also
    // moves down 20 to keep its bottom in place. At pivot 1 it moves the full 40, at 0 not at all.
    EXPECT_FLOAT_EQ(page.AnchoredPosition().y, -40 * pivot);
    EXPECT_FLOAT_EQ(Top(page), top - 40);
    EXPECT_FLOAT_EQ(Bottom(page), bottom);
  }
}

TEST_F(BannerNotificationLayoutTest, OnlyTheFirstSettingWithATunableMovesTopElements) {
  struct Case {
    const char* anchor;
    int setting;
    bool tunable;
    float moved;
  };
  for (const Case& c :
       {Case{"top_edge", 1, true, 40}, Case{"top_edge", 1, false, 0}, Case{"top_edge", 2, true, 0},
        Case{"bottom_edge", 1, true, 0}, Case{"center", 1, true, 0}}) {
    SCOPED_TRACE(std::string(c.anchor) + " " + std::to_string(c.setting));
    AcConfigParam::SetBannerNotificationOffset(0);
    // Set again for each case, since an earlier one may have removed the row.
    if (c.tunable)
      SetTunable("PUSH_BANNER_UI_OFFSET", {0, 40, 0, 0, 0, 0});
    else
      WithoutTunable("PUSH_BANNER_UI_OFFSET");
    UiRect& element = Place(std::string("anchor: ") + c.anchor + ", height: 100");
    const float top = Top(element);
    Switch(c.setting);
    StepFrames(1);
    EXPECT_FLOAT_EQ(Top(element), top - c.moved);
  }
}

}  // namespace
}  // namespace varnex
