#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace varnex {

class Camera;

// Beside a camera, the objects that it leaves out of its picture, each with everything below it.
// Other cameras still draw them, and nothing else about them changes: they go on colliding and
// being found, and the state that the game sets on their renderers stays as it was.
class LeftOutOfView final : public Component {
 public:
  static void Describe(Schema<LeftOutOfView>& schema);

  // Adds the list to the camera's object at first use.
  static void Set(Camera& camera, std::vector<Ref<SceneObject>> objects);
  // Null where the camera leaves nothing out.
  static const LeftOutOfView* Of(const Camera& camera);

  const std::vector<Ref<SceneObject>>& Objects() const { return m_objects; }
  // Whether `object` is one of them, or below one.
  bool Leaves(const SceneObject& object) const;

 private:
  std::vector<Ref<SceneObject>> m_objects;
};

}  // namespace varnex
