#include "battle/presentation/camera/maya_camera_converter.h"

#include "core/scene/lc_utility_scene.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"

namespace varnex {

VARNEX_COMPONENT(MayaCameraConverter);

void MayaCameraConverter::UpdateParam() {
  const Vec3& lens = Object().LocalScale();
  NearClip = lens.x;
  FarClip = lens.y;
  Fov = lens.z;
}

void MayaCameraConverter::Reset() const {
  LcUtility::SetTransformParent(&Object(), Object().Parent());
}

VARNEX_COMPONENT(AcMayaCamera);

void AcMayaCamera::OnLateUpdate() {
  // Each component on its own: a clip's rounding leaves a resting scale a little off one.
  constexpr float kEpsilon = 0.00001f;
  if (!glm::any(glm::greaterThan(glm::abs(Object().LocalScale() - kOne), Vec3(kEpsilon)))) return;
  if (auto* camera = GetComponent<Camera>()) camera->SetFieldOfView(Object().LocalScale().z);
  Object().SetLocalScale(kOne);
  Object().Rotate({0, 180, 0});
}

}  // namespace varnex
