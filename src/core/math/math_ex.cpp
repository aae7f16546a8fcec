/*
 * Numeric helpers for snapping, angles, random vectors, launch velocities and a colour ramp, none
 * of which keeps state here. Both ballistic functions work out a speed and a direction from plain
 * trigonometry and leave bad input to one shared filter at the end. PseudoColor32 builds on
 * PseudoColor and adds the limiting to bytes.
 */
#include "core/math/math_ex.h"

#include <cmath>

#include "engine/base/random.h"

namespace varnex {
namespace {

// One test covers all three components, since a NaN or infinity in any of them carries into the
// squared length.
Vec3 FiniteOrZero(Vec3 velocity) { return std::isfinite(SqrLength(velocity)) ? velocity : kZero; }

}  // namespace

// Rounds toward negative infinity, not toward zero: -3.5 with unit 2 gives floor(-1.75) = -2, so
// -4, where CeilToInt gives -2. `unit` must not be 0.
int MathEx::FloorInt(float source, int unit) {
  return ToInt(static_cast<double>(unit) * std::floor(source / static_cast<float>(unit)));
}

int MathEx::CeilToInt(float source, int unit) {
  return ToInt(static_cast<double>(unit) * std::ceil(source / static_cast<float>(unit)));
}

float MathEx::ClampAngleDelta(float value) {
  // std::remainder rounds the quotient to the nearest integer, ties to even: 270 gives -90 and 540
  // gives -180, but 180 stays 180, hence the fold below.
  const float wrapped = std::remainder(value, 360.0f);
  return wrapped == 180.0f ? -180.0f : wrapped;
}

Vec3 RandomEx::Range(Vec3 min, Vec3 max) {
  // Braces draw in this order.
  return {Random::Range(min.x, max.x), Random::Range(min.y, max.y), Random::Range(min.z, max.z)};
}

Vec3 PhysicsEx::GetBallisticVelocityByFixedAngle(Vec3 from, Vec3 to, float angleDegree,
                                                 float gravity) {
  const Vec3 offset = to - from;
  const float distance = Length(WithY(offset, 0.0f));
  const float angle = angleDegree * kDegToRad;
  // For a level target 10 away at 45 degrees and gravity 10, this is sqrt(10 * 10 / 1) = 10. A
  // negative product makes the root NaN, which ends as a zero velocity.
  const float speed =
      std::sqrt((distance + offset.y / std::tan(angle)) * gravity / std::sin(2.0f * angle));
  return FiniteOrZero(Normalize(WithY(offset, distance * std::tan(angle))) * speed);
}

Vec3 PhysicsEx::GetBallisticVelocityByFixedHeight(Vec3 from, Vec3 to, float maxHeight,
                                                  float gravity) {
  const Vec3 flat = WithY(to - from, 0.0f);
  // A parabola that peaks at height H over range R leaves at tan = 4H / R. With H 5, R 20 and
  // gravity 10 that is 45 degrees, 10 up and 10 forward: 2 seconds of flight cover the 20.
  const float angle = std::atan2(4.0f * maxHeight, Length(flat));
  const float speed = std::sqrt(2.0f * maxHeight * gravity) / std::sin(angle);
  return FiniteOrZero(WithY(Normalize(flat) * (speed * std::cos(angle)), speed * std::sin(angle)));
}

Color LcColorHelper::PseudoColor(float value) {
  if (value <= 0.25f) return {0.0f, 4.0f * value, 1.0f};
  if (value <= 0.5f) return {0.0f, 1.0f, 1.0f - 4.0f * (value - 0.25f)};
  if (value <= 0.75f) return {4.0f * (value - 0.5f), 1.0f, 0.0f};
  return {1.0f, 1.0f - 4.0f * (value - 0.75f), 0.0f};
}

std::array<uint8_t, 4> LcColorHelper::PseudoColor32(float value) {
  // PseudoColor does not limit its input, so 1.5 gives a green of -2; clamping first keeps the
  // cast within a byte.
  const auto cut = [](float part) { return static_cast<uint8_t>(ToInt(Clamp01(part) * 255.0f)); };
  const Color color = PseudoColor(value);
  return {cut(color.r), cut(color.g), cut(color.b), cut(color.a)};
}

}  // namespace varnex
