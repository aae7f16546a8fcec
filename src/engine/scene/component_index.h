#pragma once

#include <map>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/scene_object.h"

namespace varnex {

// The living components by class, so that a search by class or interface visits only matches.
class ComponentIndex {
 public:
  void Add(Component& component);
  void Remove(Component& component);

  Component* FindOldest(SceneObject::Cast cast, Inactive inactive);
  std::vector<Component*> FindAll(SceneObject::Cast cast, Inactive inactive);

 private:
  using Instances = std::map<int, Component*>;

  const std::vector<const Instances*>& ClassesMatching(SceneObject::Cast cast);

  std::map<std::type_index, Instances> m_classes;
  std::unordered_map<SceneObject::Cast, std::vector<const Instances*>> m_matches;
};

}  // namespace varnex
