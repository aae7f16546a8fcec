#include "battle/hud/controls/battle_stick_drag_area.h"

#include "common/game_utility.h"
#include "core/time/game_timer.h"
#include "engine/io/input.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"

namespace varnex {

void AcBattleStickDragArea::Describe(Schema<AcBattleStickDragArea>& schema) {
  schema.VARNEX_FIELD(m_dragDetectDist);
  schema.VARNEX_FIELD(m_longPresDetectTime);
  schema.VARNEX_FIELD(m_LongPressReactionImage).Required();
  schema.VARNEX_FIELD(m_imageTouchArea).Required();
  schema.VARNEX_FIELD(m_interTouchAreaFade);
  schema.VARNEX_FIELD(m_buttonRadius);
  schema.VARNEX_FIELD(m_buttonCircleUp);
  schema.VARNEX_FIELD(m_buttonCircleScale);
  schema.VARNEX_FIELD(m_buttonCircleAngle);
}
VARNEX_COMPONENT(AcBattleStickDragArea);

bool AcBattleStickDragArea::IsIgnoreInput() const {
  return !m_imageTouchArea->Object().IsActiveSelf();
}

void AcBattleStickDragArea::SetIsIgnoreInput(bool ignore) {
  m_imageTouchArea->Object().SetActive(!ignore);
}

void AcBattleStickDragArea::SetTakesTouches(bool takes) { m_imageTouchArea->SetHitTarget(takes); }

void AcBattleStickDragArea::CancelLongPress() {
  m_isLongPressing = false;
  StopAllRoutines();
  m_LongPressReactionImage->SetFillAmount(0);
}

void AcBattleStickDragArea::CancelInput() {
  m_isPressing = false;
  m_isDragging = false;
  m_inputTouchId = kNoFinger;
  CancelLongPress();
}

bool AcBattleStickDragArea::IsFreeFor(const PointerEvent& event) const {
  return m_inputTouchId == kNoFinger || m_inputTouchId == event.pointerId;
}

void AcBattleStickDragArea::OnPointerDown(PointerEvent& event) {
  m_isPressing = true;
  if (IsFreeFor(event)) m_dragBeginPos = event.position;
  if (m_isIgnoreLongPress || IsIgnoreInput()) return m_LongPressReactionImage->SetFillAmount(0);
  if (IsFreeFor(event)) m_inputTouchId = event.pointerId;
  // A second finger also detects: it starts a dash while the first one steers.
  StartRoutine(DetectLongPress());
}

Routine AcBattleStickDragArea::DetectLongPress() {
  float held = 0;
  while (held < m_longPresDetectTime) {
    m_LongPressReactionImage->SetFillAmount(held / m_longPresDetectTime);
    co_await NextFrame();
    held += AcGameTimer::System().unscaledDeltaTime();
  }
  m_LongPressReactionImage->SetFillAmount(1);
  m_dragDist = Vec2(0);
  m_isLongPressing = true;
}

void AcBattleStickDragArea::OnPointerUp(PointerEvent& event) {
  if (!IsFreeFor(event)) return;
  m_isPressing = false;
  CancelLongPress();
  if (!m_isDragging) m_inputTouchId = kNoFinger;
}

void AcBattleStickDragArea::OnBeginDrag(PointerEvent& event) {
  if (!IsFreeFor(event)) return;
  m_inputTouchId = event.pointerId;
  // The base goes where the finger was before this frame's move, not where it is now: the pull
  // is counted from there, as the OnDrag that follows in the same frame adds this move to it. A
  // base at the current place would put the head one move beyond the finger and leave it there.
  m_dragBeginPos = event.position - event.delta;
  m_dragDist = Vec2(0);
  m_isDragging = true;
}

void AcBattleStickDragArea::OnDrag(PointerEvent& event) {
  if (m_inputTouchId != event.pointerId) return;
  m_dragDist += event.delta;
  if (std::max(std::abs(m_dragDist.x), std::abs(m_dragDist.y)) <= m_dragDetectDist) return;
  StopAllRoutines();
  if (!m_isLongPressing) m_LongPressReactionImage->SetFillAmount(0);
}

void AcBattleStickDragArea::OnEndDrag(PointerEvent& event) {
  if (m_inputTouchId != event.pointerId) return;
  m_dragEndPos = event.position;
  m_isDragging = false;
  m_inputTouchId = kNoFinger;
}

bool AcBattleStickDragArea::AcceptsHit(Vec2 screenPoint) {
  const Vec2 offset =
      (screenPoint - Vec2(Object().Position())) / Vec2(Object().WorldScale()) * m_buttonCircleScale;
  return Length(offset) < m_buttonRadius && Angle(offset, m_buttonCircleUp) <= m_buttonCircleAngle;
}

void AcBattleStickDragArea::OnLateUpdate() {
  m_isPressed = m_isPressing;
  m_isLongPressed = m_isLongPressing;
  m_isDragged = m_isDragging;
  m_imageTouchArea->SetAlpha(AcGameUtility::CalcInterpolation(
      m_imageTouchArea->Alpha(), m_isPressing ? 0 : 1, m_interTouchAreaFade,
      AcGameTimer::System().unscaledDeltaTime()));
  // A lost release must not leave the stick stuck.
  if (Input::TouchCount() == 0 && (m_isDragging || m_isPressing)) CancelInput();
}

}  // namespace varnex
