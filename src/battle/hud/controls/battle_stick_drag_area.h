#pragma once

#include "engine/scene/component.h"
#include "engine/ui/input/pointer.h"

namespace varnex {

class UiImage;

// The round area in which a finger works the stick. It belongs to one finger at a time, adds up its
// drag and detects a long press. Positions and distances are pixels of the screen.
class AcBattleStickDragArea final : public Component,
                                    public PressHandler,
                                    public DragHandler,
                                    public HitFilter {
 public:
  static void Describe(Schema<AcBattleStickDragArea>& schema);

  bool IsPressing() const { return m_isPressing; }
  bool IsLongPressing() const { return m_isLongPressing; }
  bool IsDragging() const { return m_isDragging; }
  // These three tell of what ended in this frame.
  bool IsPressed() const { return m_isPressed && !m_isPressing; }
  bool IsTapped() const { return IsPressed() && !m_isLongPressed; }
  bool IsDragged() const { return m_isDragged && !m_isDragging; }

  Vec2 DragBeginPos() const { return m_dragBeginPos; }
  Vec2 DragEndPos() const { return m_dragEndPos; }
  // Since the drag began, or since the long press was reached.
  Vec2 DragDist() const { return m_dragDist; }
  float DragDetectDist() const { return m_dragDetectDist; }
  // -1 for none.
  int TouchId() const { return m_inputTouchId; }

  bool IsIgnoreLongPress() const { return m_isIgnoreLongPress; }
  void SetIsIgnoreLongPress(bool ignore) { m_isIgnoreLongPress = ignore; }
  bool IsIgnoreInput() const;
  void SetIsIgnoreInput(bool ignore);
  void SetTakesTouches(bool takes);
  void CancelLongPress();
  void CancelInput();

  void OnLateUpdate() override;
  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;
  bool AcceptsHit(Vec2 screenPoint) override;

 private:
  static constexpr int kNoFinger = -1;

  bool IsFreeFor(const PointerEvent& event) const;
  Routine DetectLongPress();

  float m_dragDetectDist = 10;
  float m_longPresDetectTime = 0.3f;
  Ref<UiImage> m_LongPressReactionImage;
  Ref<UiImage> m_imageTouchArea;
  float m_interTouchAreaFade = 8;
  // The sector of an ellipse that accepts touches: radius, axis, stretch and half-angle.
  float m_buttonRadius = 50;
  Vec2 m_buttonCircleUp{0, 1};
  Vec2 m_buttonCircleScale{1, 1};
  float m_buttonCircleAngle = 180;

  bool m_isPressing = false;
  bool m_isLongPressing = false;
  bool m_isDragging = false;
  // The same three at the end of the last frame.
  bool m_isPressed = false;
  bool m_isLongPressed = false;
  bool m_isDragged = false;
  Vec2 m_dragBeginPos{0};
  Vec2 m_dragEndPos{0};
  Vec2 m_dragDist{0};
  int m_inputTouchId = kNoFinger;
  bool m_isIgnoreLongPress = false;
};

}  // namespace varnex
