#pragma once

#include "battle/stage/land/land_colors.h"
#include "battle/stage/land/stage_land_fx_barrier.h"
#include "core/singleton.h"

namespace varnex {

class AcStageLandAreaFx;

// Holds the templates and colours of the land effects, and gives every land its own once the stage
// is ready. It sits on the stage manager's object, below which the stage is loaded.
class AcStageLandFxManager final : public Singleton<AcStageLandFxManager> {
 public:
  static void Describe(Schema<AcStageLandFxManager>& schema);

  // Passes over lands that have their effects.
  void InitLandFx(const std::vector<AcStageLand*>& lands);

  // The burst when a land changes owner. Without a manager there is none, and no waiting.
  static SceneObject* EmitKeyBreak();
  // Those with bloom or without, by the quality level now. Null without a manager.
  static const AcStageLandFxKeyColorParam* GetKeyBreakColorParam();
  static float GetKeyBreakInvisibleDelay();
  static float GetKeyBreakInvisibleDuration();

  void OnStart() override { StartRoutine(InitWhenStageIsReady()); }

 private:
  Routine InitWhenStageIsReady();
  void InitLand(AcStageLand& land);

  // Carries the speed lines of a fast capture. Unwired, it is the main camera.
  Ref<Camera> m_battleCamera;
  Ref<AcStageLandAreaFx> m_pfbAreaFx;
  Ptr<Material> m_matFx;
  float m_areaFxPosOffsetY = 0.1f;
  AcStageLandFxKeyColorParam AreaCircleColorParamBloom;
  AcStageLandFxKeyColorParam AreaCircleColorParamNonBloom;
  AcStageLandFxKeyColorParam AreaDotColorParamBloom;
  AcStageLandFxKeyColorParam AreaDotColorParamNonBloom;
  AcStageLandFxKeyColorMaterials m_KeyColorMaterials;
  Ref<SceneObject> m_pfbFxKeyBreak;
  AcStageLandFxKeyColorParam KeyBreakColorParamBloom;
  AcStageLandFxKeyColorParam KeyBreakColorParamNonBloom;
  float m_keyBreakInvisibleDuration = 1;
  float m_keyBreakInvisibleDelay = 1;
  AcStageLandFxBarrier::Templates m_barrier;
};

}  // namespace varnex
