/*
 * Switches its object off in the first update that finds the chosen event over. Nothing here
 * switches it on again.
 */
#include "battle/hero/components/battle_hero_disable_event_collider.h"

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "engine/scene/schema.h"

namespace varnex {

void AcBattleHeroDisableEventCollider::OnUpdate() {
  if (!m_ownerCtrl) m_ownerCtrl = GetComponentInParent<AcBattleHeroControl>();
  // Without a controller among its parents it goes off as well, which also keeps IsEventOn from
  // reading a missing owner.
  if (!m_ownerCtrl || !IsEventOn()) Object().SetActive(false);
}

bool AcBattleHeroDisableEventCollider::IsEventOn() const {
  const AcBattleHero& hero = *m_ownerCtrl->Hero();
  switch (m_eventType) {
    case EventType::GameStartEvent: return hero.IsGameStartEvent();
    // The skill's ending still counts, so the collider outlasts the attack itself.
    case EventType::HeroSkill: return hero.IsSpecialAttaking() || hero.IsSpecialAttackEnding();
  }
  return false;
}

void AcBattleHeroDisableEventCollider::Describe(Schema<AcBattleHeroDisableEventCollider>& schema) {
  schema.VARNEX_FIELD(m_eventType);
}

VARNEX_COMPONENT(AcBattleHeroDisableEventCollider);

}  // namespace varnex
