#include "battle/skills/heroes/battle_skill_summon_dragon.h"

// TODO(battle/skills/heroes): the skill.
namespace varnex {

void AcBattleSkillSummonDragon::OnCreate() {}
void AcBattleSkillSummonDragon::OnLateUpdate() {}
void AcBattleSkillSummonDragon::SendDamage(AcBattleHeroControl& target) {}

}  // namespace varnex
