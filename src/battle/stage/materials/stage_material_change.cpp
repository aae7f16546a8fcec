/*
 * Adapts shared stage materials to the quality level and to the holders of the lands. One
 * component writes high or low property values, and another swaps whole shaders and remembers the
 * originals; both do nothing when a new level maps to the quality they already show. The third
 * compares the holder of each land on every update and swaps the spotlight materials when it
 * differs.
 */
#include "battle/stage/materials/stage_material_change.h"

#include "battle/rules/battle_controller.h"
#include "battle/stage/land/stage_land.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

using AcConfigQualityLevelDefine::ENABLE_MAP_SHADER_HIGH;

constexpr int kSpotlightCount = 5;

// The schema names of the two values depend on their type, so that one Describe can serve all four
// kinds of parameter. A further type needs its own specialization here, or Describe will not
// compile.
template <class T>
struct ValueNames;
template <>
struct ValueNames<Color> {
  static constexpr const char* high = "highColor";
  static constexpr const char* low = "lowColor";
};
template <>
struct ValueNames<float> {
  static constexpr const char* high = "highFloat";
  static constexpr const char* low = "lowFloat";
};
template <>
struct ValueNames<int> {
  static constexpr const char* high = "highInt";
  static constexpr const char* low = "lowInt";
};
template <>
struct ValueNames<Ptr<Texture>> {
  static constexpr const char* high = "highTex";
  static constexpr const char* low = "lowTex";
};

template <class T>
void FindIds(const Material& material,
             std::vector<AcStageMaterialChange::ChangeParam<T>>& changes) {
  for (auto& change : changes) {
    const PropertyId id(change.propertyName);
    change.propertyID = material.HasProperty(id) ? id : PropertyId();
  }
}

// The setter comes in as a member pointer, which lets one loop serve every type. Entries whose id
// FindIds left empty are skipped.
template <class T>
void Write(Material& material, const std::vector<AcStageMaterialChange::ChangeParam<T>>& changes,
           bool isHigh, void (Material::*set)(PropertyId, T)) {
  for (const auto& change : changes) {
    if (change.propertyID) (material.*set)(change.propertyID, isHigh ? change.high : change.low);
  }
}

}  // namespace

