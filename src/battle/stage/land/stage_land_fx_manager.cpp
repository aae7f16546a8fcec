/*
 * Waits until the stage is loaded and then equips each of its lands with an area effect, a key
 * colour and a barrier, built from the templates held here. The static methods serve the key's
 * burst: the event receiver asks them for the delays, the effect and its colours, and they give
 * null or 0 when there is no manager.
 */
#include "battle/stage/land/stage_land_fx_manager.h"

#include "battle/rules/battle_controller.h"
#include "battle/stage/land/stage_land.h"
#include "battle/stage/land/stage_land_area_fx.h"
#include "battle/stage/land/stage_land_event_receiver.h"
#include "battle/stage/land/stage_land_fx_key_color.h"
#include "core/app.h"
#include "core/scene/lc_utility_scene.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"

namespace varnex {

void AcStageLandFxManager::Describe(Schema<AcStageLandFxManager>& schema) {
  schema.VARNEX_FIELD(m_battleCamera);
  schema.VARNEX_FIELD(m_pfbAreaFx).Required();
  schema.VARNEX_FIELD(m_matFx).Required();
  schema.VARNEX_FIELD(m_areaFxPosOffsetY);
  schema.VARNEX_FIELD(AreaCircleColorParamBloom);
  schema.VARNEX_FIELD(AreaCircleColorParamNonBloom);
  schema.VARNEX_FIELD(AreaDotColorParamBloom);
  schema.VARNEX_FIELD(AreaDotColorParamNonBloom);
  schema.VARNEX_FIELD(m_KeyColorMaterials);
  schema.VARNEX_FIELD(m_pfbFxKeyBreak).Required();
  schema.VARNEX_FIELD(KeyBreakColorParamBloom);
  schema.VARNEX_FIELD(KeyBreakColorParamNonBloom);
  schema.VARNEX_FIELD(m_keyBreakInvisibleDuration);
  schema.VARNEX_FIELD(m_keyBreakInvisibleDelay);
  schema.VARNEX_FIELD(m_barrier);
}
VARNEX_COMPONENT(AcStageLandFxManager);

Routine AcStageLandFxManager::InitWhenStageIsReady() {
  const auto landList = [this] { return Object().FindChild("Stage/LandList"); };
  co_await NextFrame();
  // The list is looked up anew at each check, because it may not exist yet when the waiting
  // starts. Both the ready stage and the list are needed before the lands can be collected.
  co_await Until([&] { return AcBattleController::IsReadyStage() && landList(); });
  InitLandFx(landList()->GetComponentsInChildren<AcStageLand>(Inactive::Include));
}

void AcStageLandFxManager::InitLandFx(const std::vector<AcStageLand*>& lands) {
  for (AcStageLand* land : lands) {
    if (!land->IsInitializeFx()) InitLand(*land);
  }
}

void AcStageLandFxManager::InitLand(AcStageLand& land) {
  AcStageLandAreaFx& areaFx = Instantiate(*m_pfbAreaFx);
  LcUtility::SetTransformParent(&areaFx.Object(), &land.Object(), kUp * m_areaFxPosOffsetY);
  // Each land gets its own copy of the material, so that tinting one circle does not change the
  // others.
  areaFx.SetLand(land, m_matFx->Copy(), AreaCircleColorParamBloom, AreaCircleColorParamNonBloom,
                 AreaDotColorParamBloom, AreaDotColorParamNonBloom);

  auto& keyColor = land.Object().RequireComponent<AcStageLandFxKeyColor>();
  keyColor.SetStageLand(land, m_KeyColorMaterials);
  // Through this link BreakKey can recolour the key while it is hidden.
  land.Object().RequireComponent<AcStageLandEventReceiver>().SetFxKeyColorLink(&keyColor);

  Camera* camera = m_battleCamera ? m_battleCamera.Get() : App::MainCamera();
  land.Object().AddComponent<AcStageLandFxBarrier>().SetStageLand(camera, land, m_barrier);
  // Set last, and checked by InitLandFx. Without it a second pass would add another barrier and
  // another area effect to the land.
  land.SetIsInitializeFx(true);
}

SceneObject* AcStageLandFxManager::EmitKeyBreak() {
  // Makes a new object on each call and keeps no hold on it; the caller has to place it and
  // destroy it.
  return IsValid() ? &Instantiate(*Instance()->m_pfbFxKeyBreak) : nullptr;
}

const AcStageLandFxKeyColorParam* AcStageLandFxManager::GetKeyBreakColorParam() {
  if (!IsValid()) return nullptr;
  const bool isBloom =
      AcConfigParam::IsEnableQualityLevel(AcConfigQualityLevelDefine::ENABLE_BLOOM);
  // Points into the manager itself, so it should be used at once and not kept beyond the manager's
  // life.
  return isBloom ? &Instance()->KeyBreakColorParamBloom : &Instance()->KeyBreakColorParamNonBloom;
}

float AcStageLandFxManager::GetKeyBreakInvisibleDelay() {
  return IsValid() ? Instance()->m_keyBreakInvisibleDelay : 0;
}

float AcStageLandFxManager::GetKeyBreakInvisibleDuration() {
  return IsValid() ? Instance()->m_keyBreakInvisibleDuration : 0;
}

}  // namespace varnex
