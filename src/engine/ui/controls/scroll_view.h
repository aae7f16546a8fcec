#pragma once

#include "engine/ui/input/pointer.h"

namespace varnex {

// Moves a content rectangle behind a viewport, with inertia and a spring at the ends. The content
// hangs from the upper left: its anchored y is the distance scrolled down, and its anchored x minus
// the distance scrolled right. A drag across its direction goes to the handler above it.
class UiScrollView : public UiComponent, public DragHandler, public WheelHandler {
 public:
  static void Describe(Schema<UiScrollView>& schema);

  const Ref<UiRect>& Content() const { return m_content; }
  void SetContent(Ref<UiRect> content) { m_content = std::move(content); }
  UiRect& Viewport() const;
  // kAxisX or kAxisY.
  int Axis() const { return m_horizontal ? kAxisX : kAxisY; }

  // The distance scrolled from the start, and the most it can be.
  float Offset() const;
  void SetOffset(float offset);
  float MaxOffset() const;
  // Scrolls at once, as little as it can, until `target`, which lies within the content, is wholly
  // in the viewport; of one longer than the viewport, until its start is.
  void BringIntoSight(UiRect& target);
  // 1 at the top and 0 at the bottom; 0 at the left and 1 at the right.
  Vec2 NormalizedPosition() const;
  float VerticalPosition() const { return NormalizedPosition().y; }
  void SetVerticalPosition(float position);
  float HorizontalPosition() const { return NormalizedPosition().x; }
  void SetHorizontalPosition(float position);
  // Of the content, in units per second.
  Vec2 Velocity() const { return m_velocity; }
  void SetVelocity(Vec2 velocity) { m_velocity = velocity; }
  void StopMovement() { m_velocity = Vec2(0); }
  bool IsDragging() const { return m_isDragging; }

  // Raised with the normalised position in a frame in which the content moved or changed size.
  Event<Vec2>& Scrolled() { return m_scrolled; }
  Event<>& DragEnded() { return m_dragEnded; }

  void OnPotentialDrag(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;
  void OnWheel(PointerEvent& event) override;

 protected:
  void OnDisable() override;
  void OnLateUpdate() override;

 private:
  float Direction() const { return m_horizontal ? -1.0f : 1.0f; }
  float FingerOffset(const PointerEvent& event) const;
  void Coast(float seconds);
  void PlaceThumb();

  Ref<UiRect> m_content;
  Ref<UiRect> m_viewport;  // by default its own rectangle
  Ref<UiRect> m_thumb;
  bool m_horizontal = false;
  bool m_isDragging = false;
  float m_grip = 0;
  Vec2 m_velocity{0};
  float m_lastOffset = 0;
  float m_lastMaxOffset = 0;
  Event<Vec2> m_scrolled;
  Event<> m_dragEnded;
};

}  // namespace varnex
