/*
 * Re-enters the animator's current state on every update with m_scale as the position, so a scale
 * of 0.5 shows the state's midpoint.
 */
#include "battle/skills/effects/battle_skill_fx_growth_effect.h"

#include "engine/anim/animator.h"
#include "engine/scene/schema.h"

namespace varnex {

void AcBattleSkillFxGrowthEffect::Describe(Schema<AcBattleSkillFxGrowthEffect>& schema) {
  schema.VARNEX_FIELD(m_animator).Required();
}
VARNEX_COMPONENT(AcBattleSkillFxGrowthEffect);

void AcBattleSkillFxGrowthEffect::OnUpdate() {
  m_animator->Play(m_animator->CurrentState().nameHash, 0, m_scale);
}

}  // namespace varnex
