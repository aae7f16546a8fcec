#include "engine/scene/class_casts.h"

#include <cstdint>
#include <deque>
#include <limits>
#include <typeinfo>
#include <unordered_map>

#include "engine/scene/component.h"

namespace varnex {
namespace detail {

// Per query: not asked yet, not held, or where in the component the queried type sits.
struct ClassCasts {
  static constexpr int32_t kUnknown = std::numeric_limits<int32_t>::min();
  static constexpr int32_t kAbsent = kUnknown + 1;

  std::vector<int32_t> offsets;
};

namespace {

// Facts about classes, which no test can make stale, so they outlive a reset of the process state.
// Like all scene work, searches run on the main thread.
struct Classes {
  // By the identity's address: names can repeat, as those of classes in unnamed namespaces do.
  std::unordered_map<const std::type_info*, ClassCasts*> byType;
  std::deque<ClassCasts> casts;
  int queries = 0;
};

Classes& TheClasses() {
  static Classes classes;
  return classes;
}

int32_t Learn(Component& component, const SceneObject::Query& query) {
  void* match = query.cast(&component);
  if (!match) return ClassCasts::kAbsent;
  return static_cast<int32_t>(static_cast<char*>(match) - reinterpret_cast<char*>(&component));
}

// Once for each class and query, so kept out of the searches' loops.
[[gnu::noinline]] int32_t LearnInto(std::vector<int32_t>& offsets, Component& component,
                                    const SceneObject::Query& query) {
  if (static_cast<size_t>(query.id) >= offsets.size()) {
    offsets.resize(query.id + 1, ClassCasts::kUnknown);
  }
  return offsets[query.id] = Learn(component, query);
}

}  // namespace

int NextQueryId() { return TheClasses().queries++; }

ClassCasts& CastsOf(const std::type_info& type) {
  Classes& classes = TheClasses();
  ClassCasts*& casts = classes.byType[&type];
  if (!casts) casts = &classes.casts.emplace_back();
  return *casts;
}

void* Match(Component& component, const SceneObject::Query& query) {
  std::vector<int32_t>& offsets = component.m_casts->offsets;
  const auto at = static_cast<size_t>(query.id);
  int32_t offset = at < offsets.size() ? offsets[at] : ClassCasts::kUnknown;
  if (offset == ClassCasts::kUnknown) offset = LearnInto(offsets, component, query);
  if (offset == ClassCasts::kAbsent) return nullptr;
  return reinterpret_cast<char*>(&component) + offset;
}

void* FirstMatch(const std::vector<Component*>& components, const SceneObject::Query& query) {
  for (Component* component : components) {
    if (void* match = Match(*component, query)) return match;
  }
  return nullptr;
}

}  // namespace detail
}  // namespace varnex
