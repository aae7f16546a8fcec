// The eagle's flight: where it is bound, and how it turns and moves.
#include <numeric>

#include "battle/actions/action_geometry.h"
#include "battle/actions/companions/eagle_intel.h"
#include "battle/actions/hero_action_eagle.h"
#include "battle/actions/hero_action_eagle_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/components/battle_hero_param.h"
#include "battle/hero/motion/steering.h"
#include "battle/hero/skill/hero_action_driver.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "engine/anim/animator.h"

namespace varnex {
namespace {

constexpr float kFirstSlotAngle = 22.5f;
// A bird at rest looks at the point this far ahead of its owner.
constexpr float kGazeDistance = 25;

}  // namespace

// Measured on the current target, not the owner, so the height changes with the hero that the bird
// is over.
Vec3 AcHeroActionEagle::HoverOffset() const {
  return kUp * (Target().HeroParam()->m_guiNamePosOffset.y + m_OffsetOverheadHeight);
}

// While the owner is out of hit points with no rebirth buff, or in the Davazoro stun, the bird is
// bound for the owner's respawn point. Without such a point it goes to its target as usual. There
// it takes its slot on the circle, or the middle if an obstacle lies between the two.
Vec3 AcHeroActionEagle::FindDestination() const {
  const AcBattleHero& owner = *m_owner->Hero();
  if ((owner.IsHpZero() && !owner.IsEnableRebirthBuff()) || owner.IsDavazoroStun()) {
    const SceneObject* home =
        AcBattleController::GetRespawnPoint(owner.GroupId(), m_owner->RespawnPointId());
    if (home) return home->Position() + HoverOffset();
  }
  const Vec3 overhead = Target().Position() + HoverOffset();
  const Vec3 slot = overhead + GetRoundOffset();
  return FindObstacle(overhead, slot, LayerFlag::Default) ? overhead : slot;
}

// The birds over one hero share a circle, in the order of their owners.
Vec3 AcHeroActionEagle::GetRoundOffset() const {
  // The index is the number of birds over the same target whose owners have a lower player index.
  // The slots therefore don't depend on the order of the player list.
  int index = 0;
  int count = 0;
  for (const AcBattleHeroControl* hero : Flow().GetAllPlayer()) {
    if (!hero) continue;
    for (const auto& control : hero->Actions().ActionsOf<AcHeroActionEagleControl>()) {
      if (!control->Eagle() || &control->Eagle()->Target() != &Target()) continue;
      ++count;
      if (hero->PlayerIndex() < m_owner->PlayerIndex()) ++index;
    }
  }
  if (count < 2) return kZero;
  // Three birds get the angles 22.5, 142.5 and 262.5 degrees. A lone bird has returned above and
  // stays in the middle.
  const float angle = 360 * static_cast<float>(index) / static_cast<float>(count);
  return AngleAxis(angle + kFirstSlotAngle, kUp) * kForward * m_OffsetRoundRadius;
}

// A hovering bird without an enemy takes its resting heading, but leaves the rotation alone while
// the turning clip plays. With an enemy it faces it on the level, and in Move it faces the next
// point, height included. In other states the aim stays zero and the heading is kept.
void AcHeroActionEagle::Update_Rotate(float deltaTime) {
  const auto turnTo = [&](Quat heading, float speed) {
    Object().SetRotation(RotateTowards(Object().Rotation(), heading, speed * deltaTime));
  };
  const bool hovers = m_state == State::Follow || m_state == State::NearAttack;
  if (hovers && !m_enemy) {
    if (!Plays("turning")) turnTo(RestingHeading(), m_FollowAngularSpeed);
    return;
  }
  Vec3 aim = kZero;
  if (hovers) aim = Flat(m_enemy->Position() - Object().Position());
  if (m_state == State::Move) aim = m_intel->NextPoint() - Object().Position();
  // A zero aim gives no direction to look in, as when the bird is exactly above its enemy.
  if (Normalize(aim) != kZero) turnTo(LookRotation(aim), m_MoveAngularSpeed);
}

// Whether to use the owner's facing or its course is decided by the bird's own average speed,
// since that is what Update_Velocity records. The average keeps one uneven frame from flipping the
// choice easily.
Quat AcHeroActionEagle::RestingHeading() const {
  const AcBattleHero& owner = *m_owner->Hero();
  const bool isAtRest = AverageSpeed() <= m_OwnerFollowRotationVelocityThreshold;
  const Vec3 course = isAtRest ? owner.Object().Forward() : Normalize(owner.Velocity());
  const Vec3 aim = Normalize(Flat(owner.Position() + course * kGazeDistance - Object().Position()));
  return aim == kZero ? owner.Object().Rotation() : LookRotation(aim);
}

// Hovering goes straight to the destination and can't overshoot it. In Move the bird only flies
// forward, so its course comes from Update_Rotate, and it waits in place until a clip that carries
// it is playing.
void AcHeroActionEagle::Update_Move(float deltaTime) {
  SceneObject& bird = Object();
  if (m_state == State::Follow || m_state == State::NearAttack) {
    bird.SetPosition(
        MoveTowards(bird.Position(), m_intel->Distination(), m_FollowSpeed * deltaTime));
    return;
  }
  const bool isUnderWay = Plays("move") || Plays("turning") || Plays("dive_attack") ||
                          (Plays("flap") && m_animator->IsInTransition());
  if (m_state == State::Move && isUnderWay) {
    // A frame counts for one second at most: at speed 10, a frame of 3 seconds moves the bird 10
    // and not 30.
    bird.Translate(kForward * m_MoveSpeed * std::min(deltaTime, 1.0f));
  }
}

void AcHeroActionEagle::Update_Velocity(float deltaTime) {
  const Vec3 position = Object().Position();
  // The first call has no old position and so measures no way.
  const float way = Distance(position, m_OldPosition.value_or(position));
  m_OldPosition = position;
  // The oldest sample is overwritten. A frame without duration is stored as 0, which avoids a
  // division by zero.
  m_VelocityMagnitudes[m_VelocityMagnitudesIndex] =
      Approximately(deltaTime, 0) ? 0 : way / deltaTime;
  m_VelocityMagnitudesIndex = (m_VelocityMagnitudesIndex + 1) % m_VelocityMagnitudes.size();
}

float AcHeroActionEagle::AverageSpeed() const {
  return std::reduce(m_VelocityMagnitudes.begin(), m_VelocityMagnitudes.end()) /
         static_cast<float>(m_VelocityMagnitudes.size());
}

// In this stun FindDestination prefers the respawn point, so the bird doesn't follow the owner's
// warp.
void AcHeroActionEagle::OnOwnerWarp(Vec3) {
  if (!m_owner->IsDavazoroStun()) WarpWith(*m_owner->Hero());
}

void AcHeroActionEagle::WarpWith(const AcBattleObject& hero) {
  if (Flow().IsGameResultCutting()) {
    // Has to be set before Warp, which adds no hover offset in the Event state and so puts the
    // bird at the hero's own position.
    m_state = State::Event;
    SetEnemy(nullptr, false);
  } else if (m_enemy) {
    // A bird that is busy with an enemy stays where it is.
    return;
  } else {
    m_animator->SetTrigger("trg_force_idle");
  }
  Warp(hero.Position(), hero.Object().Rotation());
}

void AcHeroActionEagle::Warp(Vec3 position, Quat rotation) {
  if (m_state != State::Event) position += HoverOffset();
  WarpFreeFly(position, rotation);
  // The path agent has to jump as well, or it would lead the bird from the old place.
  m_intel->Warp(position, rotation);
}

void AcHeroActionEagle::WarpFreeFly(Vec3 position, Quat rotation) {
  Object().SetPosition(position);
  Object().SetRotation(rotation);
}

}  // namespace varnex
