/*
 * Finds the object under a screen point by casting a ray from the camera on its own object against
 * colliders in the chosen layers.
 */
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/ui/input/pointer.h"

namespace varnex {

Ref<SceneObject> ColliderPicker::Pick(Vec2 screenPoint) const {
  const Camera& camera = Object().RequireComponent<Camera>();
  if (!camera.IsEnabled() || !camera.PixelRect().Contains(screenPoint)) return nullptr;
  const Ray ray = camera.ScreenPointToRay(screenPoint);
  // The far clip distance bounds the ray, so colliders farther away are not picked.
  const auto hit = Physics::Raycast(ray.origin, ray.direction, camera.FarClip(), {m_layers});
  return hit ? &hit->collider->Object() : nullptr;
}

void ColliderPicker::Describe(Schema<ColliderPicker>& schema) {
  schema.Field("layers", &ColliderPicker::m_layers);
}
VARNEX_COMPONENT(ColliderPicker);

}  // namespace varnex
