/*
 * Supplies scalar and vector arithmetic: saturating conversions, interpolation, damped motion,
 * angles in degrees, projection and noise. Matching Vec2 and Vec3 functions mostly share one
 * template, and the SmoothDamp overloads all end in the Vec3 one. Nothing is stored here:
 * SmoothDamp writes its velocity back through a reference, and the caller must pass it in again on
 * the next step.
 */
#include "engine/base/math.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/noise.hpp>

namespace varnex {
namespace {

constexpr float kTinyLength = 1e-5f;
constexpr float kTinySquare = 1e-15f;
constexpr float kShortestSmoothTime = 1e-4f;

template <class Int>
Int Saturate(double value) {
  using Limits = std::numeric_limits<Int>;
  if (std::isnan(value)) {
    return 0;
  }
  // Casting a double that is out of range is undefined, so the limits are tested first. INT64_MAX
  // becomes 2^63 as a double, one too many, hence >= and not >. As an int, 3e9 gives 2147483647.
  if (value >= static_cast<double>(Limits::max())) {
    return Limits::max();
  }
  return value <= static_cast<double>(Limits::min()) ? Limits::min() : static_cast<Int>(value);
}

template <class V>
V MoveVector(V current, V target, float maxStep) {
  const V offset = target - current;
  const float distance = Length(offset);
  // With a negative step the first test fails even at the target, so the second is needed to avoid
  // dividing by zero.
  if (distance <= maxStep || distance == 0.0f) {
    return target;
  }
  return current + offset / distance * maxStep;
}

template <class V>
V NormalizeVector(V v) {
  const float length = Length(v);
  return length > kTinyLength ? v / length : V(0.0f);
}

template <class V>
V ClampVector(V v, float maxLength) {
  // Comparing squares spares vectors that are short enough the square root.
  return SqrLength(v) > maxLength * maxLength ? Normalize(v) * maxLength : v;
}

template <class V>
float AngleBetween(V from, V to) {
  const float lengths = std::sqrt(SqrLength(from) * SqrLength(to));
  if (lengths < kTinySquare) {
    return 0.0f;
  }
  // Rounding can push the cosine slightly past 1, where acos gives NaN.
  return std::acos(Clamp(Dot(from, to) / lengths, -1.0f, 1.0f)) * kRadToDeg;
}

}  // namespace

int ToInt(double value) { return Saturate<int>(value); }

std::int64_t ToInt64(double value) { return Saturate<std::int64_t>(value); }

int FloorToInt(double value) { return ToInt(std::floor(value)); }

int CeilToInt(double value) { return ToInt(std::ceil(value)); }

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int RoundToInt(double value) { return ToInt(std::nearbyint(value)); }

float Round(float value) { return std::nearbyint(value); }

bool Approximately(float a, float b) {
  // The tolerance grows with the larger value, to about 1 near a million. For two zeros it is 0,
  // and the strict comparison needs the kSmallestFloat floor to match them.
  const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
  return std::abs(b - a) < std::max(tolerance, kSmallestFloat * 8.0f);
}

bool Approximately(Vec2 a, Vec2 b) { return SqrLength(a - b) < kTinyLength * kTinyLength; }

bool Approximately(Vec3 a, Vec3 b) { return SqrLength(a - b) < kTinyLength * kTinyLength; }

float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

Vec2 Lerp(Vec2 from, Vec2 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

Vec3 Lerp(Vec3 from, Vec3 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

Vec4 Lerp(Vec4 from, Vec4 to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

float LerpUnclamped(float from, float to, float t) { return from + (to - from) * t; }

Vec2 LerpUnclamped(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }

Vec3 LerpUnclamped(Vec3 from, Vec3 to, float t) { return from + (to - from) * t; }

Vec4 LerpUnclamped(Vec4 from, Vec4 to, float t) { return from + (to - from) * t; }

float InverseLerp(float from, float to, float value) {
  // The range may run downwards: from 10 to 0, the value 2.5 gives -7.5 / -10 = 0.75.
  return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  // The curve is flat at both ends: a t of 0.25 becomes 0.0625 * 2.5 = 0.15625.
  return LerpUnclamped(from, to, t * t * (3.0f - 2.0f * t));
}

float MoveTowards(float current, float target, float maxStep) {
  if (std::abs(target - current) <= maxStep) {
    return target;
  }
  return current + Sign(target - current) * maxStep;
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep) {
  return MoveVector(current, target, maxStep);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
  return MoveVector(current, target, maxStep);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
  // Runs the scalar along kRight through the Vec3 version and reads x back.
  Vec3 speed = kRight * velocity;
  const Vec3 next =
      SmoothDamp(kRight * current, kRight * target, speed, smoothTime, deltaTime, maxSpeed);
  velocity = speed.x;
  return next.x;
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime,
                float maxSpeed) {
  Vec3 speed(velocity, 0.0f);
  const Vec3 next =
      SmoothDamp(Vec3(current, 0.0f), Vec3(target, 0.0f), speed, smoothTime, deltaTime, maxSpeed);
  velocity = Vec2(speed);
  return Vec2(next);
}

// Solves a critically damped spring in closed form. From 1 towards 0 at rest, with smoothTime 1,
// deltaTime 0.5 and no speed limit in the way, stiffness is 2, decay 0.368 and push 1, so the
// result is 2 * 0.368 = 0.736 and the velocity -0.736.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed) {
  smoothTime = std::max(kShortestSmoothTime, smoothTime);
  const float stiffness = 2.0f / smoothTime;
  const float decay = std::exp(-stiffness * deltaTime);
  // Limits speed by shortening the distance the spring feels: at maxSpeed 2 and smoothTime 0.5, a
  // target 10 away pulls as if it were 1 away.
  const Vec3 offset = ClampLength(current - target, maxSpeed * smoothTime);
  const Vec3 push = (velocity + stiffness * offset) * deltaTime;
  velocity = (velocity - stiffness * push) * decay;
  const Vec3 next = current - offset + (offset + push) * decay;
  // A positive product means that the step went past the target. Stopping there with no velocity
  // prevents a swing back.
  if (Dot(target - current, next - target) > 0.0f) {
    velocity = kZero;
    return target;
  }
  return next;
}

float Repeat(float value, float length) {
  if (length == 0.0f) {
    return 0.0f;
  }
  // Floor, unlike truncation, brings negative values into range: -30 with length 360 gives -30 +
  // 360 = 330.
  return value - std::floor(value / length) * length;
}

float PingPong(float value, float length) {
  // For length 3, the value 4 gives 3 - |4 - 3| = 2, on its way back down.
  return length - std::abs(Repeat(value, length * 2.0f) - length);
}

float DeltaAngle(float from, float to) {
  // Takes the shorter way round: from 10 to 350 the turn is 340, returned as -20. A half turn
  // stays +180.
  const float turn = Repeat(to - from, 360.0f);
  return turn > 180.0f ? turn - 360.0f : turn;
}

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }

float Length(Vec2 v) { return std::sqrt(SqrLength(v)); }

float Length(Vec3 v) { return std::sqrt(SqrLength(v)); }

float SqrLength(Vec2 v) { return Dot(v, v); }

float SqrLength(Vec3 v) { return Dot(v, v); }

float Distance(Vec2 a, Vec2 b) { return Length(a - b); }

float Distance(Vec3 a, Vec3 b) { return Length(a - b); }

Vec2 Normalize(Vec2 v) { return NormalizeVector(v); }

Vec3 Normalize(Vec3 v) { return NormalizeVector(v); }

Vec2 ClampLength(Vec2 v, float maxLength) { return ClampVector(v, maxLength); }

Vec3 ClampLength(Vec3 v, float maxLength) { return ClampVector(v, maxLength); }

float Angle(Vec2 from, Vec2 to) { return AngleBetween(from, to); }

float Angle(Vec3 from, Vec3 to) { return AngleBetween(from, to); }

float SignedAngle(Vec2 from, Vec2 to) {
  // The sign comes from the 2D cross product: from (1, 0) to (0, 1) it is 1, giving +90.
  return Angle(from, to) * Sign(from.x * to.y - from.y * to.x);
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
  return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
}

Vec3 Project(Vec3 v, Vec3 onto) {
  const float square = SqrLength(onto);
  // Dividing by the squared length lets `onto` have any length: (3, 4, 0) onto (2, 0, 0) is (2, 0,
  // 0) * 6 / 4 = (3, 0, 0). A nearly zero `onto` gives zero, so ProjectOnPlane then returns its
  // vector unchanged.
  return square < kTinySquare ? kZero : onto * Dot(v, onto) / square;
}

Vec3 ProjectOnPlane(Vec3 v, Vec3 normal) { return v - Project(v, normal); }

Vec3 MultiplyPoint(const Mat4& matrix, Vec3 point) {
  // The fourth component 1 lets the matrix's translation apply, where MultiplyVector passes 0 to
  // leave it out. Dividing by w is needed for perspective matrices.
  const Vec4 result = matrix * Vec4(point, 1.0f);
  return result.w == 0.0f ? Vec3(result) : Vec3(result) / result.w;
}

Vec3 MultiplyVector(const Mat4& matrix, Vec3 vector) { return Vec3(matrix * Vec4(vector, 0.0f)); }

// Shifts noise centred on 0 to centre on 0.5, which is also the result at whole coordinates.
float PerlinNoise(float x, float y) { return 0.5f + 0.5f * glm::perlin(Vec2(x, y)); }

}  // namespace varnex
