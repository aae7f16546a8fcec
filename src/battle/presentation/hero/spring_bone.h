#pragma once

#include <vector>

#include "engine/base/enum.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace varnex {

// A shape that the tips of spring bones keep out of.
class SpringCollider final : public Component {
 public:
  VARNEX_MEMBER_ENUM(ColliderType, Sphere, BoxCollider, CapsuleCollider);
  static void Describe(Schema<SpringCollider>& schema);

  Vec3 PushOut(Vec3 tip, float tipRadius) const;

 private:
  ColliderType m_ColliderType = ColliderType::Sphere;
  float radius = 0.5f;
  // Of a sphere's centre, in world space.
  Vec3 m_offset = kZero;
  Ref<Collider> m_BoxCollider;
  Ref<Collider> m_CapsuleCollider;
};

// Swings its bone after a tip that is simulated as a mass on a rod. The forces are per step.
class SpringBone final : public Component {
 public:
  static void Describe(Schema<SpringBone>& schema);

  // Each of these three measures the rod: once, again, and if the bone's scale has changed.
  void Setup();
  void ResetSpting();
  void UpdateScale();
  void UpdateSpring();
  void Lock() { isLock = true; }
  void Unlock();

  void OnCreate() override { localRotation = Object().LocalRotation(); }
  void OnStart() override { Setup(); }

 private:
  Ref<SceneObject> child;
  Vec3 boneAxis = kUp;
  float radius = 0.5f;
  float stiffnessForce = 0.2f;
  float dragForce = 0.1f;
  Vec3 springForce{0, -0.05f, 0};
  std::vector<Ref<SpringCollider>> colliders;
  bool isLock = false;
  float springLength = 0;
  Quat localRotation = kNoRotation;
  Vec3 currTipPos = kZero;
  Vec3 prevTipPos = kZero;
  Vec3 lastScale = kZero;
  bool IsSetuped = false;
};

// Steps a model's spring bones in order.
class SpringManager final : public Component {
 public:
  VARNEX_MEMBER_ENUM(UpdateType, LateUpdate, PhysicsStep);
  static void Describe(Schema<SpringManager>& schema);

  // The next update runs that many passes, to let a new model settle.
  void Stabilize(int loopCount) { m_StabilizeLoopCount = loopCount; }

  void OnLateUpdate() override;
  void OnPhysicsStep() override;

 private:
  void DoUpdate();

  std::vector<Ref<SpringBone>> springBones;
  UpdateType updateType = UpdateType::LateUpdate;
  bool updated = false;
  int m_StabilizeLoopCount = 0;
};

}  // namespace varnex
