/*
 * Ages one emitter's particles, removes the expired ones and starts new ones from a rate, from
 * timed bursts and from the distance moved. Step drives all of this: it ages first, then emits
 * over distance, then cuts the remaining time into spans for EmitOverTime. Both ways of emitting
 * end in Emit, which enforces the particle limit and keeps only starting values. PositionAt later
 * works out a place from those values and an age.
 */
#include "engine/render/particles/particle_simulation.h"

#include "engine/base/geometry.h"

namespace varnex {
namespace {

// Keeps the loop in Step finite. A looping system with a duration of 0 would use up no time in a
// pass and never finish.
constexpr float kShortestDuration = 0.01f;

Vec3 Level(Vec2 point) { return {point.x, 0, point.y}; }

// Where a particle starts, and its direction.
Ray Launch(const ParticleSettings& settings, RandomStream& random) {
  switch (settings.shape) {
    case EmitterShape::Sphere:
    case EmitterShape::Hemisphere: {
      Vec3 direction = random.OnUnitSphere();
      direction.y = settings.shape == EmitterShape::Sphere ? direction.y : std::abs(direction.y);
      return {direction * settings.radius, direction};
    }
    case EmitterShape::Cone: {
      const Vec3 spot = Level(random.InsideUnitCircle());
      // The lean grows with the distance from the axis: at an angle of 30, a spot halfway out
      // leans 15 degrees and one on the rim 30.
      const float lean = Length(spot) * settings.angle * kDegToRad;
      return {spot * settings.radius, Normalize(spot) * std::sin(lean) + kUp * std::cos(lean)};
    }
    case EmitterShape::Circle: {
      const Vec3 direction = AngleAxis(random.Range(0.0f, 360.0f), kUp) * kForward;
      return {direction * settings.radius, direction};
    }
    case EmitterShape::Disc: return {Level(random.InsideUnitCircle()) * settings.radius, kUp};
    case EmitterShape::Box:
      return {(Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * settings.box, kUp};
  }
  return {};
}

// Adds to a running total and takes the whole part out of it.
int TakeWhole(float& owed, float more) {
  owed += more;
  const float whole = std::floor(owed);
  // The fraction waits for the next call: 0.7 owed plus 1.6 returns 2 and keeps 0.3, so low rates
  // still emit over many short frames.
  owed -= whole;
  return ToInt(whole);
}

}  // namespace

Vec3 Particle::PositionAt(float time, const ParticleSettings& settings, Vec3 down) const {
  // Under drag the speed decays exponentially, so travel approaches 1 / drag: with drag 2 it is
  // 0.43 after one second and never passes 0.5. Gravity is added without drag.
  const float travel =
      settings.drag > 0 ? (1 - std::exp(-settings.drag * time)) / settings.drag : time;
  return origin + velocity * travel + down * (0.5f * settings.gravity * time * time);
}

void ParticleSimulation::Start(const ParticleSettings& settings) {
  m_isRunning = true;
  m_time = -settings.delay;
  m_owedByTime = 0;
  m_owedByDistance = 0;
  // Forgets the old place, so that a restart elsewhere does not emit along the jump. Live
  // particles stay; a caller that wants none calls Clear.
  m_lastPosition.reset();
}

void ParticleSimulation::Step(const ParticleSettings& settings, const Mat4& emitter, float seconds,
                              bool emits) {
  for (Particle& particle : m_particles) {
    particle.age += seconds;
  }
  // Runs before the emission, so that the places of dead particles are free under the limit in
  // this same step.
  std::erase_if(m_particles,
                [](const Particle& particle) { return particle.age >= particle.lifetime; });

  // The position is stored even when nothing may be emitted. Otherwise, turning emission on again
  // would emit for all the distance moved meanwhile.
  const std::optional<Vec3> from = std::exchange(m_lastPosition, Vec3(emitter[3]));
  if (m_isRunning && emits && from && m_time >= 0) {
    EmitOverDistance(settings, emitter, *from);
  }
  const float duration = std::max(settings.duration, kShortestDuration);
  // Each pass ends at the end of the delay, of a cycle or of the step. With delay 0.5, duration 1
  // and no loop, a step of 2 seconds spends 0.5 on the delay and 1 on emitting, then stops with
  // 0.5 left.
  while (m_isRunning && seconds > 0) {
    const float end = m_time < 0 ? 0 : duration;
    const bool reachesEnd = seconds >= end - m_time;
    // The difference is negative when the duration was shortened below the current time; the cycle
    // then ends at once.
    const float span = reachesEnd ? std::max(end - m_time, 0.0f) : seconds;
    seconds -= span;
    if (emits && m_time >= 0) {
      EmitOverTime(settings, emitter, span, seconds);
    }
    m_time = reachesEnd ? 0 : m_time + span;
    // An end of 0 is the end of the delay, which starts the run and does not finish it.
    m_isRunning = settings.loop || !reachesEnd || end == 0;
  }
}

void ParticleSimulation::EmitOverTime(const ParticleSettings& settings, const Mat4& emitter,
                                      float seconds, float secondsAfter) {
  for (const ParticleBurst& burst : settings.bursts) {
    // The start of the span counts and its end does not, so a burst on the border of two spans
    // fires once.
    if (burst.time >= m_time && burst.time < m_time + seconds) {
      Emit(settings, emitter, burst.count, m_time + seconds - burst.time + secondsAfter);
    }
  }
  // The limit also bounds the loop after a very long step. What exceeds it is dropped, not owed.
  const int count =
      std::min(TakeWhole(m_owedByTime, settings.rate * seconds), settings.maxParticles);
  // Oldest first, each as old as if it had started on time. At rate 10 with 2.3 owed, 0.3 remains
  // and the two ages are 0.13 and 0.03. A rate of 0 never gets here, as the remainder alone is
  // below 1.
  for (int i = count - 1; i >= 0; --i) {
    Emit(settings, emitter, 1,
         (m_owedByTime + static_cast<float>(i)) / settings.rate + secondsAfter);
  }
}

void ParticleSimulation::EmitOverDistance(const ParticleSettings& settings, const Mat4& emitter,
                                          Vec3 from) {
  const Vec3 to = emitter[3];
  const int count =
      std::min(TakeWhole(m_owedByDistance, settings.rateOverDistance * Distance(from, to)),
               settings.maxParticles);
  Mat4 onTheWay = emitter;
  for (int i = 1; i <= count; ++i) {
    // Spreads the starts evenly and puts the last at the present position: 4 particles start at
    // 1/4, 1/2, 3/4 and the end of the way.
    onTheWay[3] = Vec4(Lerp(from, to, static_cast<float>(i) / static_cast<float>(count)), 1);
    Emit(settings, onTheWay, 1);
  }
}

void ParticleSimulation::Emit(const ParticleSettings& settings, const Mat4& emitter, int count,
                              float age) {
  for (int i = 0; i < count && std::ssize(m_particles) < settings.maxParticles; ++i) {
    Particle particle = NewParticle(settings);
    particle.age = age;
    // World particles are fixed in the world here and no longer follow the emitter. The others
    // stay in its space.
    if (settings.worldSpace) {
      particle.origin = MultiplyPoint(emitter, particle.origin);
      particle.velocity = MultiplyVector(emitter, particle.velocity);
    }
    if (age < particle.lifetime) {
      m_particles.push_back(particle);
    }
  }
}

Particle ParticleSimulation::NewParticle(const ParticleSettings& settings) {
  const auto draw = [this](FloatRange range) { return m_random.Range(range.min, range.max); };
  // The random draws happen in the order written, the launch first. Changing that order changes
  // what a given seed produces.
  const Ray launch = Launch(settings, m_random);
  return {.origin = launch.origin,
          .velocity = launch.direction * draw(settings.startSpeed),
          .rotation = settings.startRotation,
          .color = settings.startColor,
          .size = draw(settings.startSize),
          .roll = draw(settings.startRoll),
          .lifetime = draw(settings.startLifetime)};
}

}  // namespace varnex
