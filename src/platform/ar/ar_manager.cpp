/*
 * Gives access to one lasting manager object, which holds at most one AR platform and shows the
 * plane and stage indicators.
 */
#include "platform/ar/ar_manager.h"

#include "engine/anim/tween/tweens.h"
#include "engine/prefab/prefab.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

// Keeps the plane indicator the same size on the screen.
constexpr float kIndicatorScalePerUnit = 0.005f;

}  // namespace

void ARManager::Describe(Schema<ARManager>& schema) {
  schema.VARNEX_FIELD(PlaneIndicatorTransform).Required();
  schema.VARNEX_FIELD(StageIndicatorTransform).Required();
}
VARNEX_COMPONENT(ARManager);

Ref<ARManager> ARManager::Instance() {
  if (ARManager* manager = FindComponent<ARManager>()) return manager;
  SceneObject& object = InstantiatePrefab("AR/ARManager");
  Scenes::MakePersistent(object);
  return object.RequireComponent<ARManager>();
}

void ARManager::Initialize() {
  // Disposes of a platform left from an earlier call, so that two never run side by side.
  Shutdown();
  m_platform = InstantiatePrefab("AR/ARCoreARPlatform").RequireComponent<IARPlatform>();
  m_platform->Initialize();
}

void ARManager::Shutdown() {
  if (m_platform) m_platform->Dispose();
  // Dispose destroys the platform's object, so the reference is cleared at once; OnLateUpdate
  // relies on it being null.
  m_platform = nullptr;
  HidePlaneIndicator();
  HideStageIndicator();
}

void ARManager::SetStageIndicatorVisible(bool isVisible) {
  // Stops when nothing changes, so repeated calls do not restart a running fade.
  if (std::exchange(isStageIndicatorVisible, isVisible) == isVisible) return;
  const auto fades =
      StageIndicatorTransform->GetComponentsInChildren<AlphaTween>(Inactive::Include);
  // Activated before the fades play. When hiding, an object with fades stays active, or they would
  // not be seen; without fades it is switched off at once.
  if (isVisible || fades.empty()) StageIndicatorTransform->SetActive(isVisible);
  for (AlphaTween* fade : fades) fade->Play(DirectionOf(isVisible));
}

void ARManager::OnLateUpdate() {
  if (!m_platform || !PlaneIndicatorTransform->IsActive()) return;
  const float distance = Length(m_platform->RelativeCameraPosition());
  PlaneIndicatorTransform->SetLocalScale(Vec3(distance * kIndicatorScalePerUnit));
}

}  // namespace varnex
