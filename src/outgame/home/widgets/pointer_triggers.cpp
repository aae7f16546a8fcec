/*
 * Turns pointer events into streams for long presses, held frames and flicks. The two press
 * components note a press in OnPointerDown, watch it in OnUpdate and settle it in OnPointerUp,
 * where a press that has already fired cancels its click. Long presses share one global slot, so a
 * second press is ignored while another is pending.
 */
#include "outgame/home/widgets/pointer_triggers.h"

#include "engine/base/global.h"
#include "engine/io/input.h"
#include "engine/scene/frame.h"
#include "engine/scene/schema.h"

namespace varnex::Main::Common {
namespace {

struct PendingLongPress {
  Ref<ObservableLongPointerDownTrigger> trigger;
};

}  // namespace

void ObservableLongPointerDownTrigger::Describe(Schema<ObservableLongPointerDownTrigger>& schema) {
  schema.VARNEX_FIELD(intervalSecond);
}
VARNEX_COMPONENT(ObservableLongPointerDownTrigger);

bool ObservableLongPointerDownTrigger::IsPressed() { return Global<PendingLongPress>().trigger; }

bool ObservableLongPointerDownTrigger::IsPending() const {
  return Global<PendingLongPress>().trigger == this;
}

void ObservableLongPointerDownTrigger::OnPointerDown(PointerEvent& event) {
  if (IsPressed()) return;
  Global<PendingLongPress>().trigger = this;
  isLongPointerDown = false;
  selfPointerId = event.pointerId;
  m_pressPosition = event.position;
  raiseTime = Time::Real() + intervalSecond;
}

void ObservableLongPointerDownTrigger::OnPointerUp(PointerEvent& event) {
  if (std::exchange(isLongPointerDown, false)) event.CancelClick();
  Release();
}

// It watches the finger rather than handle drags, which would take them from a list around it.
bool ObservableLongPointerDownTrigger::HasMoved() const {
  constexpr float kDragPixels = 10;
  const std::optional<Touch> touch = Input::FindTouch(selfPointerId);
  // A touch that can no longer be found counts as moved, which gives the press up.
  return !touch || glm::distance(touch->position, m_pressPosition) > kDragPixels;
}

void ObservableLongPointerDownTrigger::OnUpdate() {
  if (!IsPending()) return;
  if (HasMoved()) {
    // A press given up here leaves isLongPointerDown false, so lifting the finger does not cancel
    // the click.
    Release();
  } else if (onLongPointerDown.HasObservers() && Time::Real() >= raiseTime) {
    // The slot is freed before the observers run, so the press fires once and another one may
    // begin.
    Release();
    isLongPointerDown = true;
    onLongPointerDown.OnNext();
  }
}

void ObservableLongPointerDownTrigger::Release() {
  if (IsPending()) Global<PendingLongPress>().trigger = nullptr;
}

void ObservableStraightPointerDownTrigger::Describe(
    Schema<ObservableStraightPointerDownTrigger>& schema) {
  schema.VARNEX_FIELD(StartSecond);
}
VARNEX_COMPONENT(ObservableStraightPointerDownTrigger);

void ObservableStraightPointerDownTrigger::OnCreate() {
  Lifecycle::Get().paused.Subscribe(this, [this] { EndPress(); });
}

void ObservableStraightPointerDownTrigger::Init() {
  onPointerDownTime.reset();
  isLongPointerDown = false;
  counter = 0;
}

void ObservableStraightPointerDownTrigger::OnPointerDown(PointerEvent& event) {
  Init();
  onPointerDownTime = Time::Real();
}

void ObservableStraightPointerDownTrigger::OnPointerUp(PointerEvent& event) {
  // Has to come before EndPress, which clears the flag.
  if (isLongPointerDown) event.CancelClick();
  EndPress();
}

void ObservableStraightPointerDownTrigger::OnUpdate() {
  if (!onLongPointerDown.HasObservers()) return;
  if (onPointerDownTime && *onPointerDownTime + StartSecond <= Time::Real()) {
    // Init clears the press time, so 0 is sent once and later frames take the counting branch.
    // With StartSecond 0.5, a press at 2.0 s sends 0 in the first update at or after 2.5 s, then
    // 1, 2 and so on.
    Init();
    isLongPointerDown = true;
    onLongPointerDown.OnNext(0);
  } else if (isLongPointerDown) {
    onLongPointerDown.OnNext(++counter);
  }
}

void ObservableStraightPointerDownTrigger::EndPress() {
  const bool hadStarted = isLongPointerDown;
  Init();
  // A press released before its 0 was sent ends silently, so kEnd always has a start to match.
  if (hadStarted) onLongPointerDown.OnNext(kEnd);
}

VARNEX_COMPONENT(ObservableFlickTrriger);

void ObservableFlickTrriger::OnEndDrag(PointerEvent& event) {
  // Taken out even when nobody observes, so the next drag cannot be measured from an old position.
  const std::optional<Vec2> last = std::exchange(lastPos, std::nullopt);
  if (!last || !onFlick.HasObservers()) return;
  event.CancelClick();
  // With IntervalPos 10, a last drag at y 300 and an end at 315 report true; an end at 310 reports
  // false.
  onFlick.OnNext(std::abs(event.position.y - last->y) > IntervalPos);
}

}  // namespace varnex::Main::Common
