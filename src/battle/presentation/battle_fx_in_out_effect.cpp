#include "battle/presentation/battle_fx_in_out_effect.h"

#include "engine/scene/schema.h"

namespace varnex {

VARNEX_COMPONENT(AcBattleFxInOutEffect);

void AcBattleFxInOutEffect::PlayIn(bool) {
  Object().SetLocalScale(InitialScale);
  Object().SetActive(true);
}

void AcBattleFxInOutEffect::PlayOut(bool, int, bool) {
  Object().SetActive(false);
  if (!InactivateInsteadDestroyWhenOut) Destroy(&Object());
}

void AcBattleFxInOutEffect::OnUpdate() {
  if (OutTimer.IsEnabled) PlayOut(false, 0, false);
}

}  // namespace varnex
