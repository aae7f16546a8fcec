#include "platform/ar/simulated_ar_session.h"

#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"

namespace varnex {

void SimulatedARSession::Describe(Schema<SimulatedARSession>& schema) {
  schema.VARNEX_FIELD(m_camera).Required();
  schema.VARNEX_FIELD(m_searchSeconds);
}
VARNEX_COMPONENT(SimulatedARSession);

void SimulatedARSession::Start() { m_startTime = Time::Real(); }

ARPose SimulatedARSession::CameraPose() const {
  return {m_camera->Object().LocalPosition(), m_camera->Object().LocalRotation()};
}

float SimulatedARSession::FieldOfView() const { return m_camera->FieldOfView(); }

std::optional<ARPose> SimulatedARSession::HitTest(const Ray& ray) const {
  if (!m_startTime || Time::Real() - *m_startTime < m_searchSeconds) return std::nullopt;
  const std::optional<float> distance = Plane(kUp, kZero).Raycast(ray);
  if (!distance) return std::nullopt;
  return ARPose{ray.PointAt(*distance)};
}

}  // namespace varnex
