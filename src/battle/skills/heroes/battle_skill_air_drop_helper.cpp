/*
 * Holds one supply drop for a hero and shares the target it is meant for through the hero's
 * synchronised state. The target is kept as an id, which PrepareSync sends, ApplySync takes over
 * and LastTarget looks up afresh at each call. The drop itself is not sent.
 */
#include "battle/skills/heroes/battle_skill_air_drop_helper.h"

#include "battle/hero/battle_hero_control.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/skills/battle_network_utility.h"
#include "battle/skills/range/battle_skill_range.h"
#include "engine/scene/schema.h"
#include "protocol/structure/hero_status.h"
#include "protocol/structure/sync_hero.h"

namespace varnex {

VARNEX_COMPONENT(AcBattleSkillAirDropHelper);

void AcBattleSkillAirDropHelper::Initialize(int, int) {
  if (auto* hero = GetComponent<AcBattleHeroControl>()) hero->AddSynchronizable(*this);
}

AcBattleObject* AcBattleSkillAirDropHelper::LastTarget() const {
  return m_target ? Flow().GetTargetObject(m_target) : nullptr;
}

void AcBattleSkillAirDropHelper::SetLastTarget(AcBattleObject* target) {
  m_target = AcNetworkUtility::CreateTargetId(target);
}

void AcBattleSkillAirDropHelper::SetAirDrop(AcBattleSkillRange* drop) {
  // The old drop is ended before the new one takes its place, so two never run from one helper.
  // Null only ends the old one.
  if (m_airDrop) m_airDrop->SkillEnd();
  m_airDrop = drop;
}

void AcBattleSkillAirDropHelper::PrepareSync(structure::SyncHeroInfo& info) {
  info.felmiraAirDropStatus = MakePtr<structure::FelmiraAirDropStatus>();
  info.felmiraAirDropStatus->target = m_target;
}

void AcBattleSkillAirDropHelper::ApplySync(const structure::SyncHeroInfo& info) {
  // An update without this status leaves the last known target as it was.
  if (info.felmiraAirDropStatus) m_target = info.felmiraAirDropStatus->target;
}

void AcBattleSkillAirDropHelper::OnUpdate() {
  if (Flow().IsGameEnded()) DestroyAirDrop();
}

}  // namespace varnex
