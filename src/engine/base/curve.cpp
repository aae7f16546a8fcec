/*
 * Evaluates curves and color gradients from keys sorted by time. Both find the first key later
 * than the asked time and blend from the one before it; outside the keys the nearest end value
 * holds. The constructors and AddKey keep the order that this search needs.
 */
#include "engine/base/curve.h"

#include <algorithm>
#include <cmath>

namespace varnex {
namespace {

float Hermite(const CurveKey& from, const CurveKey& to, float time) {
  // An infinite slope on either side makes a step: the value holds until the next key.
  if (std::isinf(from.outSlope) || std::isinf(to.inSlope)) {
    return from.value;
  }
  // Above zero, since Evaluate picks keys with from.time <= time < to.time.
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  const float rest = 1.0f - t;
  // SmoothStep is flat at both keys, and this term adds their slopes. From 0 to 1 over one second
  // with slopes of 1, t = 0.25 gives 0.15625 + 0.09375 = 0.25, a straight line.
  const float bend = (from.outSlope * rest - to.inSlope * t) * t * rest * span;
  return SmoothStep(from.value, to.value, t) + bend;
}

}  // namespace

Curve::Curve(std::vector<CurveKey> keys) : m_keys(std::move(keys)) {
  std::ranges::stable_sort(m_keys, {}, &CurveKey::time);
}

Curve Curve::Constant(float value) { return Through({Vec2(0.0f, value)}); }

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
  return Through({Vec2(startTime, startValue), Vec2(endTime, endValue)});
}

Curve Curve::Through(const std::vector<Vec2>& points) {
  Curve curve;
  for (const Vec2& point : points) {
    // Sorts as it inserts, so the points may come in any order.
    curve.AddKey({point.x, point.y});
  }
  for (std::size_t i = 1; i < curve.m_keys.size(); ++i) {
    CurveKey& from = curve.m_keys[i - 1];
    CurveKey& to = curve.m_keys[i];
    // (0, 0) and (2, 4) get a slope of 2 on both facing sides. Points at the same time get 0 in
    // place of a division by zero.
    from.outSlope = to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0.0f;
    to.inSlope = from.outSlope;
  }
  return curve;
}

float Curve::Evaluate(float time) const {
  if (m_keys.empty()) {
    return 0.0f;
  }
  // Of several keys at one time the last is blended from, so the curve jumps there.
  const auto next = std::ranges::upper_bound(m_keys, time, {}, &CurveKey::time);
  if (next == m_keys.begin()) {
    return next->value;
  }
  return next == m_keys.end() ? m_keys.back().value : Hermite(*(next - 1), *next, time);
}

void Curve::AddKey(CurveKey key) {
  // Goes after keys of the same time, as in the stable sort of the constructor.
  m_keys.insert(std::ranges::upper_bound(m_keys, key.time, {}, &CurveKey::time), key);
}

Gradient::Gradient(std::vector<GradientKey> keys) : m_keys(std::move(keys)) {
  std::ranges::stable_sort(m_keys, {}, &GradientKey::time);
}

Gradient::Gradient(Color from, Color to) : m_keys{{0.0f, from}, {1.0f, to}} {}

Color Gradient::Evaluate(float time) const {
  if (m_keys.empty()) {
    return kWhite;
  }
  const auto next = std::ranges::upper_bound(m_keys, time, {}, &GradientKey::time);
  if (next == m_keys.begin()) {
    return next->color;
  }
  const GradientKey& last = *(next - 1);
  if (next == m_keys.end()) {
    return last.color;
  }
  // The times differ here, as the next key is strictly later. Between keys at 0.2 and 0.6, a time
  // of 0.3 blends a quarter of the way.
  return Lerp(last.color, next->color, InverseLerp(last.time, next->time, time));
}

}  // namespace varnex
