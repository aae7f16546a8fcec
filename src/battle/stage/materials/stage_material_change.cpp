#include "battle/stage/materials/stage_material_change.h"

#include "battle/rules/battle_controller.h"
#include "battle/stage/land/stage_land.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

using AcConfigQualityLevelDefine::ENABLE_MAP_SHADER_HIGH;

constexpr int kSpotlightCount = 5;

template <class T>
void Write(Material& material, const std::vector<AcStageMaterialChange::ChangeParam<T>>& changes,
           bool isHigh, void (Material::*set)(PropertyId, T)) {
  for (const auto& change : changes) {
    if (!material.HasProperty(change.propertyName)) continue;
    (material.*set)(change.propertyName, isHigh ? change.high : change.low);
  }
}

}  // namespace

template <class T>
void AcStageMaterialChange::ChangeParam<T>::Describe(Schema<ChangeParam>& schema) {
  schema.VARNEX_FIELD(propertyName);
  schema.VARNEX_FIELD(high);
  schema.VARNEX_FIELD(low);
}

void AcStageMaterialChange::StageChangeMaterialParam::Describe(
    Schema<StageChangeMaterialParam>& schema) {
  schema.VARNEX_FIELD(material).Required();
  schema.VARNEX_FIELD(colorDataArray);
  schema.VARNEX_FIELD(floatDataArray);
  schema.VARNEX_FIELD(intDataArray);
  schema.VARNEX_FIELD(texDataArray);
}

void AcStageMaterialChange::Describe(Schema<AcStageMaterialChange>& schema) {
  schema.VARNEX_FIELD(m_StageChangeMaterialParams);
}
VARNEX_COMPONENT(AcStageMaterialChange);

void AcStageMaterialChange::OnQualityLevelChanged(int qualityLevel) {
  const bool isHigh = qualityLevel >= ENABLE_MAP_SHADER_HIGH;
  if (std::exchange(m_isHigh, isHigh) == isHigh) return;
  for (const StageChangeMaterialParam& param : m_StageChangeMaterialParams) {
    Write(*param.material, param.colorDataArray, isHigh, &Material::SetColor);
    Write(*param.material, param.floatDataArray, isHigh, &Material::SetFloat);
    Write(*param.material, param.intDataArray, isHigh, &Material::SetInt);
    Write(*param.material, param.texDataArray, isHigh, &Material::SetTexture);
  }
}

void AcStageShaderReplace::Describe(Schema<AcStageShaderReplace>& schema) {
  schema.VARNEX_FIELD(m_shBg);
  schema.VARNEX_FIELD(m_shBgCutout);
  schema.VARNEX_FIELD(m_shBgTransparent);
}
VARNEX_COMPONENT(AcStageShaderReplace);

Routine AcStageShaderReplace::ApplyWhenStageIsReady() {
  co_await Until(AcBattleController::IsReadyStage);
  OnQualityLevelChanged(AcConfigParam::QualityLevel());
}

void AcStageShaderReplace::OnQualityLevelChanged(int qualityLevel) {
  if (qualityLevel >= ENABLE_MAP_SHADER_HIGH) {
    Restore();
  } else {
    Replace();
  }
}

// The materials are shared assets, which outlive the stage.
void AcStageShaderReplace::OnDestroy() {
  Singleton::OnDestroy();
  Restore();
}

void AcStageShaderReplace::Replace() {
  const Shader* opaque = Shader::Find(m_shBg);
  const Shader* cutout = Shader::Find(m_shBgCutout);
  const Shader* transparent = Shader::Find(m_shBgTransparent);
  if (!opaque || !cutout || !transparent) return;
  for (const Renderer* renderer : GetComponentsInChildren<Renderer>(Inactive::Include)) {
    for (const Ptr<Material>& material : renderer->SharedMaterials()) {
      if (!material || material->GetShader().name != "Standard_BG") continue;
      originalShaders.emplace_back(material, &material->GetShader());
      switch (static_cast<EBlendMode>(ToInt(material->GetFloat("_Mode")))) {
        case EBlendMode::Opaque: material->SetShader(*opaque); break;
        case EBlendMode::Cutout: material->SetShader(*cutout); break;
        default: material->SetShader(*transparent); break;
      }
    }
  }
}

void AcStageShaderReplace::Restore() {
  for (const auto& [material, shader] : std::exchange(originalShaders, {})) {
    material->SetShader(*shader);
  }
}

void AcStageSpotlightMaterialChange::StageSpotlight::Describe(Schema<StageSpotlight>& schema) {
  schema.VARNEX_FIELD(stageLand);
  schema.VARNEX_FIELD(spotlightMeshArray);
}

void AcStageSpotlightMaterialChange::Describe(Schema<AcStageSpotlightMaterialChange>& schema) {
  schema.VARNEX_FIELD(stageSpotlightArray);
  schema.VARNEX_FIELD(changeMaterialOran);
  schema.VARNEX_FIELD(changeMaterialBlue);
  schema.VARNEX_FIELD(changeMaterialRed);
}
VARNEX_COMPONENT(AcStageSpotlightMaterialChange);

void AcStageSpotlightMaterialChange::OnUpdate() {
  if (stageSpotlightArray.size() != kSpotlightCount) return;
  for (int index = 0; index < kSpotlightCount; ++index) {
    StageSpotlight& spotlight = stageSpotlightArray[index];
    if (!spotlight.stageLand) continue;
    const int holder = spotlight.stageLand->CompleteGroupId();
    if (std::exchange(spotlight.shownGroupId, holder) != holder) ChangeMaterial(holder, index);
  }
}

void AcStageSpotlightMaterialChange::ChangeMaterial(int groupId, int index) {
  Ptr<Material> material = changeMaterialOran;
  if (groupId == static_cast<int>(EGroupId::Blue)) material = changeMaterialBlue;
  if (groupId == static_cast<int>(EGroupId::Red)) material = changeMaterialRed;
  for (Renderer* renderer : stageSpotlightArray.at(index).spotlightMeshArray) {
    if (renderer) renderer->SetSharedMaterial(material);
  }
}

}  // namespace varnex
