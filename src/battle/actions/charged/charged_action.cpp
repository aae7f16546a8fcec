/*
 * Keeps the time of a hold and decides what letting go does. StartInternal clears the count,
 * UpdateInternal raises it and calls OnCharged once when the charge time is reached, and
 * EndInternal cleans up before it calls Release. AimedAction builds on this count to move an aim
 * point outwards, to tell a bot when to let go and to end a player's hold at full charge.
 */
#include "battle/actions/charged/charged_action.h"

#include "battle/actions/action_geometry.h"
#include "battle/actions/skill_range_notices.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/players/stats/battle_hero_real.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/hero/hero_table.h"

namespace varnex {
namespace {

struct ChargeLook {
  int heroId;
  const char* effect;
  const char* bone;
};

constexpr ChargeLook kChargeLooks[] = {{60, "fx_hero_mg00_attack03", "weapon2"},
                                       {100, "fx_hero_nt00_attack01", "weapon2"},
                                       {110, "fx_hero_hm00_attack01", "weapon2"},
                                       {130, "fx_fg00_action_03", "weapon1"}};

// The share of the area's radius that a bot counts on.
constexpr float RangeModifierForAI = 0.8f;
constexpr float kAimPointDistance = 10;

}  // namespace

void ChargedAction::Initialize() {
  if (m_chargeFxKind == ChargeFx::None) return;
  for (const ChargeLook& look : kChargeLooks) {
    if (look.heroId != Control().HeroReal().HeroRecordLink()->id) continue;
    m_chargeFx = CreateOwnEffect(look.effect, Bone(look.bone));
  }
  // The effect is created along with the action but has to stay dark until a hold starts. Heroes
  // without an entry in the table have none, and switching it then does nothing.
  SetChargeEffectEnabled(false);
}

void ChargedAction::SetChargeEffectEnabled(bool enabled) const {
  if (m_chargeFx) m_chargeFx->SetActive(enabled);
}

void ChargedAction::StartInternal() {
  SetChargeEffectEnabled(true);
  m_isCharged = false;
  m_currentChargeTime = 0;
}

void ChargedAction::UpdateInternal(float elapsedTime) {
  m_currentChargeTime += elapsedTime;
  // The count goes on after the charge, since an aimed action derives its distance from it; the
  // flag keeps OnCharged from running again.
  if (m_isCharged || m_currentChargeTime < m_chargeTime) return;
  m_isCharged = true;
  OnCharged();
}

void ChargedAction::EndInternal(float totalElapsedTime, Vec3 from, Vec3 to) {
  // Cleanup comes first and happens for short holds as well. The passed hold time, not the local
  // count, then decides on the release, so devices with different frame times agree.
  CancelInternal();
  if (totalElapsedTime >= m_chargeTime) Release(totalElapsedTime, from, to);
}

void ChargedAction::CancelInternal() {
  SetChargeEffectEnabled(false);
  HideActionRange();
}

float AimedAction::DistanceAfter(float holdTime) const {
  // With area_param2 4, area_param3 12, a charge time of 1 and a maximum of 3, a hold of 2 seconds
  // is halfway and aims 8 ahead.
  return Lerp(Record().area_param2, Record().area_param3,
              Progress(holdTime, m_chargeTime, m_maxChargeTime));
}

bool AimedAction::IsChargeComplete() const {
  if (!ChargedAction::IsChargeComplete()) return false;
  const AcBattleObject* target = Control().TargetObj();
  // With the aim at 6 and an area range of 5 the reach is 6 + 4 = 10. Height is ignored, and
  // without a target the charge alone is enough.
  const float reach = AimedDistance() + Skill()->AreaRange() * RangeModifierForAI;
  return !target || Length(WithY(target->Position() - Hero().Position(), 0)) < reach;
}

void AimedAction::UpdateInternal(float elapsedTime) {
  ChargedAction::UpdateInternal(elapsedTime);
  if (IsManual() && m_currentChargeTime >= m_chargeTime) {
    // Sent on every update after the charge, so that the circle moves along with the aim.
    RaiseNotice<OwnSkillCircleOpened>(Record().id, Skill()->AreaRange(),
                                      Vec3(0, AimedDistance(), 0));
  }
  // The larger of the two times counts, so a maximum below the charge time, such as 0, can't end
  // the hold before it is charged.
  const bool isFull = m_currentChargeTime >= std::max(m_maxChargeTime, m_chargeTime);
  if (isFull && ReleasesItself() && IsLocal() && !Control().IsEnableAI()) {
    Control().EndHeroAction(Hero().Position(), PointAhead(kAimPointDistance), -1);
  }
}

}  // namespace varnex
