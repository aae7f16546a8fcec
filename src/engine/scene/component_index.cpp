/*
 * Answers searches by type from two tables: the living instances under their exact class, and for
 * each query the classes that match it. Match runs on one instance, and its answer stands for the
 * whole class. The match lists point into the class table; that holds because an unordered_map
 * leaves its elements in place as it grows, and a class entry stays here even when its last
 * instance goes.
 */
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
    for (Matches& matches : m_matches) {
      if (!matches.query || !detail::Match(component, *matches.query)) continue;
      // A class that was emptied and now fills again is still listed; a second entry would make
      // FindAll return its instances twice.
      if (std::ranges::count(matches.classes, &instances) == 0)
        matches.classes.push_back(&instances);
    }
  }
  // Components are made in the order of their numbers, so each goes at the end.
  instances.emplace_hint(instances.end(), component.InstanceId(), &component);
}

// The component must still be whole: once its derived part is destroyed, typeid names a base and
// the erase would search the wrong entry.
void ComponentIndex::Remove(Component& component) {
  m_classes[typeid(component)].erase(component.InstanceId());
}

const std::vector<const ComponentIndex::Instances*>& ComponentIndex::ClassesMatching(
    const SceneObject::Query& query) {
  // Query 5 against three entries grows the table to six; entries 3 and 4 keep a null query until
  // they are asked for.
  if (static_cast<size_t>(query.id) >= m_matches.size()) m_matches.resize(query.id + 1);
  Matches& matches = m_matches[query.id];
  if (!matches.query) {
    matches.query = &query;
    for (const auto& [type, instances] : m_classes) {
      if (!instances.empty() && detail::Match(*instances.begin()->second, query))
        matches.classes.push_back(&instances);
    }
  }
  return matches.classes;
}

Component* ComponentIndex::FindOldest(const SceneObject::Query& query, Inactive inactive) {
  Component* oldest = nullptr;
  for (const Instances* instances : ClassesMatching(query)) {
    // Numbers rise within a class, so its first findable instance is its oldest. Of 4 (inactive),
    // 7 and 9, only 7 is compared with the other classes.
    for (const auto& [id, component] : *instances) {
      if (!IsFindable(*component, inactive)) continue;
      if (!oldest || id < oldest->InstanceId()) oldest = component;
      break;
    }
  }
  return oldest;
}

std::vector<Component*> ComponentIndex::FindAll(const SceneObject::Query& query,
                                                Inactive inactive) {
  std::vector<Component*> found;
  const std::vector<const Instances*>& classes = ClassesMatching(query);
  for (const Instances* instances : classes) {
    for (const auto& [id, component] : *instances) {
      if (IsFindable(*component, inactive)) found.push_back(component);
    }
  }
  // Each class's instances come in the order of their numbers already.
  if (classes.size() > 1) std::ranges::sort(found, {}, &Component::InstanceId);
  return found;
}

}  // namespace varnex
