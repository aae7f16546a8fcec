/*
 * Sets up the image effects in one place, Refresh, which runs at creation, when the device tables
 * have loaded and whenever the quality level changes. The static switches act on the effects
 * directly and store no wish of their own, so the next Refresh overrides a manual choice for bloom
 * and glitch. Depth of field is left out of Refresh and keeps its state.
 */
#include "battle/presentation/camera/camera_effect_manager.h"

#include "app/config_quality_level_define.h"
#include "app/system_info_ex.h"
#include "core/scene/lc_utility_scene.h"
#include "engine/render/camera.h"
#include "engine/render/effects/image_effects.h"
#include "engine/render/graphics.h"
#include "engine/scene/schema.h"
#include "masterdata/device/device_tables.h"

namespace varnex {

void AcCameraEffectManager::BloomParameter::Describe(Schema<BloomParameter>& schema) {
  schema.VARNEX_FIELD(Threshold);
  schema.VARNEX_FIELD(Intensity);
  schema.VARNEX_FIELD(BlurSize);
  schema.VARNEX_FIELD(BlurIterations);
}

void AcCameraEffectManager::Describe(Schema<AcCameraEffectManager>& schema) {
  schema.VARNEX_FIELD(m_dof).Required();
  schema.VARNEX_FIELD(m_bloom).Required();
  schema.VARNEX_FIELD(m_glitch).Required();
  schema.VARNEX_FIELD(m_colorfilter).Required();
  schema.VARNEX_FIELD(m_lensAberrations).Required();
  schema.VARNEX_FIELD(m_camera).Required();
  schema.VARNEX_FIELD(m_colorMask);
  schema.VARNEX_FIELD(bloomParameterHDR);
  schema.VARNEX_FIELD(bloomParameterNonHDR);
}
VARNEX_COMPONENT(AcCameraEffectManager);

void AcCameraEffectManager::SetIsEnableDof(bool isEnabled) {
  if (IsValid()) Instance()->m_dof->SetEnabled(isEnabled);
}

void AcCameraEffectManager::SetIsEnableBloom(bool isEnabled) {
  LcUtility::SetBehaviourEnable(Bloom(), isEnabled);
}

void AcCameraEffectManager::SetIsEnableGlitch(bool isEnabled) {
  LcUtility::SetBehaviourEnable(Glitch(), isEnabled);
}

void AcCameraEffectManager::SwitchIsEnableDof() {
  // The check comes first because there is no instance to ask without a manager; the false that
  // results then reaches a switch that does nothing.
  SetIsEnableDof(IsValid() && !Instance()->m_dof->IsEnabled());
}

void AcCameraEffectManager::SwitchIsEnableBloom() {
  SetIsEnableBloom(IsValid() && !Bloom()->IsEnabled());
}

void AcCameraEffectManager::SwitchIsEnableGlitch() {
  SetIsEnableGlitch(IsValid() && !Glitch()->IsEnabled());
}

void AcCameraEffectManager::OnCreate() {
  if (CheckInstance()) Refresh();
}

void AcCameraEffectManager::OnStart() {
  // The block on image effects comes from the device tables, which may arrive after OnCreate has
  // already made its choice.
  if (const auto* blocks = FindComponent<AcMasterDataDeviceBlock>())
    blocks->OnLoadComplete().Subscribe(this, [this] { Refresh(); });
}

void AcCameraEffectManager::Refresh() {
  const bool isAllowed = !AcMasterDataDeviceBlock::IsImageEffectDisabled();
  const BloomParameter& bloom =
      SystemInfoEx::IsHdrSupported() ? bloomParameterHDR : bloomParameterNonHDR;
  // Bloom needs both the device's permission and the quality level. Its values are written even
  // while it is off, so switching it on later uses the set that fits the device.
  m_bloom->SetEnabled(
      isAllowed && AcConfigParam::IsEnableQualityLevel(AcConfigQualityLevelDefine::ENABLE_BLOOM));
  m_bloom->threshold = bloom.Threshold;
  m_bloom->intensity = bloom.Intensity;
  m_bloom->blurSize = bloom.BlurSize;
  m_bloom->blurIterations = bloom.BlurIterations;

  const bool wantsGrading =
      AcConfigParam::IsEnableQualityLevel(AcConfigQualityLevelDefine::ENABLE_COLORFILTER);
  const bool isTegra = Graphics::DeviceName().find("Tegra") != std::string::npos;
  m_colorfilter->quality =
      isTegra ? ColorGradingEffect::Quality::Standard : ColorGradingEffect::Quality::Mobile;
  // The device block turns off the grading alone. HDR and the colour mask follow the quality
  // level, so on a blocked device at a high enough level both stay on without the grading.
  m_colorfilter->SetEnabled(isAllowed && wantsGrading);
  m_camera->SetAllowsHdr(wantsGrading);
  LcUtility::SetIsSceneObjectActive(m_colorMask, wantsGrading);

  // A glitch that is showing ends here too, for example when the player changes the quality level.
  m_glitch->SetEnabled(false);
  m_lensAberrations->SetEnabled(false);
}

}  // namespace varnex
