/*
 * Supplies a stage's colours to the battle: the shadow colours are read on demand through static
 * getters, while the colour grading is pushed once, when its component starts.
 */
#include "battle/stage/look/stage_color_settings.h"

#include "battle/presentation/battle_color_filter_manager.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"

namespace varnex {

void AcStageHeroColorSetting::Describe(Schema<AcStageHeroColorSetting>& schema) {
  schema.VARNEX_FIELD(ShadowColorBloom);
  schema.VARNEX_FIELD(ShadowColorNonBloom);
}
VARNEX_COMPONENT(AcStageHeroColorSetting);

// Can be called without checking for an instance first.
Color AcStageHeroColorSetting::GetShadowColorBloom() {
  return IsValid() ? Instance()->ShadowColorBloom : kDefault;
}

Color AcStageHeroColorSetting::GetShadowColorNonBloom() {
  return IsValid() ? Instance()->ShadowColorNonBloom : kDefault;
}

void AcStageAmplifyColorSetting::Describe(Schema<AcStageAmplifyColorSetting>& schema) {
  schema.VARNEX_FIELD(m_LutTexture);
  schema.VARNEX_FIELD(m_BlendAmount);
}
VARNEX_COMPONENT(AcStageAmplifyColorSetting);

void AcStageAmplifyColorSetting::OnStart() {
  // If the filter manager does not exist yet, nothing is handed over, and no later step here
  // repeats it.
  if (AcBattleColorFilterManager::IsValid()) {
    AcBattleColorFilterManager::SetDefault(m_BlendAmount, m_LutTexture);
  }
}

}  // namespace varnex
