/*
 * Turns attacks that hit the ball into changes of its velocity, and goals into a delayed return to
 * its start. Each physics step first converts the queued attacks into entries of m_pushList, then
 * sums these entries into one AddForce. Goals are detected on the host alone, which puts the
 * scoring group into its next GetInfo; the other machines learn of it in SetInfo. On either side
 * m_isWaitRePop blocks further goals until the timer has brought the ball home.
 */
#include "lobby/world/movable/lobby_soccer_ball.h"

#include <set>

#include "battle/rules/formulas/push_formulas.h"
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/reactive/observe.h"
#include "engine/scene/schema.h"
#include "lobby/world/stage/lobby_soccer_goal.h"
#include "masterdata/records/vocabulary/skill_effect_ids.h"
#include "net/lobby/lobby_network_controller.h"
#include "protocol/common/movable_object.h"

namespace varnex {
namespace {

constexpr float kEpsilon = std::numeric_limits<float>::epsilon();

// The skill effects that knock their victim back.
bool IsKnockBack(int skillType) {
  using namespace MASTER_CARD_ID;
  static const std::set<int> kKnockBacks = {SKILL_LARGE_DAMAGE,
                                            SKILL_UPPER_DAMAGE,
                                            SKILL_MID_DAMAGE,
                                            SKILL_MID_DAMAGE_STEAL_LIFE,
                                            SKILL_PUSH,
                                            SKILL_LARGE_DAMAGE_NODEFENCE,
                                            SKILL_UPPER_DAMAGE_NODEFENCE,
                                            SKILL_SET_LARGE_DAMAGE,
                                            SKILL_SET_UPPER_DAMAGE,
                                            SKILL_SET_TIMER_LARGE_DAMAGE,
                                            SKILL_SET_TIMER_UPPER_DAMAGE,
                                            SKILL_DESTROY_BUFF_LARGE_DAMAGE,
                                            SKILL_DESTROY_BUFF_UPPER_DAMAGE,
                                            SKILL_DESTROY_BUFF_MID_DAMAGE,
                                            SKILL_REMOTE_LARGE_DAMAGE,
                                            SKILL_REMOTE_UPPER_DAMAGE,
                                            SKILL_LARGE_DAMAGE_STEAL_LIFE,
                                            SKILL_PUSH_LARGE_DAMAGE,
                                            SKILL_PUSH_TESLA_COIL,
                                            SKILL_JUMP,
                                            SKILL_MID_DAMAGE_NODEFENCE,
                                            SKILL_IGNORE_BUFF_MID_DAMAGE,
                                            SKILL_IGNORE_BUFF_LARGE_DAMAGE};
  return kKnockBacks.contains(skillType);
}

}  // namespace

void AcLobbyMovableObjectSoccerBall::Describe(Schema<AcLobbyMovableObjectSoccerBall>& schema) {
  schema.Extends<AcLobbyMovableObject>();
  schema.VARNEX_FIELD(m_upPushRate);
  schema.VARNEX_FIELD(m_pullPowerRate);
}

VARNEX_COMPONENT(AcLobbyMovableObjectSoccerBall);

void AcLobbyMovableObjectSoccerBall::onAwake() {
  AcLobbyMovableObject::onAwake();
  SetHp(1);
  // UpdateDamage reads its attacks from this list, so it has to be enabled before the first
  // physics step.
  EnableDamageList();
  m_collider = GetComponent<SphereCollider>();
  // A ball without a sphere collider counts as one of radius 0.5, and so of height 1.
  const float radius = m_collider ? m_collider->Radius() : 0.5f;
  m_height = radius * 2;
  m_radius = radius;
  m_dischargeRadius = radius;
}

void AcLobbyMovableObjectSoccerBall::onFixedUpdate() {
  // Damage comes first, so that a hit already moves the ball in the step that handles it.
  UpdateDamage();
  UpdatePush(Time::PhysicsStep() * localTimeScale());
}

void AcLobbyMovableObjectSoccerBall::UpdateDamage() {
  for (const AttackParam& attack : GetDamageList()) {
    for (const AttackParam::Parameter& effect : attack.Effects()) {
      if (IsKnockBack(effect.skillType)) {
        AcBattleUtility::PushParam push =
            AcBattleUtility::CalcPushParam(*this, attack, effect, nullptr);
        // Only the upward part is scaled, which changes how high a hit lifts the ball and not how
        // far it drives it sideways.
        push.direction.y *= m_upPushRate;
        // With a time above zero this vector is an acceleration, which UpdatePush multiplies by
        // the step time; with none it is added whole.
        m_pushList.push_back({push.direction * push.power, push.time});
      } else if (effect.skillType == MASTER_CARD_ID::SKILL_PULL) {
        const Vec3 offset = attack.from_pos - attack.to_pos;
        const float ownerRadius = attack.owner ? attack.owner->Radius() : 0.0f;
        // The free space between the two surfaces, never below zero, so that a pull cannot turn
        // into a push when they overlap. Centres 5 apart with radii of 0.5 each leave 4.
        const float gap = std::max(0.0f, glm::length(offset) - ownerRadius - Radius());
        // Normalizing a zero vector would yield invalid numbers, so coinciding centres give no
        // direction and no pull.
        const Vec3 direction = glm::length(offset) > kEpsilon ? glm::normalize(offset) : kZero;
        // Dividing by the step time gives the speed that covers the scaled gap in a single step: a
        // gap of 4 at a rate of 0.1 and a step of 0.02 gives 20. The time of 0 makes it act once.
        m_pushList.push_back({direction * gap * m_pullPowerRate / Time::PhysicsStep(), 0});
      }
    }
  }
  // Attacks left in the list would push the ball again in each later step.
  GetDamageList().clear();
}

void AcLobbyMovableObjectSoccerBall::UpdatePush(float deltaTime) {
  Vec3 total = kZero;
  // Walks backwards because finished entries are erased on the way, which shifts only those
  // already visited.
  for (int index = static_cast<int>(m_pushList.size()) - 1; index >= 0; --index) {
    PushWork& work = m_pushList[static_cast<size_t>(index)];
    if (work.timer > kEpsilon) {
      total += work.push_vec * deltaTime;
      work.timer -= deltaTime;
      // The last step counts in full even when less time is left. A push of 0.05 s at steps of
      // 0.02 s acts three times and is then removed.
      if (work.timer < kEpsilon) m_pushList.erase(m_pushList.begin() + index);
    } else {
      total += work.push_vec;
      m_pushList.erase(m_pushList.begin() + index);
    }
  }
  if (glm::dot(total, total) > kEpsilon) AddForce(total);
}

void AcLobbyMovableObjectSoccerBall::OnTriggerEnter(Collider& other) {
  // During the wait the ball may still touch a goal, which must not score twice.
  if (!AcLobbyNetworkController::IsHostUser() || m_isWaitRePop) return;
  if (other.Object().Tag() != AcLobbySoccerGoal::kTag) return;
  AcLobbySoccerGoal* goal = other.Object().GetComponent<AcLobbySoccerGoal>();
  if (!goal) return;
  goal->OnGoal();
  // Kept for the next GetInfo, which carries the goal to the other members.
  m_goalGroupId = goal->GroupId();
  WaitForRePop();
}

void AcLobbyMovableObjectSoccerBall::WaitForRePop() {
  m_isWaitRePop = true;
  m_rePop = Observe::Timer(kRePopSeconds).Subscribe([this] {
    // The ball goes home before goals are allowed again, so it is out of the goal by then.
    RePop();
    m_isWaitRePop = false;
  });
}

Ptr<common::MovableObjectInfo> AcLobbyMovableObjectSoccerBall::GetInfo() {
  Ptr<common::MovableObjectInfo> info = AcLobbyMovableObject::GetInfo();
  info->goalGroupId = static_cast<int>(m_goalGroupId);
  // A goal is handed out in one message only; the states after it carry None.
  m_goalGroupId = EGroupId::None;
  return info;
}

void AcLobbyMovableObjectSoccerBall::SetInfo(const common::MovableObjectInfo& info) {
  AcLobbyMovableObject::SetInfo(info);
  // The host has counted the goal itself in OnTriggerEnter. Elsewhere the wait flag keeps a second
  // message from counting during the wait.
  if (AcLobbyNetworkController::IsHostUser() || m_isWaitRePop) return;
  const auto group = static_cast<EGroupId>(info.goalGroupId);
  // Values from the network other than the two scoring groups, None among them, are ignored.
  if (group != EGroupId::Blue && group != EGroupId::Red) return;
  if (AcLobbySoccerGoalManager::IsValid()) AcLobbySoccerGoalManager::Instance()->OnGoal(group);
  // Each machine runs its own timer, so the ball also goes home here without a further message.
  WaitForRePop();
}

}  // namespace varnex
