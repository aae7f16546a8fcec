#pragma once

#include "engine/ui/input/pointer.h"

namespace varnex {

// A component that derives from this can have a T dropped on its object.
template <class T>
class DropTarget {
 public:
  virtual bool CanReceiveDrop(const T& data, PointerEvent& event) = 0;
  virtual void Drop(const T& data, PointerEvent& event) = 0;
  // The finger left this target, or the drag was called off over it.
  virtual void DropCanceled(const T& data, PointerEvent& event) {}

 protected:
  ~DropTarget() = default;
};

// The part of DragSource that does not depend on what is dragged.
class DragSourceBase : public UiComponent, public DragHandler {
 public:
  bool IsDragging() const { return m_event.has_value(); }
  // Ends a running drag as unsuccessful.
  void CancelDrag();
  // An object on top of the canvas that follows the finger: the parent for a drag image.
  SceneObject& DragPoint();

  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;

 protected:
  enum class Offer { Ask, Drop, Withdraw };

  virtual bool CanDrag(PointerEvent& event) { return true; }
  // Chooses the data and shows the drag image.
  virtual void InitDrag(PointerEvent& event) = 0;
  virtual void Dropped(bool success) {}
  // False if the component is no target for the data, or refuses it.
  virtual bool MakeOffer(Component& target, Offer offer, PointerEvent& event) = 0;
  void OnDisable() override;

 private:
  Ref<Component> FindTarget(PointerEvent& event);
  void Finish(Offer offer);

  std::optional<PointerEvent> m_event;
  Ref<Component> m_target;
};

// Lets a finger carry a T from this object to a DropTarget<T>. InitDrag sets `m_data`.
template <class T>
class DragSource : public DragSourceBase {
 public:
  const T& Data() const { return m_data; }

 protected:
  T m_data{};

 private:
  bool MakeOffer(Component& component, Offer offer, PointerEvent& event) final {
    auto* target = dynamic_cast<DropTarget<T>*>(&component);
    if (!target) return false;
    if (offer == Offer::Ask) return target->CanReceiveDrop(m_data, event);
    if (offer == Offer::Drop) target->Drop(m_data, event);
    if (offer == Offer::Withdraw) target->DropCanceled(m_data, event);
    return true;
  }
};

}  // namespace varnex
