/*
 * Chooses the colours and materials of a land by the team that owns it and by quality level, and
 * writes the colours into materials. A parameter set answers for a group id. The bloom control
 * holds two such sets and points at the one in use. It needs SetupParam first and then an update,
 * which picks the set and runs the callback; until then its getters give fallback values. Both the
 * sets and the control write through the same helper.
 */
#include "battle/stage/land/land_colors.h"

#include "app/config_param.h"
#include "battle/stage/materials/material_controllers.h"
#include "core/game_enums.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

using AcConfigQualityLevelDefine::ENABLE_BLOOM;

// Any id other than blue or red, an unknown one included, gets the neutral value.
template <class T>
T ByGroup(int groupId, T neutral, T blue, T red) {
  if (groupId == static_cast<int>(EGroupId::Blue)) return blue;
  return groupId == static_cast<int>(EGroupId::Red) ? red : neutral;
}

void TintMaterial(Material& material, Color main, Color add, float mainScale, float addScale,
                  std::optional<float> alpha) {
  using Names = AcMaterialControllerHolderMainScaleAddScale;
  // The two scales sit in x of a vector, so that one loop can write all four values with the same
  // call.
  const std::pair<PropertyId, Vec4> values[] = {
      {Names::kColor, main.WithAlpha(alpha.value_or(main.a)).ToVec4()},
      {Names::kAddColor, add.ToVec4()},
      {Names::kColorScale, {mainScale, 0, 0, 0}},
      {Names::kAddColorScale, {addScale, 0, 0, 0}},
  };
  for (const auto& [property, value] : values) {
    if (material.HasProperty(property)) material.SetVector(property, value);
  }
}

}  // namespace

void AcStageLandFxKeyColorParam::Describe(Schema<AcStageLandFxKeyColorParam>& schema) {
  schema.VARNEX_FIELD(InitMainColor);
  schema.VARNEX_FIELD(InitMainColorScale);
  schema.VARNEX_FIELD(InitAddColor);
  schema.VARNEX_FIELD(InitAddColorScale);
  schema.VARNEX_FIELD(MainColorBlue);
  schema.VARNEX_FIELD(MainColorRed);
  schema.VARNEX_FIELD(ColorScale);
  schema.VARNEX_FIELD(AddColorBlue);
  schema.VARNEX_FIELD(AddColorRed);
  schema.VARNEX_FIELD(AddColorScale);
}

Color AcStageLandFxKeyColorParam::GetMainColor(int groupId) const {
  return ByGroup(groupId, InitMainColor, MainColorBlue, MainColorRed);
}

Color AcStageLandFxKeyColorParam::GetAddColor(int groupId) const {
  return ByGroup(groupId, InitAddColor, AddColorBlue, AddColorRed);
}

float AcStageLandFxKeyColorParam::GetMainColorScale(int groupId) const {
  // Both teams share one scale, so it is passed for blue and for red; only an unowned land has its
  // own.
  return ByGroup(groupId, InitMainColorScale, ColorScale, ColorScale);
}

float AcStageLandFxKeyColorParam::GetAddColorScale(int groupId) const {
  return ByGroup(groupId, InitAddColorScale, AddColorScale, AddColorScale);
}

void AcStageLandFxKeyColorParam::Tint(Material& material, int groupId,
                                      std::optional<float> alpha) const {
  TintMaterial(material, GetMainColor(groupId), GetAddColor(groupId), GetMainColorScale(groupId),
               GetAddColorScale(groupId), alpha);
}

void AcMaterialColorControlBloomNonBloom::SetupParam(const AcStageLandFxKeyColorParam& bloom,
                                                     const AcStageLandFxKeyColorParam& nonBloom,
                                                     Callback onChanged) {
  // The sets are copied, so the caller's need not outlive this call.
  ColorParamBloomLink = bloom;
  ColorParamNonBloomLink = nonBloom;
  // Drops the choice made for the former sets; the getters use their fallbacks until the next
  // update.
  m_current = nullptr;
  m_cbQualityLevelChange = std::move(onChanged);
}

void AcMaterialColorControlBloomNonBloom::ForceUpdate() {
  OnQualityLevelChanged(AcConfigParam::QualityLevel());
}

void AcMaterialColorControlBloomNonBloom::OnQualityLevelChanged(int qualityLevel) {
  // A level equal to ENABLE_BLOOM already takes the bloom set; one below it takes the other.
  // Either is empty before SetupParam and after disposal, which leaves the choice null.
  const auto& chosen = qualityLevel < ENABLE_BLOOM ? ColorParamNonBloomLink : ColorParamBloomLink;
  m_current = chosen ? &*chosen : nullptr;
  // Comes last because the callback reads its colours back through this object and must find the
  // new choice.
  if (m_cbQualityLevelChange) m_cbQualityLevelChange(qualityLevel);
}

Color AcMaterialColorControlBloomNonBloom::GetMainColor(int groupId) const {
  // Null means that no set has been picked yet, or that the control has been disposed of.
  return m_current ? m_current->GetMainColor(groupId) : kWhite;
}

Color AcMaterialColorControlBloomNonBloom::GetAddColor(int groupId) const {
  return m_current ? m_current->GetAddColor(groupId) : kWhite;
}

float AcMaterialColorControlBloomNonBloom::GetMainColorScale(int groupId) const {
  return m_current ? m_current->GetMainColorScale(groupId) : 0;
}

float AcMaterialColorControlBloomNonBloom::GetAddColorScale(int groupId) const {
  return m_current ? m_current->GetAddColorScale(groupId) : 0;
}

void AcMaterialColorControlBloomNonBloom::Tint(Material& material, int groupId,
                                               std::optional<float> alpha) const {
  TintMaterial(material, GetMainColor(groupId), GetAddColor(groupId), GetMainColorScale(groupId),
               GetAddColorScale(groupId), alpha);
}

void AcMaterialColorControlBloomNonBloom::_onDisposeManaged() {
  // This points into one of the two optionals, so it is cleared before they are emptied.
  m_current = nullptr;
  ColorParamBloomLink.reset();
  ColorParamNonBloomLink.reset();
  m_cbQualityLevelChange = nullptr;
}

void AcStageLandFxKeyColorMaterials::Describe(Schema<AcStageLandFxKeyColorMaterials>& schema) {
  schema.VARNEX_FIELD(m_TeamColorMaterials);
  schema.VARNEX_FIELD(m_TeamColorMaterialsNonBloom);
}

Ptr<Material> AcStageLandFxKeyColorMaterials::GetTeamColorMaterial(int groupId,
                                                                   int qualityLevel) const {
  const auto& materials =
      qualityLevel < ENABLE_BLOOM ? m_TeamColorMaterialsNonBloom : m_TeamColorMaterials;
  // The lists are ordered neutral, blue, red. Red reads index 2, so a list needs three entries;
  // at() throws when the index is past the end.
  return materials.at(ByGroup(groupId, 0, 1, 2));
}

}  // namespace varnex
