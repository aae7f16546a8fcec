// Where a trunk floats, which way it faces, and what its animator is told of that.
#include "battle/actions/companions/trunk_helper.h"
#include "battle/actions/hero_action_trunk.h"
#include "battle/actions/hero_action_trunk_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/skill/hero_action_driver.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "engine/anim/animator.h"

namespace varnex {
namespace {

// Compared with a squared length, so the limit is a speed of about 0.03 units a second.
constexpr float kLeastSqrSpeed = 0.001f;
constexpr float kDampSeconds = 0.1f;
constexpr float kLongestTransition = 1;

// Sorting by player index makes the numbering in GetRoundIndex independent of the order in which
// the flow lists its players. Empty entries must go first, because the sort dereferences each
// hero.
HeroControlList TeamInOrder(int groupId) {
  HeroControlList team = Flow().GetAllPlayer();
  std::erase_if(team,
                [&](const auto& hero) { return !hero || hero->Hero()->GroupId() != groupId; });
  std::ranges::stable_sort(team, {}, [](const auto& hero) { return hero->PlayerIndex(); });
  return team;
}

}  // namespace

void AcHeroActionTrunk::OnLateUpdate() {
  if (!m_owner || !m_target) return;
  // The position comes first, since DesiredPosition may finish the m_transitionAfterAct that
  // UpdateTrunkRotation then reads.
  UpdateTrunkPos(AcGameTimer::Game().deltaTime());
  UpdateTrunkRotation();
}

void AcHeroActionTrunk::UpdateAnimator(float deltaTime) {
  // UpdateTrunkPos stores m_prePosition just before it moves the trunk, so this is the trunk's
  // latest step, seen along its own axes.
  const Vec3 way = Object().InverseTransformDirection(Object().Position() - m_prePosition);
  // A paused clock gives a zero deltaTime, which must not become a divisor.
  Vec3 velocity = deltaTime > 0 ? way / deltaTime : kZero;
  const bool moves = SqrLength(velocity) > kLeastSqrSpeed;
  if (!moves) velocity = kZero;

  const AcBattleHero& followed = *m_target->Hero();
  m_animator->SetBool("bool_move", moves);
  m_animator->SetFloat("move_front", velocity.z, kDampSeconds, deltaTime);
  m_animator->SetFloat("move_side", -velocity.x, kDampSeconds, deltaTime);
  m_animator->SetFloat("move_speed", Length(velocity), kDampSeconds, deltaTime);
  m_animator->SetFloat("move_turn", followed.move_turn(), kDampSeconds, deltaTime);
  m_animator->SetBool("bool_air", followed.IsAir());
  m_animator->SetBool("bool_dead", m_owner->Hero()->IsDeading());
  m_animator->SetFloat("param_mode_change", IsHome() ? 0 : 1);
  // The followed hero stays in its jump for many frames; the check on the state keeps the trunk
  // from starting its own again in each of them.
  if (followed.IsJump() && !IsName("Jump")) Jump();
}

void AcHeroActionTrunk::UpdateTrunkPos(float deltaTime) {
  m_prePosition = Object().Position();
  // Worked out even when the trunk is held in place below, because the call also advances the
  // orbit angle and the timer of the other transition.
  const Vec3 desired = DesiredPosition(deltaTime);
  if (!m_transitionEndAct) {
    Object().SetPosition(desired);
    return;
  }
  // The trunk stands still until its animator has entered HeroActionEnd, or for one second at the
  // longest, so a state that never comes cannot hold it for good.
  m_transitionTimer += deltaTime;
  m_transitionEndAct = !IsName("HeroActionEnd") && m_transitionTimer <= kLongestTransition;
}

// The cases are in order of rank: an event overrides the special skill, which overrides the way
// home and guarding. Home is a point in the owner's space, a guard post one in the target's space.
Vec3 AcHeroActionTrunk::DesiredPosition(float deltaTime) {
  if (IsEvent()) return m_target->Position();
  if (m_isSpecialSkill) return OrbitPosition(deltaTime);
  if (m_transitionAfterAct) {
    m_transitionTimer += deltaTime;
    const bool isLeaving = IsHome() || IsName("HeroActionAfter");
    m_transitionAfterAct = isLeaving && m_transitionTimer <= kLongestTransition;
  }
  if (IsHome() || m_transitionAfterAct) return m_owner->Object().TransformPoint(m_defaultPos);
  // The first trunk away from home at this target takes the first post; any later one takes the
  // second.
  const bool isFirstGuard = GetRoundIndex(false).otherIndex == 1;
  return m_target->Object().TransformPoint(isFirstGuard ? m_heroActionPos : m_heroActionPosSecond);
}

Vec3 AcHeroActionTrunk::OrbitPosition(float deltaTime) {
  const RoundIndex round = GetRoundIndex(true);
  const auto helper = std::ranges::find_if(m_helpers, [this](const auto& candidate) {
    return candidate && candidate->UserId() == m_remotePosOwnerId;
  });
  // The shared angle needs a place in the round and the helper of the user in m_remotePosOwnerId.
  // Lacking either, the trunk turns on by itself from its last angle at the same kind of speed, so
  // the change causes no jump.
  if (round.index != 0 && helper != m_helpers.end()) {
    m_worldRotY = (*helper)->GetPosRotationY(round.index, round.trunkNum);
  } else {
    m_worldRotY += AcHeroActionTrunkHelper::TurnSpeed(m_specialLoopTime) * deltaTime;
  }
  return m_target->Position() + AngleAxis(m_worldRotY, kUp) * kForward * m_specialLoopRange;
}

void AcHeroActionTrunk::UpdateTrunkRotation() {
  // During the special skill the rotation is left as it is.
  if (m_isSpecialSkill) return;
  if (m_transitionAfterAct) {
    Object().SetRotation(m_owner->Object().Rotation());
  } else if (IsName("HeroActionGuard")) {
    Object().SetRotation(AngleAxis(m_TargetRotY, kUp));
  } else {
    Object().SetRotation(m_target->Object().Rotation());
  }
}

// Both counters run over the whole team, and this trunk takes their values when the loop reaches
// it, while trunkNum goes on to the full count. With three trunks on the target, the first at home
// and this one last, index is 3, otherIndex 2 and trunkNum 3. Places count from 1; an index of 0
// means that none was found.
AcHeroActionTrunk::RoundIndex AcHeroActionTrunk::GetRoundIndex(bool isHSOnly) const {
  RoundIndex round;
  int otherTrunkNum = 0;
  for (const AcBattleHeroControl* hero : TeamInOrder(GroupId())) {
    const auto controls = hero->Actions().ActionsOf<AcHeroActionTrunkControl>();
    if (controls.empty()) continue;
    for (const AcHeroActionTrunk* trunk : controls.front()->Trunks()) {
      // With isHSOnly set, trunks outside their special skill are not counted, so they leave no
      // gaps in the orbit.
      if (trunk->Target() == Target() && (!isHSOnly || trunk->m_isSpecialSkill)) {
        ++round.trunkNum;
        if (!trunk->IsHome()) ++otherTrunkNum;
      }
      if (trunk != this) continue;
      round.index = round.trunkNum;
      round.otherIndex = otherTrunkNum;
    }
  }
  return round;
}

}  // namespace varnex
