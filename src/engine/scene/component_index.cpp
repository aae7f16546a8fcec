#include "engine/scene/component_index.h"

#include <algorithm>

#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace varnex {
namespace {

bool IsFindable(const Component& component, Inactive inactive) {
  const SceneObject& object = component.Object();
  return inactive == Inactive::Include ? object.GetScene().IsLive() : object.IsActive();
}

}  // namespace

void ComponentIndex::Add(Component& component) {
  Instances& instances = m_classes[typeid(component)];
  // Only a class with an instance can be tested against a query, so this is when it is.
  if (instances.empty()) {
    for (auto& [cast, matches] : m_matches) {
      if (cast(&component) && std::ranges::count(matches, &instances) == 0) {
        matches.push_back(&instances);
      }
    }
  }
  instances.emplace(component.InstanceId(), &component);
}

void ComponentIndex::Remove(Component& component) {
  m_classes[typeid(component)].erase(component.InstanceId());
}

const std::vector<const ComponentIndex::Instances*>& ComponentIndex::ClassesMatching(
    SceneObject::Cast cast) {
  const auto [entry, isNew] = m_matches.try_emplace(cast);
  if (isNew) {
    for (const auto& [type, instances] : m_classes) {
      if (!instances.empty() && cast(instances.begin()->second))
        entry->second.push_back(&instances);
    }
  }
  return entry->second;
}

Component* ComponentIndex::FindOldest(SceneObject::Cast cast, Inactive inactive) {
  Component* oldest = nullptr;
  for (const Instances* instances : ClassesMatching(cast)) {
    for (const auto& [id, component] : *instances) {
      if (!IsFindable(*component, inactive)) continue;
      if (!oldest || id < oldest->InstanceId()) oldest = component;
      break;
    }
  }
  return oldest;
}

std::vector<Component*> ComponentIndex::FindAll(SceneObject::Cast cast, Inactive inactive) {
  std::vector<Component*> found;
  for (const Instances* instances : ClassesMatching(cast)) {
    for (const auto& [id, component] : *instances) {
      if (IsFindable(*component, inactive)) found.push_back(component);
    }
  }
  std::ranges::sort(found, {}, &Component::InstanceId);
  return found;
}

}  // namespace varnex
