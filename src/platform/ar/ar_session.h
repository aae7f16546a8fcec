#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace varnex {

// A place and a facing in the room, in metres.
struct ARPose {
  Vec3 Up() const { return rotation * kUp; }

  Vec3 position = kZero;
  Quat rotation = kNoRotation;
};

enum class ARAvailability { Checking, Installed, NeedsInstall, NotCapable, Unknown };
enum class ARInstallResult { Pending, Success, NotCompatible, Failed };
enum class ARSessionState {
  None,
  Initializing,
  Running,
  FatalError,
  ServiceUnavailable,
  CameraNotPermitted,
  UnsupportedConfiguration
};

// What the AR layer needs of the device's AR service. The first two are asked until they are done.
class IARSession {
 public:
  virtual ~IARSession() = default;

  virtual ARAvailability CheckAvailability() = 0;
  virtual ARInstallResult RequestInstall() = 0;
  // Also starts a running session anew, which forgets its surfaces.
  virtual void Start() = 0;
  virtual ARSessionState State() const = 0;

  virtual ARPose CameraPose() const = 0;
  // Vertical, in degrees.
  virtual float FieldOfView() const = 0;
  // Where the ray meets a tracked surface, from either side.
  virtual std::optional<ARPose> HitTest(const Ray& ray) const = 0;
};

}  // namespace varnex
