#pragma once

#include "engine/scene/component.h"
#include "engine/ui/input/pointer.h"

namespace varnex {

class AcCameraManager;

// The part of the screen whose drags turn the camera. A quick flick downward turns it round.
class AcCameraInputArea final : public Component, public DragHandler, public PressHandler {
 public:
  static void Describe(Schema<AcCameraInputArea>& schema);

  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;
  void OnDisable() override { m_inputTouchId = kNoTouch; }

 private:
  static constexpr int kNoTouch = -1;

  AcCameraManager* Director() const;
  bool IsFlickDown(Vec2 endPosition) const;

  // By default the battle's.
  Ref<AcCameraManager> m_camera;
  float m_ignoreSwipeDistance = 1920;
  float m_validSwipeDistance = 30;
  float m_validSwipeAngle = 15;
  float m_validSwipeTime = 0.5f;
  int m_inputTouchId = kNoTouch;
  Vec2 m_dragBeginPos{0};
  float m_dragTimer = 0;
};

}  // namespace varnex
