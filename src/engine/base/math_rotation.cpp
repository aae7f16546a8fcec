/*
 * Builds, measures, blends and takes apart rotations. Turning one vector toward another takes the
 * axis from TurnAxis and the amount from Angle, and AngleAxis joins the two. Quaternions must come
 * in with unit length, because Inverse and Angle rely on it; Lerp and Slerp normalise what they
 * return.
 */
#include <algorithm>
#include <cmath>

#include "engine/base/math.h"

namespace varnex {
namespace {

// The dot product is the cosine of half the turn between two rotations, so this lets them differ
// by about 0.16 degrees.
constexpr float kSameRotationDot = 0.999999f;

// The unit axis that turns one direction onto another; any perpendicular when they are in line.
Vec3 TurnAxis(Vec3 from, Vec3 to) {
  from = Normalize(from);
  // The cross product vanishes for vectors in line, and the part of kUp across `from` then serves.
  // That vanishes too when `from` is vertical, where kRight is perpendicular.
  for (const Vec3& axis : {Cross(from, Normalize(to)), ProjectOnPlane(kUp, from)}) {
    if (Normalize(axis) != kZero) {
      return Normalize(axis);
    }
  }
  return kRight;
}

float WrapDegrees(double radians) {
  constexpr float kRoundingNoise = 1e-4f;
  const auto degrees = static_cast<float>(glm::degrees(radians));
  // -90 becomes 270, but a tiny negative from rounding becomes 0 instead of nearly 360.
  return degrees < -kRoundingNoise ? degrees + 360.0f : std::max(0.0f, degrees);
}

}  // namespace

// A quaternion and its negative are the same rotation, hence the absolute value.
bool Approximately(Quat a, Quat b) { return std::abs(glm::dot(a, b)) > kSameRotationDot; }

Quat Lerp(Quat from, Quat to, float t) {
  t = Clamp01(t);
  // Flipping the sign of `to` when the dot product is negative blends along the shorter way.
  return glm::normalize(from * (1.0f - t) + to * (t * Sign(glm::dot(from, to))));
}

float Angle(Quat from, Quat to) {
  const Quat turn = Inverse(from) * to;
  // The absolute w keeps the result within 0..180. A quarter turn has 0.707 for both arguments, so
  // 45 degrees, doubled to 90.
  return 2.0f * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Vec3 RotateTowards(Vec3 current, Vec3 target, float maxRadians, float maxLengthStep) {
  if (Normalize(current) == kZero || Normalize(target) == kZero) {
    return MoveTowards(current, target, maxLengthStep);
  }
  const float turn = std::min(Angle(current, target), maxRadians * kRadToDeg);
  const float length = MoveTowards(Length(current), Length(target), maxLengthStep);
  return AngleAxis(turn, TurnAxis(current, target)) * Normalize(current) * length;
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
  if (Normalize(from) == kZero || Normalize(to) == kZero) {
    return Lerp(from, to, t);
  }
  // From (2, 0, 0) to (0, 0, 4) at t = 0.5 this turns by 45 degrees and gives length 3.
  const Quat turn = AngleAxis(Angle(from, to) * Clamp01(t), TurnAxis(from, to));
  return turn * Normalize(from) * Lerp(Length(from), Length(to), t);
}

// As AngleAxis gives, whose axes here need no normalising.
Quat FromEuler(Vec3 degrees) {
  return glm::angleAxis(degrees.y * kDegToRad, kUp) *
         glm::angleAxis(degrees.x * kDegToRad, kRight) *
         glm::angleAxis(degrees.z * kDegToRad, kForward);
}

Quat FromEuler(float x, float y, float z) { return FromEuler(Vec3(x, y, z)); }

Vec3 ToEuler(Quat rotation) {
  constexpr double kGimbalLock = 0.9999999;
  const glm::dmat3 basis = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
  const double pitchSine = -basis[2].y;
  // Looking straight up or down, yaw and roll turn about the same axis, so roll is set to 0 and
  // yaw takes the whole turn. This also keeps a sine rounded past 1 away from asin, which would
  // give NaN.
  if (std::abs(pitchSine) > kGimbalLock) {
    return {pitchSine > 0.0 ? 90.0f : 270.0f, WrapDegrees(std::atan2(-basis[0].z, basis[0].x)),
            0.0f};
  }
  return {WrapDegrees(std::asin(pitchSine)), WrapDegrees(std::atan2(basis[2].x, basis[2].z)),
          WrapDegrees(std::atan2(basis[0].y, basis[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
  const Vec3 unit = Normalize(axis);
  return unit == kZero ? kNoRotation : glm::angleAxis(degrees * kDegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  forward = Normalize(forward);
  const Vec3 right = Normalize(Cross(up, forward));
  // There is no sideways direction when `forward` is zero or in line with `up`.
  if (right == kZero) {
    return FromToRotation(kForward, forward);
  }
  return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) { return AngleAxis(Angle(from, to), TurnAxis(from, to)); }

Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat RotateTowards(Quat current, Quat target, float maxDegrees) {
  const float angle = Angle(current, target);
  // With 90 degrees to go and a step of 30, t is 1/3. The test for zero avoids dividing by it when
  // maxDegrees is negative.
  return angle <= maxDegrees || angle == 0.0f ? target : Slerp(current, target, maxDegrees / angle);
}

Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale) {
  Mat4 matrix = glm::mat4_cast(rotation);
  // Scaling the columns of the rotation makes the scale act first, along the object's own axes.
  matrix[0] *= scale.x;
  matrix[1] *= scale.y;
  matrix[2] *= scale.z;
  matrix[3] = Vec4(position, 1.0f);
  return matrix;
}

}  // namespace varnex
