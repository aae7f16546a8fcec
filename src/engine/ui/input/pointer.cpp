/*
 * Turns the touches of each frame into calls on the handlers of scene objects. One frame step
 * first follows the gestures kept from earlier frames, moving or ending them, and then opens a
 * gesture for each touch that has just begun, so a gesture first moves in the frame after its
 * press. The gestures live by touch id in one global `Router`, and the objects found at the press
 * stay the targets until the release. Handlers run in the midst of this and may call
 * `SendPointerUp`, so an ended gesture is only marked, and erased at the start of the next step.
 */
#include "engine/ui/input/pointer.h"

#include <algorithm>
#include <map>

#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/io/input.h"
#include "engine/scene/frame.h"
#include "engine/scene/schema.h"
#include "engine/ui/input/hit_test.h"

namespace varnex {
namespace {

// Measured straight from the press, not along the path: a finger 6 across and 8 up from its press
// is at 10 and starts the drag.
constexpr float kDragThreshold = 10;

struct Gesture {
  PointerEvent event;
  // True at first, since `pressed` is looked up from the very object under the finger.
  bool isOnPressed = true;
  bool hasEnded = false;
};

struct Router {
  std::map<int, Gesture> gestures;
  Event<PointerEvent&> anyPress;
  bool enabled = true;
};

// Gives references in a list of their own, so that a handler may add or destroy components while
// the list is walked. Null and inactive objects give an empty list, which lets `Send` take a null
// target.
template <class Handler>
std::vector<Ref<Component>> HandlersOn(const Ref<SceneObject>& object) {
  std::vector<Ref<Component>> handlers;
  if (!object || !object->IsActive()) return handlers;
  for (Component* part : object->Components()) {
    if (part->IsEnabled() && part->template As<Handler>()) handlers.emplace_back(part);
  }
  return handlers;
}

template <class Handler>
Ref<SceneObject> NearestWith(Ref<SceneObject> object) {
  while (object && HandlersOn<Handler>(object).empty()) object = object->Parent();
  return object;
}

// The nearest object, at or above this one, with a drag handler that takes the drag.
Ref<SceneObject> DragTaker(Ref<SceneObject> object) {
  const auto takes = [](const Ref<Component>& part) {
    return part->template As<DragHandler>()->TakesDrags();
  };
  while (object && std::ranges::none_of(HandlersOn<DragHandler>(object), takes)) {
    object = object->Parent();
  }
  return object;
}

// The handlers are chosen before the first call: one that an earlier call destroys is skipped, but
// one that it disables still gets the event.
template <class Handler>
void Send(const Ref<SceneObject>& object, void (Handler::*hook)(PointerEvent&),
          PointerEvent& event) {
  for (const Ref<Component>& part : HandlersOn<Handler>(object)) {
    if (!part) continue;
    Guarded("a pointer handler", [&] { (part->template As<Handler>()->*hook)(event); });
  }
}

void Press(const Touch& touch) {
  Gesture& gesture = Global<Router>().gestures[touch.id] = {};
  PointerEvent& event = gesture.event;
  event.pointerId = touch.id;
  event.position = event.pressPosition = touch.position;
  event.hovered = Pointer::HitTest(touch.position);
  event.pressed = NearestWith<PressHandler>(event.hovered);
  event.dragged = DragTaker(event.hovered);
  // The targets are already set here, so listeners can read whom the press will reach.
  Pointer::AnyPress().Emit(event);
  Send(event.pressed, &PressHandler::OnPointerDown, event);
  Send(event.dragged, &DragHandler::OnPotentialDrag, event);
}

// If another object held the press, it gets its pointer-up now and is forgotten, so the later
// release sends it nothing. If one object has both roles, it keeps the press and may still be
// clicked after the drag.
void BeginDrag(PointerEvent& event) {
  event.isDragging = true;
  Send(event.dragged, &DragHandler::OnBeginDrag, event);
  if (event.pressed == event.dragged) return;
  event.CancelClick();
  Send(std::exchange(event.pressed, nullptr), &PressHandler::OnPointerUp, event);
}

void Move(Gesture& gesture, Vec2 position) {
  PointerEvent& event = gesture.event;
  event.delta = position - event.position;
  event.position = position;
  if (event.delta == Vec2(0)) return;
  event.hovered = Pointer::HitTest(position);
  const bool isOnPressed = NearestWith<PressHandler>(event.hovered) == event.pressed;
  // The exchange yields the former state, so enter and exit are sent only when it changes.
  if (std::exchange(gesture.isOnPressed, isOnPressed) != isOnPressed) {
    Send(event.pressed, isOnPressed ? &PressHandler::OnPointerEnter : &PressHandler::OnPointerExit,
         event);
  }
  const bool isFar = Distance(position, event.pressPosition) >= kDragThreshold;
  // `OnDrag` follows in the same frame, with this frame's movement alone: after three steps of 4
  // pixels the drag begins at 12 with a delta of 4.
  if (!event.isDragging && event.dragged && isFar) BeginDrag(event);
  if (event.isDragging) Send(event.dragged, &DragHandler::OnDrag, event);
}

void Release(PointerEvent& event) {
  event.hovered = Pointer::HitTest(event.position);
  Send(event.pressed, &PressHandler::OnPointerUp, event);
  // Read after the pointer-up, whose handler can therefore still cancel the click.
  if (event.mayClick && NearestWith<PressHandler>(event.hovered) == event.pressed) {
    Send(event.pressed, &PressHandler::OnPointerClick, event);
  }
  if (event.isDragging) Send(event.dragged, &DragHandler::OnEndDrag, event);
}

void FollowGestures() {
  Router& router = Global<Router>();
  std::erase_if(router.gestures, [](auto& entry) { return entry.second.hasEnded; });
  for (auto& [id, gesture] : router.gestures) {
    const std::optional<Touch> touch = router.enabled ? Input::FindTouch(id) : std::nullopt;
    // A touch that begins anew under a known id means that the old gesture's end was not seen. It
    // is closed here, before `Press` reuses its entry.
    const bool isLost =
        !touch || touch->phase == TouchPhase::Canceled || touch->phase == TouchPhase::Began;
    gesture.hasEnded = isLost || touch->IsLifted();
    if (isLost) {
      gesture.event.CancelClick();
    } else if (!gesture.hasEnded || !gesture.event.isDragging) {
      Move(gesture, touch->position);
    } else {
      // The last stretch of a drag comes with its end, where a flick is measured.
      gesture.event.delta = touch->position - gesture.event.position;
      gesture.event.position = touch->position;
    }
    // If a handler called `SendPointerUp` during the move, the targets are cleared by now and this
    // sends nothing.
    if (gesture.hasEnded) Release(gesture.event);
  }
}

void RoutePointerEvents() {
  FollowGestures();
  // Checked only after the gestures were followed, since that is what ends them when the pointer
  // is off.
  if (!Pointer::IsEnabled()) return;
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase == TouchPhase::Began) Press(touch);
  }
  if (Input::Wheel() != Vec2(0)) {
    // The wheel belongs to no gesture and asks the widgets alone, not the colliders.
    PointerEvent event{.position = Input::PointerPosition(), .delta = Input::Wheel()};
    Send(NearestWith<WheelHandler>(FindWidgetAt(event.position)), &WheelHandler::OnWheel, event);
  }
}

