/*
 * Sizes a hero's search ring and attack collider, and decides which object its marker points at.
 * UpdateTargetUI first eases the ring towards the current attack range, then passes the marker one
 * object or null. A skill's aim wins over a plain target, and ShowsMarker can veto both.
 */
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/combat/hero_attack.h"
#include "battle/hero/combat/hero_dash_attack.h"
#include "battle/hero/combat/hero_targeting.h"
#include "battle/hero/hero_target_marker.h"
#include "battle/hero/motion/hero_contacts.h"
#include "battle/hero/motion/steering.h"
#include "battle/players/battle_param.h"
#include "battle/rules/battle_controller.h"
#include "common/game_utility.h"
#include "core/time/game_timer.h"
#include "engine/physics/collider.h"
#include "masterdata/hero/hero_table.h"
namespace varnex {
namespace {

constexpr float kResizeRate = 8;

}  // namespace

void HeroTargeting::UpdateTargetUI() {
  if (!m_control.BattlePlayer()) return;
  // Comes before the marker check, because the attack collider must follow the range even for a
  // hero that has no marker.
  UpdateSearchRange();
  IHeroTargetMarker* marker = m_control.TargetUI();
  if (!marker) return;
  marker->SetIsEnemyInSearchArea(m_forecastTargetObj ||
                                 (m_targetObj && !m_control.Attack().AttackTargetList().empty()));

  using Type = IHeroTargetMarker::TargetType;
  AcBattleObject* aim = SpecialSkillTargetObj ? SpecialSkillTargetObj : SkillTargetObj;
  AcBattleObject* marked = nullptr;
  if (ShowsMarker()) marked = aim ? aim : PlainMarkerTarget();
  marker->SetTarget(marked, marked ? marked->Radius() : 0,
                    marked && aim ? Type::Skill : Type::Normal);
  // Equal values mean the ring is shown while a hide flag is set, or hidden while none is, so the
  // marker is switched only on a change.
  if (marker->IsEnableSearchAreaUI() == IsHideTargetUIFlag())
    marker->EnableSearchAreaUI(!IsHideTargetUIFlag());
}

// The player sees its own marker, and those that point at it.
bool HeroTargeting::ShowsMarker() const {
  if (Hero().IsHpZero() || AcBattleController::IsReplayOrSpectate()) return false;
  return IsManual() || AcBattleController::IsManualPlayer(m_targetObj) ||
         AcBattleController::IsManualPlayer(SkillTargetObj) ||
         AcBattleController::IsManualPlayer(m_forecastTargetObj);
}

AcBattleObject* HeroTargeting::PlainMarkerTarget() const {
  if (!m_targetObj) {
    if (AcBattleObject* land = m_control.Contacts().EnteredCapturingLand()) return land;
    return m_forecastTargetObj ? m_forecastTargetObj : OtherTarget;
  }
  // An AI's target is marked only within reach: range 5 with ratios 1.2 and 1.5 gives 9, so a
  // target 10 away gets no marker.
  if (!m_control.IsEnableAI()) return m_targetObj;
  const float reach = m_control.Attack().GetAttackRangeAfterBuff() *
                      HeroRecord().AttackBeginRangeRatio() *
                      AcBattleParam::Instance()->AI_TARGET_UI_RANGE_RATIO;
  return Length(Flat(m_targetObj->Position() - Hero().Position())) < reach ? m_targetObj.Get()
                                                                           : nullptr;
}

void HeroTargeting::UpdateSearchRange() {
  AttackRangeInfo wanted;
  if (!Hero().IsDashing()) {
    const float range = m_control.Attack().GetAttackRangeAfterBuff();
    const float search = HeroRecord().at_area_search;
    const float offsetRate = m_control.GetRig().m_attackAreaOffsetRate;
    // Shrinks the circle by as much as the forward shift would carry it too far. Range 10, search
    // 0.8 and offset rate 0.5 give a cut of 5 - 2 = 3, so radius 5 and offset 4, and the front
    // edge at 9 stays within the range.
    const float cut =
        std::max(0.0f, range * offsetRate - range * std::max(0.0f, 1 - std::abs(search)));
    wanted = {.radius = std::max(0.0f, range * search - cut),
              .offset = offsetRate * range * search};
  } else if (m_control.Dash().CheckDashAttackThreshhold()) {
    wanted.radius = HeroRecord().DashAttackRange();
  }
  // Unscaled time keeps the resizing independent of the game speed.
  const float deltaTime = AcGameTimer::System().unscaledDeltaTime();
  SizeAttackVolume(
      AcGameUtility::CalcInterpolation(m_searchRadius, wanted.radius, kResizeRate, deltaTime),
      AcGameUtility::CalcInterpolation(m_searchOffset, wanted.offset, kResizeRate, deltaTime));
}

// Stores the size as the start of the next easing step, and gives collider and ring the same
// numbers so that what is shown matches what is detected.
void HeroTargeting::SizeAttackVolume(float radius, float offset) {
  m_searchRadius = radius;
  m_searchOffset = offset;
  if (CapsuleCollider* volume = m_control.GetRig().m_colliderAttack) {
    volume->SetRadius(radius);
    volume->Object().SetLocalPosition({0, 0, offset});
  }
  if (m_control.TargetUI()) m_control.TargetUI()->SetSearchRangeUISize(radius, offset);
}

}  // namespace varnex
