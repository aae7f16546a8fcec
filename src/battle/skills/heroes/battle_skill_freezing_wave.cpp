#include "battle/skills/heroes/battle_skill_freezing_wave.h"

// TODO(battle/skills/heroes): the skill.
namespace varnex {

void AcBattleSkillFreezingWave::Reset() {}
void AcBattleSkillFreezingWave::OnUpdate() {}
void AcBattleSkillFreezingWave::SendDamage(AcBattleHeroControl& target) {}

}  // namespace varnex
