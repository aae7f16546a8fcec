/*
 * Drives an AR session as a state machine that is polled once a frame from OnLateUpdate. It
 * settles availability and installation first, then looks for a surface under the middle of the
 * screen, and tracks once an anchor has been taken there. While searching and tracking it works
 * out the camera's pose relative to a pivot, in the scale and rotation of the world. Failures end
 * in ARStatus::Error with a type beside it.
 */
#include "platform/ar/ar_core_platform.h"

#include "engine/io/screen.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

Vec2 ScreenCenter() { return Screen::Size() / 2.0f; }

}  // namespace

void ARCoreARPlatform::Describe(Schema<ARCoreARPlatform>& schema) {
  schema.VARNEX_FIELD(m_session).Required();
}
VARNEX_COMPONENT(ARCoreARPlatform);

void ARCoreARPlatform::Initialize() {
  Destroy(SceneObject::Find("Boot Scene Camera"));
  m_status = ARStatus::Initializing;
  // Only queues the check; the session is started by a later update, once the service has
  // answered.
  m_task = Task::Availability;
}

void ARCoreARPlatform::Restart() {
  m_anchor.reset();
  // Drops a request left from before, which would otherwise place the new anchor at the first
  // surface found.
  shouldCreateAnchor = false;
  m_session->Start();
  m_status = ARStatus::SearchingSurface;
}

void ARCoreARPlatform::Dispose() {
  m_status = ARStatus::None;
  // Takes the whole object along, so the caller must let go of its reference.
  Destroy(&Object());
}

void ARCoreARPlatform::OnLateUpdate() {
  if (m_task == Task::Availability) PollAvailability();
  // Not an else: if the check has just found that an install is needed, it is requested in the
  // same frame.
  if (m_task == Task::Install) PollInstall();
  if (!IsSessionRunning()) return;
  if (m_status == ARStatus::SearchingSurface || m_status == ARStatus::WaitingAnchor) {
    SearchPlane();
  } else if (m_status == ARStatus::Tracking) {
    KeepCenterInPlace();
    UpdateRelativeCamera(*m_anchor);
  }
}

void ARCoreARPlatform::PollAvailability() {
  const ARAvailability answer = m_session->CheckAvailability();
  if (answer == ARAvailability::Checking) return;
  // Any answer but Checking ends this task, so the session is started, or the failure set, only
  // once.
  m_task = answer == ARAvailability::NeedsInstall ? Task::Install : Task::None;
  if (answer == ARAvailability::Installed) m_session->Start();
  if (answer == ARAvailability::NotCapable) Fail(ARErrorType::NotSupported);
  if (answer == ARAvailability::Unknown) Fail(ARErrorType::DependencyNotInstalled);
}

void ARCoreARPlatform::PollInstall() {
  const ARInstallResult answer = m_session->RequestInstall();
  if (answer == ARInstallResult::Pending) return;
  m_task = Task::None;
  if (answer == ARInstallResult::Success) m_session->Start();
  if (answer == ARInstallResult::NotCompatible) Fail(ARErrorType::NotSupported);
  if (answer == ARInstallResult::Failed) Fail(ARErrorType::DependencyNotInstalled);
}

bool ARCoreARPlatform::IsSessionRunning() {
  switch (m_session->State()) {
    case ARSessionState::Running:
      // Only Initializing moves on to the search, so a session that keeps running does not disturb
      // WaitingAnchor or Tracking.
      if (m_status == ARStatus::Initializing) m_status = ARStatus::SearchingSurface;
      return true;
    case ARSessionState::None: break;
    case ARSessionState::Initializing: m_status = ARStatus::Initializing; break;
    case ARSessionState::FatalError: Fail(ARErrorType::ETC); break;
    case ARSessionState::ServiceUnavailable: Fail(ARErrorType::DependencyNotInstalled); break;
    case ARSessionState::CameraNotPermitted: Fail(ARErrorType::CameraNotPermitted); break;
    case ARSessionState::UnsupportedConfiguration: Fail(ARErrorType::NotSupported); break;
  }
  return false;
}

void ARCoreARPlatform::Fail(ARErrorType type) {
  m_status = ARStatus::Error;
  m_errorType = type;
}

