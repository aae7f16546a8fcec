/*
 * Stores a camera's left-out objects in a component beside it and matches objects against them
 * through their parents.
 */
#include "engine/render/left_out_of_view.h"

#include "engine/render/camera.h"
#include "engine/scene/schema.h"

namespace varnex {

void LeftOutOfView::Describe(Schema<LeftOutOfView>& /*schema*/) {}
VARNEX_COMPONENT(LeftOutOfView);

void LeftOutOfView::Set(Camera& camera, std::vector<Ref<SceneObject>> objects) {
  auto* list = camera.GetComponent<LeftOutOfView>();
  // There is nothing to clear, so no component is added; an existing one stays with an empty
  // vector, which Of reports as null.
  if (!list && objects.empty()) return;
  if (!list) list = &camera.Object().AddComponent<LeftOutOfView>();
  list->m_objects = std::move(objects);
}

const LeftOutOfView* LeftOutOfView::Of(const Camera& camera) {
  const auto* list = camera.GetComponent<LeftOutOfView>();
  return list && !list->m_objects.empty() ? list : nullptr;
}

bool LeftOutOfView::Leaves(const SceneObject& object) const {
  // Starts at the object itself, so a listed object matches too.
  for (const SceneObject* above = &object; above; above = above->Parent()) {
    if (std::ranges::any_of(m_objects,
                            [&](const Ref<SceneObject>& left) { return left.Get() == above; }))
      return true;
  }
  return false;
}

}  // namespace varnex