const bool kRoutes = AddFrameStep(FramePhase::Pointer, RoutePointerEvents);

}  // namespace

Ref<SceneObject> Pointer::HitTest(Vec2 screenPoint) {
  return HitTest(std::span(&screenPoint, 1)).front();
}

std::vector<Ref<SceneObject>> Pointer::HitTest(std::span<const Vec2> screenPoints) {
  std::vector<Ref<SceneObject>> hits = FindWidgetsAt(screenPoints);
  for (const ColliderPicker* picker : FindComponents<ColliderPicker>()) {
    if (!picker->IsEnabled()) continue;
    for (size_t point = 0; point < hits.size(); ++point) {
      // Widgets come before colliders, and an earlier picker before a later one.
      if (!hits[point]) hits[point] = picker->Pick(screenPoints[point]);
    }
  }
  return hits;
}

bool Pointer::IsEnabled() { return Global<Router>().enabled; }

void Pointer::SetEnabled(bool enabled) { Global<Router>().enabled = enabled; }

void Pointer::SendPointerUp(SceneObject& target) {
  const Ref<SceneObject> pressed = NearestWith<PressHandler>(Ref(&target));
  bool wasHeld = false;
  for (auto& [id, gesture] : Global<Router>().gestures) {
    PointerEvent& event = gesture.event;
    // Without the test for null, a target with no press handler would match each gesture whose
    // press was already taken away.
    if (gesture.hasEnded || !pressed || event.pressed != pressed) continue;
    wasHeld = true;
    event.CancelClick();
    Send(std::exchange(event.pressed, nullptr), &PressHandler::OnPointerUp, event);
    if (event.isDragging)
      Send(std::exchange(event.dragged, nullptr), &DragHandler::OnEndDrag, event);
    event.isDragging = false;
    event.dragged = nullptr;
    gesture.hasEnded = true;
  }
  if (wasHeld) return;
  // No finger held it, so the event carries only the object; its id and positions stay zero.
  PointerEvent event{.hovered = pressed, .pressed = pressed, .mayClick = false};
  Send(pressed, &PressHandler::OnPointerUp, event);
}

Event<PointerEvent&>& Pointer::AnyPress() { return Global<Router>().anyPress; }

void UiPressEvents::Describe(Schema<UiPressEvents>& schema) {
  schema.Field("on_down", &UiPressEvents::down);
  schema.Field("on_up", &UiPressEvents::up);
  schema.Field("on_click", &UiPressEvents::click);
  schema.Field("on_exit", &UiPressEvents::exit);
}
VARNEX_COMPONENT(UiPressEvents);

// `TakesDrags` keeps its default here, so an object with this component also takes the drags from
// below it that nothing nearer takes.
void UiDragEvents::Describe(Schema<UiDragEvents>& schema) {
  schema.Field("on_begin", &UiDragEvents::begin);
  schema.Field("on_drag", &UiDragEvents::drag);
  schema.Field("on_end", &UiDragEvents::end);
}
VARNEX_COMPONENT(UiDragEvents);

}  // namespace varnex
