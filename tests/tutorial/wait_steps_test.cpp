/*
 * Drives the tutorial manager's tap steps against real buttons and checks what a step lets
 * through, when it ends and what it hands on. The fixture spawns two buttons, counts their clicks,
 * turns the main UI off and puts up a touch block in its strictest mode. The step tests then
 * subscribe to a wait on one button, send scripted input, advance frames and compare the counters.
 * The last test leaves steps aside and covers the child lookup and the first frame of a new guide.
 */
#include "../outgame/windows/windows_fixture.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/rect.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/widgets/tutorial_guide.h"
#include "tutorial/widgets/tutorial_touch_block.h"

namespace varnex {
namespace {

// Two buttons of the home screens' canvas: the step's target and another.
class WaitStepsTest : public WindowsTest {
 protected:
  WaitStepsTest() {
    Spawn(R"({name: Pair, anchor: fill, children: [
               {name: Target, anchor: center, offset: [0, 300], size: 240, box: white, components: [UiButton]},
               {name: Other, anchor: center, offset: [0, -300], size: 240, box: white, components: [UiButton]}]})",
          &drive::RequireObject("MainUIRoot/Centor"));
    // Each handler copies the pointer to its counter, so it stays valid after the loop and writes
    // to the fixture's own members.
    for (const auto& [name, count] :
         {std::pair{"Target", &targetClicks}, {"Other", &otherClicks}}) {
      drive::RequireObject(name).RequireComponent<UiButton>().Clicked().Subscribe(
          &drive::RequireObject(name), [count] { ++*count; });
    }
    AcTutorialManager::DisableMainUI();
    block = Await(AcTutorialManager::Instance()->ShowTouchBlockAsObservable());
    block->SetBlockMode(TutorialTouchBlockMode::All);
    StepFrames(2);
  }

  // Undoes the constructor's DisableMainUI. It runs before the base fixture's destructor, and also
  // after a failed assertion has ended a test early.
  ~WaitStepsTest() override { AcTutorialManager::EnableMainUI(); }

  Ref<AcTutorialTouchBlock> block;
  int targetClicks = 0;
  int otherClicks = 0;
};

TEST_F(WaitStepsTest, OnlyTheTargetGoesOnAndOnlyOnce) {
  Ref<UiButton> target = drive::RequireObject("Target").RequireComponent<UiButton>();
  int steps = 0;
  // Only the third callback is given, so steps counts completions and not units. The subscription
  // is declared after the counter it writes to and is therefore destroyed first.
  const Subscription step = AcTutorialManager::Instance()
                                ->ShowGuideAndWaitForTap(target, block, 1)
                                .Subscribe({}, {}, [&] { ++steps; });
  // The touch block covers it.
  Do({"press 540 660", "release"});
  EXPECT_EQ(otherClicks, 0);
  EXPECT_EQ(steps, 0);
  Do({"tap Target"});
  EXPECT_EQ(targetClicks, 1);
  EXPECT_EQ(steps, 1);
  // This point is on Target: the buttons sit at 960 + 300 = 1260 and 960 - 300 = 660. The same
  // button that took the tap above must now stay silent.
  drive::Execute("press 540 1260");
  drive::Execute("release");
  StepSeconds(0.5f);
  EXPECT_EQ(targetClicks, 1) << "between steps the screens take no touch";
  EXPECT_EQ(steps, 1);
  // The step leaves the mode as it set it, so the refused press above does not come from a return
  // to All.
  EXPECT_EQ(block->BlockMode(), TutorialTouchBlockMode::ExceptTarget);
}

TEST_F(WaitStepsTest, AFollowUpEndsTheStepWithTheGuide) {
  Ref<UiButton> target = drive::RequireObject("Target").RequireComponent<UiButton>();
  Subject<> followUp;
  bool isDone = false;
  const Subscription step =
      AcTutorialManager::Instance()
          ->ShowGuideAndWaitForTap(target, block, 1, followUp.AsObservable().Take(1))
          .Subscribe({}, {}, [&] { isDone = true; });
  Do({"tap Target"});
  StepSeconds(1);
  EXPECT_FALSE(isDone);
  // The subject itself never completes here; Take(1) turns this first unit into the end of the
  // follow-up, and with it the step. The second that passed before shows that neither the tap nor
  // time is enough.
  followUp.OnNext();
  StepFrames();
  EXPECT_TRUE(isDone);
}

