#pragma once

#include <vector>

#include "battle/rules/camera/camera_base.h"

namespace varnex {

class Body;
struct PointerEvent;

// Looks down on the whole stage; the red team sees it from its own end.
class AcOverheadCamera final : public AcLateUpdateCamera {
 public:
  static void Describe(Schema<AcOverheadCamera>& schema);

  void SetTargetTransform(const Ref<SceneObject>& target, int groupId);
  Vec3 GetOverheadPos() const { return WithY(m_Target->Position(), 0); }
  float GetInterPosIn() const { return m_interPosIn; }
  float GetInterPosOut() const { return m_interPosOut; }

  void FollowTarget() override;

 private:
  float m_fov = 120;
  float m_interPosIn = 16;
  float m_interPosOut = 8;
  float m_interRot = 24;
  float m_interFov = 16;
  Vec3 m_TargetOffset = kZero;
  Vec3 m_UpVec = kUp;
  Vec3 m_ForwardVec = kForward;
};

// Follows a body that the stick flies and drags turn, and that slides along walls.
class AcFreeCamera final : public AcLateUpdateCamera {
 public:
  static void Describe(Schema<AcFreeCamera>& schema);

  void SetTargetTransform(SceneObject& body);
  void SetStickInput(const Vec3& direction) { m_inputDir = direction; }
  void OnDragging(const PointerEvent& event);
  float GetInterPosIn() const { return m_interPosIn; }

  void FollowTarget() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPhysicsStep() override { m_wallList.clear(); }

 private:
  void Turn(float deltaTime);
  void Move(float deltaTime);

  float m_interPosIn = 16;
  float m_interRot = 24;
  float m_interFov = 16;
  float m_RollAccel = 0.25f;
  float m_RollInter = 12;
  float m_MoveAccel = 128;
  float m_MoveSpeedMax = 128;
  float m_MoveBrake = 128;
  // The share of its speed that the body keeps from frame to frame.
  float m_MoveFric = 0.9f;
  Ref<Body> m_rigid;
  float m_fov = 60;
  Vec3 m_inputDir = kZero;
  Vec3 m_moveSpeed = kZero;
  // Degrees that are still to be turned.
  Vec2 m_rollSpeed{0};
  std::vector<Vec3> m_wallList;
};

// Glides to a scripted point, and takes on its rotation as it nears it.
class AcTutorialCamera final : public AcLateUpdateCamera {
 public:
  using AcLateUpdateCamera::SetTarget;
  void SetTarget(const Ref<SceneObject>& target, float fov);
  void SetPosInter(float rate) { m_posInter = rate; }
  void SetRotInter(float rate) { m_rotInter = rate; }
  void SetFovInter(float rate) { m_fovInter = rate; }
  void ResetPos() const;

  void FollowTarget() override;
  void OnDisable() override { m_Target = nullptr; }

 private:
  float m_posInter = 4;
  float m_rotInter = 8;
  float m_targetFov = 60;
  float m_fovInter = 3;
  float m_targetDist = 0;
  Quat m_beginRot = kNoRotation;
};

}  // namespace varnex
