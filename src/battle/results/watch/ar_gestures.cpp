/*
 * Turns touches into a scale and an angle for the stage, and into moves of the platform's anchor.
 * Update reads the touches of the frame, gives a pair to Pinch and then lets Drag look for a
 * single finger. Pinch only changes values kept here for the owner to read, while Drag acts on the
 * platform directly.
 */
#include "battle/results/watch/ar_gestures.h"

#include "engine/io/input.h"
#include "engine/io/screen.h"
#include "engine/scene/schema.h"
#include "platform/ar/ar_platform.h"

namespace varnex {
namespace {

// By how much the scale changes when the fingers move a screen's width.
constexpr float kScaleRatio = 1.8f;

}  // namespace

void ArGestures::Describe(Schema<ArGestures>& schema) {
  schema.VARNEX_FIELD(MaxWorldScale);
  schema.VARNEX_FIELD(MinWorldScale);
  schema.VARNEX_FIELD(DefaultWorldScale);
}

bool ArGestures::Update(IARPlatform* platform, bool mayBeginDrag) {
  const ARStatus status = platform ? platform->Status() : ARStatus::None;
  const bool hasSurface = status == ARStatus::WaitingAnchor || status == ARStatus::Tracking;
  const std::span<const Touch> touches = Input::Touches();
  if (hasSurface && touches.size() == 2 && platform->IsRaycastedPlaneExists()) {
    Pinch((touches[1].position - touches[0].position) / Screen::Size().x);
  } else {
    // Without this, the next pinch would be measured against the fingers of the last one, and the
    // stage would jump.
    m_lastSpan.reset();
  }
  if (hasSurface) Drag(*platform, mayBeginDrag);
  return hasSurface;
}

void ArGestures::Pinch(Vec2 span) {
  const std::optional<Vec2> last = std::exchange(m_lastSpan, span);
  if (!last) return;
  // Spreading the fingers from 0.2 to 0.7 of the width gives 1.8 to the power of -0.5, about 0.75,
  // so the scale falls by a quarter.
  const float factor = std::pow(kScaleRatio, Length(*last) - Length(span));
  currentScale = Clamp(currentScale * factor, MinWorldScale, MaxWorldScale);
  currentRotationY += SignedAngle(*last, span);
}

void ArGestures::Drag(IARPlatform& platform, bool mayBegin) {
  if (Input::TouchCount() != 1) return m_dragTouchId.reset();
  const Touch& touch = Input::Touches().front();
  if (touch.phase == TouchPhase::Began) {
    // Leave to drag is asked only as the finger lands. A touch refused then does not drag later,
    // even if `mayBegin` turns true.
    m_dragTouchId = mayBegin ? std::optional(touch.id) : std::nullopt;
  }
  if (touch.phase == TouchPhase::Moved && m_dragTouchId == touch.id) {
    platform.MoveAnchor(touch.position - touch.delta, touch.position);
  }
}

}  // namespace varnex
