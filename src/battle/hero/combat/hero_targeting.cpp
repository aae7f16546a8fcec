/*
 * Keeps what a hero aims at: the main target and its position, two skill targets, and a forecast
 * target found in advance. UpdateTarget runs one of several paths, depending on whether the battle
 * is over, the hero's state forbids a target, or AI or a player steers it. For a player it first
 * refreshes the skill targets, then drops a lost or abandoned target, and last turns the forecast
 * into the target once the stick is at rest. SetTarget carries out a change with its side effects,
 * and FollowTarget keeps the target position on a moving target.
 */
#include "battle/hero/combat/hero_targeting.h"

#include "battle/hero/body/battle_hero.h"
#include "battle/hero/combat/hero_attack.h"
#include "battle/hero/combat/hero_capture.h"
#include "battle/hero/hero_event_sink.h"
#include "battle/hero/hero_state.h"
#include "battle/hero/motion/hero_locomotion.h"
#include "battle/hero/motion/steering.h"
#include "battle/hero/skill/hero_area_search.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/queries/target_queries.h"
#include "battle/stage/land/stage_land.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/hero/hero_camera_table.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/records/tunable.h"
#include "masterdata/records/vocabulary/card_kinds.h"
#include "masterdata/records/vocabulary/hero_kinds.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"

