#pragma once

#include <array>
#include <vector>

#include "engine/base/color.h"

namespace varnex {

namespace MathEx {

inline float LerpWithoutClamp(float a, float b, float t) { return LerpUnclamped(a, b, t); }
// The nearest multiple of `unit` at or below, and at or above.
int FloorInt(float source, int unit);
int CeilToInt(float source, int unit);
// Wraps degrees into -180 up to, but without, 180.
float ClampAngleDelta(float value);

}  // namespace MathEx

namespace RandomEx {

template <class T>
struct WeightValuePair {
  float Weight = 0.0f;
  T Value{};
};

Vec3 Range(Vec3 min, Vec3 max);

// Picks by weight. The caller draws `randomValue` (0..1), so that peers can share it. Throws for
// an empty list.
template <class T>
T SelectRandomItem(const std::vector<WeightValuePair<T>>& items, float randomValue) {
  float total = 0.0f;
  for (const WeightValuePair<T>& item : items) total += item.Weight;
  float sum = 0.0f;
  for (const WeightValuePair<T>& item : items) {
    if (item.Weight <= 0.0f) continue;
    sum += item.Weight;
    if (total * randomValue <= sum) return item.Value;
  }
  return items.at(items.size() - 1).Value;
}

}  // namespace RandomEx

// Launch velocities. `gravity` is the positive size of the downward pull.
namespace PhysicsEx {

// Zero for a target that cannot be reached at this angle.
Vec3 GetBallisticVelocityByFixedAngle(Vec3 from, Vec3 to, float angleDegree, float gravity);
// Takes both points to be at one height.
Vec3 GetBallisticVelocityByFixedHeight(Vec3 from, Vec3 to, float maxHeight, float gravity);

}  // namespace PhysicsEx

// Maps 0..1 onto blue, cyan, green, yellow and red.
namespace LcColorHelper {

Color PseudoColor(float value);
std::array<uint8_t, 4> PseudoColor32(float value);

}  // namespace LcColorHelper
}  // namespace varnex
