#pragma once

#include "engine/scene/component.h"

namespace varnex {

// A component whose creation, start and destruction hooks are protected steps.
class LcBehaviour : public Component {
 public:
  SceneObject& TransformLink() const { return Object(); }

  void OnCreate() final { _onAwake(); }
  void OnStart() final { _onStart(); }
  void OnDestroy() final { _onDestroy(); }

 protected:
  virtual void _onAwake() {}
  virtual void _onStart() {}
  virtual void _onDestroy() {}
};

}  // namespace varnex
