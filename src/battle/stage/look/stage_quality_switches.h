#pragma once

#include "app/config_param.h"
#include "engine/base/enum.h"

namespace varnex {

class Light;

// Switches the image effects of the first camera below it by quality level and device.
class AcStageCameraEffectManager final : public Singleton<AcStageCameraEffectManager>,
                                         public AcConfigParam::IEventReceiver {
 public:
  void OnQualityLevelChanged(int qualityLevel) override;

  void OnCreate() override;
  void OnStart() override;
};

// Switches the stage's point lights by quality level, once the stage has loaded.
class AcStagePointLightManager final : public Singleton<AcStagePointLightManager>,
                                       public AcConfigParam::IEventReceiver {
 public:
  VARNEX_MEMBER_ENUM(EWaitStageLoadState, None, Complete);

  void OnQualityLevelChanged(int qualityLevel) override;

  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  std::vector<Ref<Light>> m_pointLightList;
  EWaitStageLoadState m_waitStageLoadState = EWaitStageLoadState::None;
};

}  // namespace varnex
