/*
 * Fades materials by changing the alpha of their colours over time. AcSmRendererFade restarts its
 * clock on each enable and works out the alpha from the time elapsed, and the trail variant only
 * picks the renderer and clears old trails around that. The particle fade-out instead waits for
 * StartFadeOut and scales whatever alpha the materials have at that moment.
 */
#include "assets/effects/fades.h"

#include "assets/effects/render_helpers.h"
#include "core/time/game_timer.h"
#include "engine/base/time.h"
#include "engine/render/particles/particle_renderer.h"
#include "engine/render/renderers/line_renderer.h"
#include "engine/scene/schema.h"

namespace varnex {

void AcSmRendererFade::Describe(Schema<AcSmRendererFade>& schema) {
  schema.VARNEX_FIELD(m_fadeInTime);
  schema.VARNEX_FIELD(m_stayTime);
  schema.VARNEX_FIELD(m_fadeOutTime);
  schema.VARNEX_FIELD(m_renderer);
  schema.VARNEX_FIELD(m_varName);
  schema.VARNEX_FIELD(m_isIgnoreTimeScale);
}
VARNEX_COMPONENT(AcSmRendererFade);

void AcSmRendererFade::OnEnable() {
  constexpr float kShortestFadeIn = 0.01f;
  if (!m_renderer) m_renderer = GetComponent<Renderer>();
  // AlphaAt divides by this time, so it must not be 0.
  m_fadeInTime = std::max(m_fadeInTime, kShortestFadeIn);
  m_timeElapsed = 0;
  SetAlpha(0);
}

void AcSmRendererFade::OnUpdate() {
  const LiTimer& timer = AcGameTimer::Game();
  m_timeElapsed += m_isIgnoreTimeScale ? timer.unscaledDeltaTime() : timer.deltaTime();
  SetAlpha(AlphaAt(m_timeElapsed));
}

// With the default times of 0.1, 1 and 0.7 seconds, 0.05 gives 0.5, the stay gives 1, 1.45 gives 1
// - 0.35 / 0.7 = 0.5, and from 1.8 on it is 0. A fade-out time of 0 goes straight to 0 without a
// division.
float AcSmRendererFade::AlphaAt(float seconds) const {
  const float sinceStay = seconds - (m_fadeInTime + m_stayTime);
  if (sinceStay <= 0) return Clamp01(seconds / m_fadeInTime);
  return sinceStay < m_fadeOutTime ? 1 - sinceStay / m_fadeOutTime : 0;
}

void AcSmRendererFade::SetAlpha(float alpha) const {
  const Ptr<Material> material = m_renderer ? m_renderer->OwnMaterial() : nullptr;
  if (!material) return;
  const PropertyId color = material->HasProperty(m_varName) ? PropertyId(m_varName) : kMainColor;
  material->SetColor(color, material->GetColor(color).WithAlpha(alpha));
}

void AcSmTrailFade::Describe(Schema<AcSmTrailFade>& schema) {
  schema.Extends<AcSmRendererFade>();
  schema.VARNEX_FIELD(m_trailRenderer);
}
VARNEX_COMPONENT(AcSmTrailFade);

void AcSmTrailFade::OnEnable() {
  if (!m_trailRenderer) m_trailRenderer = GetComponent<TrailRenderer>();
  // Set before the base method runs, which would otherwise look for a renderer itself.
  m_renderer = m_trailRenderer;
  AcSmRendererFade::OnEnable();
  // The exchange gives the old value, so the first showing skips the reset and marks the trail for
  // the later ones.
  if (std::exchange(m_isReuse, true)) TrainRendererExtensions::Reset(m_trailRenderer, *this);
}

void AcUIFxParticleSystemFadeout::Describe(Schema<AcUIFxParticleSystemFadeout>& schema) {
  schema.VARNEX_OPERATION(StartFadeOut);
}
VARNEX_COMPONENT(AcUIFxParticleSystemFadeout);

void AcUIFxParticleSystemFadeout::StartFadeOut(float seconds) {
  // A second call starts over with the materials found now, from the alpha they have reached.
  materials.clear();
  for (ParticleRenderer* renderer : GetComponentsInChildren<ParticleRenderer>()) {
    if (Ptr<Material> material = renderer->OwnMaterial()) materials.push_back(std::move(material));
  }
  isFadeout = true;
  fadeoutTime = seconds;
  elapsedTime = 0;
}

void AcUIFxParticleSystemFadeout::OnUpdate() {
  if (!isFadeout) return;
  elapsedTime += Time::Delta();
  // Cleared before the ratio is taken, so the last frame still runs and sets the alpha to exactly
  // 0. A time of 0 ends in the first update, without a division.
  isFadeout = elapsedTime < fadeoutTime;
  // Applied to what is left each frame, so the fade starts faster than it ends.
  const float ratio = isFadeout ? (fadeoutTime - elapsedTime) / fadeoutTime : 0;
  for (const Ptr<Material>& material : materials) {
    const Color color = material->GetColor();
    // With a time of 1 second and frames of 0.25, the ratios 0.75, 0.5, 0.25 and 0 take an alpha
    // of 1 to 0.75, 0.375, about 0.09 and 0.
    material->SetColor(color.WithAlpha(color.a * ratio));
  }
}

}  // namespace varnex
