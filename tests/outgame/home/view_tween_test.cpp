/*
 * Checks the component that plays the tweens of its object as one group. Play starts them and
 * reports the start, and the group reports its end when the longest one is done, then hides its
 * object if the flag asks for it. ResetEvent has to come before Play for that end to be handled,
 * and it drops the listeners, so the tests subscribe after it.
 */
#include <gtest/gtest.h>

#include "engine/anim/tween/tweens.h"
#include "engine/scene/schema.h"
#include "outgame/home/main_content_view.h"
#include "outgame/home/widgets/animation_players.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"

namespace varnex::Main::Common {
namespace {

class HidingView final : public MainContentView {
 public:
  void SetVisible(bool visible) override {
    MainContentView::SetVisible(visible);
    if (!visible) ++hidings;
  }
  int hidings = 0;
};
// Registers the type under the name that the layout text in Make uses.
VARNEX_COMPONENT(HidingView);

// A short and a long tween on one object, with counters on both events.
class ViewTweenTest : public testing::Test, public Owner {
 protected:
  MainViewTween& Make(const std::string& extra = "") {
    SceneObject& object = Spawn("components: [" + extra +
                                "{FloatTween: {to: 1, duration: 0.2}}, "
                                "{FloatTween: {to: 1, duration: 0.5}}, MainViewTween]");
    return object.RequireComponent<MainViewTween>();
  }

  // To be called after ResetEvent, which would drop these two listeners.
  void Count(MainViewTween& group) {
    group.onStartAll.Subscribe(this, [this] { ++starts; });
    group.onFinishedAll.Subscribe(this, [this] { ++finishes; });
  }

  int starts = 0;
  int finishes = 0;
};

TEST_F(ViewTweenTest, TheGroupEndsOnceAfterItsLongestTween) {
  MainViewTween& group = Make();
  EXPECT_EQ(group.TweenerCount(), 2);
  group.ResetEvent();
  Count(group);
  group.Play(false);
  EXPECT_EQ(starts, 1);
  // At 0.35 seconds the tween of 0.2 has ended and the one of 0.5 still runs; at 0.65 both are
  // done.
  StepSeconds(0.35f);
  EXPECT_EQ(finishes, 0) << "the short one alone has finished";
  StepSeconds(0.3f);
  EXPECT_EQ(finishes, 1);
  EXPECT_TRUE(group.Object().IsActive()) << "without the flag nothing hides";
  StepSeconds(1);
  EXPECT_EQ(finishes, 1);
}

TEST_F(ViewTweenTest, EachResetAddsOneMoreEndAndDropsTheOldListeners) {
  MainViewTween& group = Make();
  int earlier = 0;
  group.onFinishedAll.Subscribe(this, [&] { ++earlier; });
  group.Play(false);
  StepSeconds(0.7f);
  EXPECT_EQ(earlier, 0) << "no end is handled before the first reset";

  group.ResetEvent();
  group.ResetEvent();
  Count(group);
  // Two resets leave two end handlers on the group, so a play counts two ends: 2 after the first,
  // 4 after the second.
  for (int play = 1; play <= 2; ++play) {
    group.Play(false);
    StepSeconds(0.7f);
    EXPECT_EQ(finishes, 2 * play);
  }
  EXPECT_EQ(earlier, 0);
}

TEST_F(ViewTweenTest, WithTheFlagItHidesTheViewOrElseTheObject) {
  MainViewTween& plain = Make();
  MainViewTween& view = Make("HidingView, ");
  StepFrames();
  view.Object().RequireComponent<HidingView>().SetVisible(true);
  for (MainViewTween* group : {&plain, &view}) {
    group->ResetEvent();
    group->Play(true);
  }
  StepSeconds(0.35f);
  EXPECT_TRUE(plain.Object().IsActive());
  StepSeconds(0.3f);
  EXPECT_FALSE(plain.Object().IsActive());
  // The view is hidden through its own SetVisible, which a direct switch of the object would
  // bypass, and just once although two tweens ended.
  EXPECT_EQ(view.Object().RequireComponent<HidingView>().hidings, 1);
  EXPECT_FALSE(view.Object().IsActive());
}

TEST_F(ViewTweenTest, AnEmptyGroupEndsAtOnceAndWithTheFlagShowsItsObject) {
  SceneObject& object = Spawn("components: [MainViewTween]");
  auto& group = object.RequireComponent<MainViewTween>();
  EXPECT_TRUE(group.EmptyTweener());
  Count(group);
  object.SetActive(false);
  // With no tween to wait for, the end is reported within Play itself, without a reset before and
  // without a start. The flag, which hides a group that has tweens, here turns the hidden object
  // on.
  group.Play(true);
  EXPECT_TRUE(object.IsActive());
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(starts, 0);
}

TEST_F(ViewTweenTest, RebuildingTheListLeavesOutTheTweensOfAHiddenObject) {
  MainViewTween& group = Make();
  group.Object().SetActive(false);
  // TweenerList gives the stored list, while GetTweenerList builds it anew from the tweens that
  // are active now and stores the result.
  EXPECT_EQ(group.TweenerList().size(), 2) << "unchanged until it is rebuilt";
  EXPECT_TRUE(group.GetTweenerList().empty());
  EXPECT_TRUE(group.EmptyTweener());
  group.Object().SetActive(true);
  EXPECT_EQ(group.GetTweenerList().size(), 2);
  EXPECT_EQ(group.TweenerCount(), 2);
}

}  // namespace
}  // namespace varnex::Main::Common
