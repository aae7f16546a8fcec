/*
 * Runs a drag from its first event to a drop or a withdrawal. A stored event marks the drag as
 * running and names its pointer, so other fingers are ignored. Each move updates the drag point
 * and the current target, and every ending passes through Finish.
 */
#include "engine/ui/input/drag_drop.h"

#include "engine/ui/canvas.h"

namespace varnex {
namespace {

constexpr char kDragPointName[] = "DragPoint";

}  // namespace

SceneObject& DragSourceBase::DragPoint() {
  const UiCanvas* canvas = UiCanvas::Root(Object());
  SceneObject& root = canvas ? canvas->Object() : Object();
  if (const Ref<SceneObject> point = root.FindChild(kDragPointName)) return *point;
  SceneObject& point = SceneObject::Create(kDragPointName, &root);
  UiRect::Of(point).SetSize(Vec2(0));
  // Keeps hit tests from stopping at the drag image instead of the target below it.
  point.AddComponent<UiGroup>().SetTakesPointer(false);
  return point;
}

Ref<Component> DragSourceBase::FindTarget(PointerEvent& event) {
  // Goes upwards from the hovered object, so the innermost willing target wins.
  for (Ref<SceneObject> object = event.hovered; object; object = object->Parent()) {
    for (Component* part : object->Components()) {
      if (part->IsEnabled() && MakeOffer(*part, Offer::Ask, event)) return part;
    }
  }
  return nullptr;
}

void DragSourceBase::OnBeginDrag(PointerEvent& event) {
  if (IsDragging() || !CanDrag(event)) return;
  event.CancelClick();
  m_event = event;
  DragPoint().SetAsLastSibling();
  InitDrag(event);
}

void DragSourceBase::OnDrag(PointerEvent& event) {
  if (!IsDragging() || m_event->pointerId != event.pointerId) return;
  m_event = event;
  SceneObject& point = DragPoint();
  const std::optional<Vec2> place = UiRect::Of(*point.Parent()).ScreenToLocal(event.position);
  if (place) UiRect::Of(point).SetAnchoredPosition(*place);
  const Ref<Component> left = std::exchange(m_target, FindTarget(event));
  if (left && left != m_target) MakeOffer(*left, Offer::Withdraw, event);
}

void DragSourceBase::OnEndDrag(PointerEvent& event) {
  if (!IsDragging() || m_event->pointerId != event.pointerId) return;
  // Brings the target up to date with the release position before the drop.
  OnDrag(event);
  Finish(Offer::Drop);
}

void DragSourceBase::CancelDrag() { Finish(Offer::Withdraw); }

void DragSourceBase::OnDisable() { CancelDrag(); }

void DragSourceBase::Finish(Offer offer) {
  // The state is emptied before any callback, so a cancel from inside one finds no drag and the
  // result is reported once.
  std::optional<PointerEvent> event = std::exchange(m_event, std::nullopt);
  if (!event) return;
  const Ref<Component> target = std::exchange(m_target, nullptr);
  const bool wasTaken = target && MakeOffer(*target, offer, *event);
  Dropped(wasTaken && offer == Offer::Drop);
}

}  // namespace varnex
