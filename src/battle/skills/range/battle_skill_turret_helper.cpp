/*
 * Holds magazine bullets while no skill range is linked, and passes them straight on once one is.
 * Bullets still held are destroyed when the owner hero is missing, dying or waiting dead.
 */
#include "battle/skills/range/battle_skill_turret_helper.h"

#include "battle/hero/body/battle_hero.h"
#include "battle/skills/range/battle_skill_range.h"

namespace varnex {

void AcBattleSkillTurretHelper::AddMagazineBurret(SceneObject& bullet) {
  if (m_heroSkillRange) return m_heroSkillRange->AddMagazineBurret(bullet);
  m_heroSkillMagazineBurretList.emplace_back(bullet);
}

void AcBattleSkillTurretHelper::OnUpdate() {
  if (m_ownerHero && !m_ownerHero->IsDeading() && !m_ownerHero->IsDeadWaiting()) return;
  for (SceneObject* bullet : m_heroSkillMagazineBurretList) Destroy(bullet);
  ClearMagazineList();
}

}  // namespace varnex
