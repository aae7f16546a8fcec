#pragma once

#include "app/config_param.h"
#include "core/singleton.h"

namespace varnex {

class BloomEffect;
class Camera;
class ColorGradingEffect;
class DepthOfFieldEffect;
class GlitchEffect;
class LensAberrationEffect;

// Switches the main camera's image effects by the quality level and what the device can do. Without
// a manager the effects are null and the switches do nothing.
class AcCameraEffectManager final : public Singleton<AcCameraEffectManager>,
                                    public AcConfigParam::IEventReceiver {
 public:
  struct BloomParameter {
    static void Describe(Schema<BloomParameter>& schema);

    float Threshold = 0.75f;
    float Intensity = 1;
    float BlurSize = 3;
    int BlurIterations = 2;
  };

  static void Describe(Schema<AcCameraEffectManager>& schema);

  static BloomEffect* Bloom() { return IsValid() ? Instance()->m_bloom.Get() : nullptr; }
  static GlitchEffect* Glitch() { return IsValid() ? Instance()->m_glitch.Get() : nullptr; }
  static ColorGradingEffect* ColorFilter() {
    return IsValid() ? Instance()->m_colorfilter.Get() : nullptr;
  }

  static void SetIsEnableDof(bool isEnabled);
  static void SetIsEnableBloom(bool isEnabled);
  static void SetIsEnableGlitch(bool isEnabled);
  static void SwitchIsEnableDof();
  static void SwitchIsEnableBloom();
  static void SwitchIsEnableGlitch();
  // The aberrations are off at every quality level, so the AR setting has nothing to hide.
  static void SetIsEnableLensAberrationsFromARSetting(bool /*isEnabled*/) {}

  void OnCreate() override;
  void OnStart() override;
  void OnQualityLevelChanged(int /*qualityLevel*/) override { Refresh(); }

 private:
  void Refresh();

  Ref<DepthOfFieldEffect> m_dof;
  Ref<BloomEffect> m_bloom;
  Ref<GlitchEffect> m_glitch;
  Ref<ColorGradingEffect> m_colorfilter;
  Ref<LensAberrationEffect> m_lensAberrations;
  Ref<Camera> m_camera;
  Ref<SceneObject> m_colorMask;
  BloomParameter bloomParameterHDR;
  BloomParameter bloomParameterNonHDR;
};

}  // namespace varnex
