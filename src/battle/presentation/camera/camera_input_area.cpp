/*
 * Passes the drags of one finger to the camera manager and judges at the end whether the drag was
 * a flick. OnBeginDrag claims the finger and notes its start, OnDrag adds up the time, and
 * OnEndDrag releases it. A tap during a replay raises a notice instead.
 */
#include "battle/presentation/camera/camera_input_area.h"

#include "battle/presentation/camera/camera_manager.h"
#include "battle/presentation/watch_notices.h"
#include "battle/rules/battle_controller.h"
#include "core/time/game_timer.h"
#include "engine/scene/schema.h"

namespace varnex {

void AcCameraInputArea::Describe(Schema<AcCameraInputArea>& schema) {
  schema.VARNEX_FIELD(m_camera);
  schema.VARNEX_FIELD(m_ignoreSwipeDistance);
  schema.VARNEX_FIELD(m_validSwipeDistance);
  schema.VARNEX_FIELD(m_validSwipeAngle);
  schema.VARNEX_FIELD(m_validSwipeTime);
}
VARNEX_COMPONENT(AcCameraInputArea);

AcCameraManager* AcCameraInputArea::Director() const {
  // May still be null, so callers check the result.
  return m_camera ? m_camera : AcBattleController::CameraManager();
}

void AcCameraInputArea::OnBeginDrag(PointerEvent& event) {
  // A second finger is ignored until the first one lifts, or its position would make the view
  // jump.
  if (m_inputTouchId != kNoTouch) return;
  m_inputTouchId = event.pointerId;
  // A drag begins once the finger has gone some way, and a quick flick reaches the game in one
  // or two frames, so its begin is where the finger came down.
  m_dragBeginPos = event.pressPosition;
  m_dragTimer = 0;
  if (AcCameraManager* director = Director()) director->OnBeginDrag(event);
}

void AcCameraInputArea::OnDrag(PointerEvent& event) {
  if (event.pointerId != m_inputTouchId) return;
  // Unscaled, so that a slowed battle does not give a flick more time.
  m_dragTimer += AcGameTimer::System().unscaledDeltaTime();
  if (AcCameraManager* director = Director()) director->OnDragging(event);
}

void AcCameraInputArea::OnEndDrag(PointerEvent& event) {
  if (event.pointerId != m_inputTouchId) return;
  // Released before the manager is looked up; otherwise a missing manager would leave the area
  // deaf to later drags.
  m_inputTouchId = kNoTouch;
  AcCameraManager* director = Director();
  if (!director) return;
  director->OnEndDrag(event);
  if (IsFlickDown(event.position)) director->OnInputFlipDown();
}

bool AcCameraInputArea::IsFlickDown(Vec2 endPosition) const {
  // Dividing by the world scale measures the swipe in the area's own units: 40 pixels at a scale
  // of 0.5 count as 80. With the default limits, 200 units straight down in 0.2 seconds is a
  // flick; 20 units is too short.
  const Vec2 way = (endPosition - m_dragBeginPos) / Vec2(Object().WorldScale());
  return m_dragTimer < m_validSwipeTime && Angle(way, Vec2(0, -1)) < m_validSwipeAngle &&
         Length(way) > m_validSwipeDistance && Length(way) < m_ignoreSwipeDistance;
}

void AcCameraInputArea::OnPointerUp(PointerEvent& event) {
  // The end of a drag also lifts the finger and must not count as a tap.
  if (!event.isDragging && AcBattleController::IsReplay()) RaiseNotice<ReplaySpeedToggled>();
}

}  // namespace varnex
