#include "engine/anim/tween/ease.h"

#include <array>
#include <cmath>

#include "engine/base/math.h"

namespace varnex {
namespace {

float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(Quad(t)); }
float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Expo(float t) { return std::exp2(10 * (t - 1)); }

float Back(float t) {
  constexpr float kOvershoot = 1.70158f;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Elastic(float t) {
  constexpr float kPeriod = 0.3f;
  return Expo(t) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

// Parabolic hops, each twice as wide as the one before; the last peaks at t = 1.
float Bounce(float t) {
  constexpr float kSpan = 2.75f;
  float start = 0;
  float halfWidth = 0.125f;
  while (halfWidth < 1 && t * kSpan > start + 2 * halfWidth) {
    start += 2 * halfWidth;
    halfWidth *= 2;
  }
  return Quad(halfWidth) - Quad(t * kSpan - start - halfWidth);
}

float Circ(float t) { return 1 - std::sqrt(1 - t * t); }

// In the order of Ease, where each has an In, an Out and an InOut form.
constexpr std::array kCurves = {Quad, Cubic, Quart, Sine, Expo, Back, Elastic, Bounce, Circ};
constexpr size_t kFormCount = 3;

}  // namespace

float Evaluate(Ease ease, float ratio) {
  if (ease < Ease::InQuad || ratio <= 0 || ratio >= 1) return Clamp01(ratio);
  const size_t index = static_cast<size_t>(ease) - static_cast<size_t>(Ease::InQuad);
  const auto curve = kCurves.at(index / kFormCount);
  switch (index % kFormCount) {
    case 0: return curve(ratio);
    case 1: return 1 - curve(1 - ratio);
    default: return ratio < 0.5f ? curve(2 * ratio) / 2 : 1 - curve(2 - 2 * ratio) / 2;
  }
}

float EaseBetween(float from, float to, float ratio, Ease ease) {
  return from + (to - from) * Evaluate(ease, ratio);
}

}  // namespace varnex
