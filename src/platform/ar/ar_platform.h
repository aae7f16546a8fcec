#pragma once

#include "engine/base/math.h"

namespace varnex {

enum class ARStatus { None, Initializing, Error, SearchingSurface, WaitingAnchor, Tracking };
enum class ARErrorType { None, NotSupported, CameraNotPermitted, DependencyNotInstalled, ETC };

// Finds a surface, anchors the stage on it, and says where the device is as seen from the stage.
class IARPlatform {
 public:
  virtual ~IARPlatform() = default;

  virtual ARStatus Status() const = 0;
  // Only while the status is Error.
  virtual ARErrorType ErrorType() const = 0;

  virtual Quat WorldRotation() const = 0;
  virtual void SetWorldRotation(const Quat& rotation) = 0;
  // Stage units to a metre.
  virtual Vec3 WorldScale() const = 0;
  virtual void SetWorldScale(const Vec3& scale) = 0;
  virtual Vec3 RelativeCameraPosition() const = 0;
  virtual Quat RelativeCameraRotation() const = 0;
  virtual float CameraFieldOfView() const = 0;
  // Metres to the surface when it was last hit in a search; 0 before that.
  virtual float InitialAnchorCameraDistance() const = 0;
  // No platform sets it: all four parts are 0.
  virtual Quat LastPlaneRotation() const { return Quat(0, 0, 0, 0); }

  virtual void Initialize() = 0;
  // Drops the anchor and searches again.
  virtual void Restart() = 0;
  // The anchor is placed at the next hit.
  virtual void CreateAnchor() = 0;
  virtual void MoveAnchor(Vec2 screenFrom, Vec2 screenTo) = 0;
  // Whether the middle of the screen meets the anchor's plane.
  virtual bool IsRaycastedPlaneExists() const = 0;
  virtual void Dispose() = 0;
};

}  // namespace varnex
