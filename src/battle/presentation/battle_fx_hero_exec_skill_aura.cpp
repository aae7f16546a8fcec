/*
 * Paints a hero's outline, shadow, aura and added tint, and flashes the tint when a skill is used.
 * OnStart collects the figure's materials in m_matInfoList, which all painting goes through, and
 * Repaint writes them afresh after a change of team or quality. The parameter sets must be in
 * place before OnStart, because Repaint reads them through Colors. ExecHeroSkill starts the Flash
 * routine, and m_isFlashing keeps Repaint from resetting the tint until EndSkill.
 */
#include "battle/presentation/battle_fx_hero_exec_skill_aura.h"

#include "app/config_quality_level_define.h"
#include "app/system_info_ex.h"
#include "engine/base/time.h"
#include "engine/render/material.h"
#include "engine/render/renderers/renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/schema.h"

namespace varnex {

void AcBattleFxHeroExecSkillParam::Describe(Schema<AcBattleFxHeroExecSkillParam>& schema) {
  schema.VARNEX_FIELD(SpecialExecHeroColor);
  schema.VARNEX_FIELD(SpecialInDuration);
  schema.VARNEX_FIELD(SpecialKeepDuration);
  schema.VARNEX_FIELD(SpecialOutDuration);
  schema.VARNEX_FIELD(SpecialAuraColorBlue);
  schema.VARNEX_FIELD(SpecialAuraColorRed);
  schema.VARNEX_FIELD(SpecialAuraMagnitude);
  schema.VARNEX_FIELD(SpecialAuraColorScale);
  schema.VARNEX_FIELD(AddGroupColorBlue);
  schema.VARNEX_FIELD(AddGroupColorRed);
  schema.VARNEX_FIELD(GroupBlueOutlineColor);
  schema.VARNEX_FIELD(GroupRedOutlineColor);
  schema.VARNEX_FIELD(DefaultOutlineColorScale);
  schema.VARNEX_FIELD(ShadowColor);
  schema.VARNEX_FIELD(OutlineWidth);
  schema.VARNEX_FIELD(BigOutlineWidth);
}

namespace {

// A property that the shader lacks is passed over, so the same calls serve every bound material.
void Paint(Material& material, PropertyId property, Color color) {
  if (material.HasProperty(property)) material.SetColor(property, color);
}

void Paint(Material& material, PropertyId property, float value) {
  if (material.HasProperty(property)) material.SetFloat(property, value);
}

}  // namespace

void AcBattleFxHeroExecSkillAura::SetParam(int userId, Param high, Param low, Param highNonHdr,
                                           bool isBlueTeam) {
  m_ownerUserId = userId;
  m_heroColorHigh = std::move(high);
  m_heroColorLow = std::move(low);
  m_heroColorHighNonHdr = std::move(highNonHdr);
  m_isBlueTeam = isBlueTeam;
}

// Without bloom the low set applies, whatever the display can do; HDR support matters only once
// bloom is on. The choice is made at each call, so a change of quality shows at the next read.
const AcBattleFxHeroExecSkillParam& AcBattleFxHeroExecSkillAura::Colors() const {
  if (!AcConfigParam::IsEnableQualityLevel(AcConfigQualityLevelDefine::ENABLE_BLOOM))
    return *m_heroColorLow;
  return SystemInfoEx::IsHdrSupported() ? *m_heroColorHigh : *m_heroColorHighNonHdr;
}

Color AcBattleFxHeroExecSkillAura::AddColor() const {
  return m_isBlueTeam ? Colors().AddGroupColorBlue : Colors().AddGroupColorRed;
}

void AcBattleFxHeroExecSkillAura::OnStart() {
  BindMaterials();
  m_isReady = true;
  Repaint();
}

// Only the figure is bound: the effects and markers that hang on it have colours of their own.
void AcBattleFxHeroExecSkillAura::BindMaterials() {
  for (Renderer* renderer : GetComponentsInChildren<Renderer>()) {
    // The shared material is tested first, so a renderer without an outline is never asked for
    // materials of its own.
    const Ptr<Material> shared = renderer->SharedMaterial();
    if (!shared || !shared->HasProperty("_Outline")) continue;
    for (const Ptr<Material>& material : renderer->OwnMaterials()) {
      // The suffix is cut off so that the ending can be compared. "body_fix" then matches and
      // keeps its shadow colour, while "prefix" does not. A name without the suffix is used whole,
      // as find gives npos.
      const std::string name =
          material->Name().substr(0, material->Name().find(Material::kInstanceSuffix));
      m_matInfoList.push_back({material, name == "fix" || name.ends_with("_fix")});
    }
  }
}

void AcBattleFxHeroExecSkillAura::ChangeTeamColor(bool isBlueTeam) {
  // The exchange stores the new team and yields the old one, so an unchanged team costs no
  // repaint.
  if (std::exchange(m_isBlueTeam, isBlueTeam) != isBlueTeam) Repaint();
}

void AcBattleFxHeroExecSkillAura::OnQualityLevelChanged(int /*qualityLevel*/) { Repaint(); }

void AcBattleFxHeroExecSkillAura::Repaint() {
  // During a flash the tint belongs to FadeTint, which reads the team's colour anew at every step.
  if (!m_isFlashing) RevertColor();
  for (const auto& [material, keepsShadowColor] : m_matInfoList) {
    Paint(*material, "_Outline", isBigOutLine ? Colors().BigOutlineWidth : Colors().OutlineWidth);
    if (!keepsShadowColor) Paint(*material, "_SColor", Colors().ShadowColor);
  }
  // Forced, because the aura's state is the same but its colours may not be.
  SetAura(m_isAuraOn, true);
}

void AcBattleFxHeroExecSkillAura::SetAura(bool isOn, bool forceUpdate) {
  // Before OnStart the call is dropped entirely and m_isAuraOn keeps its value.
  if (!m_isReady || (m_isAuraOn == isOn && !forceUpdate)) return;
  m_isAuraOn = isOn;
  const AcBattleFxHeroExecSkillParam& colors = Colors();
  const Color plain = m_isBlueTeam ? colors.GroupBlueOutlineColor : colors.GroupRedOutlineColor;
  const Color aura = m_isBlueTeam ? colors.SpecialAuraColorBlue : colors.SpecialAuraColorRed;
  for (const AcMaterialInfo& info : m_matInfoList) {
    Paint(*info.material, "_OutlineColor", isOn ? aura : plain);
    Paint(*info.material, "_AuraNoiseMag", isOn ? colors.SpecialAuraMagnitude : 0);
    Paint(*info.material, "_OutlineColorScale",
          isOn ? colors.SpecialAuraColorScale : colors.DefaultOutlineColorScale);
  }
}

// Before OnStart the list is empty, so nothing is painted and the result is false.
bool AcBattleFxHeroExecSkillAura::SetHeroColor(Color color) {
  for (const AcMaterialInfo& info : m_matInfoList) Paint(*info.material, "_AddColor", color);
  return m_isReady;
}

bool AcBattleFxHeroExecSkillAura::ExecHeroSkill() {
  if (!m_isReady || IsHeroSkillColorChangeIgnored) return false;
  m_isFlashing = true;
  StartAura(false);
  // An earlier flash is stopped first, or two routines would write the tint in turn. The new one
  // begins again from the team's colour.
  m_crtnHandleExecSkill.Stop();
  m_crtnHandleExecSkill = StartRoutine(Flash());
  return true;
}

// Fades in, holds and fades out, then ends through the same EndSkill that can cut it short from
// outside.
Routine AcBattleFxHeroExecSkillAura::Flash() {
  co_await NextFrame();
  co_await FadeTint(Colors().SpecialInDuration, true);
  co_await Seconds(Colors().SpecialKeepDuration);
  co_await FadeTint(Colors().SpecialOutDuration, false);
  EndSkill();
}

Routine AcBattleFxHeroExecSkillAura::FadeTint(float seconds, bool isIn) {
  // Halfway through, the tint is an even mix of both colours. The last step can fall short of the
  // goal: for 0.2 seconds at 0.08 a frame the ratios are 0, 0.4 and 0.8. After the fade out,
  // EndSkill reverts what is left.
  for (float elapsed = 0; elapsed <= seconds; elapsed += Time::Delta()) {
    const float ratio = InverseLerp(0, seconds, elapsed);
    SetHeroColor(Lerp(AddColor(), Colors().SpecialExecHeroColor, isIn ? ratio : 1 - ratio));
    co_await NextFrame();
  }
}

bool AcBattleFxHeroExecSkillAura::EndSkill() {
  // The aura is ended only if a flash was on, so a repeated call does not end it again.
  if (std::exchange(m_isFlashing, false)) EndAura(false);
  m_crtnHandleExecSkill.Stop();
  return RevertColor();
}

}  // namespace varnex
