#include "battle/stage/land/stage_land_fx_barrier.h"

#include "battle/players/battle_player_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_utility.h"
#include "battle/stage/land/stage_land.h"
#include "core/async/routine_helpers.h"
#include "core/scene/lc_utility_scene.h"
#include "engine/render/camera.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

constexpr std::string_view kCaptureMaterials = "pt_key_capture";
constexpr std::string_view kSpeedMaterials = "pt_speed_";
constexpr std::string_view kRimMaterials = "pt_base_warning_";
constexpr std::string_view kAreaMaxMaterials = "pt_";
constexpr float kLeastRimScale = 39.5f;
constexpr float kAreaMaxSeconds = 1;
constexpr float kBlinkWrap = 360;

bool IsOwnHeroCapturing() {
  return AcBattlePlayerManager::IsBattlePlayerOwnerCapturing() &&
         AcBattleController::IsManualPlayer(AcBattlePlayerManager::GetBattlePlayerOwnerUserId());
}

}  // namespace

void AcStageLandFxBarrier::Templates::Describe(Schema<Templates>& schema) {
  schema.VARNEX_FIELD(m_pfbBarrierFx).Required();
  schema.VARNEX_FIELD(m_pfbFxBaseCapture).Required();
  schema.VARNEX_FIELD(m_pfbFxBaseCaptureStrong).Required();
  schema.VARNEX_FIELD(m_pfbFxBaseCaptureStrongSpeed).Required();
  schema.VARNEX_FIELD(m_pfbFxAreaWarning).Required();
  schema.VARNEX_FIELD(m_pfbFxAreaExpansion).Required();
  schema.VARNEX_FIELD(m_pfbFxAreaMax).Required();
  schema.VARNEX_FIELD(BaseCaptureColorParam);
  schema.VARNEX_FIELD(AreaWarningColorParam);
  schema.VARNEX_FIELD(AreaExpansionColorParam);
  schema.VARNEX_FIELD(AreaMaxColorParam);
  schema.VARNEX_FIELD(m_areaWarningExpansionBlinkSpeedRatio);
}

void AcStageLandFxBarrier::TintedEffect::Create(const SceneObject& original, SceneObject* parent,
                                                std::string_view materialFilter,
                                                const BloomColorPair& colorPair) {
  if (!parent) return;
  colors = colorPair.Current();
  object = Instantiate(original, parent);
  object->SetActive(false);
  for (Renderer* renderer : object->GetComponentsInChildren<Renderer>(Inactive::Include)) {
    for (const Ptr<Material>& material : renderer->OwnMaterials()) {
      if (material->Name().find(materialFilter) != std::string::npos) materials.push_back(material);
    }
  }
}

void AcStageLandFxBarrier::TintedEffect::Show(bool isShown) const {
  LcUtility::SetIsSceneObjectActive(object, isShown);
}

void AcStageLandFxBarrier::TintedEffect::Tint(int groupId, float alpha) const {
  for (const Ptr<Material>& material : materials) colors.Tint(*material, groupId, alpha);
}

// Keeps the pattern's size as the rim grows.
void AcStageLandFxBarrier::TintedEffect::FitTexture(float share) const {
  for (const Ptr<Material>& material : materials) {
    material->SetTextureScale(kMainTexture, {share, 1});
    material->SetTextureOffset(kMainTexture, {share, 1});
  }
}

void AcStageLandFxBarrier::SetStageLand(Camera* battleCamera, AcStageLand& land,
                                        const Templates& templates) {
  m_stageLandLink = land;
  m_lastGroupId = land.GroupId();
  m_areaWarningExpansionBlinkSpeedScale = templates.m_areaWarningExpansionBlinkSpeedRatio;
  m_maxAreaSize = std::max(land.MaxAreaSize(), kLeastRimScale);
  m_goFxBarrier = Instantiate(*templates.m_pfbBarrierFx, &land.Object());
  m_goFxBarrier->SetActive(false);

  const BloomColorPair& captureColors = templates.BaseCaptureColorParam;
  m_capture.Create(*templates.m_pfbFxBaseCapture, &land.Object(), kCaptureMaterials, captureColors);
  m_captureStrong.Create(*templates.m_pfbFxBaseCaptureStrong, &land.Object(), kCaptureMaterials,
                         captureColors);
  m_captureStrongSpeed.Create(*templates.m_pfbFxBaseCaptureStrongSpeed,
                              battleCamera ? &battleCamera->Object() : nullptr, kSpeedMaterials,
                              captureColors);
  TintCapture(land.CapturingGroupId());

  CreateRimEffect(m_areaWarning, *templates.m_pfbFxAreaWarning, kRimMaterials,
                  templates.AreaWarningColorParam);
  CreateRimEffect(m_areaExpansion, *templates.m_pfbFxAreaExpansion, kRimMaterials,
                  templates.AreaExpansionColorParam);
  CreateRimEffect(m_areaMax, *templates.m_pfbFxAreaMax, kAreaMaxMaterials,
                  templates.AreaMaxColorParam);
}

