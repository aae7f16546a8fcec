/*
 * Draws the arrow from a carrier to its target, and a hero's search range, on the ground.
 * HudTargetArrow holds the target and does the aiming; its two users decide each late update
 * whether the arrow shows, one by threat and search range, the other by a countdown. Both call
 * MoveTo before ShowArrow, which measures from the display's own position.
 */
#include "battle/hud/markers/battle_hero_target_ui.h"

#include "assets/presentation/ac_color_define.h"
#include "assets/ui/tween_list.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/body/battle_hero_base.h"
#include "battle/hud/hud_helpers.h"
#include "battle/presentation/hero/battle_hero_shadow.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/object/battle_object.h"
#include "core/time/game_timer.h"
#include "engine/anim/tween/tween.h"
#include "engine/scene/schema.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect.h"

namespace varnex {

void HudTargetArrow::Describe(Schema<HudTargetArrow>& schema) {
  schema.VARNEX_FIELD(m_uiTransTargetPivot).Required();
  schema.VARNEX_FIELD(m_uiTransTargetDist).Required();
  schema.VARNEX_FIELD(m_uiImageTargets);
  schema.VARNEX_FIELD(m_targetTweener);
  schema.VARNEX_FIELD(m_uiShadowOffsetY);
  schema.VARNEX_FIELD(m_uiTargetArrowDistOffset);
}

void HudTargetArrow::OnStart() {
  ShowArrow(false);
  Object().SetLocalRotation(kNoRotation);
}

void HudTargetArrow::SetTarget(AcBattleObject* target, float radius, TargetType type) {
  m_targetObject = target;
  m_targetRadius = radius;
  m_targetType = type;
}

void HudTargetArrow::MoveTo(const SceneObject& carrier) const {
  Object().SetPosition(carrier.Position() + kUp * m_uiShadowOffsetY);
}

void HudTargetArrow::Tint(Color color) const {
  for (UiImage* image : m_uiImageTargets) image->SetColor(color);
}

bool HudTargetArrow::AimsAtOwnHero() const {
  return AcBattleController::IsManualPlayer(m_targetObject);
}

void HudTargetArrow::ShowArrow(bool isShown) const {
  // Tested before the pivot is switched on, so the opening tween plays only when the arrow goes
  // from hidden to shown, not on each frame it stays up.
  if (isShown && !m_uiTransTargetPivot->IsActiveSelf())
    AcGameUtility::PlayTweenBegining(m_targetTweener, true);
  HudHelpers::Show(m_uiTransTargetPivot, isShown);
  // Hiding works without a target; past this point m_targetObject must be set.
  if (!isShown) return;

  const Vec3 way = WithY(m_targetObject->Position() - Object().Position(), 0);
  // A target on the very spot has no direction, so the arrow keeps its last.
  if (way != kZero)
    m_uiTransTargetPivot->SetLocalEulerAngles({0, 0, HudHelpers::HeadingOf({way.x, way.z})});
  // Ends the arrow at the target's edge, not its centre: with an offset of 0.5, a distance of 5,
  // an anchor at 1 and a radius of 1 the height is 3.5. At a distance of 1 the sum is -0.5, which
  // is held at 0.
  const float length = m_uiTargetArrowDistOffset + Length(way) -
                       m_uiTransTargetDist->AnchoredPosition().y - m_targetRadius;
  m_uiTransTargetDist->SetHeight(std::max(0.0f, length));
}

void AcBattleHeroTargetUI::Describe(Schema<AcBattleHeroTargetUI>& schema) {
  schema.Extends<HudTargetArrow>();
  schema.VARNEX_FIELD(m_uiTransSearchRange).Required();
  schema.VARNEX_FIELD(m_uiSearchRangeTexSpace);
}
VARNEX_COMPONENT(AcBattleHeroTargetUI);

void AcBattleHeroTargetUI::Initialize(AcBattleHeroBase& hero) {
  // The shadow is optional: without one below this object, nothing is set up.
  if (auto* shadow = GetComponentInChildren<AcBattleHeroShadow>()) shadow->InitializeAsync(&hero);
}

void AcBattleHeroTargetUI::Initialize(AcBattleHeroReziri& companion) {
  if (auto* shadow = GetComponentInChildren<AcBattleHeroShadowReziri>()) {
    shadow->InitializeAsync(&companion);
  }
}

void AcBattleHeroTargetUI::SetPivot(AcBattleObject& carrier) {
  m_pivotObject = carrier;
  // Being the carrier's sibling, not its child, the display does not turn with it or go inactive
  // with it, so OnLateUpdate can still hide the parts. MoveTo brings it along instead.
  Object().SetParent(carrier.Object().Parent());
}

void AcBattleHeroTargetUI::EnableSearchAreaUI(bool enable) {
  m_isEnableSearchRange = enable;
  HudHelpers::Show(m_uiTransSearchRange, enable);
}

void AcBattleHeroTargetUI::SetSearchRangeUISize(float range, float offset) {
  m_searchAreaRadius = range;
  m_searchAreaOffset = offset;
  // The range is a radius: 5 with a texture space of 1 gives a side of 11.
  m_uiTransSearchRange->SetSize(Vec2(2 * range + m_uiSearchRangeTexSpace));
}

void AcBattleHeroTargetUI::OnLateUpdate() {
  const bool isPresent = m_pivotObject && m_pivotObject->Object().IsActive();
  HudHelpers::Show(m_uiTransSearchRange, isPresent && m_isEnableSearchRange);
  if (!isPresent) return ShowArrow(false);

  Tint(m_isEnemyInSearchArea ? AcColorDefine::GetTargetUIEngageColor()
                             : AcColorDefine::GetTargetUINormalColor());
  MoveTo(m_pivotObject->Object());
  const Vec3 side = m_pivotObject->Object().Right() * m_searchAreaOffset;
  // Swaps the axes into the display's own, with height on local z: a right of (1, 0, 0) and an
  // offset of 2 give (0, 2, 0).
  m_uiTransSearchRange->Object().SetLocalPosition({-side.z, side.x, side.y});

  const bool isThreat =
      AimsAtOwnHero() && (m_targetType == TargetType::Skill || m_isEnemyInSearchArea);
  // The target is checked first because ShowArrow reads its position. The player's own hero shows
  // its arrow at whatever it targets; another carrier only when it aims at that hero with a skill
  // or has an enemy in its search area.
  ShowArrow(m_targetObject && (isThreat || AcBattleController::IsManualPlayer(m_pivotObject)));
}

VARNEX_COMPONENT(AcBattleHeroTargetUITrunk);

void AcBattleHeroTargetUITrunk::SetPivot(SceneObject& carrier) {
  m_pivotObject = carrier;
  Object().SetParent(carrier.Parent());
}

void AcBattleHeroTargetUITrunk::OnLateUpdate() {
  // Runs before the carrier is checked, so the time also passes while the carrier is inactive. It
  // stops once below zero, and the arrow needs more than zero to show.
  if (m_displayTime >= 0) m_displayTime -= AcGameTimer::Game().deltaTime();
  if (!m_pivotObject || !m_pivotObject->IsActive()) return ShowArrow(false);
  Tint(kPureRed);
  MoveTo(*m_pivotObject);
  ShowArrow(m_displayTime > 0 && AimsAtOwnHero());
}

}  // namespace varnex