template <class T>
void AcStageMaterialChange::ChangeParam<T>::Describe(Schema<ChangeParam>& schema) {
  schema.VARNEX_FIELD(propertyName);
  schema.Field(ValueNames<T>::high, &ChangeParam::high);
  schema.Field(ValueNames<T>::low, &ChangeParam::low);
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

void AcStageMaterialChange::OnStart() {
  for (StageChangeMaterialParam& param : m_StageChangeMaterialParams) {
    if (!param.material) continue;
    FindIds(*param.material, param.colorDataArray);
    FindIds(*param.material, param.floatDataArray);
    FindIds(*param.material, param.intDataArray);
    FindIds(*param.material, param.texDataArray);
  }
  // The ids must be found before this first write, because entries without one are skipped. If the
  // config is not valid yet, the first write is left to a later quality event.
  if (AcConfigParam::IsValid()) OnQualityLevelChanged(AcConfigParam::QualityLevel());
}

void AcStageMaterialChange::OnQualityLevelChanged(int qualityLevel) {
  ChangeQuality(qualityLevel >= ENABLE_MAP_SHADER_HIGH ? EShaderQuality::High
                                                       : EShaderQuality::Low);
}

// The materials are shared assets, so every renderer that uses them changes.
void AcStageMaterialChange::ChangeQuality(EShaderQuality quality) {
  // The recorded quality starts as High although nothing has been written yet. Without isFirst, a
  // first call with High would return here and leave the materials with whatever values they last
  // had.
  if ((!isFirst && quality == m_shaderQuarity) || m_StageChangeMaterialParams.empty()) return;
  const bool isHigh = quality == EShaderQuality::High;
  for (const StageChangeMaterialParam& param : m_StageChangeMaterialParams) {
    if (!param.material) continue;
    Write(*param.material, param.colorDataArray, isHigh, &Material::SetColor);
    Write(*param.material, param.floatDataArray, isHigh, &Material::SetFloat);
    Write(*param.material, param.intDataArray, isHigh, &Material::SetInt);
    Write(*param.material, param.texDataArray, isHigh, &Material::SetTexture);
  }
  m_shaderQuarity = quality;
  isFirst = false;
}

void AcStageShaderReplace::Describe(Schema<AcStageShaderReplace>& schema) {
  schema.VARNEX_FIELD(m_shBg);
  schema.VARNEX_FIELD(m_shBgCutout);
  schema.VARNEX_FIELD(m_shBgTransparent);
}
VARNEX_COMPONENT(AcStageShaderReplace);

Routine AcStageShaderReplace::ApplyWhenStageIsReady() {
  // At high quality the materials keep their own shaders, so there is nothing to wait for.
  if (AcConfigParam::IsEnableQualityLevel(ENABLE_MAP_SHADER_HIGH)) co_return;
  co_await Until(AcBattleController::IsReadyStage);
  // The level is read after the wait, so a change made meanwhile counts. If an event has already
  // applied it, the call finds the same quality and returns.
  OnQualityLevelChanged(AcConfigParam::QualityLevel());
}

void AcStageShaderReplace::OnQualityLevelChanged(int qualityLevel) {
  const auto quality =
      qualityLevel >= ENABLE_MAP_SHADER_HIGH ? EShaderQuality::High : EShaderQuality::Low;
  if (quality == m_shaderQuarity) return;
  const bool hasChanged = quality == EShaderQuality::High ? Restore() : Replace();
  // A failed Replace leaves the quality at High, so the next low event tries again instead of
  // being taken for a repeat.
  if (hasChanged) m_shaderQuarity = quality;
}

// The materials are shared assets, which outlive the stage.
void AcStageShaderReplace::OnDestroy() {
  Singleton::OnDestroy();
  // Does nothing if high quality has already put the shaders back, since Restore empties the list.
  Restore();
}

bool AcStageShaderReplace::Replace() {
  const Shader* opaque = Shader::Find(m_shBg);
  const Shader* cutout = Shader::Find(m_shBgCutout);
  const Shader* transparent = Shader::Find(m_shBgTransparent);
  // All three shaders must exist before the first material is touched, so a missing one cannot
  // leave the stage half replaced.
  if (!opaque || !cutout || !transparent) return false;
  const auto renderers = GetComponentsInChildren<Renderer>(Inactive::Include);
  for (const Renderer* renderer : renderers) {
    for (const Ptr<Material>& material : renderer->SharedMaterials()) {
      if (!material || material->GetShader().name != "Standard_BG") continue;
      // Several renderers can share a material. Only the first shader seen is saved, so a later
      // visit cannot overwrite the original.
      const bool isKnown = std::ranges::find(originalShaders, material, [](const auto& entry) {
                             return entry.first;
                           }) != originalShaders.end();
      if (!isKnown) originalShaders.emplace_back(material, &material->GetShader());
      // The mode is stored as a float: 0 takes the opaque shader and 1 the cutout one. Fade (2),
      // Transparent (3) and any other value share the transparent shader.
      switch (static_cast<EBlendMode>(ToInt(material->GetFloat("_Mode")))) {
        case EBlendMode::Opaque: material->SetShader(*opaque); break;
        case EBlendMode::Cutout: material->SetShader(*cutout); break;
        default: material->SetShader(*transparent); break;
      }
    }
  }
  // Finding any renderer counts as success, even if none of the materials had the shader to
  // replace.
  return !renderers.empty();
}

bool AcStageShaderReplace::Restore() {
  // The exchange empties the member and gives the loop a temporary that lives until the loop ends,
  // so a second call finds nothing to restore.
  for (const auto& [material, shader] : std::exchange(originalShaders, {})) {
    material->SetShader(*shader);
  }
  return true;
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
  // Works only with exactly one entry for each of the five lands; with any other count the
  // spotlights keep their materials.
  if (stageSpotlightArray.size() != kSpotlightCount) return;
  for (int index = 0; index < kSpotlightCount; ++index) {
    StageSpotlight& spotlight = stageSpotlightArray[index];
    if (!spotlight.stageLand) continue;
    const int holder = spotlight.stageLand->CompleteGroupId();
    // The shown id starts empty, which differs from every number, so the first pass sets a
    // material even when the holder is 0. After that the renderers are touched only when the
    // holder changes.
    if (std::exchange(spotlight.shownGroupId, holder) != holder) ChangeMaterial(holder, index);
  }
}

void AcStageSpotlightMaterialChange::ChangeMaterial(int groupId, int index) {
  // The fallback for any holder that is neither blue nor red.
  Ptr<Material> material = changeMaterialOran;
  if (groupId == static_cast<int>(EGroupId::Blue)) material = changeMaterialBlue;
  if (groupId == static_cast<int>(EGroupId::Red)) material = changeMaterialRed;
  for (Renderer* renderer : stageSpotlightArray.at(index).spotlightMeshArray) {
    if (renderer) renderer->SetSharedMaterial(material);
  }
}

}  // namespace varnex