namespace varnex {
namespace {

constexpr int kForecastSearchInterval = 5;
constexpr float kDefaultCommittedCaptureTime = 0.5f;

}  // namespace

void HeroTargeting::SetTarget(Vec3 position, AcBattleObject* object) {
  // Giving up a target raises the event only if that target was a hero with no HP left; a new
  // object always raises it. Listeners are called while the old target is still in place.
  if (object ? object != m_targetObj : IsHero(m_targetObj) && m_targetObj->Hp() < 1)
    m_control.Events().OnTargetChanged();
  if (Flow().IsGameEnded()) {
    position = Hero().Position();
    object = nullptr;
  }
  // The position is taken over even if the object stays the same; the steps after the next line
  // are for a real change only.
  m_targetPos = position;
  if (object == m_targetObj) return;
  m_targetObj = object;
  m_control.Locomotion().WarpAgent(Hero().Position());
  Hero().CancelTaunt();
  m_latches.m_trgTaunt = false;
  RefocusCamera();
}

void HeroTargeting::RefocusCamera() {
  if (!AcBattleController::IsPlayerCameraOwner(m_control) || m_control.IsNonControllableAI())
    return;
  const CameraRecordPtr camera = m_control.State().GetCurrentCameraParam();
  if (camera && (camera->type == MASTER_HERO_ID::CAM_TYPE_TARGET ||
                 camera->type == MASTER_HERO_ID::CAM_TYPE_TARGET_MID)) {
    AcBattleController::SetPlayerCameraParam(m_control, camera);
  }
}

void HeroTargeting::Choose(AcBattleObject* object) {
  AcBattleController::SetVarnexTarget(m_control, object);
}

// Swaps the object alone, without the event, agent warp, taunt cancel and camera update of
// SetTarget.
void HeroTargeting::SetTargetObj(AcBattleObject* object) { m_targetObj = object; }

void HeroTargeting::SetSkillTargetObj(AcBattleObject* object, bool isRequiredSync) {
  SkillTargetObj = object;
  m_control.Marks().IsRequiredSyncSkillTargetObj = isRequiredSync;
}

bool HeroTargeting::CheckRaycastTarget(const AcBattleObject& target, float range) const {
  constexpr LayerMask kSightBlockers{LayerFlag::Default | LayerFlag::StageColliderNoHitHero};
  return AcBattleUtility::CheckRaycastTarget(Hero(), target, range, kSightBlockers);
}

bool HeroTargeting::CheckSkillTargetMatching(const AcBattleObject& target,
                                             const AcSkillParamGrowth& skill) const {
  using namespace MASTER_CARD_ID;
  const bool isFigure = IsHero(&target) || target.Type() == battle::TARGET_TYPE::MOVABLEOBJECT;
  // Compares group ids only, so a land of any other group counts as an enemy land below.
  const bool isFriend = target.GroupId() == Hero().GroupId();
  switch (skill.SkillParamLink()->target) {
    case TARGET_ENEMY:
    case TARGET_ENEMYONE: return isFigure && !isFriend;
    case TARGET_FRIEND:
    case TARGET_FRIENDONE: return isFigure && isFriend;
    case TARGET_ENEMYLAND: return IsLand(&target) && !isFriend;
    case TARGET_FRIENDLAND: return IsLand(&target) && isFriend;
    case TARGET_LAND:
    case TARGET_ALL_LAND: return IsLand(&target);
    default: return true;
  }
}

// A bot's tree moves its target point itself.
void HeroTargeting::FollowTarget() {
  if (!m_targetObj) return;
  // A hero is followed on every device while it has HP. Any other target is followed only for the
  // local hero.
  if (IsHero(m_targetObj) ? m_targetObj->Hp() < 1 : !IsLocal()) return;
  if (IsLocal() && m_control.IsEnableAI() && !m_control.IsNonControllableAI()) return;
  m_targetPos = m_targetObj->Position();
  m_control.Locomotion().SetDestination(m_targetPos);
}

void HeroTargeting::UpdateTarget() {
  if (Flow().IsGameEnded() || Flow().IsGameExit()) {
    SpecialSkillTargetObj = nullptr;
    SkillTargetObj = nullptr;
    Release();
  } else if (IsTargetBlocked()) {
    // States that forbid a main target still allow the special skill target, which is searched
    // again below.
    m_forecastTargetObj = nullptr;
    SkillTargetObj = nullptr;
    Release();
    m_control.AreaSearch().UpdateSpecialSkillTarget();
  } else if (IsLocal() && m_control.IsEnableAI()) {
    if (m_targetObj && m_targetObj->IsInvisible()) Release();
    SkillTargetObj = nullptr;
    m_control.AreaSearch().UpdateSpecialSkillTarget();
  } else if (IsLocal()) {
    UpdateManualTarget();
  }
  if (IsLocal()) {
    // During an attack the generation belongs to the object being hit, even if the main target has
    // changed meanwhile.
    const AcBattleObject* attacked = m_control.Attack().AttackTargetObj();
    m_control.Marks().TargetGenerateCount = GenerationOf(attacked ? attacked : m_targetObj.Get());
  }
}

bool HeroTargeting::IsTargetBlocked() const {
  const AcBattleHero& hero = Hero();
  // A defender keeps its target during the hero action; for other types the action blocks it.
  return (hero.IsHeroAction() && HeroRecord().hero_type != MASTER_HERO_ID::HERO_DEFENDER) ||
         hero.IsHeroActionAfterTrigger() || hero.IsHeroActionAfter() || hero.IsFreezeDebuff() ||
         hero.IsSpecialAttackEnding();
}

void HeroTargeting::UpdateManualTarget() {
  const AcBattleHero& hero = Hero();
  // Both skill targets are refreshed first because UpdateForecast compares the forecast with
  // SkillTargetObj.
  m_control.AreaSearch().UpdateSkillTarget();
  m_control.AreaSearch().UpdateSpecialSkillTarget();
  // A land that already belongs to the hero's group has nothing left to capture, unless a capture
  // or a skill is still running on it.
  if (IsLand(m_targetObj) && m_targetObj->GroupId() == hero.GroupId() && !hero.IsLandCapturing() &&
      !hero.IsSkillAttacking()) {
    Release();
  }
  // During a capture, a long press speeds it up instead of walking off.
  const bool isCapturing = hero.IsLandCapturing() || m_latches.m_trgLandCapture;
  const bool hasInput =
      isCapturing ? m_latches.m_isInputMove && !m_latches.m_isInputDash : m_latches.HasStickInput();
  if (m_targetObj && ShouldRelease(hasInput)) {
    // The lock belongs to the target being dropped and must not pass to the next one.
    m_latches.m_isTargetObjLock = false;
    Release();
  }
  UpdateForecast(hasInput);
}

// The order sets the priority. An almost finished capture holds the target against everything,
// then a lost target goes even in mid-action, and last the stick lets go unless the hero is
// committed to an action.
bool HeroTargeting::ShouldRelease(bool hasInput) const {
  if (IsCaptureNearlyDone()) return false;
  if (IsHero(m_targetObj) && IsHeroTargetLost()) return true;
  if (IsLand(m_targetObj) && IsLandTargetLost()) return true;
  const bool isCommitted = m_latches.IsCardQueued() || Hero().IsSkillAttacking() ||
                           Hero().IsLandCaptureStart() || m_latches.m_trgDashAttaking;
  return hasInput && !isCommitted;
}

bool HeroTargeting::IsHeroTargetLost() const {
  const AcBattleHero& hero = Hero();
  const AcBattleObject& target = *m_targetObj;
  if (target.Hp() < 1 || target.IsHide() || target.IsInvisible()) return true;
  // The lock spares a target only the test for the attack volume. Death, hiding and a blocked view
  // still lose it.
  if (!m_latches.m_isTargetObjLock && !m_control.Attack().IsInAttackVolume(target)) return true;
  if (!CheckRaycastTarget(target, Distance(hero.Position(), target.Position()))) return true;
  // A friend is a target only for as long as a skill needs it.
  const bool isCasting = hero.IsSkillAttacking() || hero.IsSpecialAttaking() ||
                         hero.IsSpecialAttackEnding() || hero.IsHeroAction() ||
                         hero.IsHeroActionAfter();
  return target.GroupId() == hero.GroupId() && !isCasting;
}

bool HeroTargeting::IsLandTargetLost() const {
  const AcBattleHero& hero = Hero();
  // CanLandCapture would refuse a hero in the failed pose, so the land is not tested in these
  // states. A running capture is watched by HeroCapture itself.
  if (hero.IsLandCapturing() || hero.IsLandCaptureFailed() || m_latches.IsCardQueued() ||
      hero.IsSkillAttacking())
    return false;
  const auto* land = m_targetObj.As<AcStageLand>();
  return !land || !m_control.Capture().CanLandCapture(*land, true) || land->IsGuarding() ||
         !land->IsInCaptureArea(&m_control);
}

bool HeroTargeting::IsCaptureNearlyDone() const {
  const AcBattleHero& hero = Hero();
  const auto* land = m_targetObj.As<AcStageLand>();
  if (!land || !(hero.IsLandCapturing() || hero.IsLandCaptureFailed())) return false;
  // With the default of 0.5, a remaining time of 0.4 holds the target and 0.5 does not. A land
  // already completed by the hero's own group does not count.
  return land->CompleteGroupId() != hero.GroupId() &&
         land->RestCaptureTime() <
             (TunableOr({"HR_ACTION_THRESHOLD", 5}, kDefaultCommittedCaptureTime));
}

void HeroTargeting::UpdateForecast(bool hasInput) {
  if (m_targetObj || Hero().IsHpZero()) {
    DropForecast();
    return;
  }
  if (!m_latches.m_isAttackEnable) {
    SkillTargetObj = nullptr;
    SpecialSkillTargetObj = nullptr;
    m_forecastTargetObj = nullptr;
  } else if (--m_forecastTargetSearchFrame <= 0) {
    // Counts calls: after a search, four calls pass at 4, 3, 2 and 1, and the fifth reaches 0 and
    // searches again. A found target may therefore be a few calls old.
    m_forecastTargetSearchFrame = kForecastSearchInterval;
    m_forecastTargetObj = SearchForecast();
  }
  // The forecast becomes the target only with the stick at rest, and only if no different skill
  // target has been picked.
  if (!hasInput && m_forecastTargetObj &&
      (!SkillTargetObj || SkillTargetObj == m_forecastTargetObj)) {
    Choose(m_forecastTargetObj);
    DropForecast();
  }
}

void HeroTargeting::DropForecast() {
  m_forecastTargetObj = nullptr;
  // At 0, the next update without a target searches at once instead of waiting out the interval.
  m_forecastTargetSearchFrame = 0;
}

AcBattleObject* HeroTargeting::SearchForecast() const {
  const HeroAttack& attack = m_control.Attack();
  AcBattleObject* best = nullptr;
  float bestScore = kLargestFloat;
  for (AcBattleObject* candidate : attack.AttackTargetList()) {
    if (!candidate || !attack.IsWithinAttackHeight(*candidate)) continue;
    const Vec3 offset = candidate->Position() - Hero().Position();
    // The lowest score wins. It is made from the distance and from how squarely the candidate lies
    // ahead on the ground plane.
    const float score = AcBattleUtility::CalcTargetDist(
        Length(offset), Dot(Normalize(Flat(offset)), Hero().Object().Forward()));
    // The ray is cast only for a candidate that would win, and one out of sight leaves the best
    // score untouched. On equal scores the earlier candidate stays; with none in sight the result
    // is null.
    if (score < bestScore && CheckRaycastTarget(*candidate, Length(offset))) {
      best = candidate;
      bestScore = score;
    }
  }
  return best;
}

}  // namespace varnex
