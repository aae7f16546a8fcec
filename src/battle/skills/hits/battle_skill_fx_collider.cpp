/*
 * Delivers a skill's hits on a timer while its effect plays. The component sleeps from waking
 * until RegistEmitter accepts a skill, copies the timing from its record and enables it. Updates
 * then wait out the delay and call Hit at even intervals, which finds the targets in range anew
 * each time and sends the attack. It disables itself when the time, the hits or the hero run out.
 */
#include "battle/skills/hits/battle_skill_fx_collider.h"

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/players/battle_player.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/queries/target_queries.h"
#include "engine/scene/schema.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/records/vocabulary/card_kinds.h"

namespace varnex {
namespace {

using namespace MASTER_CARD_ID;

// The single-target kinds pass the same team test as the group kinds; Hit does the narrowing to
// one. An unlisted kind accepts every object.
bool IsAimedAt(const AcBattleObject& object, const AcBattleObject& caster, int target) {
  switch (target) {
    case TARGET_ENEMY:
    case TARGET_ENEMYONE: return object.GroupId() != caster.GroupId();
    case TARGET_FRIEND:
    case TARGET_FRIENDONE: return object.GroupId() == caster.GroupId();
    case TARGET_ME: return object.Id() == caster.Id();
    default: return true;
  }
}

}  // namespace

VARNEX_COMPONENT(AcBattleSkillFxCollider);

void AcBattleSkillFxCollider::_onAwake() { SetEnabled(false); }

void AcBattleSkillFxCollider::RegistEmitter(AcBattleHeroControl* hero,
                                            Ptr<AcSkillParamGrowth> skill, int cardSlotNo,
                                            bool isSpecial) {
  const SkillRecordPtr record = skill ? skill->SkillParamLink() : nullptr;
  // Requiring at least one hit also keeps the interval below from being divided by zero. A refused
  // skill leaves the component disabled.
  SetEnabled(hero && record && record->effect_type == FROM_EFFECT && record->effect_count >= 1);
  if (!IsEnabled()) return;
  m_batleHeroControlLink = hero;
  m_skillParamGrowthLink = std::move(skill);
  m_cardSlotNo = cardSlotNo;
  m_isSpecial = isSpecial;
  m_delay = record->effect_delay;
  m_endTime = record->effect_delay + record->effect_time;
  m_interval = record->effect_time / static_cast<float>(record->effect_count);
  m_elapsedTime = 0;
  // Starts full, so the first hit comes as soon as the delay is over. With a delay of 1, a time of
  // 2 and 4 hits, the interval is 0.5 and hits fall at about 1, 1.5, 2 and 2.5.
  m_elapsedTimeInterval = m_interval;
  m_hitsLeft = record->effect_count;
}

void AcBattleSkillFxCollider::OnUpdate() {
  const float seconds = AcGameTimer::Game().deltaTime();
  m_elapsedTime += seconds;
  if (m_elapsedTime <= m_delay) return;
  // Tested before the hit, so one that falls due at or after the end time is dropped.
  if (m_elapsedTime >= m_endTime || m_hitsLeft == 0 || !m_batleHeroControlLink) {
    SetEnabled(false);
    return;
  }
  m_elapsedTimeInterval += seconds;
  if (m_elapsedTimeInterval < m_interval) return;
  // The remainder is carried over, so uneven frames do not delay later hits. At most one hit lands
  // per update.
  m_elapsedTimeInterval -= m_interval;
  --m_hitsLeft;
  Hit();
}

void AcBattleSkillFxCollider::Hit() {
  AcBattleHeroControl& hero = *m_batleHeroControlLink;
  const int target = m_skillParamGrowthLink->SkillParamLink()->target;
  BattleObjectList targets = AcBattleUtility::GetSkillAttackRangeObject(
      Object(), nullptr, m_skillParamGrowthLink, hero.Hero()->Height());
  std::erase_if(targets, [&](const auto& each) { return !IsAimedAt(*each, *hero.Hero(), target); });
  // Leaves before the attack count rises, so a hit that finds nobody uses up no number.
  if (targets.empty()) return;
  Ref<AcBattleObject> selected;
  if (target == TARGET_ENEMYONE || target == TARGET_FRIENDONE) {
    // Keeps the first object in the order the range query returned.
    targets.resize(1);
    selected = targets.front();
  }

  const int number = hero.IncreaseAttackCount();
  if (m_isSpecial) {
    AcBattleController::NotifySpecialAttack(hero, m_skillParamGrowthLink, number, targets, selected,
                                            nullptr);
  } else if (const Ptr<AcCardReal> card = hero.BattlePlayer()->GetCardReal(m_cardSlotNo)) {
    AcBattleController::NotifySkillAttack(hero, card, number, targets, selected, nullptr);
  }
}

}  // namespace varnex
