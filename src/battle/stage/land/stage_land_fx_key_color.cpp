/*
 * Puts the owner's material on the key's renderers, either when UpdateColor finds a new owner or
 * when the quality level changes.
 */
#include "battle/stage/land/stage_land_fx_key_color.h"

#include "battle/stage/land/stage_land.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/schema.h"

namespace varnex {

void AcStageLandFxKeyColor::Describe(Schema<AcStageLandFxKeyColor>& schema) {
  schema.VARNEX_FIELD(m_TargetRenderers);
}
VARNEX_COMPONENT(AcStageLandFxKeyColor);

void AcStageLandFxKeyColor::SetStageLand(AcStageLand& land,
                                         const AcStageLandFxKeyColorMaterials& materials) {
  m_stageLandLink = land;
  m_KeyColorMaterials = materials;
  // No material is set here. The current owner counts as already shown, so UpdateColor does
  // nothing until the land changes hands.
  m_lastGroupId = land.GroupId();
}

void AcStageLandFxKeyColor::UpdateColor() {
  if (!m_stageLandLink || m_stageLandLink->GroupId() == m_lastGroupId) return;
  m_lastGroupId = m_stageLandLink->GroupId();
  OnQualityLevelChanged(AcConfigParam::QualityLevel());
}

void AcStageLandFxKeyColor::OnQualityLevelChanged(int qualityLevel) {
  // Does not look at m_lastGroupId, so a change of level swaps the material even under the same
  // owner.
  if (!m_stageLandLink) return;
  const auto material =
      m_KeyColorMaterials.GetTeamColorMaterial(m_stageLandLink->GroupId(), qualityLevel);
  for (Renderer* renderer : m_TargetRenderers) renderer->SetSharedMaterial(material);
}

}  // namespace varnex
