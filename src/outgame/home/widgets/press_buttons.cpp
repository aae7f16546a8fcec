/*
 * Builds button behaviours on the triggers of pointer_triggers.h. The hold buttons subscribe in
 * OnStart to the frame stream of a trigger on the pressed object and read it as a small state
 * machine: 0 starts, positive numbers advance and kEnd stops. The confirm gauge and the charge
 * button add up frame times, while the repeating button counts frames. The swipe button moves a
 * picture with the finger and hands it to two tweens when the drag ends.
 */
#include "outgame/home/widgets/press_buttons.h"

#include "engine/anim/tween/tweens.h"
#include "engine/base/time.h"
#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "outgame/home/widgets/pointer_triggers.h"

namespace varnex::Main::Common {
namespace {

using HoldTrigger = ObservableStraightPointerDownTrigger;

HoldTrigger& TriggerOf(const UiControl& control) {
  return control.Object().GetOrAddComponent<HoldTrigger>();
}

// The frames of a press from its very start, while the control can be used.
Observable<int64_t> FramesHeld(const Ref<UiControl>& control) {
  // Without a delay, the first update after the press sends 0. The trigger is shared by whatever
  // uses it on that object, so the delay changes for all of them.
  TriggerOf(*control).StartSecond = 0;
  return TriggerOf(*control).OnStraightDownAsObservable().Where(
      [control] { return control->IsInteractable(); });
}

// Divides as floats, so 30 of 120 gives 0.25 and not 0. `full` must not be 0.
float Ratio(int value, int full) { return static_cast<float>(value) / static_cast<float>(full); }

}  // namespace

void LongPressButton::Describe(Schema<LongPressButton>& schema) {
  schema.VARNEX_FIELD(button).Required();
  schema.VARNEX_FIELD(onLongPress);
  schema.VARNEX_FIELD(intervalSecond);
}
VARNEX_COMPONENT(LongPressButton);

void LongPressButton::OnStart() {
  auto& trigger = button->Object().GetOrAddComponent<ObservableLongPointerDownTrigger>();
  // Copied once at the start; a later change of this component's interval does not reach the
  // trigger.
  trigger.intervalSecond = intervalSecond;
  trigger.OnLongPointerDownAsObservable().Subscribe(this, [this] { onLongPress.Emit(); });
}

void EventHelperStraightPointerDown::Describe(Schema<EventHelperStraightPointerDown>& schema) {
  schema.VARNEX_FIELD(targetButton);
  schema.VARNEX_FIELD(buildInterval);
  schema.VARNEX_FIELD(startInterval);
  schema.VARNEX_FIELD(finalInterval);
  schema.VARNEX_FIELD(OnStartDown);
  schema.VARNEX_FIELD(OnStraightDown);
  schema.VARNEX_FIELD(OnEndDown);
}
VARNEX_COMPONENT(EventHelperStraightPointerDown);

void EventHelperStraightPointerDown::OnStart() {
  // Without a target from the layout, the component's own object is the one to press.
  if (!targetButton) targetButton = Object();
  targetButton->GetOrAddComponent<HoldTrigger>().OnStraightDownAsObservable().Subscribe(
      this, [this](int64_t frame) { OnHeld(frame); });
}

void EventHelperStraightPointerDown::OnHeld(int64_t frame) {
  if (frame == HoldTrigger::kEnd) {
    OnEndDown.Emit();
    return;
  }
  // Falls from 1 to 0 over buildInterval frames and shortens the gap between repeats. With the
  // defaults 600, 15 and 3, the gap is about 18 frames at first and 3 from frame 600 on.
  const float slowness = std::max(1 - static_cast<float>(frame) / buildInterval, 0.0f);
  if (frame == 0) {
    lastFrameCnt = 0;
    OnStartDown.Emit();
  } else if (frame - lastFrameCnt >= ToInt(slowness * startInterval) + finalInterval) {
    lastFrameCnt = frame;
    OnStraightDown.Emit();
  }
}

void EventHelperLongPressConfirm::Describe(Schema<EventHelperLongPressConfirm>& schema) {
  schema.VARNEX_FIELD(btnPress).Required();
  schema.VARNEX_FIELD(imgFilled).Required();
  schema.VARNEX_FIELD(imgFinishFilled).Required();
  schema.VARNEX_FIELD(fillSec);
  schema.VARNEX_FIELD(finishWait);
  schema.VARNEX_FIELD(onStartPress);
  schema.VARNEX_FIELD(onFill);
  schema.VARNEX_FIELD(onStopPress);
  schema.VARNEX_FIELD(onFinish);
}
VARNEX_COMPONENT(EventHelperLongPressConfirm);

void EventHelperLongPressConfirm::OnStart() {
  imgFinishFilled->SetEnabled(false);
  FramesHeld(btnPress).Subscribe(this, [this](int64_t frame) { OnHeld(frame); });
}

// Init drops the hold without sending kEnd, so onStopPress is not emitted.
void EventHelperLongPressConfirm::Clear() { TriggerOf(*btnPress).Init(); }

void EventHelperLongPressConfirm::OnHeld(int64_t frame) {
  if (frame == HoldTrigger::kEnd) {
    onStopPress.Emit();
  } else if (frame == 0) {
    onStartPress.Emit();
    // The gauge is reset by the next press and not by the release, so it keeps its last fill once
    // the finger is lifted.
    timeElapsed = 0;
    isFinished = false;
    imgFinishFilled->SetEnabled(false);
    imgFilled->SetFillAmount(0);
  } else if (!isFinished) {
    Fill();
  }
}

// Runs once per held frame. With fillSec 1 and finishWait 0.2, onFill is emitted until 1.0 s, the
// finish image shows from then on, and onFinish follows at 1.2 s. One long frame can skip the
// middle stage.
void EventHelperLongPressConfirm::Fill() {
  timeElapsed += Time::Delta();
  imgFilled->SetFillAmount(timeElapsed / fillSec);
  if (timeElapsed < fillSec) {
    onFill.Emit();
  } else if (timeElapsed < fillSec + finishWait) {
    imgFinishFilled->SetEnabled(true);
  } else {
    // Keeps onFinish from repeating while the finger stays down; frame 0 of the next press clears
    // it.
    isFinished = true;
    onFinish.Emit();
  }
}

void EventHelperChargeButton::Describe(Schema<EventHelperChargeButton>& schema) {
  schema.VARNEX_FIELD(btnCharge).Required();
  schema.VARNEX_FIELD(imgFilled).Required();
  schema.VARNEX_FIELD(fillSec);
  schema.VARNEX_FIELD(onStartCharge);
  schema.VARNEX_FIELD(onFillCharge);
  schema.VARNEX_FIELD(onStopCharge);
  schema.VARNEX_FIELD(onChargeValue);
  schema.VARNEX_OPERATION(ChargeLimit);
}
VARNEX_COMPONENT(EventHelperChargeButton);

void EventHelperChargeButton::OnStart() {
  FramesHeld(btnCharge).Subscribe(this, [this](int64_t frame) { OnHeld(frame); });
}

void EventHelperChargeButton::OnUpdate() {
  if (m_isDraining) Drain();
  if (autocharge) Charge();
}

bool EventHelperChargeButton::IsLongPointerDown() const {
  return TriggerOf(*btnCharge).IsLongPointerDown();
}

float EventHelperChargeButton::FillSec() const {
  // Charging without a finger takes a quarter of the time: a fillSec of 1 gives 0.25 s per level.
  constexpr float kAutomaticShare = 0.25f;
  return autocharge ? fillSec * kAutomaticShare : fillSec;
}

// Levels that stop short of `full` add nothing. A level from 30 to 100 of 100 counts 70, one from
// 0 to 40 of 100 counts 0, so together they give 70.
int EventHelperChargeButton::ChargeValueAll() const {
  int sum = 0;
  for (const Level& level : dataList) {
    if (level.end == level.full) sum += level.end - level.start;
  }
  return sum;
}

void EventHelperChargeButton::Clear() {
  m_completedValue = chargeLevel = chargeValue = chargeValueTotal = 0;
  m_isDraining = autocharge = false;
  dataList.clear();
  // Ends a running hold silently: no kEnd arrives, so onStopCharge is not emitted.
  TriggerOf(*btnCharge).Init();
}

void EventHelperChargeButton::SetDataList(std::vector<Level> levels) {
  // Resets chargeLevel to 0 before the new list comes in, so the index never points past a shorter
  // list.
  Clear();
  dataList = std::move(levels);
}

void EventHelperChargeButton::OnHeld(int64_t frame) {
  // While charging runs by itself, OnUpdate drives it. Ignoring the finger keeps a frame from
  // being charged twice and a release from stopping it.
  if (autocharge) return;
  if (frame == HoldTrigger::kEnd) {
    StopCharging();
  } else if (frame == 0) {
    StartCharging();
  } else {
    Charge();
  }
}

void EventHelperChargeButton::ChargeLimit() {
  if (autocharge) {
    StopCharging();
  } else {
    StartCharging();
    autocharge = true;
  }
}

void EventHelperChargeButton::StartCharging() {
  onStartCharge.Emit();
  // The current level starts over, even if its drain was not finished. Levels already filled stay
  // counted in chargeLevel and m_completedValue.
  timeElapsed = 0;
  m_isDraining = isFinished = false;
}

void EventHelperChargeButton::StopCharging() {
  timeElapsedReverse = 0;
  m_isDraining = true;
  onStopCharge.Emit();
  autocharge = false;
}

void EventHelperChargeButton::Report(int value) {
  chargeValue = value;
  chargeValueTotal = m_completedValue + value;
  onChargeValue.Emit();
}

void EventHelperChargeButton::Charge() {
  if (dataList.empty() || isFinished) return;
  // A copy, because the events emitted further on may lead a handler to replace dataList.
  const Level level = dataList.at(chargeLevel);
  timeElapsed += Time::Delta();
  if (timeElapsed >= FillSec()) {
    // Time beyond the end of a level is dropped, so one frame completes one level at most.
    CompleteLevel(level);
    return;
  }
  const float share = timeElapsed / FillSec();
  const float before = Ratio(level.start, level.full);
  // Halfway through a level from 20 to 80, this reports 30: the gain within the level, not its
  // absolute value.
  Report(ToInt(share * static_cast<float>(level.end - level.start)));
  imgFilled->SetFillAmount(before + (1 - before) * share * Ratio(level.end, level.full));
}

void EventHelperChargeButton::CompleteLevel(Level level) {
  // Reported before m_completedValue takes the level in, or the total would count it twice. With
  // 70 completed and a level from 0 to 100, the total becomes 170.
  Report(level.end - level.start);
  if (level.end == level.full) {
    imgFilled->SetFillAmount(1);
    onFillCharge.Emit();
    m_completedValue += level.end - level.start;
  }
  // A hold goes straight on into the next level, with an empty gauge and a new time.
  if (chargeLevel + 1 < std::ssize(dataList)) {
    ++chargeLevel;
    timeElapsed = 0;
    imgFilled->SetFillAmount(0);
    return;
  }
  isFinished = true;
  // A finger sends kEnd when it is lifted; automatic charging has no such end and must stop
  // itself.
  if (autocharge) StopCharging();
}

void EventHelperChargeButton::Drain() {
  timeElapsedReverse += Time::Delta();
  // Draining a level lasts as long as it had been charged: 0.6 s of charge drain in 0.6 s. The
  // test also catches a timeElapsed of 0 before the division below.
  if (dataList.empty() || timeElapsedReverse >= timeElapsed) {
    StopImmediate();
    return;
  }
  const Level level = dataList.at(chargeLevel);
  const float before = Ratio(level.start, level.full);
  Report(ToInt((1 - timeElapsedReverse / timeElapsed) * static_cast<float>(chargeValue)));
  imgFilled->SetFillAmount(before + (1 - before) * Ratio(chargeValue, level.full));
}

void EventHelperChargeButton::StopImmediate() {
  m_isDraining = false;
  if (dataList.empty()) return;
  const Level level = dataList.at(chargeLevel);
  Report(0);
  // Back to where the level stood before the charge, for example 0.25 for a start of 30 of 120.
  imgFilled->SetFillAmount(Ratio(level.start, level.full));
}

void SwipeButton::Describe(Schema<SwipeButton>& schema) {
  schema.VARNEX_FIELD(dragImage).Required();
  schema.VARNEX_FIELD(IntervalPos);
  schema.VARNEX_FIELD(dagExcursion);
  schema.VARNEX_FIELD(tweenPosition).Required();
  schema.VARNEX_FIELD(tweenAlpha).Required();
  schema.VARNEX_FIELD(OnSwipe);
  schema.VARNEX_FIELD(onBeginDrag);
  schema.VARNEX_FIELD(onEndDrag);
  schema.VARNEX_OPERATION(Init);
}
VARNEX_COMPONENT(SwipeButton);

void SwipeButton::OnStart() {
  // The layout has to be settled before the rest position is read, as the drag limits and the
  // return of the picture build on it.
  UiRect::Of(*dragImage).RebuildLayout();
  basePos3 = dragImage->LocalPosition();
  tweenPosition->Finished().Subscribe(this, [this] {
    // Init during the flight clears isOnSwipe, and the swipe is then not reported.
    if (isOnSwipe && IsEnabled()) OnSwipe.Emit();
  });
  tweenAlpha->Finished().Subscribe(this, [this] {
    // The movement is ended first, so that it cannot carry the picture away again after the reset.
    tweenPosition->SkipToEnd();
    dragImage->SetLocalPosition(basePos3);
  });
  auto& flick = Object().GetOrAddComponent<ObservableFlickTrriger>();
  flick.IntervalPos = IntervalPos;
  // The flick's result is not looked at, so a drag flies off however short its last move was.
  flick.OnFlickAsObservable().Subscribe(this, [this] { FlyOff(); });
}

void SwipeButton::Init() {
  isOnSwipe = false;
  tweenAlpha->SetValue(1);
}

Observable<> SwipeButton::OnSwipeAsObservable() { return Observe::FromEvent(OnSwipe); }

void SwipeButton::OnDrag(PointerEvent& event) {
  if (isOnSwipe) return;
  // Scales the pointer's movement to the canvas: a delta of 30 at a scale factor of 2 moves the
  // picture by 15.
  const Vec3 move(event.delta / UiCanvas::Root(Object())->ScaleFactor(), 0);
  const Vec3 low = basePos3 - Vec3(dagExcursion.left, dagExcursion.bottom, 0);
  const Vec3 high = basePos3 + Vec3(dagExcursion.right, dagExcursion.top, 0);
  dragImage->SetLocalPosition(glm::clamp(dragImage->LocalPosition() + move, low, high));
}

void SwipeButton::FlyOff() {
  // Further drags are ignored from here until Init is called.
  if (std::exchange(isOnSwipe, true)) return;
  // Starts from where the finger left the picture, so it does not jump. The fade gets the same
  // duration to run alongside the movement.
  tweenPosition->from = dragImage->LocalPosition();
  tweenPosition->PlayForward();
  tweenAlpha->duration = tweenPosition->duration;
  tweenAlpha->PlayForward();
}

}  // namespace varnex::Main::Common
