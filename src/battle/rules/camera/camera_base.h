#pragma once

#include "engine/scene/component.h"

namespace varnex {

class Camera;

// Moves a pivot that carries a camera. It is in charge of the view while it is enabled.
class AcCameraBase : public Component {
 public:
  static void Describe(Schema<AcCameraBase>& schema);

  virtual void FollowTarget() = 0;
  virtual void SetTarget(const Ref<SceneObject>& target) { m_Target = target; }

  const Ref<SceneObject>& Pivot() const { return m_Pivot; }
  const Ref<SceneObject>& Target() const { return m_Target; }
  const Ref<Camera>& cam() const { return m_Camera; }
  SceneObject& CameraTransform() const;

 protected:
  Ref<SceneObject> m_Pivot;
  Ref<SceneObject> m_Target;
  Ref<Camera> m_Camera;
};

// Follows once all objects have moved.
class AcLateUpdateCamera : public AcCameraBase {
 public:
  void OnLateUpdate() override { FollowTarget(); }

 protected:
  // Cameras move in real time. Each approach is one frame's step at that rate.
  static float FrameTime();
  void ApproachPosition(const Vec3& position, float rate) const;
  void ApproachRotation(const Quat& rotation, float rate) const;
  void ApproachFieldOfView(float degrees, float rate) const;
};

}  // namespace varnex
