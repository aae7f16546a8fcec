#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace varnex {

class UiImage;

// A blob under a movable object such as the ball, cast straight down onto the stage. It shrinks
// as the object rises, goes out when nothing is below or the camera is far, and goes away with
// the object.
class AcLobbyMovableObjectShadow final : public Component {
 public:
  static constexpr float SqrCullDistance = 625.0f;

  static void Describe(Schema<AcLobbyMovableObjectShadow>& schema);

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  void Show(float distance, const Vec3& point, const Vec3& normal);

  Ref<SceneObject> m_attachTrans;
  Ref<UiImage> m_image;
  float m_maxDist = 20;
  float m_minScale = 0.1f;
  float m_baseScale = 1;
  Ref<SceneObject> m_trans;
  int m_layerMask = 0;
  // How the shadow lies on flat ground.
  Quat m_flatRotation = kNoRotation;
};

}  // namespace varnex
