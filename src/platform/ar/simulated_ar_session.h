#pragma once

#include "engine/scene/schema.h"
#include "platform/ar/ar_session.h"

namespace varnex {

class Camera;

// Stands in for the AR service on a desktop: a device held still over a table, which it takes a
// moment to find. Its camera draws that table in place of the camera picture.
class SimulatedARSession final : public Component, public IARSession {
 public:
  static void Describe(Schema<SimulatedARSession>& schema);

  ARAvailability CheckAvailability() override { return availability; }
  ARInstallResult RequestInstall() override { return installResult; }
  void Start() override;
  ARSessionState State() const override { return m_startTime ? state : ARSessionState::None; }
  ARPose CameraPose() const override;
  float FieldOfView() const override;
  std::optional<ARPose> HitTest(const Ray& ray) const override;

  // What the device answers.
  ARAvailability availability = ARAvailability::Installed;
  ARInstallResult installResult = ARInstallResult::Success;
  ARSessionState state = ARSessionState::Running;

 private:
  // Its local pose is the device's, with the table's top at height 0.
  Ref<Camera> m_camera;
  float m_searchSeconds = 1;
  std::optional<double> m_startTime;
};

}  // namespace varnex
