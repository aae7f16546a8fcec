#pragma once

#include "app/config_param.h"
#include "battle/rules/presentation/effect_hide_reason.h"

namespace varnex {

class ColorTween;
class ScaleTween;
class UiImage;

// Reddens the edges of the screen when the local player's hero is hurt.
class AcBattleCameraFringe final : public Component, public AcConfigParam::IEventReceiver {
 public:
  static void Describe(Schema<AcBattleCameraFringe>& schema);
  void OnCreate() override { OnQualityLevelChanged(AcConfigParam::QualityLevel()); }
  void OnUpdate() override;
  void OnQualityLevelChanged(int qualityLevel) override;

  void PlayDamage();
  // The fringe pulses from PlayDown until the end of the pass in which StopDown comes.
  void PlayDown();
  void StopDown();
  void SetVisibleFromARSetting(bool isVisible);

 private:
  void SetHidden(battle::EFFECT_HIDE_REASON::Reason reason, bool isHidden);

  Ref<SceneObject> m_root;
  Ref<UiImage> m_imageFringe;
  float m_downAlpha = 0;
  float m_normalAlpha = 0;
  float m_interAlpha = 0;
  Ref<ColorTween> m_tweenDamage;
  Ref<ScaleTween> m_tweenDown;
  battle::EFFECT_HIDE_REASON m_hideReason;
};

}  // namespace varnex
