/*
 * Holds the state behind the AR platform interface. The setters for world rotation and scale only
 * store their values; OnLateUpdate applies them to the anchor and the relative camera, so the
 * camera getters show a change after the next update.
 */
#pragma once

#include "engine/scene/schema.h"
#include "platform/ar/ar_platform.h"
#include "platform/ar/ar_session.h"

namespace varnex {

// The AR platform over a session of the device's AR service.
class ARCoreARPlatform final : public Component, public IARPlatform {
 public:
  static void Describe(Schema<ARCoreARPlatform>& schema);

  ARStatus Status() const override { return m_status; }
  ARErrorType ErrorType() const override { return m_errorType; }
  Quat WorldRotation() const override { return m_worldRotation; }
  void SetWorldRotation(const Quat& rotation) override { m_worldRotation = rotation; }
  Vec3 WorldScale() const override { return m_worldScale; }
  void SetWorldScale(const Vec3& scale) override { m_worldScale = scale; }
  Vec3 RelativeCameraPosition() const override { return m_relativeCamera.position; }
  Quat RelativeCameraRotation() const override { return m_relativeCamera.rotation; }
  float CameraFieldOfView() const override { return m_session->FieldOfView(); }
  float InitialAnchorCameraDistance() const override { return m_hitDistance; }

  void Initialize() override;
  void Restart() override;
  // Leaves a request that SearchPlane takes up when it next hits a surface from above.
  void CreateAnchor() override { shouldCreateAnchor = true; }
  void MoveAnchor(Vec2 screenFrom, Vec2 screenTo) override;
  bool IsRaycastedPlaneExists() const override;
  void Dispose() override;

  void OnLateUpdate() override;

 private:
  // The startup step still being polled, kept apart from the status that callers see. None means
  // nothing is left to ask the service.
  enum class Task { None, Availability, Install };

  void PollAvailability();
  void PollInstall();
  bool IsSessionRunning();
  void Fail(ARErrorType type);

  void SearchPlane();
  void KeepCenterInPlace();
  void UpdateRelativeCamera(const ARPose& pivot);
  Ray RayThrough(Vec2 screenPoint) const;
  // Where a point of the screen lies on the anchor's plane.
  std::optional<Vec3> PointOnPlane(Vec2 screenPoint) const;

  Ref<IARSession> m_session;
  Task m_task = Task::None;
  ARStatus m_status = ARStatus::None;
  ARErrorType m_errorType = ARErrorType::None;
  Quat m_worldRotation = kNoRotation;
  Vec3 m_worldScale = kOne;
  // The rotation and scale that the anchor was last adjusted for; their difference from the
  // current ones is the gesture still to be applied.
  Quat lastWorldRotation = kNoRotation;
  Vec3 lastWorldScale = kOne;
  ARPose m_relativeCamera;
  // Written only while searching, so during tracking it keeps the distance at which the anchor was
  // placed.
  float m_hitDistance = 0;
  // The stage's pivot. Gestures move it, but only within its plane.
  std::optional<ARPose> m_anchor;
  bool shouldCreateAnchor = false;
};

}  // namespace varnex
