/*
 * Carries the hero to the aimed point, by a ballistic jump or by an eased slide. A jump gets a
 * single push and a gravity override on release, while a slide is given a new speed at each
 * movement step. Both mark the hero as leaping and use AfterUpdate to follow the animation and the
 * ground until the move is over. Ending a move must undo its marks, gravity or slide entry, which
 * is why Dispose also ends one that is still running.
 */
#include "battle/actions/charged/leap_actions.h"

#include "battle/actions/action_geometry.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/motion/hero_forces.h"
#include "core/math/math_ex.h"
#include "engine/base/time.h"
#include "masterdata/records/vocabulary/master_card_id.h"

namespace varnex {
namespace {

using battle::ATK_ATTR;

// For this long after the take-off the body may still count as grounded.
constexpr int FixedUpdateDelayedFrameCount = 2;
// A dash that ends in the air begins its landing this far above the ground.
constexpr float GroundCheckDistance = 2;

// While a hero leaps, neither its owner's reports nor other heroes move it.
void SetLeaping(AcBattleHeroControl& control, bool isLeaping) {
  control.Marks().IgnorePositionSync = isLeaping && !control.IsLocalPlayer();
  control.Marks().IgnoreDischarge = isLeaping;
}

}  // namespace

void AcHeroActionEndJumpingAttack::Release(float holdTime, Vec3 from, Vec3 to) {
  // Jump works out its velocity from the hero's position, so the warp has to come before it.
  if (!IsLocal()) Control().Warp(from, false);
  SetLeaping(Control(), true);
  RunAttack(to);
  Jump(DistanceAfter(holdTime));
}

void AcHeroActionEndJumpingAttack::Jump(float distance) {
  AcBattleHero& hero = Hero();
  const Vec3 landing = PointAhead(distance);
  // A value of 45 is a launch angle, while -3 asks for an arc 3 high. The gravity given here must
  // be the one set on the hero below, or the hero would miss the landing point.
  const Vec3 velocity = m_angleOrHeight > 0
                            ? PhysicsEx::GetBallisticVelocityByFixedAngle(
                                  hero.Position(), landing, m_angleOrHeight, m_gravityOverride)
                            : PhysicsEx::GetBallisticVelocityByFixedHeight(
                                  hero.Position(), landing, -m_angleOrHeight, m_gravityOverride);
  hero.Setbool_hero_action_after_end(false);
  Control().Forces().Push(
      {.push_vec = velocity, .isOverride = true, .isIgnorePushGuardBuff = true});
  hero.SetOverrodeGravity(kDown * hero.Mass() * m_gravityOverride);
  m_takeOffFrame = Time::FrameCount();
}

void AcHeroActionEndJumpingAttack::AfterUpdate(float) {
  // After a take-off in frame 100, frames 101 and 102 are skipped and 103 is the first to be
  // checked. Without the wait, a body still counted as grounded would land at once.
  if (!m_takeOffFrame || Time::FrameCount() <= *m_takeOffFrame + FixedUpdateDelayedFrameCount) {
    return;
  }
  if (!Hero().IsHeroActionAfter()) {
    EndJump();
  } else if (Hero().IsGround()) {
    // Touching the ground lets the animation finish and lifts the leap marks. The gravity override
    // and the take-off frame stay until the animation state is left, when EndJump runs.
    Hero().Setbool_hero_action_after_end(true);
    SetLeaping(Control(), false);
  }
}

void AcHeroActionEndJumpingAttack::EndJump() {
  m_takeOffFrame.reset();
  SetLeaping(Control(), false);
  // A hero with this effect keeps the overridden gravity, and ending the jump must not take it
  // away.
  if (!Hero().HasBuffDebuffByEffectId(MASTER_CARD_ID::SKILL_BALLOON_FLY_DEAD)) {
    Hero().SetOverrodeGravity(std::nullopt);
  }
}

void AcHeroActionEndJumpingAttack::Dispose() {
  if (m_takeOffFrame) EndJump();
  AimedAction::Dispose();
}

void AcHeroActionEndJumpingAttack::SendSkillInternal(float attackRate, ATK_ATTR attribute) {
  const EffectList effects = MakeEffects({NextSlot()});
  for (AcBattleObject* target : GetAffectObjectsInSight()) {
    Deliver(target, MakeHit(*target, attribute | kStrikeAttributes,
                            SkillPower(attackRate, attribute), effects, target->Position()));
  }
}

struct AcHeroActionEndMove::Dash {
  // The speed that brings the hero to where it should be by now.
  Vec3 NextSpeed(float stepTime) {
    // Returning early avoids a division by zero and leaves covered as it is, so that no part of
    // the way is lost.
    if (stepTime <= 0) return kZero;
    const float left = 1 - Progress(elapsed, 0, duration);
    // Cubic ease-out: a quarter into the duration 0.578 of the way is due, at half 0.875. The
    // speed covers just the difference from the share handed out before, so the steps add up to
    // the whole way whatever their lengths.
    const float eased = 1 - left * left * left;
    return (end - start) * ((eased - std::exchange(covered, eased)) / stepTime);
  }

