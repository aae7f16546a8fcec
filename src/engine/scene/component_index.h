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

  Component* FindOldest(const SceneObject::Query& query, Inactive inactive);
  std::vector<Component*> FindAll(const SceneObject::Query& query, Inactive inactive);

 private:
  using Instances = std::map<int, Component*>;
  // The classes that hold a queried type; by the query's number, empty until it is first asked.
  struct Matches {
    const SceneObject::Query* query = nullptr;
    std::vector<const Instances*> classes;
  };

  const std::vector<const Instances*>& ClassesMatching(const SceneObject::Query& query);

  std::unordered_map<std::type_index, Instances> m_classes;
  std::vector<Matches> m_matches;
};

}  // namespace varnex
