#pragma once
#include "battle/presentation/in_out_effect_handler.h"
#include "engine/scene/component.h"

namespace varnex {

// Shows an effect and takes it away.
// TODO(battle/presentation): the in and out animations, team colour and recycling.
class AcBattleFxInOutEffect final : public Component, public IInOutEffectHandler {
 public:
  struct FxOutTimer {
    bool IsEnabled = false;
    float Time = 0;
  };

  void PlayIn(bool reset) override;
  void PlayOut(bool reset, int outEffectIndex, bool isIgnoreTimeScale) override;
  void OnUpdate() override;

  FxOutTimer OutTimer;
  bool InactivateInsteadDestroyWhenOut = false;
  Vec3 InitialScale = kOne;
};

}  // namespace varnex
