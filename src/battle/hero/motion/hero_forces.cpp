/*
 * Works out how outside forces move a hero. Pushes wait in a list until UpdatePush sums them into
 * the body's movement; a pull returns a step towards its point; slides, belts and jets change the
 * movement their caller passes in. Pushes and pulls cancel the slides that allow it, and
 * priorities settle which of a pull and a belt gives way. The lists of belts and jets come from
 * contacts and must be cleared between steps, or a hero would still be carried after leaving them.
 */
#include "battle/hero/motion/hero_forces.h"

#include "battle/hero/body/battle_hero.h"
#include "battle/hero/hero_state.h"
#include "battle/hero/hero_traits.h"
#include "battle/hero/motion/surroundings.h"
#include "battle/players/battle_param.h"
#include "battle/stage/gimmicks/belt_conveyor.h"
#include "battle/stage/gimmicks/stage_jet.h"
#include "common/game_utility.h"
#include "engine/base/time.h"
#include "engine/physics/physics.h"
#include "masterdata/records/tunable.h"
#include "masterdata/records/vocabulary/skill_effect_ids.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"

namespace varnex {
namespace {

using battle::PULL_PRIORITY;

constexpr float kLiftOffSpeed = 0.01f;
constexpr float kPullArrival = 0.1f;
constexpr float kPullTimeLimit = 5;
// Just under a half, so that a box rising exactly 0.5 above the feet still counts as a wall.
constexpr float kLowestWall = 0.4999f;
constexpr float kGlanceReach = 0.01f;
constexpr float kShortestGlanceSquared = 0.1f;
constexpr int kGlanceCount = 2;

float GuardPushRate() { return TunableOr({"HR_BRAKE_POWER", 1}, 1); }

// Takes a little more than the part along the normal out of the step.
Vec3 Deflect(Vec3 step, Vec3 normal) { return step - normal * Dot(normal, step) * 1.001f; }

}  // namespace

void HeroForces::PushFromDamage(Vec3 push, float pushTime, bool isGuarded, bool isIgnoreState) {
  // StopAll sets this latch, so damage cannot push the hero away from the place it was just warped
  // to.
  if (m_latches.m_ignorePullAndPushOneFrameOnWarp) return;
  Push({.push_vec = push,
        .timer = pushTime,
        .isGuarded = isGuarded,
        .isIgnoreState = isIgnoreState});
}

void HeroForces::OverWritePush(Vec3 velocity) {
  // Kept until ApplyOverWritePush hands it to the body once; a later call before that replaces it.
  m_overWritePush = velocity;
  m_latches.m_isTransportDamage = true;
}

void HeroForces::ApplyOverWritePush() {
  if (const auto velocity = std::exchange(m_overWritePush, std::nullopt))
    Hero().SetVelocity(*velocity);
}

void HeroForces::UpdatePush(float deltaTime) {
  // Consumed before the checks below, so that time runs on for pushes the hero resists and they do
  // not strike later.
  const PushSums sums = ConsumePushes(deltaTime);
  AcBattleHero& hero = Hero();
  if ((hero.IsLandCapturing() && !m_latches.m_trgLargeDamage) || hero.Hp() < 1) return;
  if (sums.overriding) {
    // A launch leaves the ground at once, so that the ground does not brake it.
    if (sums.overriding->y > kLiftOffSpeed) hero.DisableIsGround();
    hero.SetMove(*sums.overriding);
    // An overriding push replaces the movement, so the sums of the other pushes are not used in
    // this call.
    CancelSlides();
    return;
  }
  const Vec3 total = sums.stateIgnoring + (m_control.State().CanPush() ? sums.stateBound : kZero);
  if (SqrLength(total) <= kSmallestFloat) return;
  if (hero.Speed().y + total.y > kLiftOffSpeed) hero.DisableIsGround();
  hero.AddForce(total);
  CancelSlides();
}

// A push with time left acts as an acceleration, one without as a single change of speed. A push
// of 10 lasting 0.5 s, at steps of 0.125 s, adds 1.25 four times, 5 in all; with a timer of 0 it
// adds 10 once.
HeroForces::PushSums HeroForces::ConsumePushes(float deltaTime) {
  PushSums sums;
  const bool isAnchored = Hero().HasBuffDebuffByEffectId(MASTER_CARD_ID::SKILL_IGNORE_DAMAGE_MOVE);
  for (PushWork& push : m_pushList) {
    const Vec3 velocity = push.isGuarded ? push.push_vec * GuardPushRate() : push.push_vec;
    const Vec3 change = push.timer > kSmallestFloat ? velocity * deltaTime : velocity;
    if (push.isIgnoreState) {
      sums.stateIgnoring += change;
    } else if (!isAnchored || push.isIgnorePushGuardBuff) {
      sums.stateBound += change;
    }
    // Taken whole, without deltaTime, because UpdatePush sets it as the movement instead of adding
    // it. Several overriding pushes add up, and the anchoring buff does not hold them back.
    if (push.isOverride) sums.overriding = sums.overriding.value_or(kZero) + velocity;
    push.timer -= deltaTime;
  }
  std::erase_if(m_pushList, [&](const PushWork& push) {
    // An overriding push also ends the others for good, even those with time left.
    return push.timer < kSmallestFloat || (sums.overriding && !push.isOverride);
  });
  return sums;
}

void HeroForces::Pull(Vec3 position, PULL_PRIORITY priority) {
  // A new pull replaces the running one whatever its priority, and its time starts afresh.
  m_pullPos = position;
  m_pullTimer = 0;
  m_isPulling = true;
  m_pullPriority = priority;
}

void HeroForces::CheckPull() {
  if (!m_control.State().AllowsPull()) m_isPulling = false;
  for (const auto& belt : m_beltConveyorList) {
    // A belt of equal priority does not end the pull; both then act together.
    if (belt && belt->priority() > m_pullPriority) m_isPulling = false;
  }
}

Vec3 HeroForces::UpdateMovePulling(float deltaTime) {
  CancelSlides();
  m_pullTimer += deltaTime;
  const Vec3 from = Hero().Position();
  const Vec3 to = AcGameUtility::CalcInterpolation(
      from, m_pullPos, AcBattleParam::Instance()->HERO_PULL_POS_INTER, deltaTime);
  // The time limit frees a hero that something keeps from arriving. The last step is still
  // returned after the pull has ended.
  if (Distance(to, m_pullPos) < kPullArrival || m_pullTimer > kPullTimeLimit) m_isPulling = false;
  return to - from;
}

void HeroForces::StopAll() {
  m_pushList.clear();
  Hero().SetMove(kZero);
  m_isPulling = false;
  m_pullTimer = 0;
  m_pullPriority = PULL_PRIORITY::NONE;
  // Slides and jets are not touched here; pushes, the pull and belts are.
  m_latches.m_ignorePullAndPushOneFrameOnWarp = true;
  m_beltConveyorList.clear();
  LeaveBelts();
}

void HeroForces::ClearContacts() {
  m_beltConveyorList.clear();
  m_enterJetParamList.clear();
}

void HeroForces::CancelSlides() {
  std::erase_if(m_MoveSlideInfos, [](const auto& slide) { return slide->cancelable; });
}

void HeroForces::MoveSlide(Vec3& slide, float deltaTime) {
  if (Hero().IsDead() || m_MoveSlideInfos.empty()) return;
  // Slides hold speeds, while the movement passed in is a distance.
  const Vec3 step = SumSlides(deltaTime) * deltaTime;
  const HeroTraits& traits = m_control.Traits();
  if ((traits.glancesInAction && Hero().IsHeroAction()) ||
      (traits.glancesAfterAction && Hero().IsHeroActionAfter())) {
    slide += Glance(slide, step);
    return;
  }
  // The wall test starts where the movement gathered so far would put the hero, not where it
  // stands now.
  slide += StopAtWall(Hero().Position() + slide, step);
}

Vec3 HeroForces::SumSlides(float deltaTime) {
  Vec3 sum = kZero;
  // A copy, since a slide's callback may end it or start another.
  const std::vector<Ptr<MoveSlideInfo>> slides(m_MoveSlideInfos.rbegin(), m_MoveSlideInfos.rend());
  for (const Ptr<MoveSlideInfo>& slide : slides) {
    // An earlier callback in this loop may have removed the slide, and the copy would still run
    // it.
    if (std::ranges::count(m_MoveSlideInfos, slide) == 0) continue;
    if (slide->useTimer) slide->timer -= deltaTime;
    // A slide adds nothing in the step in which its time runs out. One without a timer stays until
    // something else removes it.
    if (slide->useTimer && slide->timer <= 0) {
      std::erase(m_MoveSlideInfos, slide);
      continue;
    }
    sum += slide->speed;
    // Called after the speed was added, so a speed changed here counts from the next step.
    if (slide->onUpdate) slide->onUpdate(*slide, deltaTime);
  }
  return sum;
}

Vec3 HeroForces::Glance(Vec3 slide, Vec3 step) const {
  const Vec3 feet = Hero().Position();
  const Vec3 knee = feet + slide + kUp * kKneeHeight;
  const float radius = Hero().Radius();
  const Physics::Filter solids(kBackgroundLayers, Physics::Triggers::Ignore);
  // First turns the step along boxes the hero already overlaps; the casts below then deal with
  // what lies ahead.
  for (const Ref<Collider>& collider : Physics::OverlapSphere(knee, radius, solids)) {
    const auto* box = collider.As<BoxCollider>();
    if (box && box->WorldBounds().Max().y - feet.y > kLowestWall) {
      step = Deflect(step, Normalize(feet - box->ClosestPoint(feet)));
    }
  }
  // Two rounds let the step turn at one wall and again at a second, as in a corner.
  for (int i = 0; i < kGlanceCount; ++i) {
    const auto hit = Physics::SphereCast(knee, radius, step, Length(step) + kGlanceReach, solids);
    if (!hit) break;
    // A step of (1, 0, -2) against the normal (0, 0, 1) becomes (1, 0, 0.002): the little extra
    // leads it just off the wall.
    step = Deflect(step, hit->normal);
  }
  // The limit is squared, so steps shorter than about 0.32 become zero.
  if (SqrLength(step) < kShortestGlanceSquared) step = kZero;
  if (const auto ledge = Physics::Raycast(knee + step, kDown, 2 * kKneeHeight, kBackgroundLayers)) {
    // Lifts the hero onto a ledge, 0.2 for one 0.2 above its feet. Lower ground adds nothing.
    step.y += std::max(0.0f, ledge->point.y - feet.y);
  }
  return step;
}

Vec3 HeroForces::StopAtWall(Vec3 from, Vec3 step) const {
  return ShortenAtWall(from, step, Hero().Radius());
}

void HeroForces::AddBeltConveyorList(SceneObject& touched) {
  ListBelt(m_beltConveyorList, touched, Hero(), Hero().GroupId());
}

bool HeroForces::TouchesBelt(PULL_PRIORITY priority) const {
  return std::ranges::any_of(
      m_beltConveyorList, [&](const auto& belt) { return belt && belt->priority() == priority; });
}

void HeroForces::LeaveBelts() {
  // Forgets the belt's speed along with the mark.
  m_preBeltConveyorSpeed = kZero;
  m_control.Marks().IsOnBeltConveyor = false;
}

void HeroForces::MoveBeltConveyor(Vec3& slide) {
  m_preBeltConveyorSpeed = kZero;
  bool& isOnBelt = m_control.Marks().IsOnBeltConveyor;
  // A copy rides a belt only while its owner says so.
  if (!IsLocal() && !isOnBelt) return;
  // The owner works the mark out anew here, so it stays false when dead, when belts are ignored or
  // when none applies.
  if (IsLocal()) isOnBelt = false;
  if (Hero().IsDead() || m_latches.m_ignoreBeltConveyor) return;

  Vec3 scroll = kZero;
  for (const auto& belt : m_beltConveyorList) {
    // During a pull, belts of lower priority do nothing; CheckPull ends the pull for higher ones.
    if (!belt || (m_isPulling && belt->priority() < m_pullPriority)) continue;
    if (belt->priority() == PULL_PRIORITY::HERO_SKILL && !m_control.State().AllowsPull()) continue;
    // Belts add up, so two that run against each other at the same speed hold the hero in place.
    scroll += belt->GetScrollVec(m_control.Position());
    isOnBelt = true;
  }
  const float stepTime = Time::PhysicsStep();
  const Vec3 step = StopAtWall(Hero().Position(), scroll * stepTime);
  // Worked back from the shortened step, so it is the speed the belt really gave: with steps of
  // 0.02 s, a scroll of 2 asks for 0.04, and a wall that leaves 0.01 makes it 0.5.
  m_preBeltConveyorSpeed = step / stepTime;
  slide += step;
}

void HeroForces::AddJet(AcStageJet& jet) {
  // Contact is reported repeatedly, and a jet listed twice would be handed to MoveInJets twice.
  if (std::ranges::count(m_enterJetParamList, &jet) == 0) m_enterJetParamList.emplace_back(jet);
}

void HeroForces::MoveJet(Vec3& move, float deltaTime) {
  move = MoveInJets(m_enterJetParamList, Hero().Position(), move, deltaTime);
}

}  // namespace varnex
