#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace varnex {

class Material;
class Renderer;

// Follows its parent for a span of game time, and then stays where it is in the world.
class AcFixedTimer final : public Component {
 public:
  static void Describe(Schema<AcFixedTimer>& schema);

  void OnLateUpdate() override;

 private:
  float m_fixedTime = 0;
  std::optional<Vec3> m_lockPosition;
};

// Turns a sky material, step by step.
class AcRotateSkyBox final : public Component {
 public:
  static void Describe(Schema<AcRotateSkyBox>& schema);

  void OnStart() override;

 private:
  Routine Rotate();

  Ptr<Material> m_mat;
  float m_speed = 0.1f;
  float m_waitTime = 0.1f;
};

// Spins its object, in degrees a second.
class AcRotateThis final : public Component {
 public:
  static void Describe(Schema<AcRotateThis>& schema);

  void OnCreate() override { m_rotBackup = Object().LocalRotation(); }
  void OnEnable() override;
  void OnUpdate() override;

  float TimeScale = 1;

 private:
  float m_rotSpeedX = 0;
  float m_rotSpeedY = 0;
  float m_rotSpeedZ = 0;
  bool m_isLocal = true;
  bool m_isResetEnabled = true;
  Quat m_rotBackup = kNoRotation;
};

// Moves its object, in units a second, from the same place each time that it is shown.
class AcSmMoveThis final : public Component {
 public:
  static void Describe(Schema<AcSmMoveThis>& schema);

  void OnEnable() override;
  void OnUpdate() override;

  float TimeScale = 1;

 private:
  float m_transitionSpeedX = 0;
  float m_transitionSpeedY = 0;
  float m_transitionSpeedZ = 0;
  bool m_isLocal = true;
  std::optional<Vec3> m_localPositionOrg;
};

// Turns its object once, by up to so many degrees either way.
class AcSmRandomRotation final : public Component {
 public:
  static void Describe(Schema<AcSmRandomRotation>& schema);

  void OnStart() override;

 private:
  float m_rotationMaxX = 0;
  float m_rotationMaxY = 0;
  float m_rotationMaxZ = 0;
};

// Points its object's forward axis at the camera. An axis that is switched off is ignored.
class AcBillboard final : public Component {
 public:
  static void Describe(Schema<AcBillboard>& schema);

  void ForceUpdate();

  void OnCreate() override;
  void OnLateUpdate() override { ForceUpdate(); }

 private:
  bool m_isLookX = true;
  bool m_isLookY = true;
  bool m_isLookZ = true;
  Ref<Renderer> m_TargetRenderer;
};

// Copies another object's local pose, plus offsets, whenever that changes.
class AcConstrainObject final : public Component {
 public:
  static void Describe(Schema<AcConstrainObject>& schema);

  void OnUpdate() override;

  Ref<SceneObject> SourceObject;
  bool constrainPosition = true;
  bool constrainRotation = true;
  bool constrainScale = true;
  Vec3 offsetPosition = kZero;
  Vec3 offsetRotation = kZero;
  Vec3 offsetScale = kZero;

 private:
  std::optional<unsigned> m_copiedPoseVersion;
};

}  // namespace varnex
