#pragma once

#include "engine/scene/component.h"

namespace varnex {

// The stick on the screen.
// TODO(battle/hud): the touches and the picture.
class AcBattleStickInput : public Component {
 public:
  using StickInputCallback = std::function<void(const Vec3& direction, bool isDash, int rotation)>;

  void SetInputCallback(StickInputCallback callback) {}
  void SetPivotTransform(const Ref<SceneObject>& pivot) {}
  void SetIsXZOnly(bool on) {}
  void SetIsIgnoreInput(bool on) {}
  void SetIsIgnoreDashInput(bool on) {}
  void SetIsIgnoreMoveInput(bool on) {}
  void SetIsActiveTargetAI(bool on) {}
  void EnableInputArea(bool on) {}
  void Show(bool on) {}
  void DisableInputArea() {}
  void Hide() {}
  void CancelInput() {}
  bool IsDragging() const { return false; }
  bool IsPressing() const { return false; }
  bool IsLongPressing() const { return false; }
  bool IsTapped() const { return false; }
  bool IsActiveTargetAI() const { return false; }
  int TouchId() const { return -1; }
};

}  // namespace varnex
