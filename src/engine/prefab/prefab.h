#pragma once

#include <string_view>

#include "engine/scene/asset.h"
#include "engine/scene/scene_object.h"

namespace varnex {

// A wired, never active object tree to Instantiate() from. docs/content.md has the format.
class Prefab final : public Asset {
 public:
  explicit Prefab(Ref<SceneObject> root) : m_root(root) {}

  // It lasts as long as the program. Throws for a prefab with required parameters, which only
  // other prefabs can use.
  SceneObject& Root() const { return *m_root; }

 private:
  Ref<SceneObject> m_root;
};

// Instantiates a prefab that is built in or whose bundle is open. Throws if there is none.
SceneObject& InstantiatePrefab(std::string_view path, SceneObject* parent = nullptr);

}  // namespace varnex
