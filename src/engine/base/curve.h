#pragma once

#include <vector>

#include "engine/base/color.h"

namespace varnex {

// A point of a curve, with the slopes on either side. An infinite slope makes a step.
struct CurveKey {
  float time = 0.0f;
  float value = 0.0f;
  float inSlope = 0.0f;
  float outSlope = 0.0f;

  bool operator==(const CurveKey&) const = default;
};

// A value over time: cubic between its keys, level beyond them, and 0 without any.
class Curve {
 public:
  Curve() = default;
  explicit Curve(std::vector<CurveKey> keys);

  static Curve Constant(float value);
  static Curve Linear(float startTime, float startValue, float endTime, float endValue);
  // Straight lines through (time, value) points.
  static Curve Through(const std::vector<Vec2>& points);

  float Evaluate(float time) const;
  void AddKey(CurveKey key);
  const std::vector<CurveKey>& Keys() const { return m_keys; }
  bool IsEmpty() const { return m_keys.empty(); }
  float EndTime() const { return m_keys.empty() ? 0.0f : m_keys.back().time; }

  bool operator==(const Curve&) const = default;

 private:
  std::vector<CurveKey> m_keys;
};

struct GradientKey {
  float time = 0.0f;
  Color color;

  bool operator==(const GradientKey&) const = default;
};

// A colour over 0..1: blended between its keys, and white without any.
class Gradient {
 public:
  Gradient() = default;
  explicit Gradient(std::vector<GradientKey> keys);
  Gradient(Color from, Color to);

  Color Evaluate(float time) const;
  const std::vector<GradientKey>& Keys() const { return m_keys; }

  bool operator==(const Gradient&) const = default;

 private:
  std::vector<GradientKey> m_keys;
};

}  // namespace varnex
