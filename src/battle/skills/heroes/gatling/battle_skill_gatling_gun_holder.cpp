#include "battle/skills/heroes/gatling/battle_skill_gatling_gun_holder.h"

// TODO(battle/skills/heroes): the line of fire. Then enable the case "Gatling" of EveryAction.
namespace varnex {

void AcBattleSkillGatlingGunHolder::Initialize(Ptr<Context> shared) {}
void AcBattleSkillGatlingGunHolder::TurnOn() {}
void AcBattleSkillGatlingGunHolder::TurnOff(bool force) {}
void AcBattleSkillGatlingGunHolder::OnLateUpdate() {}
void AcBattleSkillGatlingGunHolder::OnPhysicsStep() {}
void AcBattleSkillGatlingGunHolder::OnDestroy() {}

}  // namespace varnex
