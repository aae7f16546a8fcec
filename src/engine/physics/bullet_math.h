/*
 * Converts between the engine's and Bullet's vectors, rotations and placements; Bullet's
 * quaternion constructor takes w last, while the engine's Quat is built with w first.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/base/math.h"

// For this folder's sources only.
namespace varnex {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

inline btTransform ToBullet(Vec3 position, Quat q) {
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(position));
}

}  // namespace varnex
