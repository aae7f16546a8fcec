#include "battle/presentation/effects/team_materials.h"

#include "app/config_param.h"
#include "app/config_quality_level_define.h"
#include "engine/render/material.h"
#include "engine/render/particles/particle_renderer.h"
#include "engine/render/renderers/projector.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"

namespace varnex {

void AcBattleFxTeamColorSetting::TeamColorMaterials::Describe(Schema<TeamColorMaterials>& schema) {
  schema.VARNEX_FIELD(m_Blue);
  schema.VARNEX_FIELD(m_Red);
  schema.VARNEX_FIELD(m_BlueTrail);
  schema.VARNEX_FIELD(m_RedTrail);
}

void AcBattleFxTeamColorSetting::Setting::Describe(Schema<Setting>& schema) {
  schema.VARNEX_FIELD(m_TargetRenderer);
  schema.VARNEX_FIELD(m_TargetProjector);
  schema.VARNEX_FIELD(m_Bloom);
  schema.VARNEX_FIELD(m_NonBloom);
}

void AcBattleFxTeamColorSetting::Describe(Schema<AcBattleFxTeamColorSetting>& schema) {
  schema.VARNEX_FIELD(m_Settings);
}
VARNEX_COMPONENT(AcBattleFxTeamColorSetting);

void AcBattleFxTeamColorSetting::SetTeamColor(EGroupId group) {
  if (group != EGroupId::Blue && group != EGroupId::Red) return;
  const bool isBlue = group == EGroupId::Blue;
  const bool hasBloom =
      AcConfigParam::IsEnableQualityLevel(AcConfigQualityLevelDefine::ENABLE_BLOOM);
  for (const Setting& setting : m_Settings) {
    const TeamColorMaterials& set =
        hasBloom || !setting.m_NonBloom ? setting.m_Bloom : *setting.m_NonBloom;
    const Ptr<Material>& material = isBlue ? set.m_Blue : set.m_Red;
    if (setting.m_TargetRenderer) setting.m_TargetRenderer->SetSharedMaterial(material);
    if (setting.m_TargetProjector) setting.m_TargetProjector->SetMaterial(material);
    if (auto* particles = setting.m_TargetRenderer.As<ParticleRenderer>())
      particles->SetTrailMaterial(isBlue ? set.m_BlueTrail : set.m_RedTrail);
  }
}

void AcBattleFxTeamMaterial::Describe(Schema<AcBattleFxTeamMaterial>& schema) {
  schema.VARNEX_FIELD(m_target);
  schema.VARNEX_FIELD(m_blueTeamTexture);
  schema.VARNEX_FIELD(m_redTeamTexture);
}
VARNEX_COMPONENT(AcBattleFxTeamMaterial);

void AcBattleFxTeamMaterial::SetParam(bool isBlueTeam) const {
  const Ptr<Texture>& texture = isBlueTeam ? m_blueTeamTexture : m_redTeamTexture;
  if (m_target && m_target->SharedMaterial()->GetTexture() != texture)
    m_target->OwnMaterial()->SetTexture(kMainTexture, texture);
}

}  // namespace varnex
