#pragma once

#include <array>
#include <vector>

#include "engine/base/curve.h"
#include "engine/base/enum.h"
#include "engine/scene/component_type.h"

namespace varnex {

// A number drawn anew for each particle. Content writes it as `2` or `[1, 3]`.
struct FloatRange {
  FloatRange() = default;
  FloatRange(float constant) : min(constant), max(constant) {}
  FloatRange(float low, float high) : min(low), max(high) {}

  FloatRange operator*(float factor) const { return {min * factor, max * factor}; }
  bool operator==(const FloatRange&) const = default;

  float min = 0;
  float max = 0;
};

// Where particles start. Cones, boxes and hemispheres send them up, along +y; a circle lies level
// and sends them outwards, a disc upwards.
VARNEX_ENUM(EmitterShape, Sphere, Hemisphere, Cone, Circle, Disc, Box);

// Which scale sizes the particles: that of their own object, or of all its ancestors too.
VARNEX_ENUM(ParticleScaling, Local, Hierarchy);

struct ParticleBurst {
  float time = 0;
  int count = 0;
};

// What a particle system emits. Changes apply to particles that start afterwards.
struct ParticleSettings {
  static void Describe(Schema<ParticleSettings>& schema);

  float duration = 1;
  bool loop = false;
  bool playOnEnable = true;
  bool prewarm = false;
  float delay = 0;
  float simulationSpeed = 1;
  bool worldSpace = false;
  ParticleScaling scaling = ParticleScaling::Hierarchy;
  int maxParticles = 200;

  float rate = 0;              // A second.
  float rateOverDistance = 0;  // For each unit that the emitter moves.
  std::vector<ParticleBurst> bursts;
  EmitterShape shape = EmitterShape::Sphere;
  float radius = 0;
  float angle = 25;
  Vec3 box{1};

  FloatRange startLifetime = 1;
  FloatRange startSpeed = 0;
  FloatRange startSize = 1;
  FloatRange startRoll = 0;  // Degrees.
  Vec3 startRotation{0};     // Degrees; when not zero, a mesh takes it in place of the emitter's.
  Color startColor = kWhite;

  float gravity = 0;  // Units a second squared, downwards.
  float drag = 0;
  Vec3 spin{0};  // Degrees a second; a flat particle turns by z alone.
  Curve sizeOverLife;
  Gradient colorOverLife;
  // Two more colours over life: the first multiplies, the second adds. Empty ones are unused.
  std::array<Gradient, 2> customColors;
};

}  // namespace varnex
