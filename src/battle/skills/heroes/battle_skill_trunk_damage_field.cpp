#include "battle/skills/heroes/battle_skill_trunk_damage_field.h"

// TODO(battle/skills/heroes): the field.
namespace varnex {

void AcBattleSkillTrunkDamageField::Setup(AcBattleHeroControl* hero, Ptr<AcSkillParamGrowth> skill,
                                          const AcSkillParamGrowth::Parameter& effect,
                                          const AttackParam& attack, AcHeroActionTrunk* trunk) {}
void AcBattleSkillTrunkDamageField::StartTimer() {}
void AcBattleSkillTrunkDamageField::OnUpdate() {}
void AcBattleSkillTrunkDamageField::OnPhysicsStep() {}
void AcBattleSkillTrunkDamageField::OnDestroy() {}

}  // namespace varnex