void ARCoreARPlatform::SearchPlane() {
  const Vec3 camera = m_session->CameraPose().position;
  const std::optional<ARPose> hit = m_session->HitTest(RayThrough(ScreenCenter()));
  // The dot product is the camera's height over the surface along its normal: 1.5 for a floor 1.5
  // below, negative for a plane seen from behind, which is passed over.
  const bool isSeenFromAbove = hit && Dot(camera - hit->position, hit->Up()) >= 0;
  m_status = isSeenFromAbove ? ARStatus::WaitingAnchor : ARStatus::SearchingSurface;
  if (!isSeenFromAbove) return;

  m_hitDistance = Distance(camera, hit->position);
  UpdateRelativeCamera(*hit);
  // The request is used up only when a surface is in view; until then it waits for a later frame.
  if (!std::exchange(shouldCreateAnchor, false)) return;
  m_anchor = hit;
  // Gestures made before the anchor existed count as settled, so the first tracking frame does not
  // shift it.
  lastWorldScale = m_worldScale;
  lastWorldRotation = m_worldRotation;
  m_status = ARStatus::Tracking;
}

// Moves the pivot so that a pinch or twist leaves the middle of the screen on the same spot.
void ARCoreARPlatform::KeepCenterInPlace() {
  if (m_worldScale == lastWorldScale && m_worldRotation == lastWorldRotation) return;
  const Quat turn = m_worldRotation * Inverse(std::exchange(lastWorldRotation, m_worldRotation));
  // Going from scale 1 to 2 gives 0.5: the same stage then covers half the real distance, so the
  // pivot moves halfway to the centre. Only x is read, so the scale is taken to be uniform.
  const float shrink = std::exchange(lastWorldScale, m_worldScale).x / m_worldScale.x;
  const std::optional<Vec3> center = PointOnPlane(ScreenCenter());
  // The last rotation and scale are already updated here, so a change made while the ray misses
  // the plane is not caught up on later.
  if (!center) return;
  const float degrees = SignedAngle(kForward, turn * kForward, kUp);
  // The world rotation turns the camera around the stage, which looks like the stage turning the
  // other way, hence the minus sign.
  const Vec3 arm = AngleAxis(-degrees, m_anchor->Up()) * (m_anchor->position - *center);
  m_anchor->position = *center + arm * shrink;
}

void ARCoreARPlatform::UpdateRelativeCamera(const ARPose& pivot) {
  const ARPose camera = m_session->CameraPose();
  const Quat toPivot = Inverse(pivot.rotation);
  const Vec3 offset = toPivot * (camera.position - pivot.position);
  // The offset is first put into the pivot's axes, then scaled and turned. With no rotation and a
  // scale of 3, a camera 2 above the pivot ends up 6 above the stage. Scale affects the position
  // only.
  m_relativeCamera = {m_worldRotation * (offset * m_worldScale),
                      m_worldRotation * toPivot * camera.rotation};
}

void ARCoreARPlatform::MoveAnchor(Vec2 screenFrom, Vec2 screenTo) {
  const std::optional<Vec3> from = PointOnPlane(screenFrom);
  const std::optional<Vec3> to = PointOnPlane(screenTo);
  // Both points lie on the anchor's plane, so their difference cannot lift the pivot off it. If
  // either is missing, as when there is no anchor yet, nothing moves.
  if (from && to) m_anchor->position += *to - *from;
}

bool ARCoreARPlatform::IsRaycastedPlaneExists() const {
  return PointOnPlane(ScreenCenter()).has_value();
}

Ray ARCoreARPlatform::RayThrough(Vec2 screenPoint) const {
  // The distance at which the screen, measured in pixels, fills the vertical field of view: a
  // height of 1000 at 60 degrees gives 500 / tan 30, about 866.
  const float depth = ScreenCenter().y / std::tan(CameraFieldOfView() * kDegToRad / 2);
  const ARPose camera = m_session->CameraPose();
  return {camera.position, camera.rotation * Vec3(screenPoint - ScreenCenter(), depth)};
}

std::optional<Vec3> ARCoreARPlatform::PointOnPlane(Vec2 screenPoint) const {
  if (!m_anchor) return std::nullopt;
  const Ray ray = RayThrough(screenPoint);
  const std::optional<float> distance = Plane(m_anchor->Up(), m_anchor->position).Raycast(ray);
  return distance ? std::optional(ray.PointAt(*distance)) : std::nullopt;
}

}  // namespace varnex
