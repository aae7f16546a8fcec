/*
 * Registers the template fields of a hero's parameters with the schema, under the names of the
 * members themselves, so renaming a member also changes the name it is registered by; the class
 * has no behaviour of its own.
 */
#include "battle/hero/components/battle_hero_param.h"

#include "engine/scene/schema.h"

namespace varnex {

void AcBattleHeroParam::Describe(Schema<AcBattleHeroParam>& schema) {
  schema.VARNEX_FIELD(m_defaultFaceId);
  schema.VARNEX_FIELD(m_battleDefaultFaceId);
  schema.VARNEX_FIELD(m_guiNamePosOffset);
  schema.VARNEX_FIELD(m_guiNameBottomPosOffset);
  schema.VARNEX_FIELD(m_battleResultCutSceneTime);
  schema.VARNEX_FIELD(m_specialLightRot);
  schema.VARNEX_FIELD(m_specialLightPower);
  schema.VARNEX_FIELD(m_isWinLightOverride);
  schema.VARNEX_FIELD(m_winLightRot);
  schema.VARNEX_FIELD(m_isWinLightPowerOverride);
  schema.VARNEX_FIELD(m_winLightPower);
  schema.VARNEX_FIELD(m_isIgnoreSpecialSkillColorChange);
  schema.VARNEX_FIELD(PreciseColliderHeight);
  schema.VARNEX_FIELD(PreciseColliderRadius);
}

VARNEX_COMPONENT(AcBattleHeroParam);

}  // namespace varnex
