#pragma once

#include "engine/base/enum.h"
#include "engine/base/math.h"
#include "engine/scene/ref.h"

namespace varnex {

class SceneObject;

// A hero body's movement and action state for one frame.
struct MoveParam {
  void ResetState() { *this = {.move = move, .addMove = addMove}; }

  // Its own movement, and what is added from outside.
  Vec3 move;
  Vec3 addMove;
  bool isAttack = false;
  bool isStan = false;
  bool isDown = false;
  bool isDead = false;
  bool isRebirth = false;
  bool isMove = false;
  bool isDash = false;
  bool isWall = false;
  bool isGameStart = false;
  bool isForcedIdle = false;
};

// One bit per axis.
VARNEX_ENUM(FollowFlag, None = 0, X = 1, Y = 2, Z = 4, XZ = 5, All = 7);

// How an attached effect follows another object.
struct FollowParam {
  bool Follows(FollowFlag axis) const { return static_cast<int>(flag) & static_cast<int>(axis); }

  Ref<SceneObject> followTransform;
  float followInter = 0;
  FollowFlag flag = FollowFlag::None;
  bool isIgnoreTimeScale = true;
  // Puts the effect onto the floor below it.
  bool isFloorTracking = false;
};

}  // namespace varnex
