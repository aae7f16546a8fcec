#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace varnex {

class ParticleSystem;
class TrailRenderer;

// Destroys its object when the particles have ended.
class LcParticleSystem final : public Component {
 public:
  static void Describe(Schema<LcParticleSystem>& schema);

  void OnCreate() override;
  void OnUpdate() override;

 private:
  Ref<ParticleSystem> m_particle;
  bool m_isAutoDeathOnEnded = true;
};

// Keeps the particles and the animator at and below its object running in real time. Trails shorten
// as the game slows.
class LcUnscaleTimeParticle final : public Component {
 public:
  void OnStart() override;
  void OnUpdate() override;

 private:
  struct Trail {
    Ref<TrailRenderer> renderer;
    float lifetime;
  };

  std::vector<Ref<ParticleSystem>> m_unscaleTimeParticles;
  std::vector<Trail> m_unscaleTimeTrail;
};

}  // namespace varnex