void AcStageLandFxBarrier::CreateRimEffect(TintedEffect& effect, const SceneObject& original,
                                           std::string_view materialFilter,
                                           const BloomColorPair& colors) const {
  effect.Create(original, m_stageLandLink->AreaTransform(), materialFilter, colors);
  if (!effect.object) return;
  effect.object->SetLocalPosition(kZero);
  effect.object->SetLocalScale({1 / m_maxAreaSize, 1, 1 / m_maxAreaSize});
  effect.Tint(m_stageLandLink->GroupId());
}

// The other effects hang below the land and go with it.
void AcStageLandFxBarrier::OnDestroy() { Destroy(m_captureStrongSpeed.object); }

void AcStageLandFxBarrier::ColorBarrier() const {
  if (m_stageLandLink) AcBattleUtility::AdaptTeamColor(m_goFxBarrier, m_stageLandLink->GroupId());
}

void AcStageLandFxBarrier::OnUpdate() {
  if (!m_stageLandLink) return;
  if (!AcBattleUtility::IsBattleRunning()) {
    HideCapture();
    return;
  }
  if (m_lastGroupId != m_stageLandLink->CompleteGroupId()) FollowOwner();
  m_goFxBarrier->SetActive(m_stageLandLink->IsGuardingArea());
  if (m_stageLandLink->IsCapturingLand()) {
    ShowCapture();
  } else {
    HideCapture();
    m_areaWarning.Show(false);
    m_lastCaptureGroupId = static_cast<int>(EGroupId::Free);
  }
  ShowGrowth();
}

void AcStageLandFxBarrier::FollowOwner() {
  m_lastGroupId = m_stageLandLink->GroupId();
  ColorBarrier();
  for (const TintedEffect* rim : {&m_areaWarning, &m_areaExpansion, &m_areaMax}) {
    rim->Tint(m_lastGroupId);
  }
  m_isEmitAreaMaxEffect = false;
}

void AcStageLandFxBarrier::TintCapture(int groupId) const {
  for (const TintedEffect* effect : {&m_capture, &m_captureStrong, &m_captureStrongSpeed}) {
    effect->Tint(groupId);
  }
}

// A free land falls at once, and so shows no capture.
void AcStageLandFxBarrier::ShowCapture() {
  const AcStageLand& land = *m_stageLandLink;
  if (m_lastCaptureGroupId != land.CompleteGroupId()) {
    if (m_lastCaptureGroupId != land.CapturingGroupId()) {
      m_lastCaptureGroupId = land.CapturingGroupId();
      TintCapture(m_lastCaptureGroupId);
      m_areaWarning.Show(true);
    }
    const bool isFast = land.IsFastCaptured();
    m_capture.Show(!isFast);
    m_captureStrong.Show(isFast);
    m_captureStrongSpeed.Show(isFast && IsOwnHeroCapturing());
  }
  Blink(m_areaWarning);
}

void AcStageLandFxBarrier::HideCapture() const {
  for (const TintedEffect* effect : {&m_capture, &m_captureStrong, &m_captureStrongSpeed}) {
    effect->Show(false);
  }
}

void AcStageLandFxBarrier::ShowGrowth() {
  const AcStageLand& land = *m_stageLandLink;
  m_areaExpansion.Show(land.IsIncraseArea() && !land.IsAreaSizeMax());
  if (!land.IsIncraseArea()) return;
  if (!land.IsAreaSizeMax()) {
    Blink(m_areaExpansion);
    m_isEmitAreaMaxEffect = false;
  } else if (!std::exchange(m_isEmitAreaMaxEffect, true)) {
    m_areaMax.FitTexture(land.AreaSize() / m_maxAreaSize);
    m_areaMax.Show(true);
    BehaviourExtension::CallAfterTime(this, kAreaMaxSeconds, [this] { m_areaMax.Show(false); });
  }
}

void AcStageLandFxBarrier::Blink(const TintedEffect& effect) {
  effect.FitTexture(m_stageLandLink->AreaSize() / m_maxAreaSize);
  m_elapsedTimeAlpha += AcGameTimer::Game().deltaTime() * m_areaWarningExpansionBlinkSpeedScale;
  effect.Tint(m_lastGroupId, (std::sin(m_elapsedTimeAlpha) + 1) / 2);
  if (m_elapsedTimeAlpha >= kBlinkWrap) m_elapsedTimeAlpha -= kBlinkWrap;
}

}  // namespace varnex