// Without a guide, what follows the tap speaks for the step: each of its units, and its end.
TEST_F(WaitStepsTest, AnUnguidedTapPassesOnWhatFollowsIt) {
  Ref<UiButton> target = drive::RequireObject("Target").RequireComponent<UiButton>();
  // Zero units checks that completion alone ends the step; two checks that units pass through one
  // by one without ending it.
  for (const int units : {0, 2}) {
    Subject<> followUp;
    int emitted = 0;
    bool isDone = false;
    const Subscription step = AcTutorialManager::Instance()
                                  ->WaitForTap(target, block, 1, followUp.AsObservable())
                                  .Subscribe([&](Unit) { ++emitted; }, {}, [&] { isDone = true; });
    Do({"tap Target"});
    // A subject does not replay, so the step must be listening to followUp before the units are
    // sent.
    StepFrames();
    for (int i = 0; i < units; ++i) followUp.OnNext();
    EXPECT_FALSE(isDone) << units;
    followUp.OnCompleted();
    StepFrames();
    EXPECT_EQ(emitted, units);
    EXPECT_TRUE(isDone) << units;
  }
}

// The tours hold a list still while its button is tapped, and the list's cells may still grow,
// as a draw's do when their pictures come.
TEST_F(WaitStepsTest, AButtonThatItsListPushesAwayIsKeptInSight) {
  Spawn(R"({name: List, anchor: top_edge, height: 500, box: clear, mask: true,
             components: [{UiScrollView: {content: Content}}],
             children: [{name: Content, anchor: top_edge, height: 3000, children:
               [{name: Far, size: 200, anchor: top, offset: [0, -100], components: [UiButton]}]}]})",
        &drive::RequireObject("MainUIRoot/Centor"));
  auto& list = drive::RequireObject("List").RequireComponent<UiScrollView>();
  // With the scroll view disabled, the list must still be moved to the button by the waiting step.
  list.SetEnabled(false);
  Ref<UiButton> far = drive::RequireObject("Far").RequireComponent<UiButton>();
  int clicks = 0;
  far->Clicked().Subscribe(&far->Object(), [&clicks] { ++clicks; });
  const Subscription step =
      AcTutorialManager::Instance()->ShowGuideAndWaitForTap(far, block, 1).Subscribe();
  StepFrames(2);
  // The move comes while the step is already waiting, so bringing the button into sight once at
  // the start would not pass.
  far->OwnRect().SetAnchoredPosition({0, -2600});
  StepFrames(2);
  Do({"tap Far"});
  EXPECT_EQ(clicks, 1);
  // The view is 500 high and the content 3000, so a point 2600 down shows only at offsets from
  // 2100 to the limit of 2500.
  EXPECT_GT(list.Offset(), 2000);
}

// A child is counted only while it is active and holds the component; a new widget reaches its
// caller hidden, filling the canvas, and shows on the next frame.
TEST_F(WaitStepsTest, TheChildLookupCountsActiveHoldersAndAWidgetComesHiddenForAFrame) {
  Spawn(R"({name: Row, children: [
             {name: A, components: [UiButton]}, {name: B}, {name: C, active: false, components: [UiButton]},
             {name: D, components: [UiButton]}]})",
        &drive::RequireObject("MainUIRoot/Centor"));
  using M = AcTutorialManager;
  // B lacks the component and C is inactive, so A is index 0, D is index 1 and index 2 runs past
  // the end, which gives null.
  EXPECT_EQ(M::GetComponentFromChildOfObjectAt<UiButton>("MainUIRoot/Centor/Row(Clone)", 0),
            drive::RequireObject("Row/A").GetComponent<UiButton>());
  EXPECT_EQ(M::GetComponentFromChildOfObjectAt<UiButton>("MainUIRoot/Centor/Row(Clone)", 1),
            drive::RequireObject("Row/D").GetComponent<UiButton>());
  EXPECT_EQ(M::GetComponentFromChildOfObjectAt<UiButton>("MainUIRoot/Centor/Row(Clone)", 2),
            nullptr);
  EXPECT_EQ(M::GetComponentFromChildOfObjectAt<UiButton>("MainUIRoot/Centor/NoRow", 0), nullptr);
  // C does hold a button, but being inactive it is not found by its full path either.
  EXPECT_EQ(M::GetComponentFromObjectName<UiButton>("MainUIRoot/Centor/Row(Clone)/C"), nullptr);
  bool wasHidden = false;
  Vec3 at{1, 1, 1};
  Ref<AcTutorialGuide> guide;
  const Subscription shown =
      M::Instance()->ShowGuideAsObservable().Subscribe([&](const Ref<AcTutorialGuide>& made) {
        guide = made;
        // The hidden state lasts only until the next frame, so it is recorded inside the callback;
        // by the time StepUntil returns it could be gone.
        wasHidden = !made->Object().IsActiveSelf();
        at = made->Object().Position();
      });
  // Must be an ASSERT, because the lines below dereference guide.
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(guide); }, 5));
  EXPECT_TRUE(wasHidden);
  EXPECT_EQ(UiRect::Of(guide->Object()).ScreenRect(),
            UiRect::Of(*guide->Object().Parent()).ScreenRect());
  StepFrames(1);
  EXPECT_TRUE(guide->Object().IsActiveSelf());
}

}  // namespace
}  // namespace varnex
