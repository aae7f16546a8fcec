/*
 * Takes a hero through the capture of a land: CanLandCapture decides whether one may start,
 * CaptureLand starts it, ActionCaptureLand keeps it going, and two calls end it in failure or
 * success. CaptureLand copies the land's id, position, radius and guarding count, and the later
 * steps work from that copy and look the land up again by id. Both ending calls ignore a land
 * whose id is not the stored one. The latches tell the targeting code that a capture has been
 * asked for before the body shows it.
 */
#include "battle/hero/combat/hero_capture.h"

#include "battle/hero/body/battle_hero.h"
#include "battle/hero/combat/hero_targeting.h"
#include "battle/hero/motion/hero_forces.h"
#include "battle/hero/motion/hero_locomotion.h"
#include "battle/hero/motion/steering.h"
#include "battle/players/battle_player.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/stage/land/stage_land.h"
#include "net/battle/network_sends.h"

namespace varnex {
namespace {

constexpr float kEdgeApproachSpeed = 2;
// Compared with a squared length, so 0.0001 stands for a step of 0.01.
constexpr float kRestStepSquared = 0.0001f;

}  // namespace

bool HeroCapture::CanLandCapture(const AcStageLand& land, bool dashCheck) const {
  if (!m_control.Object().IsActive() || Hero().IsHpZero() || land.GroupId() == Hero().GroupId())
    return false;
  return !IsBodyBusy() && !HasOtherIntent(land, dashCheck) && !IsSweptAway();
}

bool HeroCapture::IsBodyBusy() const {
  const AcBattleHero& hero = Hero();
  const bool reacts = hero.IsLargeDamage() || hero.IsMidDamage() || hero.IsUpperDamage() ||
                      hero.IsDashDamaging() || hero.IsLandCaptureFailed() || hero.IsRespawning() ||
                      hero.IsDeading();
  const bool acts = hero.IsAnyAttacking() || hero.IsSpecialAttackEnding() || hero.IsHeroAction() ||
                    hero.IsHeroActionAfter() || hero.IsDashSkillJumping();
  // The stun debuff counts only while IsMuteki(true) is false; the other three block a capture
  // regardless.
  const bool isAfflicted = hero.IsFreezeTimeBuff() || hero.IsBerserkDebuff() ||
                           m_latches.m_isForcedIdle ||
                           (hero.IsStanDebuff() && !hero.IsMuteki(true));
  return reacts || acts || isAfflicted || !hero.IsGround();
}

bool HeroCapture::HasOtherIntent(const AcStageLand& land, bool dashCheck) const {
  // Having no target is no obstacle, but a target other than this land is.
  if (m_control.TargetObj() && m_control.TargetObj() != &land) return true;
  if (IsLocal() && (m_latches.IsSpecialLatched() || m_control.IsInputSkillAttack())) return true;
  // The tests below read stick and dash, which say nothing about what an AI hero intends.
  if (m_control.IsEnableAI()) return false;
  const bool walks =
      m_latches.m_isInputMove && !m_latches.m_isInputDash && !Hero().IsLandCapturing();
  return walks || (dashCheck && Hero().IsDashing());
}

bool HeroCapture::IsSweptAway() const {
  const HeroForces& forces = m_control.Forces();
  // A belt blocks a capture only if the hero really moved in the last step, so one standing still
  // on a belt may start. A jet blocks in either case.
  const bool moves = SqrLength(Flat(m_control.Locomotion().StepDisplacement())) > kRestStepSquared;
  return forces.IsInJet() || (moves && forces.TouchesBelt(battle::PULL_PRIORITY::HERO_SKILL));
}

void HeroCapture::CaptureLand(AcStageLand& land) {
  if (Flow().IsGameResultCutting() || Hero().IsDavazoroStun()) return;
  Hero().LandCapture();
  // Stays set until ActionCaptureLand runs. In between, UpdateManualTarget reads it to apply the
  // capture rules for the stick, although the body is not in a capture state yet.
  m_latches.m_trgLandCapture = true;
  m_latches.m_trgLandCaptureFailed = false;
  m_captureLandPos = land.Position();
  m_captureLandRadius = land.Radius();
  m_captureLandId = land.LandId();
  m_captureLandGuardingCount = land.GuardingCount();
  m_control.Targeting().Choose(&land);
}

void HeroCapture::FaildCaptureLand(const AcStageLand& land) {
  // The id test drops a late result for another land: with land 3 stored, a failure reported for
  // land 5 changes nothing.
  if (Flow().IsGameResultCutting() || land.LandId() != m_captureLandId) return;
  m_latches.m_trgLandCaptureFailed = true;
  Hero().LandCaptureFailed();
  // The player may have chosen something else by now, and that choice must survive.
  if (m_control.TargetObj() == &land) m_control.Targeting().Release();
}

void HeroCapture::SuccessCaptureLand(const AcStageLand& land) {
  if (Flow().IsGameResultCutting() || land.LandId() != m_captureLandId) return;
  Hero().LandCaptureSuccess();
  // While the body reports the success state, a repeated call does not reach the player's
  // CaptureLand again.
  if (!Hero().IsLandCaptureSuccess()) m_control.BattlePlayer()->CaptureLand();
}

void HeroCapture::ActionCaptureLand(float deltaTime) {
  AcBattleHero& hero = Hero();
  // EnterState stands first in the condition so that it also runs for heroes that are not local
  // and send nothing.
  if (EnterState() && IsLocal()) {
    AcNetworkController::SendActionCapturingLand(m_captureLandId, m_control.UserId(),
                                                 m_captureLandGuardingCount);
  }
  m_latches.m_trgLandCapture = false;
  HoldAtEdge(deltaTime);
  if (IsStillCapturing()) {
    hero.LandCapturing(m_latches.m_isInputDash);
  } else if (hero.IsLandCaptureLooping() || hero.IsLandCaptureFastLooping()) {
    hero.LandCaptureFailed();
    if (IsLocal() && !m_control.IsEnableAI()) m_control.Targeting().Release();
  }
}

// Draws the hero to the point where its own circle touches the land's. With the land at x = 10,
// radius 3, and the hero at x = 0, radius 1, the anchor is x = 6; a deltaTime of 0.5 allows a step
// of 1. A hero too far in, say at x = 8, is moved back out to 6 in the same way.
void HeroCapture::HoldAtEdge(float deltaTime) {
  AcBattleHero& hero = Hero();
  const Vec3 inward = Normalize(Flat(m_captureLandPos - hero.Position()));
  const Vec3 anchor = m_captureLandPos - inward * (hero.DischargeRadius() + m_captureLandRadius);
  hero.MoveRotation(inward);
  hero.AddMove(ClampLength(anchor - hero.Position(), kEdgeApproachSpeed * deltaTime));
  m_control.Locomotion().WarpAgent(m_captureLandPos);
}

bool HeroCapture::IsStillCapturing() const {
  if (Flow().IsGameEnded() || Flow().IsGameExit()) return false;
  const AcBattleObject* target = m_control.TargetObj();
  // A present target must be the stored land. With no target, only an AI hero carries on; a
  // player's hero has let go.
  if (target ? !IsLand(target) || target->Id() != m_captureLandId : !m_control.IsEnableAI())
    return false;
  // Whether the hero still stands in the area is judged for the local hero alone; other copies go
  // by their target.
  if (!IsLocal()) return true;
  const Ref<AcStageLand> land = AcBattleController::GetLandPoint(m_captureLandId);
  return land && land->IsInCaptureArea(&m_control);
}

}  // namespace varnex
