/*
 * Moves a shared lounge object on each member's machine and keeps the copies together. GetInfo
 * packs the state of the body into a message and SetInfo applies a received one: velocity and
 * rotation at once, position only as a target in m_remotePos. On machines other than the host's,
 * OnPhysicsStep then draws the object towards that target. The host ignores the target and instead
 * decides in OnUpdate when the object goes home through RePop. Hero contact restarts the respawn
 * countdown and, for the local hero, sends a report.
 */
#include "lobby/world/movable/lobby_movable_object.h"

#include "battle/skills/buffs/battle_buff_debuff_area.h"
#include "core/layer_id.h"
#include "engine/base/time.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "lobby/world/heroes/lobby_controller.h"
#include "lobby/world/heroes/lobby_hero_control.h"
#include "lobby/world/movable/lobby_movable_object_manager.h"
#include "lobby/world/root/lobby_param.h"
#include "net/lobby/lobby_network_controller.h"
#include "net/lobby/lobby_udp_actions.h"
#include "protocol/common/movable_object.h"
#include "protocol/lobbybattle/sync.h"

namespace varnex {
namespace {

// The cosine of 45 degrees, compared with the upward part of a contact normal. Ground tilted by 30
// degrees gives 0.87 and counts; a slope of 60 degrees gives 0.5 and does not.
constexpr float kUpNormal = 0.70710677f;
constexpr float kRisingSpeed = 0.1f;
constexpr float kSmallestGap = 0.01f;

// Null while the parameter object does not exist, so each caller has to cope without the tuning
// values.
const AcLobbyParam* Param() {
  return AcLobbyParam::IsValid() ? AcLobbyParam::Instance().Get() : nullptr;
}

}  // namespace

void AcLobbyMovableObject::Describe(Schema<AcLobbyMovableObject>& schema) {
  schema.Extends<AcBattleObject>();
  schema.VARNEX_FIELD(m_rigidbody);
  schema.VARNEX_FIELD(m_id);
  schema.VARNEX_FIELD(m_defaultPos);
  schema.VARNEX_FIELD(m_autoRespawnTime);
}

void AcLobbyMovableObject::onAwake() {
  AcBattleObject::onAwake();
  // Every object starts with id 1; the manager calls Init again with the real id for those it
  // makes.
  Init(1);
}

void AcLobbyMovableObject::Init(int id) {
  SetObjectInfo(battle::TARGET_TYPE::MOVABLEOBJECT, id, 0, 0);
}

float AcLobbyMovableObject::Mass() const { return m_rigidbody ? m_rigidbody->Mass() : 0; }

void AcLobbyMovableObject::OnStart() {
  AcMovableBattleObject::OnStart();
  // An object that the manager made itself is registered and shown already.
  if (AcLobbyMovableObjectManager::IsValid() &&
      AcLobbyMovableObjectManager::Instance()->AddObject(*this)) {
    Object().SetActive(false);
  }
}

Ptr<common::MovableObjectInfo> AcLobbyMovableObject::GetInfo() {
  using LobbyUdpAction::ConvertVectorToPosition;
  auto info = MakePtr<common::MovableObjectInfo>();
  info->id = m_id;
  const Quat rotation = Object().Rotation();
  info->rotation = MakePtr<common::Rotation>(
      common::Rotation{.x = rotation.x, .y = rotation.y, .z = rotation.z, .w = rotation.w});
  info->position = ConvertVectorToPosition(Object().Position());
  // Without a body the message leaves both velocities unset; position and rotation are still sent.
  if (m_rigidbody) {
    info->velocity = ConvertVectorToPosition(m_rigidbody->Velocity());
    info->angularVelocity = ConvertVectorToPosition(m_rigidbody->AngularVelocity());
  }
  return info;
}

void AcLobbyMovableObject::SetInfo(const common::MovableObjectInfo& info) {
  using LobbyUdpAction::ConvertPositionToVector;
  if (m_rigidbody) {
    m_rigidbody->SetVelocity(ConvertPositionToVector(info.velocity));
    m_rigidbody->SetAngularVelocity(ConvertPositionToVector(info.angularVelocity));
  }
  // Only the target is stored. Setting the position here would make the object jump with each
  // message, where OnPhysicsStep closes small gaps gradually.
  m_remotePos = ConvertPositionToVector(info.position);
  if (info.rotation) {
    // The quaternion is built with w first, unlike the x, y, z, w order used in GetInfo.
    Object().SetRotation(
        Quat(info.rotation->w, info.rotation->x, info.rotation->y, info.rotation->z));
  }
  if (AcLobbyNetworkController::IsHostUser()) {
    if (AcLobbyController* controller = AcLobbyController::Lobby()) {
      controller->ResetMovableObjSyncInterval();
    }
  }
}

void AcLobbyMovableObject::AddForce(const Vec3& force) {
  if (m_rigidbody) m_rigidbody->AddVelocity(force * localTimeScale());
}

void AcLobbyMovableObject::RePop() {
  if (m_rigidbody) m_rigidbody->SetVelocity(kZero);
  Object().SetPosition(m_defaultPos);
  // The target has to move home as well, or the next physics step on a following machine would
  // pull the object back to its old place.
  m_remotePos = m_defaultPos;
  LeaveAllBuffDebuffArea();
  if (const AcLobbyParam* param = Param()) {
    m_autoRespawnTime = param->MOVABLE_OBJECT_AUTO_RESPAWN_SECOND;
  }
  onRePop();
}

// Only the host brings objects home.
void AcLobbyMovableObject::OnUpdate() {
  AcMovableBattleObject::OnUpdate();
  if (!AcLobbyMovableObjectManager::IsValid() || !AcLobbyNetworkController::IsHostUser()) return;
  const AcLobbyParam* param = Param();
  if (!param) return;
  // A fall is handled at once, before the distance check and without waiting for the countdown.
  if (Object().Position().y < param->FALLING_HEIGHT) return RePop();
  // Near its home the object has no need to respawn. The countdown stands still here but is not
  // refilled; RePop and hero contact do that.
  if (glm::distance(m_defaultPos, Object().Position()) <=
      param->MOVABLE_OBJECT_NOT_AUTO_RESPAWN_DISTANCE) {
    return;
  }
  m_autoRespawnTime -= Time::Delta();
  if (m_autoRespawnTime <= 0) RePop();
}

void AcLobbyMovableObject::OnPhysicsStep() {
  // The subclass hook runs before the host check, so it runs on every machine.
  onFixedUpdate();
  if (m_rigidbody && m_rigidbody->Velocity().y > kRisingSpeed) m_isGround = false;
  if (!AcLobbyMovableObjectManager::IsValid() || AcLobbyNetworkController::IsHostUser()) return;
  const AcLobbyParam* param = Param();
  const Vec3 error = m_remotePos - Object().Position();
  const float gap = glm::length(error);
  if (gap > kSmallestFloat) {
    // A gap above the warp distance is closed in one jump. Without parameters the object only
    // glides.
    if (param && gap > param->MOVABLE_OBJECT_WARP_DISTANCE) {
      Object().SetPosition(m_remotePos);
    } else if (gap > kSmallestGap) {
      // Covers a share of the gap equal to the step time. With a step of 0.02 s, a gap of 1
      // shrinks to 0.98, then 0.96, and to about 0.36 after a second if the target rests. The cap
      // of 1 prevents overshooting.
      Object().SetPosition(Object().Position() + error * std::min(1.0f, Time::PhysicsStep()));
    }
  }
  LeaveAllBuffDebuffArea();
}

void AcLobbyMovableObject::OnCollisionEnter(const Collision& collision) {
  const SceneObject& other = collision.other.Object();
  const AcLobbyHeroControl* hero = other.GetComponentInParent<AcLobbyHeroControl>();
  if (!hero) return;
  if (hero->IsLocalPlayer()) SendBumpReport();
  // Being touched by any hero, local or not, starts the wait for the automatic return afresh.
  if (const AcLobbyParam* param = Param()) {
    m_autoRespawnTime = param->MOVABLE_OBJECT_AUTO_RESPAWN_SECOND;
  }
}

void AcLobbyMovableObject::OnCollisionStay(const Collision& collision) {
  for (const ContactPoint& point : collision.points) {
    // One contact that is flat enough is sufficient. The flag then holds until OnPhysicsStep sees
    // the object rise faster than kRisingSpeed.
    if (glm::dot(point.normal, kUp) > kUpNormal) m_isGround = true;
  }
}

bool AcLobbyMovableObject::IsInArea(const AcBattleBuffDebuffArea& area) const {
  return std::ranges::count(m_enteredBuffDebuffArea, &area) > 0;
}

void AcLobbyMovableObject::OnTriggerStay(Collider& other) {
  SceneObject& object = other.Object();
  if (object.Layer() != LayerId::BattleArea ||
      object.Tag().find("BuffDebuffArea") == std::string::npos) {
    return;
  }
  auto* area = object.GetComponent<AcBattleBuffDebuffArea>();
  if (!area || !area->CheckHeight(*this)) return;
  // This runs again for as long as the overlap lasts, so the check keeps an area from being listed
  // twice. The area itself is told each time.
  if (!IsInArea(*area)) m_enteredBuffDebuffArea.emplace_back(area);
  area->AddEnteredMovableObject(*this);
}

void AcLobbyMovableObject::SendBumpReport() {
  lobbybattle::UdpMltSyncMovableObject message;
  message.infoList.push_back(GetInfo());
  AcLobbyNetworkController::SendUdpMltSyncMovableObject(message);
}

}  // namespace varnex
