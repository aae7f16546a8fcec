#pragma once

#include <string>
#include <vector>

#include "core/lc_behaviour.h"
#include "engine/base/color.h"

namespace varnex {

class AlphaTween;
class AnchoredPositionTween;
class ScaleTween;
class UiImage;
class UiShadow;
class UiText;

// One damage or heal number. It follows its target, and switches itself off when its time is up.
class AcBattleGuiPlayerDamage final : public LcBehaviour {
 public:
  // How far up and down a number's digits and label reach, in the canvas.
  struct Span {
    float low = 0;
    float high = 0;
  };
  struct Number {
    Ref<SceneObject> target;
    Vec3 offset = kZero;
    int amount = 0;
    float size = 1;
    std::string label;
    Color color;
    // Where the other numbers of the same target lie now; this one starts clear above them.
    std::vector<Span> taken;
  };

  static void Describe(Schema<AcBattleGuiPlayerDamage>& schema);

  void EmitDamage(const Number& number);
  void OnUpdate() override;
  bool IsShownOn(const SceneObject& target) const;
  // At its full size, where it has drifted to.
  Span CurrentSpan() const;

 private:
  void _onAwake() override;
  void Paint(Color color) const;
  Span SpanAt(float height, float size) const;
  void PlayDrift(const std::vector<Span>& taken, float size) const;
  void PlayGrowthAndFade(float size) const;
  void UpdatePosition();

  Ref<UiText> m_txtDamage;
  Ref<UiText> m_txtWeak;
  Ref<UiImage> m_ImageFlash;
  Ref<AnchoredPositionTween> m_twPos;
  Ref<ScaleTween> m_twScale;
  // Its end is the number's.
  Ref<AlphaTween> m_twAlpha;
  float m_randomEmitPositionRangeX = 30;
  float m_randomEmitPositionRangeY = 30;
  Ref<UiShadow> m_outline;
  Ref<UiShadow> m_outlineWeak;
  // Far from the camera the start moves closer to the target.
  float m_minOffsetScale = 0.5f;
  float m_offsetScalingThreshold = 10;

  Vec2 m_OrigPosFrom{0};
  Vec2 m_OrigPosTo{0};
  Ref<SceneObject> m_transformLink;
  Vec3 m_offset = kZero;
  float m_LifeTime = 0;
  float m_cameraDistance = 0;
};

}  // namespace varnex
