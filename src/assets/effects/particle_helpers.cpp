/*
 * Ties particle effects to the life of their object and to real time. One component destroys its
 * object when its particle system is no longer alive. The other gathers particle systems and
 * trails once in OnStart, then steps them by hand on each update.
 */
#include "assets/effects/particle_helpers.h"

#include "core/time/game_timer.h"
#include "engine/anim/animator.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/renderers/line_renderer.h"
#include "engine/scene/schema.h"

namespace varnex {

void LcParticleSystem::Describe(Schema<LcParticleSystem>& schema) {
  schema.VARNEX_FIELD(m_particle);
  schema.VARNEX_FIELD(m_isAutoDeathOnEnded);
}
VARNEX_COMPONENT(LcParticleSystem);

void LcParticleSystem::OnCreate() {
  if (!m_particle) m_particle = GetComponent<ParticleSystem>();
}

void LcParticleSystem::OnUpdate() {
  if (m_particle && m_isAutoDeathOnEnded && !m_particle->IsAlive()) Destroy(&Object());
}

VARNEX_COMPONENT(LcUnscaleTimeParticle);

void LcUnscaleTimeParticle::OnStart() {
  // Inactive children are included because the list is built only once, and they may be shown
  // later.
  for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
    m_unscaleTimeParticles.emplace_back(system);
  }
  for (TrailRenderer* trail : GetComponentsInChildren<TrailRenderer>(Inactive::Include)) {
    // OnUpdate overwrites the lifetime, so the original is kept. Scaling the current value would
    // shrink it further on every frame.
    m_unscaleTimeTrail.push_back({trail, trail->Lifetime()});
  }
  if (auto* animator = GetComponentInChildren<Animator>()) animator->SetUnscaledTime(true);
}

void LcUnscaleTimeParticle::OnUpdate() {
  const float seconds = AcGameTimer::System().unscaledDeltaTime();
  for (ParticleSystem* system : m_unscaleTimeParticles) {
    // The list holds the children too, and they must not be stepped twice.
    if (system && system->IsActiveAndEnabled()) system->Simulate(seconds, false);
  }
  for (const Trail& trail : m_unscaleTimeTrail) {
    // At a time scale of 0.5, an original lifetime of 2 becomes 1.
    if (trail.renderer)
      trail.renderer->SetLifetime(AcGameTimer::Game().timeScale() * trail.lifetime);
  }
}

}  // namespace varnex
