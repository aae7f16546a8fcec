#pragma once

#include "app/config_param.h"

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

// Switches the stage's point lights by quality level.
class AcStagePointLightManager final : public Singleton<AcStagePointLightManager>,
                                       public AcConfigParam::IEventReceiver {
 public:
  void OnQualityLevelChanged(int qualityLevel) override;

  void OnStart() override { StartRoutine(CollectLights()); }

 private:
  Routine CollectLights();

  std::vector<Ref<Light>> m_pointLightList;
};

}  // namespace varnex
