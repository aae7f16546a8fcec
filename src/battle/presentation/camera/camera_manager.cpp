#include "battle/presentation/camera/camera_manager.h"

#include "battle/presentation/camera/jitter_motion.h"
#include "battle/presentation/camera/maya_camera_converter.h"
#include "battle/rules/camera/player_camera.h"
#include "engine/scene/schema.h"

namespace varnex {

void AcCameraManager::Describe(Schema<AcCameraManager>& schema) {
  schema.VARNEX_FIELD(m_PlayerCamera).Required();
  schema.VARNEX_FIELD(m_PlayerCameraPivotTrans).Required();
}
VARNEX_COMPONENT(AcCameraManager);
VARNEX_COMPONENT(JitterMotion);
VARNEX_COMPONENT(MayaCameraConverter);

void AcCameraManager::OnLateUpdate() {
  if (!m_target1) return;
  const Vec3 first = m_target1->Position();
  m_PlayerCameraPivotTrans->SetPosition(m_target2 ? (first + m_target2->Position()) / 2.0f : first);
}

void AcCameraManager::SetPlayerCamera(Node owner, Node target1, Node target2) {
  m_PlayerCamera->SetTarget(target1);
  m_owner = owner;
  m_target1 = target1;
  m_target2 = target2;
  SetPlayerCamera();
}

void AcCameraManager::SetPlayerCameraParam(const CameraRecordPtr& record, AcBattleHeroControl*) {
  m_PlayerCamera->SetCameraParam(record);
}

void AcCameraManager::ResetPos() { m_PlayerCamera->ResetPos(); }

}  // namespace varnex
