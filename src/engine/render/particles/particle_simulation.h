#pragma once

#include <optional>
#include <span>

#include "engine/base/random.h"
#include "engine/render/particles/particle_settings.h"

namespace varnex {

// A particle as it started. Where it is follows from its age, so a step only counts time and a run
// without pictures never moves one.
struct Particle {
  Vec3 PositionAt(float time, const ParticleSettings& settings, Vec3 down) const;

  Vec3 origin{0};
  Vec3 velocity{0};
  Vec3 rotation{0};
  Color color;
  float size = 1;
  float roll = 0;
  float age = 0;
  float lifetime = 1;
};

// The clock, the emission and the live particles of one system.
class ParticleSimulation {
 public:
  void Seed(uint64_t seed) { m_random = RandomStream(seed); }
  void Start(const ParticleSettings& settings);
  void StopEmitting() { m_isRunning = false; }
  void Clear() { m_particles.clear(); }
  // Without `emits` the clock runs and particles age, but none start.
  void Step(const ParticleSettings& settings, const Mat4& emitter, float seconds, bool emits);
  void Emit(const ParticleSettings& settings, const Mat4& emitter, int count, float age = 0);

  // Between Start and the end of the duration, or for ever when looping.
  bool IsRunning() const { return m_isRunning; }
  float Time() const { return std::max(m_time, 0.0f); }
  std::span<const Particle> Particles() const { return m_particles; }

 private:
  void EmitOverTime(const ParticleSettings& settings, const Mat4& emitter, float seconds,
                    float secondsAfter);
  void EmitOverDistance(const ParticleSettings& settings, const Mat4& emitter, Vec3 from);
  Particle NewParticle(const ParticleSettings& settings);

  RandomStream m_random;
  std::vector<Particle> m_particles;
  bool m_isRunning = false;
  float m_time = 0;  // Negative during the delay.
  float m_owedByTime = 0;
  float m_owedByDistance = 0;
  std::optional<Vec3> m_lastPosition;
};

}  // namespace varnex
