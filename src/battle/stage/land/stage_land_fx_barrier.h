#pragma once

#include "app/config_param.h"
#include "battle/stage/land/land_colors.h"

namespace varnex {

class AcStageLand;
class Camera;

// Shows what is happening to a land: its barrier, a capture under way, and on the area's rim the
// warning, the growth and the flash at full size.
class AcStageLandFxBarrier final : public Component, public AcConfigParam::IEventReceiver {
 public:
  struct Templates {
    static void Describe(Schema<Templates>& schema);

    Ref<SceneObject> m_pfbBarrierFx;
    Ref<SceneObject> m_pfbFxBaseCapture;
    Ref<SceneObject> m_pfbFxBaseCaptureStrong;
    Ref<SceneObject> m_pfbFxBaseCaptureStrongSpeed;
    Ref<SceneObject> m_pfbFxAreaWarning;
    Ref<SceneObject> m_pfbFxAreaExpansion;
    Ref<SceneObject> m_pfbFxAreaMax;
    BloomColorPair BaseCaptureColorParam;
    BloomColorPair AreaWarningColorParam;
    BloomColorPair AreaExpansionColorParam;
    BloomColorPair AreaMaxColorParam;
    float m_areaWarningExpansionBlinkSpeedRatio = 10;
  };

  // The colours stay those of the quality level at this call.
  void SetStageLand(Camera* battleCamera, AcStageLand& land, const Templates& templates);
  void OnQualityLevelChanged(int qualityLevel) override { ColorBarrier(); }

  void OnUpdate() override;
  void OnDestroy() override;

 private:
  // An effect whose materials of a certain name take a team's colour.
  struct TintedEffect {
    void Create(const SceneObject& original, SceneObject* parent, std::string_view materialFilter,
                const BloomColorPair& colorPair);
    void Show(bool isShown) const;
    void Tint(int groupId, float alpha = 1) const;
    void FitTexture(float share) const;

    Ref<SceneObject> object;
    std::vector<Ptr<Material>> materials;
    AcStageLandFxKeyColorParam colors;
  };

  void CreateRimEffect(TintedEffect& effect, const SceneObject& original,
                       std::string_view materialFilter, const BloomColorPair& colors) const;
  void ColorBarrier() const;
  void FollowOwner();
  void TintCapture(int groupId) const;
  void ShowCapture();
  void HideCapture() const;
  void ShowGrowth();
  void Blink(const TintedEffect& effect);

  Ref<AcStageLand> m_stageLandLink;
  Ref<SceneObject> m_goFxBarrier;
  TintedEffect m_capture;
  TintedEffect m_captureStrong;
  TintedEffect m_captureStrongSpeed;
  TintedEffect m_areaWarning;
  TintedEffect m_areaExpansion;
  TintedEffect m_areaMax;
  int m_lastGroupId = 0;
  int m_lastCaptureGroupId = 0;
  // The area for which the rim effects are drawn.
  float m_maxAreaSize = 1;
  bool m_isEmitAreaMaxEffect = false;
  float m_elapsedTimeAlpha = 0;
  float m_areaWarningExpansionBlinkSpeedScale = 0;
};

}  // namespace varnex
