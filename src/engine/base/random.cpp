/*
 * Turns a 64-bit state into uniform numbers, ranges and points. Every draw comes down to Bits, so
 * a result depends on the seed and on how many draws came before it. Random and LookRandom each
 * have a global stream, so drawing from one does not shift the other, and Random::Seed restarts
 * both.
 */
#include "engine/base/random.h"

#include <cmath>

#include "engine/base/global.h"
#include "engine/base/look_random.h"

namespace varnex {

// SplitMix64.
std::uint64_t RandomStream::Bits() {
  m_state += 0x9E3779B97F4A7C15U;
  std::uint64_t bits = m_state;
  bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9U;
  bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EBU;
  return bits ^ (bits >> 31U);
}

float RandomStream::Value() {
  // A float holds 24 bits exactly, and dividing by the largest such number makes 1 reachable.
  constexpr std::uint32_t kMantissa = (1U << 24U) - 1;
  return static_cast<float>(Bits() & kMantissa) / static_cast<float>(kMantissa);
}

int RandomStream::Range(int min, int maxExclusive) {
  // In 64 bits, because the distance between two ints can overflow an int. Equal bounds use up no
  // draw, and reversed bounds count down: Range(5, 2) gives 5, 4 or 3.
  const std::int64_t span = std::int64_t{maxExclusive} - min;
  if (span == 0) {
    return min;
  }
  const auto step = static_cast<std::int64_t>(Bits() % static_cast<std::uint64_t>(std::abs(span)));
  return static_cast<int>(span > 0 ? min + step : min - step);
}

float RandomStream::Range(float min, float max) { return Lerp(min, max, Value()); }

Vec2 RandomStream::InsideUnitCircle() {
  const float angle = Range(0.0f, 2.0f * kPi);
  // The square root spreads points evenly over the area; without it they would crowd at the
  // centre.
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomStream::InsideUnitSphere() {
  const Vec3 direction = OnUnitSphere();
  return direction * std::cbrt(Value());
}

Vec3 RandomStream::OnUnitSphere() {
  // Bands of equal height on a sphere have equal area, so an even height gives even points.
  const float height = Range(-1.0f, 1.0f);
  const float angle = Range(0.0f, 2.0f * kPi);
  const float radius = std::sqrt(1.0f - height * height);
  return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

namespace {

// Its own type, so that it is a global of its own.
struct LookStream {
  // Any fixed offset keeps the two sequences of one seed apart.
  static constexpr std::uint64_t kOffset = 0x6C6F6F6B73U;
  RandomStream stream{kOffset};
};

}  // namespace

namespace Random {

RandomStream& Stream() { return Global<RandomStream>(); }

void Seed(std::uint64_t seed) {
  Stream() = RandomStream(seed);
  // Seed(0) gives both streams the state they have when never seeded.
  LookRandom::Stream() = RandomStream(seed ^ LookStream::kOffset);
}

float Value() { return Stream().Value(); }

int Range(int min, int maxExclusive) { return Stream().Range(min, maxExclusive); }

float Range(float min, float max) { return Stream().Range(min, max); }

Vec2 InsideUnitCircle() { return Stream().InsideUnitCircle(); }

Vec3 InsideUnitSphere() { return Stream().InsideUnitSphere(); }

Vec3 OnUnitSphere() { return Stream().OnUnitSphere(); }

}  // namespace Random

namespace LookRandom {

RandomStream& Stream() { return Global<LookStream>().stream; }

float Range(float min, float max) { return Stream().Range(min, max); }

}  // namespace LookRandom
}  // namespace varnex
