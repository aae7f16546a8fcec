/*
 * Turns costly rendering features on or off by quality level. The camera manager applies the level
 * on creation and again when the device data has loaded, since the device can forbid image effects
 * altogether. The point light manager polls until the stage is ready, gathers the lights once and
 * then applies each new level to that list.
 */
#include "battle/stage/look/stage_quality_switches.h"

#include "battle/rules/battle_controller.h"
#include "battle/stage/stage_manager.h"
#include "core/scene/lc_utility_scene.h"
#include "engine/render/camera.h"
#include "engine/render/effects/image_effects.h"
#include "engine/render/graphics.h"
#include "engine/render/lighting.h"
#include "engine/scene/schema.h"
#include "masterdata/device/device_tables.h"

namespace varnex {

namespace Quality = AcConfigQualityLevelDefine;
using LcUtility::SetBehaviourEnable;

VARNEX_COMPONENT(AcStageCameraEffectManager);
VARNEX_COMPONENT(AcStagePointLightManager);

void AcStageCameraEffectManager::OnCreate() {
  if (CheckInstance()) OnQualityLevelChanged(AcConfigParam::QualityLevel());
}

void AcStageCameraEffectManager::OnStart() {
  if (!AcMasterDataDeviceBlock::IsValid()) return;
  // Repeats the switch after loading so that IsImageEffectDisabled is asked again with the device
  // data in place.
  AcMasterDataDeviceBlock::Instance()->OnLoadComplete().Subscribe(
      this, [this] { OnQualityLevelChanged(AcConfigParam::QualityLevel()); });
}

void AcStageCameraEffectManager::OnQualityLevelChanged(int qualityLevel) {
  // Inactive objects are included, so a camera that is switched off at the moment is configured
  // too.
  const auto* camera = GetComponentInChildren<Camera>(Inactive::Include);
  if (!camera) return;
  const bool isAllowed = !AcMasterDataDeviceBlock::IsImageEffectDisabled();
  SetBehaviourEnable(camera->GetComponent<BloomEffect>(),
                     isAllowed && qualityLevel >= Quality::ENABLE_BLOOM);
  // These two effects are off at every level, including on devices that allow image effects.
  SetBehaviourEnable(camera->GetComponent<GlitchEffect>(), false);
  SetBehaviourEnable(camera->GetComponent<LensAberrationEffect>(), false);
  if (auto* grading = camera->GetComponent<ColorGradingEffect>()) {
    // Devices that report a Tegra get the Standard grading, all others the Mobile one; whether
    // grading runs at all is decided separately below.
    const bool needsStandard = Graphics::DeviceName().find("Tegra") != std::string::npos;
    grading->quality =
        needsStandard ? ColorGradingEffect::Quality::Standard : ColorGradingEffect::Quality::Mobile;
    grading->SetEnabled(isAllowed && qualityLevel >= Quality::ENABLE_COLORFILTER);
  }
}

void AcStagePointLightManager::OnStart() {
  if (AcConfigParam::IsValid()) OnQualityLevelChanged(AcConfigParam::QualityLevel());
}

void AcStagePointLightManager::OnUpdate() {
  if (m_waitStageLoadState != EWaitStageLoadState::None || !AcBattleController::IsReadyStage()) {
    return;
  }
  for (Light* light : AcBattleController::StageManager()->GetComponentsInChildren<Light>()) {
    // Everything but directional lights is gathered, so the stage's sun is never switched here.
    if (light->Type() != LightType::Directional) m_pointLightList.emplace_back(light);
  }
  // A level that arrived earlier met an empty list, so the current one is applied now.
  if (AcConfigParam::IsValid()) OnQualityLevelChanged(AcConfigParam::QualityLevel());
  // Ends the polling. Lights added to the stage later are not picked up.
  m_waitStageLoadState = EWaitStageLoadState::Complete;
}

void AcStagePointLightManager::OnDestroy() {
  Singleton::OnDestroy();
  m_pointLightList.clear();
}

void AcStagePointLightManager::OnQualityLevelChanged(int qualityLevel) {
  for (Light* light : m_pointLightList) {
    SetBehaviourEnable(light, qualityLevel >= Quality::ENABLE_POINT_LIGHT);
  }
}

}  // namespace varnex
