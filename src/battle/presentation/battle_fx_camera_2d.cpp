/*
 * Shows a canvas while the player camera follows one of the listed owners, and removes it when its
 * time is up. SetUp hands over the objects and hides the canvas; OnUpdate then counts game time,
 * decides visibility each frame and calls End once the time has passed.
 */
#include "battle/presentation/battle_fx_camera_2d.h"

#include <algorithm>

#include "battle/presentation/camera/camera_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/object/battle_object.h"
#include "core/scene/lc_utility_scene.h"
#include "core/time/game_timer.h"
#include "engine/render/particles/particle_system.h"
#include "engine/scene/schema.h"
#include "engine/ui/canvas.h"

namespace varnex {

VARNEX_COMPONENT(AcBattleFxCamera2D);

void AcBattleFxCamera2D::SetUp(const BattleObjectList& owners, UiCanvas* canvas, bool showInReplay,
                               float seconds, const Ref<SceneObject>& toDestroy,
                               const Ref<SceneObject>& inOut, const Ref<SceneObject>& outPoint) {
  m_cameraOwnerList = owners;
  m_taregetCanvas = canvas;
  m_replayShow = showInReplay;
  m_destroyTime = seconds;
  m_destroyTimer = 0;
  m_destroySceneObject = toDestroy;
  m_inOutSceneObject = inOut;
  m_outEffectTransform = outPoint;
  // Hidden until the first OnUpdate has checked whom the camera follows.
  LcUtility::SetBehaviourEnable(canvas, false);
}

void AcBattleFxCamera2D::OnUpdate() {
  m_destroyTimer += AcGameTimer::Game().deltaTime();
  if (m_destroyTimer > m_destroyTime) End();
  if (m_taregetCanvas) m_taregetCanvas->SetEnabled(IsSeen());
}

// The overhead and live cameras have no owner.
bool AcBattleFxCamera2D::IsSeen() const {
  if (AcBattleController::IsARReplay()) return m_replayShow;
  const SceneObject* followed = AcBattleController::GetPlayerCameraOwner();
  // Null owners are skipped, and an empty list matches nobody. The address of a real owner's
  // object is never null, so a camera without an owner matches none.
  return std::ranges::any_of(m_cameraOwnerList, [&](const AcBattleObject* owner) {
    return owner && &owner->Object() == followed;
  });
}

void AcBattleFxCamera2D::End() {
  constexpr float kExitSeconds = 5;
  // The closing effect needs both objects; without them the overlay just goes.
  if (m_destroySceneObject && m_inOutSceneObject) {
    // The position is read before the object that may supply it is destroyed below.
    m_inOutSceneObject->SetPosition(
        (m_outEffectTransform ? m_outEffectTransform : m_destroySceneObject)->Position());
    m_inOutSceneObject->SetActive(true);
    for (auto* system : m_inOutSceneObject->GetComponentsInChildren<ParticleSystem>())
      system->Play();
    // The delay leaves the closing effect five seconds to play out.
    Destroy(m_inOutSceneObject, kExitSeconds);
  }
  Destroy(m_destroySceneObject);
  Destroy(&Object());
}

}  // namespace varnex
