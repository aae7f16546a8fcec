// The steps in which the player taps or holds one control of the game's screens.
#include "engine/reactive/scene_observables.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "outgame/home/button_extensions.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/widgets/tutorial_guide.h"
#include "tutorial/widgets/tutorial_touch_block.h"
#include "tutorial/widgets/tutorial_ui_object.h"

namespace varnex {
namespace {

// Shows the whole target in each list around it. The tours hold those lists still, and what they
// show may still grow or move after the target was found, as its cells fill.
void KeepInSight(UiRect& target) {
  for (SceneObject* above = target.Object().Parent(); above; above = above->Parent()) {
    if (auto* list = above->GetComponent<UiScrollView>()) list->BringIntoSight(target);
  }
}

}  // namespace

Observable<> AcTutorialManager::ShowGuideAndWaitForTap(Ref<UiButton> button,
                                                       Ref<AcTutorialTouchBlock> touchBlock,
                                                       float guideSize,
                                                       Observable<> afterTapObservable,
                                                       bool reverseTapScaleY) {
  return Observe::FromRoutine([=, this] {
    return WaitStep(button, touchBlock, {}, TemplateType::Tap, true, guideSize, afterTapObservable,
                    reverseTapScaleY);
  });
}

Observable<> AcTutorialManager::ShowGuideAndWaitForLongPress(Ref<UiButton> button,
                                                             Ref<AcTutorialTouchBlock> touchBlock,
                                                             Observable<> onLongPressed,
                                                             float guideSize,
                                                             Observable<> afterTapObservable) {
  return Observe::FromRoutine([=, this] {
    return WaitStep(button, touchBlock, onLongPressed, TemplateType::LongPress, true, guideSize,
                    afterTapObservable, false);
  });
}

Observable<> AcTutorialManager::WaitForTap(Ref<UiButton> button,
                                           Ref<AcTutorialTouchBlock> touchBlock, float guideSize,
                                           Observable<> afterTapObservable, bool reverseTapScaleY) {
  const Observable<> tapped = Observe::FromRoutine([=, this] {
    return WaitStep(button, touchBlock, {}, TemplateType::Tap, false, guideSize, {},
                    reverseTapScaleY);
  });
  return afterTapObservable ? tapped.SelectMany(afterTapObservable) : tapped;
}

Observable<> AcTutorialManager::WaitForLongPress(Ref<UiButton> button,
                                                 Ref<AcTutorialTouchBlock> touchBlock,
                                                 Observable<> onLongPressed, float guideSize,
                                                 Observable<> afterTapObservable) {
  const Observable<> pressed = Observe::FromRoutine([=, this] {
    return WaitStep(button, touchBlock, onLongPressed, TemplateType::LongPress, false, guideSize,
                    {}, false);
  });
  return afterTapObservable ? pressed.SelectMany(afterTapObservable) : pressed;
}

// Without `pressed`, the step waits for the button's first click. The hole opens only once the
// home's buttons take clicks again, or the click that the player is shown would be dropped. Until
// then the button is kept where the player can see and reach it.
Routine AcTutorialManager::WaitStep(Ref<UiButton> button, Ref<AcTutorialTouchBlock> touchBlock,
                                    Observable<> pressed, TemplateType hint, bool hasGuide,
                                    float guideSize, Observable<> afterTapObservable,
                                    bool reverseTapScaleY) {
  UiRect& target = button->OwnRect();
  KeepInSight(target);
  Ref<AcTutorialGuide> guide;
  if (hasGuide) {
    guide = co_await ShowGuideAsObservable();
    guide->SetTargetRectTransform(&target);
    if (guideSize > 0) guide->SetScale(guideSize);
  }
  const Ref<AcTutorialUIObject> gesture =
      co_await (hint == TemplateType::Tap ? ShowTapAsObservable() : ShowLongPressAsObservable());
  gesture->SetTargetRectTransform(&target, hint == TemplateType::Tap && reverseTapScaleY);
  if (hint == TemplateType::Tap) gesture->KeepFingerOffWords();
  co_await Until([] { return ButtonExtensions::IsClear(); });
  touchBlock->SetTargetRectTransform(&target);
  touchBlock->SetBlockMode(TutorialTouchBlockMode::ExceptTarget);
  const Observable<> done = (pressed ? pressed : Observe::FromEvent(button->Clicked())).Take(1);
  bool isDone = false;
  const Subscription waiting = done.Subscribe([&isDone](Unit) { isDone = true; });
  co_await NextFrame();
  EnableMainUI();
  co_await Until([&isDone, button] {
    if (button) KeepInSight(button->OwnRect());
    return isDone;
  });
  DisableMainUI();
  gesture->Close();
  // Without a guide, the caller passes on what follows the tap.
  if (!guide) co_return;
  guide->SetTargetRectTransform(nullptr);
  std::vector<Observable<>> ends{guide->CloseAsObservable()};
  if (afterTapObservable) ends.push_back(afterTapObservable);
  co_await Observe::WhenAllDone(ends);
}

}  // namespace varnex
