#pragma once

#include "battle/rules/object/motion_params.h"
#include "engine/scene/component.h"

namespace varnex {

class AcAttachPosition;

// Keeps its object at an anchor without being its child, after the frame's updates. It can also
// trail a second object along some axes.
class AcAttachPositionBase : public Component {
 public:
  // The follow settings are then shared with the source.
  void Copy(const AcAttachPosition& source);

  void OnCreate() override { LocalPositionOrg = Object().LocalPosition(); }
  void OnLateUpdate() override;
  void OnDisable() override;

  // Without an anchor nothing moves.
  Ref<SceneObject> AttachTransform;
  // Turns the offset.
  Ref<SceneObject> RotationTransform;
  Vec3 OffsetPosition = kZero;
  Ptr<varnex::FollowParam> FollowParam = MakePtr<varnex::FollowParam>();
  // Once disabled it stays so, and its object goes back to LocalPositionOrg.
  bool IsAutoDisable = false;
  Vec3 LocalPositionOrg = kZero;

 protected:
  // How far to rise when the followed object is this far above the anchor.
  virtual float FollowHeight(float distanceY) { return distanceY; }

 private:
  void UpdateFollowOffset();

  Vec3 m_followOffset = kZero;
};

// Rises only with what is above the followed object's learned rest height, and can keep to the
// floor.
class AcAttachPosition : public AcAttachPositionBase {
 public:
  void InitFollowY();
  void InitFollowY(float distanceY);

  void OnLateUpdate() override;

 private:
  float FollowHeight(float distanceY) override;
  void LearnRestDistance(float distanceY);

  bool m_isInitFollowDistY = false;
  float m_followDistY = 0;
  float m_followDistYAve = 0;
  int m_followDistYAveCounter = 0;
};

// Follows plainly.
class AcAttachPosition2 : public AcAttachPositionBase {};

}  // namespace varnex
