#pragma once

#include "battle/rules/camera/camera_base.h"
#include "engine/render/camera.h"

namespace varnex {

// Sees the stage from where the device is, and draws it over the device's camera picture.
class AcARCamera final : public AcLateUpdateCamera {
 public:
  // These do nothing in the state that they lead to. Inactivate also shuts the AR layer down.
  void Activate();
  void Inactivate();

  void SetCameraMaskAROnly(bool isArOnly) const;
  void SetCameraEnabled(bool isEnabled) const { m_Camera->SetEnabled(isEnabled); }
  void SetCameraClearFlag(ClearMode mode) const { m_Camera->SetClear(mode); }

  void FollowTarget() override;
  void OnDestroy() override;

  // How far away the stage seems at the distance at which its surface was found.
  float WorldScale = 0;
  float WorldRotationY = 0;

 private:
  static constexpr float WORLD_SCALE_DEFAULT = 200;

  std::vector<std::pair<Ref<Camera>, ClearMode>> m_clearModes;
  bool lastFogEnabled = false;
  LayerMask originalCameraMask;
};

}  // namespace varnex
