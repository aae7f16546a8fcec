/*
 * Switches three lists of scene objects on or off by whether the battle is an augmented reality
 * replay and whether the camera's picture lies behind it.
 */
#include "battle/presentation/battle_fx_ar_object.h"

#include "battle/presentation/watch_notices.h"
#include "battle/rules/battle_controller.h"
#include "core/scene/lc_utility_scene.h"
#include "engine/scene/schema.h"

namespace varnex {

void AcBattleFxArObject::Describe(Schema<AcBattleFxArObject>& schema) {
  schema.VARNEX_FIELD(NormalObjects);
  schema.VARNEX_FIELD(ARObjects);
  schema.VARNEX_FIELD(ARAndCameraBackgroundObjects);
}
VARNEX_COMPONENT(AcBattleFxArObject);

void AcBattleFxArObject::UpdateVisibility() const {
  if (!AcBattleController::IsValid()) return;
  const bool isAr = AcBattleController::IsARReplay();
  // The notice is asked only in such a replay, so the third list never shows beside the normal
  // objects.
  const bool showsCamera = isAr && AskNotice<ShowsArCameraBackground>(false);
  LcUtility::SetIsSceneObjectActiveArray(NormalObjects, !isAr);
  LcUtility::SetIsSceneObjectActiveArray(ARObjects, isAr);
  LcUtility::SetIsSceneObjectActiveArray(ARAndCameraBackgroundObjects, showsCamera);
}

}  // namespace varnex
