/*
 * Makes its object a trigger with a conveyor that pulls toward the centre, and switches it off
 * when the time is up. Begin builds the parts on first use, then sets what depends on the hero.
 * The place is set once, so the field does not follow the hero.
 */
#include "battle/skills/fields/battle_skill_pull_field.h"

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/rules/queries/teams.h"
#include "battle/stage/gimmicks/belt_conveyor.h"
#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "masterdata/records/vocabulary/skill_effect_ids.h"

namespace varnex {

VARNEX_COMPONENT(AcBattleSkillPullField);

void AcBattleSkillPullField::Build(const AcSkillParamGrowth& skill) {
  using Parameter = AcSkillParamGrowth::Parameter;
  const auto slots = skill.Slots();
  const auto found =
      std::ranges::find(slots, MASTER_CARD_ID::SKILL_HERO_PULL_FIELD, &Parameter::skillType);
  // A skill without this effect gives default values instead of reading past the end of the slots.
  const Parameter pull = found == slots.end() ? Parameter{} : *found;

  m_TimerCountLimit = pull.param1;
  Object().SetTag(AcBeltConveyor::kTag);
  m_Collider = Object().GetOrAddComponent<CapsuleCollider>();
  m_Collider->SetTrigger(true);
  m_Collider->SetCenter(kZero);
  m_Collider->SetRadius(pull.param2);
  m_BeltConveyor = Object().GetOrAddComponent<AcBeltConveyor>();
  m_BeltConveyor->SetDirection(AcBeltConveyor::ScrollDirection::Center);
  m_BeltConveyor->SetMoveSpeed(pull.param3);
  m_BeltConveyor->SetPrioity(battle::PULL_PRIORITY::HERO_SKILL);
}

void AcBattleSkillPullField::Begin(AcBattleHeroControl& hero,
                                   const Ptr<AcSkillParamGrowth>& skill) {
  // The collider doubles as the sign that Build has run.
  if (!m_Collider) Build(*skill);
  m_TimerCount = m_TimerCountLimit;
  // Centred on the hero's position, the capsule reaches one body height up and one down.
  m_Collider->SetHeight(2 * hero.Hero()->Height());
  m_BeltConveyor->targetGroupId =
      AcBattleUtility::GetGroupIdInverse(static_cast<EGroupId>(hero.Hero()->GroupId()));
  Object().SetPosition(hero.Position());
  Object().SetActive(true);
  SetEnabled(true);
}

void AcBattleSkillPullField::OnUpdate() {
  m_TimerCount -= AcGameTimer::Game().deltaTime();
  if (m_TimerCount > 0) return;
  Object().SetActive(false);
  SetEnabled(false);
}

void AcBattleSkillPullField::OnDestroy() {
  // An object on which Begin was never called has no collider set here and is left alone.
  if (m_Collider) Destroy(&Object());
}

}  // namespace varnex
