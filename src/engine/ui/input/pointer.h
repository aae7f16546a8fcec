#pragma once

#include <span>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/layers.h"
#include "engine/ui/rect.h"

namespace varnex {

// One finger's gesture. Positions are pixels of the screen, y up.
struct PointerEvent {
  int pointerId = 0;
  Vec2 position{0};
  Vec2 delta{0};  // this frame's movement; for the wheel, its notches
  Vec2 pressPosition{0};
  Ref<SceneObject> hovered;  // what is under the finger now
  Ref<SceneObject> pressed;  // the object that got the press
  Ref<SceneObject> dragged;  // the object that gets the drag
  bool isDragging = false;
  bool mayClick = true;

  // The release of this press raises no click.
  void CancelClick() { mayClick = false; }
};

// Components take pointer events by also deriving from these. An event goes to the enabled
// handlers of the nearest object, at or above the one touched, that has any of its kind.

// A click follows the release if the finger is still on the object and nothing else took a drag.
class PressHandler {
 public:
  virtual void OnPointerDown(PointerEvent& event) {}
  virtual void OnPointerUp(PointerEvent& event) {}
  virtual void OnPointerClick(PointerEvent& event) {}
  // The finger, while down, left the pressed object or came back to it.
  virtual void OnPointerExit(PointerEvent& event) {}
  virtual void OnPointerEnter(PointerEvent& event) {}

 protected:
  ~PressHandler() = default;
};

// A drag begins after 10 pixels; OnDrag comes once in each frame in which the finger moved.
class DragHandler {
 public:
  // Whether the drags that start on its object are its own now; those it does not take go to the
  // nearest handler above it that does.
  virtual bool TakesDrags() const { return true; }
  virtual void OnPotentialDrag(PointerEvent& event) {}
  virtual void OnBeginDrag(PointerEvent& event) {}
  virtual void OnDrag(PointerEvent& event) {}
  virtual void OnEndDrag(PointerEvent& event) {}

 protected:
  ~DragHandler() = default;
};

class WheelHandler {
 public:
  virtual void OnWheel(PointerEvent& event) = 0;

 protected:
  ~WheelHandler() = default;
};

// Narrows where its object and that object's descendants can be touched.
class HitFilter {
 public:
  virtual bool AcceptsHit(Vec2 screenPoint) = 0;

 protected:
  ~HitFilter() = default;
};

// Offers an object's presses as events, for code and layouts that need no class of their own.
class UiPressEvents : public Component, public PressHandler {
 public:
  static void Describe(Schema<UiPressEvents>& schema);

  Event<PointerEvent&> down;
  Event<PointerEvent&> up;
  Event<PointerEvent&> click;
  Event<PointerEvent&> exit;

  void OnPointerDown(PointerEvent& event) override { down.Emit(event); }
  void OnPointerUp(PointerEvent& event) override { up.Emit(event); }
  void OnPointerClick(PointerEvent& event) override { click.Emit(event); }
  void OnPointerExit(PointerEvent& event) override { exit.Emit(event); }
};

// The same for drags.
class UiDragEvents : public Component, public DragHandler {
 public:
  static void Describe(Schema<UiDragEvents>& schema);

  Event<PointerEvent&> begin;
  Event<PointerEvent&> drag;
  Event<PointerEvent&> end;

  void OnBeginDrag(PointerEvent& event) override { begin.Emit(event); }
  void OnDrag(PointerEvent& event) override { drag.Emit(event); }
  void OnEndDrag(PointerEvent& event) override { end.Emit(event); }
};

// On a camera's object: touches that meet no widget go to the colliders that the camera sees.
class ColliderPicker : public Component {
 public:
  static void Describe(Schema<ColliderPicker>& schema);

  Ref<SceneObject> Pick(Vec2 screenPoint) const;

 private:
  LayerMask m_layers = LayerMask::All();
};

// Routes the frame's touches to handlers.
class Pointer {
 public:
  // The topmost hit target under a point, or else a picked collider's object.
  static Ref<SceneObject> HitTest(Vec2 screenPoint);
  // The same for each of many points, in one walk of the widgets.
  static std::vector<Ref<SceneObject>> HitTest(std::span<const Vec2> screenPoints);

  // While off, no event is sent; gestures under way end without a click.
  static bool IsEnabled();
  static void SetEnabled(bool enabled);
  // Raised for every press, before its handlers.
  static Event<PointerEvent&>& AnyPress();
  // Lifts the fingers that hold the object as if they had left the screen, but without a click.
  // The object gets its pointer-up even when no finger holds it. The real lift then sends nothing.
  static void SendPointerUp(SceneObject& target);
};

}  // namespace varnex
