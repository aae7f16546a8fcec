/*
 * Builds a camera's view and projection matrices and converts points between world, viewport and
 * screen. The viewport, 0..1 across PixelRect, is the step between the other two, and z carries
 * the depth along the camera's forward axis. Both matrices are kept and rebuilt when the pose or
 * the inputs they came from change. Render passes the camera to the current pipeline.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/io/screen.h"
#include "engine/render/gl/pipeline.h"
#include "engine/render/view.h"
#include "engine/scene/schema.h"

namespace varnex {

// The viewport, the aspect, the fixed projection and the HDR switch have no field here, though
// CopyFrom carries them.
void Camera::Describe(Schema<Camera>& schema) {
  schema.Field("fieldOfView", &Camera::m_fieldOfView);
  schema.Field("orthographic", &Camera::m_orthographic);
  schema.Field("size", &Camera::m_size);
  schema.Field("near", &Camera::m_near);
  schema.Field("far", &Camera::m_far);
  schema.Field("depth", &Camera::m_depth);
  schema.Field("layers", &Camera::m_cullingMask);
  schema.Field("clear", &Camera::m_clear);
  schema.Field("background", &Camera::m_background);
  schema.Field("target", &Camera::m_target);
  schema.Field("overOverlays", &Camera::m_drawsOverOverlays);
}
VARNEX_COMPONENT(Camera);

Camera* Camera::Main() {
  // The first match in the order of FindComponents wins; without one the result is null, which
  // callers must expect.
  for (Camera* camera : FindComponents<Camera>()) {
    if (camera->IsEnabled() && camera->Object().Tag() == "MainCamera") {
      return camera;
    }
  }
  return nullptr;
}

std::vector<Ref<Camera>> Camera::All() {
  std::vector<Camera*> cameras = FindComponents<Camera>();
  std::erase_if(cameras, [](const Camera* camera) { return !camera->IsEnabled(); });
  // Stable, so cameras of equal depth stay in the order in which they were found.
  std::ranges::stable_sort(
      cameras, [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
  return {cameras.begin(), cameras.end()};
}

float Camera::Aspect() const {
  const Rect pixels = PixelRect();
  // An aspect that was set wins over the pixels. An empty rectangle gives 1 instead of a division
  // by zero.
  return m_aspect.value_or(pixels.IsEmpty() ? 1 : pixels.width / pixels.height);
}

Mat4 Camera::ViewMatrix() const {
  const unsigned poseVersion = Object().PoseVersion();
  if (!m_view || m_view->poseVersion != poseVersion) {
    // The inverse of the object's pose, with a scale of one so that the object's own scale does
    // not affect the view. An unrotated camera at z -10 sees the world's origin at z 10.
    const Quat back = Inverse(Object().Rotation());
    m_view = KeptView{poseVersion, ComposeMatrix(back * -Object().Position(), back, kOne)};
  }
  return m_view->matrix;
}

Mat4 Camera::ProjectionMatrix() const {
  if (m_projection) {
    return *m_projection;
  }
  const float aspect = Aspect();
  // Whatever the matrix below is computed from must be listed here, or a change to it would return
  // the old matrix.
  const std::array<float, 6> from = {
      m_orthographic ? 1.0f : 0.0f, m_size, m_fieldOfView, aspect, m_near, m_far};
  if (m_keptProjection && m_keptProjection->from == from) return m_keptProjection->matrix;
  Mat4 matrix;
  if (m_orthographic) {
    // The size is half the height of the view: size 5 at aspect 2 shows 10 units by 20.
    const float halfWidth = m_size * aspect;
    matrix = glm::orthoLH_NO(-halfWidth, halfWidth, -m_size, m_size, m_near, m_far);
  } else {
    // The clamp keeps the tangent of the half angle finite and above zero.
    matrix = glm::perspectiveLH_NO(std::clamp(m_fieldOfView, 0.01f, 179.0f) * kDegToRad, aspect,
                                   m_near, m_far);
  }
  m_keptProjection = KeptProjection{from, matrix};
  return matrix;
}

// A new setting must be added here by hand. The kept matrices are left out, since ProjectionMatrix
// and ViewMatrix check theirs before use.
void Camera::CopyFrom(const Camera& other) {
  m_fieldOfView = other.m_fieldOfView;
  m_orthographic = other.m_orthographic;
  m_size = other.m_size;
  m_near = other.m_near;
  m_far = other.m_far;
  m_aspect = other.m_aspect;
  m_projection = other.m_projection;
  m_depth = other.m_depth;
  m_cullingMask = other.m_cullingMask;
  m_clear = other.m_clear;
  m_background = other.m_background;
  m_viewport = other.m_viewport;
  m_target = other.m_target;
  m_drawsOverOverlays = other.m_drawsOverOverlays;
  m_allowsHdr = other.m_allowsHdr;
  Object().SetPosition(other.Object().Position());
  Object().SetRotation(other.Object().Rotation());
}

Rect Camera::PixelRect() const {
  const Vec2 size = m_target ? m_target->Size() : Screen::Size();
  // A viewport from 0.5 to 1 across a target 1920 wide covers pixels 960 to 1920.
  return Rect::FromMinMax(m_viewport.Min() * size, m_viewport.Max() * size);
}

int Camera::PixelWidth() const { return RoundToInt(PixelRect().width); }
int Camera::PixelHeight() const { return RoundToInt(PixelRect().height); }

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
  const Vec4 seen = ViewMatrix() * Vec4(point, 1);
  const Vec4 clip = ProjectionMatrix() * seen;
  // Clip space runs from -1 to 1, so its centre 0 becomes 0.5. A w of zero, as for a point level
  // with a perspective camera, gives 0, 0 instead of a division. A negative z means that the point
  // is behind the camera.
  return {clip.w == 0 ? Vec2(0) : Vec2(clip) / clip.w * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
  const Mat4 projection = ProjectionMatrix();
  // Projecting the axis point at this depth yields the w to multiply back in: the depth itself in
  // perspective, 1 in orthographic. With a 90 degree view, aspect 1 and depth 10, viewport x 1
  // becomes clip 10 and lies 10 units to the right.
  const Vec4 onAxis = projection * Vec4(0, 0, point.z, 1);
  const Vec2 clip = (Vec2(point) * 2.0f - 1.0f) * onAxis.w;
  const Vec2 seen = (clip - Vec2(onAxis)) / Vec2(projection[0][0], projection[1][1]);
  return Object().Position() + Object().Rotation() * Vec3(seen, point.z);
}

Vec3 Camera::ScreenToViewportPoint(Vec3 point) const {
  const Rect pixels = PixelRect();
  return {(Vec2(point) - pixels.Min()) / pixels.Size(), point.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 point) const {
  const Rect pixels = PixelRect();
  return {pixels.Min() + Vec2(point) * pixels.Size(), point.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
  return ViewportToScreenPoint(WorldToViewportPoint(point));
}
Vec3 Camera::ScreenToWorldPoint(Vec3 point) const {
  return ViewportToWorldPoint(ScreenToViewportPoint(point));
}
Ray Camera::ScreenPointToRay(Vec2 point) const {
  return ViewportPointToRay(ScreenToViewportPoint({point, 0}));
}

Ray Camera::ViewportPointToRay(Vec2 point) const {
  // Joining the near and far points under one viewport position suits both projections;
  // orthographic rays come out parallel.
  const Vec3 origin = ViewportToWorldPoint({point, m_near});
  return {origin, ViewportToWorldPoint({point, m_far}) - origin};
}

void Camera::Render(const Shader* replacement) {
  // Does nothing for a camera without a target, or while there is no pipeline.
  if (m_target && Pipeline::Current()) {
    Pipeline::Current()->DrawCamera(*this, replacement);
  }
}

}  // namespace varnex
