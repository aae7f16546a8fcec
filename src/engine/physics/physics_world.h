#pragma once

#include <algorithm>
#include <array>
#include <bitset>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/contact_reporter.h"
#include "engine/scene/layers.h"

namespace varnex {

class BodyStep;

// The body on an object or on the nearest one above it, or null.
template <class BodyType>
BodyType* NearestAbove(const SceneObject& start, const std::vector<BodyType*>& bodies) {
  for (const SceneObject* object = &start; object; object = object->Parent()) {
    for (BodyType* body : bodies) {
      if (&body->Object() == object) return body;
    }
  }
  return nullptr;
}

// NearestAbove for many objects at once, by a table of the bodies' objects.
template <class BodyType>
class BodiesByObject {
 public:
  explicit BodiesByObject(const std::vector<BodyType*>& bodies) {
    m_table.reserve(bodies.size());
    for (BodyType* body : bodies) m_table.emplace_back(&body->Object(), body);
    // Of two bodies on one object, the one found is the first in the list.
    std::ranges::stable_sort(m_table, std::less<>{}, &Entry::first);
  }

  BodyType* NearestAbove(const SceneObject& start) const {
    for (const SceneObject* object = &start; object; object = object->Parent()) {
      const auto found = std::ranges::lower_bound(m_table, object, std::less<>{}, &Entry::first);
      if (found != m_table.end() && found->first == object) return found->second;
    }
    return nullptr;
  }

 private:
  using Entry = std::pair<const SceneObject*, BodyType*>;
  std::vector<Entry> m_table;
};

// A collider as one step sees it.
struct ColliderEntry {
  Collider* collider;
  Body* body;
  int layer;
  bool trigger;
  bool dynamic;
  Aabb extent;
};

// The enabled colliders and bodies, and the rules between them. Nothing else outlasts a step, so
// whatever game code changes between steps simply holds. Game code uses `Physics` instead.
class PhysicsWorld {
 public:
  static PhysicsWorld& Get();

  // Simulates, then reports.
  void Step(float seconds);

  bool MayMeet(const ColliderEntry& a, const ColliderEntry& b) const {
    return a.extent.Overlaps(b.extent) && !layersApart[a.layer][b.layer] &&
           (a.body != b.body || !a.body) && !a.collider->Ignores(*b.collider);
  }

  std::vector<Collider*> colliders;
  std::vector<Body*> bodies;
  Vec3 gravity{0, -9.81f, 0};
  std::array<std::bitset<Layers::kCount>, Layers::kCount> layersApart{};

 private:
  // A collider's box in the sweep for pairs; boxes that do not overlap never meet.
  struct Swept {
    Aabb extent;
    const ColliderEntry* entry;
  };

  void Survey();
  void Meet(const ColliderEntry& a, const ColliderEntry& b, const BodyStep& step);
  void FindTouch(const ColliderEntry& a, const ColliderEntry& b, const BodyStep& step);

  ContactReporter<Collider> m_reporter;
  // Each collider's body as the last step found it, by the collider's instance id, in the order
  // of the colliders. It holds while no object has been given another parent and the bodies are
  // the same ones in the same order (their instance ids, since their places may be reused).
  struct KeptBody {
    int collider;
    Body* body;
  };
  std::vector<KeptBody> m_keptBodies;
  std::vector<int> m_keptBodyIds;
  unsigned m_keptParentChanges = 0;
  // A step's lists, kept with their room from one step to the next.
  std::vector<ColliderEntry> m_entries;
  std::vector<Swept> m_seekers;
  std::vector<Swept> m_others;
};

}  // namespace varnex
