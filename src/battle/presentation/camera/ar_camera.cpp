/*
 * Turns the AR view on and off and, while it is on, moves the pivot as the device moves. Activate
 * saves the clear modes and the fog setting before it changes them, and Inactivate puts them back.
 */
#include "battle/presentation/camera/ar_camera.h"

#include "battle/rules/battle_controller.h"
#include "core/layer_id.h"
#include "engine/render/lighting.h"
#include "engine/scene/schema.h"
#include "platform/ar/ar_manager.h"

namespace varnex {
namespace {

constexpr LayerMask kArLayer{LayerFlag::AR};

}  // namespace

VARNEX_COMPONENT(AcARCamera);

void AcARCamera::Activate() {
  // A second pass would record DepthOnly as the mode to go back to.
  if (IsEnabled()) return;
  SetEnabled(true);
  m_clearModes.clear();
  for (Camera* camera : GetComponentsInChildren<Camera>(Inactive::Include)) {
    m_clearModes.emplace_back(camera, camera->Clear());
    camera->SetClear(ClearMode::DepthOnly);
  }
  // Keeps what the camera showed before and adds the AR layer, so that SetCameraMaskAROnly can
  // switch between both views.
  originalCameraMask = m_Camera->CullingMask() | kArLayer;
  SetCameraMaskAROnly(false);
  lastFogEnabled = std::exchange(Atmosphere::Current().fog, false);
  WorldScale = WORLD_SCALE_DEFAULT;
}

void AcARCamera::Inactivate() {
  if (!IsEnabled()) return;
  ARManager::Instance()->Shutdown();
  for (const auto& [camera, mode] : m_clearModes) camera->SetClear(mode);
  Atmosphere::Current().fog = lastFogEnabled;
  AcBattleController::ChangeStageVisibleFromArSetting(true);
  SetEnabled(false);
}

// The AR layer outlives the scene, which the viewer may leave while the camera is active.
void AcARCamera::OnDestroy() {
  // Looks the manager up, since it may already be gone when the scene is torn down.
  if (ARManager* manager = FindComponent<ARManager>()) manager->Shutdown();
}

void AcARCamera::SetCameraMaskAROnly(bool isArOnly) const {
  m_Camera->SetCullingMask(isArOnly ? kArLayer : originalCameraMask);
}

void AcARCamera::FollowTarget() {
  const Ref<IARPlatform> platform = ARManager::Instance()->CurrentPlatform();
  if (!platform) return;
  const float distance = platform->InitialAnchorCameraDistance();
  // With a WorldScale of 200 and a surface found at distance 2 the world scale is 100. A distance
  // of 0 leaves the scale as it was and avoids a division by zero.
  if (distance > 0) platform->SetWorldScale(Vec3(WorldScale / distance));
  platform->SetWorldRotation(FromEuler(0, WorldRotationY, 0));
  m_Camera->SetFieldOfView(platform->CameraFieldOfView());
  m_Pivot->SetPosition(platform->RelativeCameraPosition());
  m_Pivot->SetRotation(platform->RelativeCameraRotation());
}

}  // namespace varnex
