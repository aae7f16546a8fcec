#pragma once

#include <cstdint>
#include <limits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// 32-bit maths for a left-handed world: x right, y up, z forward. Angles are in degrees.
namespace varnex {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
// Default-constructed it is no rotation. `a * b` applies b first; `q * v` rotates a vector.
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;
inline constexpr float kSmallestFloat = std::numeric_limits<float>::denorm_min();
inline constexpr float kLargestFloat = std::numeric_limits<float>::max();
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

inline constexpr Vec3 kZero{0.0f, 0.0f, 0.0f};
inline constexpr Vec3 kOne{1.0f, 1.0f, 1.0f};
inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kDown{0.0f, -1.0f, 0.0f};
inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 kLeft{-1.0f, 0.0f, 0.0f};
inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Vec3 kBack{0.0f, 0.0f, -1.0f};
inline constexpr Quat kNoRotation{1.0f, 0.0f, 0.0f, 0.0f};

// Conversions saturate, and NaN gives 0. ToInt and ToInt64 cut toward zero.
int ToInt(double value);
std::int64_t ToInt64(double value);
int FloorToInt(double value);
int CeilToInt(double value);
// Halves go to the even neighbour.
int RoundToInt(double value);
float Round(float value);

// Unlike std::clamp this accepts low > high; the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
  if (value < low) {
    return low;
  }
  return value > high ? high : value;
}

constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

// 1 for zero too.
constexpr float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

// Equal but for rounding: a relative 1e-6 for numbers, 1e-5 apart for vectors.
bool Approximately(float a, float b);
bool Approximately(Vec2 a, Vec2 b);
bool Approximately(Vec3 a, Vec3 b);
bool Approximately(Quat a, Quat b);

// Lerp clamps t to 0..1.
float Lerp(float from, float to, float t);
Vec2 Lerp(Vec2 from, Vec2 to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);
Vec4 Lerp(Vec4 from, Vec4 to, float t);
Quat Lerp(Quat from, Quat to, float t);
float LerpUnclamped(float from, float to, float t);
Vec2 LerpUnclamped(Vec2 from, Vec2 to, float t);
Vec3 LerpUnclamped(Vec3 from, Vec3 to, float t);
Vec4 LerpUnclamped(Vec4 from, Vec4 to, float t);
// Where the value lies between the two, 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float SmoothStep(float from, float to, float t);

float MoveTowards(float current, float target, float maxStep);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);

// A critically damped spring that never overshoots. The caller keeps `velocity` between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = kInfinity);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime,
                float maxSpeed = kInfinity);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime,
                float maxSpeed = kInfinity);

// Wraps into 0..length, negative values too.
float Repeat(float value, float length);
float PingPong(float value, float length);

// The shortest turn from one angle to another, -180..180.
float DeltaAngle(float from, float to);

float Dot(Vec2 a, Vec2 b);
float Dot(Vec3 a, Vec3 b);
Vec3 Cross(Vec3 a, Vec3 b);
float Length(Vec2 v);
float Length(Vec3 v);
float SqrLength(Vec2 v);
float SqrLength(Vec3 v);
float Distance(Vec2 a, Vec2 b);
float Distance(Vec3 a, Vec3 b);
// A vector shorter than 1e-5 gives zero.
Vec2 Normalize(Vec2 v);
Vec3 Normalize(Vec3 v);
Vec2 ClampLength(Vec2 v, float maxLength);
Vec3 ClampLength(Vec3 v, float maxLength);

constexpr Vec3 WithX(Vec3 v, float x) { return {x, v.y, v.z}; }

constexpr Vec3 WithY(Vec3 v, float y) { return {v.x, y, v.z}; }

constexpr Vec3 WithZ(Vec3 v, float z) { return {v.x, v.y, z}; }

// 0..180; 0 when either vector is zero.
float Angle(Vec2 from, Vec2 to);
float Angle(Vec3 from, Vec3 to);
float Angle(Quat from, Quat to);
// Positive anticlockwise in the plane; in space, positive as AngleAxis turns about the axis.
float SignedAngle(Vec2 from, Vec2 to);
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

Vec3 Project(Vec3 v, Vec3 onto);
Vec3 ProjectOnPlane(Vec3 v, Vec3 normal);
// Turns the direction and changes the length, each by at most its step. The turn is in radians.
Vec3 RotateTowards(Vec3 current, Vec3 target, float maxRadians, float maxLengthStep);
Vec3 Slerp(Vec3 from, Vec3 to, float t);

// Rotates about z, then x, then y.
Quat FromEuler(Vec3 degrees);
Quat FromEuler(float x, float y, float z);
// Each angle in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
// Turns kForward onto `forward`; no rotation for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Quat FromToRotation(Vec3 from, Vec3 to);
Quat Inverse(Quat rotation);
Quat Slerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat current, Quat target, float maxDegrees);

// Scales, then rotates, then moves.
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);
Vec3 MultiplyPoint(const Mat4& matrix, Vec3 point);
Vec3 MultiplyVector(const Mat4& matrix, Vec3 vector);

// Smooth, repeatable noise in about 0..1.
float PerlinNoise(float x, float y);

}  // namespace varnex
