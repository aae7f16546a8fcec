/*
 * Drives the stage's giants and ties their loose pieces to them. The controller passes the
 * battle's start and motion numbers to whichever of its two giants are set, and registers itself
 * for stage sync. The collider hands its trigger contacts up to the giant it belongs to. The
 * shadow looks up a bone one frame after it is enabled and from then on stays under it.
 */
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/stage/gimmicks/stage_titan.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"

namespace varnex {

void AcStageTitanController::Describe(Schema<AcStageTitanController>& schema) {
  schema.VARNEX_FIELD(m_titanOrvak);
  schema.VARNEX_FIELD(m_titanSylke);
  schema.VARNEX_OPERATION(StartBattle);
  schema.VARNEX_OPERATION(ChangeMotion);
}
VARNEX_COMPONENT(AcStageTitanController);

std::vector<AcStageTitan*> AcStageTitanController::TitanList() const {
  std::vector<AcStageTitan*> giants{m_titanOrvak, m_titanSylke};
  // Either field may be unset, so callers can use each entry of the list without a check.
  std::erase(giants, nullptr);
  return giants;
}

AcStageTitan* AcStageTitanController::GetTitan(int id) const {
  if (id == static_cast<int>(TITAN_ID::ORVAK)) return m_titanOrvak;
  return id == static_cast<int>(TITAN_ID::SYLKE) ? m_titanSylke.Get() : nullptr;
}

void AcStageTitanController::StartBattle() {
  // OnUpdate calls this in every frame once the game has started, and it can be invoked as an
  // operation too. The exchange lets only the first call through.
  if (std::exchange(m_isBattleStart, true)) return;
  for (const AcStageTitan* giant : TitanList()) {
    giant->trg_start();
  }
}

void AcStageTitanController::ChangeMotion(int motionNo) {
  for (const AcStageTitan* giant : TitanList()) {
    giant->int_motion(motionNo);
  }
}

void AcStageTitanController::OnStart() {
  if (AcBattleController::IsValid()) StartRoutine(RegisterWithStage());
}

Routine AcStageTitanController::RegisterWithStage() {
  // Registration has to wait until the battle controller reports its stage ready.
  co_await Until(AcBattleController::IsReadyStage);
  AcBattleController::RegistStageSyncObject(Ref(this));
}

void AcStageTitanController::OnUpdate() {
  if (Flow().IsGameStarted()) StartBattle();
}

void AcStageTitanCollider::Describe(Schema<AcStageTitanCollider>& schema) {
  schema.VARNEX_FIELD(m_parent);
}
VARNEX_COMPONENT(AcStageTitanCollider);

void AcStageTitanCollider::OnCreate() {
  // A parent set in the scene data wins over the search up the hierarchy.
  if (!m_parent) m_parent = GetComponentInParent<AcStageTitan>();
}

void AcStageTitanCollider::OnTriggerStay(Collider& other) {
  if (m_parent) m_parent->ContactStayFromChild(Object(), other);
}

void AcStageTitanShadow::Describe(Schema<AcStageTitanShadow>& schema) {
  schema.VARNEX_FIELD(m_parentObject);
  schema.VARNEX_FIELD(m_attachBone);
  schema.VARNEX_FIELD(m_image);
}
VARNEX_COMPONENT(AcStageTitanShadow);

void AcStageTitanShadow::OnCreate() {
  if (!m_image) m_image = GetComponent<UiImage>();
}

void AcStageTitanShadow::OnEnable() {
  // Ends a search left from an earlier enabling, so that only one runs.
  StopAllRoutines();
  if (m_parentObject && m_image) {
    StartRoutine(FindBone());
  } else {
    SetEnabled(false);
  }
}

Routine AcStageTitanShadow::FindBone() {
  co_await NextFrame();
  SceneObject* bone = m_parentObject->GetBoneTransform(m_attachBone);
  // Without such a bone the shadow follows the parent's own position.
  m_attachTrans = bone ? bone : &m_parentObject->Object();
}

void AcStageTitanShadow::OnLateUpdate() {
  // Takes x and z from the bone and keeps the shadow's own height, so it stays on its plane while
  // the bone rises and falls.
  if (m_attachTrans) Object().SetPosition(WithY(m_attachTrans->Position(), Object().Position().y));
}

}  // namespace varnex
