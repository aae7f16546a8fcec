#include "battle/skills/heroes/battle_skill_davazoro_rocket.h"

// TODO(battle/skills/heroes): the skill.
namespace varnex {

void AcBattleSkillDavazoroRocket::OnUpdate() {}

}  // namespace varnex
