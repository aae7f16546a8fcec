#pragma once

#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace varnex {

class Renderer;
class TrailRenderer;

// Fades a renderer's colour in, holds it and fades it out, each time that it is shown.
class AcSmRendererFade : public Component {
 public:
  static void Describe(Schema<AcSmRendererFade>& schema);

  bool IsIgnoreTimeScale() const { return m_isIgnoreTimeScale; }
  void SetIsIgnoreTimeScale(bool ignore) { m_isIgnoreTimeScale = ignore; }

  void OnEnable() override;
  void OnUpdate() override;

 protected:
  // By default the one on its own object.
  Ref<Renderer> m_renderer;

 private:
  float AlphaAt(float seconds) const;
  void SetAlpha(float alpha) const;

  float m_fadeInTime = 0.1f;
  float m_stayTime = 1;
  float m_fadeOutTime = 0.7f;
  // A material that lacks this colour fades its main one.
  std::string m_varName = "_TintColor";
  bool m_isIgnoreTimeScale = false;
  float m_timeElapsed = 0;
};

// The same for a trail, which starts afresh when it is reused.
class AcSmTrailFade final : public AcSmRendererFade {
 public:
  static void Describe(Schema<AcSmTrailFade>& schema);

  // Set by the first showing; each later one clears the trail.
  bool IsReuse() const { return m_isReuse; }
  void SetIsReuse(bool isReuse) { m_isReuse = isReuse; }

  void OnEnable() override;

 private:
  Ref<TrailRenderer> m_trailRenderer;
  bool m_isReuse = false;
};

// Fades out the particles at and below its object, for good.
class AcUIFxParticleSystemFadeout final : public Component {
 public:
  static void Describe(Schema<AcUIFxParticleSystemFadeout>& schema);

  void StartFadeOut(float seconds);

  void OnUpdate() override;

 private:
  std::vector<Ptr<Material>> materials;
  bool isFadeout = false;
  float fadeoutTime = 0;
  float elapsedTime = 0;
};

}  // namespace varnex