  Vec3 start;
  Vec3 end;
  float duration = 0;
  float elapsed = 0;
  // The share of the way that has been handed to the controller.
  float covered = 0;
  bool isSliding = false;
  bool isLanding = false;
};

void AcHeroActionEndMove::StartInternal() {
  AimedAction::StartInternal();
  // Clears a trigger left from an earlier slide, which could otherwise end the next animation
  // early.
  Hero().Resettrg_hero_action_after_end();
}

void AcHeroActionEndMove::Release(float, Vec3, Vec3 to) {
  SetHeroDirection(to);
  // Other devices stop here and start the slide when the owner's two ends arrive through
  // SendSkillForSync.
  if (!IsLocal()) return;
  const Vec3 end = PointAhead(AimedDistance());
  ExecuteHeroAction(Hero().Position(), end);
  SendSync(Hero().Position(), end);
}

void AcHeroActionEndMove::SendSkillForSync(Vec3 position, Vec3 to, float, int, int,
                                           battle::TARGET_TYPE) {
  ExecuteHeroAction(position, to);
}

void AcHeroActionEndMove::ExecuteHeroAction(Vec3 start, Vec3 end) {
  Hero().HeroActionAfter();
  CountHeroAction();
  // Slide entries are recognised by their owner, this action, so an old one must go before a new
  // dash is set. A distance of 12 at speed 8 then takes 1.5 seconds; a speed of 0 or less gives a
  // duration of 0.
  EndDash();
  const float duration = m_moveSpeed > 0 ? Distance(start, end) / m_moveSpeed : 0;
  m_dash = MakePtr<Dash>(Dash{.start = start, .end = end, .duration = duration});
}

void AcHeroActionEndMove::AfterUpdate(float elapsedTime) {
  if (!m_dash) return;
  // Outside the animation state, isSliding tells a dash that has yet to begin, which waits, from
  // one whose animation is over, which ends.
  if (!Hero().IsHeroActionAfter()) {
    if (m_dash->isSliding) EndDash();
    return;
  }
  if (!m_dash->isSliding) BeginSlide();
  UpdateSlide(elapsedTime);
}

void AcHeroActionEndMove::BeginSlide() {
  if (!IsLocal()) Control().Warp(m_dash->start, false);
  SetLeaping(Control(), true);
  m_dash->isSliding = true;
  // The callback holds its own share of the dash, so the data stays valid even if m_dash is
  // cleared while the entry is in use.
  const auto steer = [dash = m_dash](MoveSlideInfo& slide, float stepTime) {
    slide.speed = dash->NextSpeed(stepTime);
  };
  Control().Forces().MoveSlideInfos().push_back(
      MakePtr<MoveSlideInfo>(MoveSlideInfo{.owner = this, .cancelable = true, .onUpdate = steer}));
}

void AcHeroActionEndMove::UpdateSlide(float elapsedTime) {
  Dash& dash = *m_dash;
  // The controller moves the hero a step after it has been given the speed.
  const bool hasArrived = dash.elapsed > dash.duration + elapsedTime;
  dash.elapsed += elapsedTime;
  if (!hasArrived) return;

  AcBattleHero& hero = Hero();
  const float depth = hero.Height() / 2 + GroundCheckDistance;
  // Measured from the hero's centre, half its height plus 2 reaches 2 below its feet. The flag
  // makes the landing trigger fire once, while the dash itself lasts until the hero is grounded.
  if (!dash.isLanding && (hero.IsGround() || FindGround(CenterOf(hero), depth))) {
    hero.trg_hero_action_after_end();
    dash.isLanding = true;
  }
  if (hero.IsGround()) EndDash();
}

void AcHeroActionEndMove::EndDash() {
  // Without a dash this does nothing, so it can be called at any point. With one, it removes the
  // slide entry too, which would otherwise go on steering the hero.
  if (!std::exchange(m_dash, nullptr)) return;
  std::erase_if(Control().Forces().MoveSlideInfos(),
                [this](const Ptr<MoveSlideInfo>& slide) { return slide->owner == this; });
  SetLeaping(Control(), false);
}

void AcHeroActionEndMove::Dispose() {
  EndDash();
  AimedAction::Dispose();
}

void AcHeroActionEndMoveAttack::SendSkillInternal(float attackRate, ATK_ATTR attribute) {
  const ATK_ATTR attr = attribute | kStrikeAttributes;
  const EffectList effects = MakeEffects({NextSlot()});
  for (AcBattleObject* target : GetAffectObjects()) {
    Deliver(target,
            MakeHit(*target, attr, SkillPower(attackRate, attr), effects, target->Position()));
  }
}

}  // namespace varnex
