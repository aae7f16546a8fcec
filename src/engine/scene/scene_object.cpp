/*
 * Implements the object tree: lookup by path and tag, changes of parent and order, and searches
 * for components. Changes of place and activity go through World, which is asked to activate only
 * after the tree is in its new shape. Searches go depth first in sibling order, except
 * FindDescendant(), which goes level by level.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/scene/class_casts.h"
#include "engine/scene/structure.h"
#include "engine/scene/world.h"

namespace varnex {
namespace {

// Splits off the path's first name.
std::string_view TakeName(std::string_view& path) {
  // "A/B" yields "A" and leaves "B"; a last name such as "B" leaves an empty path, which the min()
  // keeps from being cut beyond its end.
  const std::string_view name = path.substr(0, path.find('/'));
  path.remove_prefix(std::min(name.size() + 1, path.size()));
  return name;
}

// Tries every candidate of a matching name: if two objects are named A and only the second has a
// child B, "A/B" still finds it. The path is a copy, so each branch continues from the same
// remainder.
SceneObject* FollowPath(const std::vector<SceneObject*>& candidates, std::string_view path,
                        Inactive inactive) {
  const std::string_view name = TakeName(path);
  for (SceneObject* object : candidates) {
    if (object->Name() != name || (inactive == Inactive::Skip && !object->IsActive())) continue;
    if (path.empty()) return object;
    if (SceneObject* found = FollowPath(object->Children(), path, inactive)) return found;
  }
  return nullptr;
}

// The starting object is taken unchecked; callers decide whether it counts. Below it, each child's
// own switch is enough, as a branch that is off is never entered.
void Gather(SceneObject& object, Inactive inactive, std::vector<SceneObject*>& found) {
  found.push_back(&object);
  for (SceneObject* child : object.Children()) {
    if (inactive == Inactive::Include || child->IsActiveSelf()) Gather(*child, inactive, found);
  }
}

std::vector<SceneObject*> ActiveObjects() {
  std::vector<SceneObject*> objects;
  for (SceneObject* root : Scenes::Roots()) {
    if (root->IsActive()) Gather(*root, Inactive::Skip, objects);
  }
  return objects;
}

}  // namespace

SceneObject::SceneObject(std::string name) : m_name(std::move(name)) {}
SceneObject::~SceneObject() = default;

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
  World& world = World::Get();
  SceneObject& object = world.NewObject(std::move(name), nullptr);
  // Placed before it is activated, so that its effective activity can follow from its parent and
  // scene.
  world.Move(object, parent, parent ? parent->GetScene() : world.ActiveScene());
  world.Activate(object);
  return object;
}

SceneObject* SceneObject::Find(std::string_view path) {
  if (path.starts_with('/')) return FollowPath(Scenes::Roots(), path.substr(1), Inactive::Skip);
  // Every active object is a possible start, so the first name may match at any depth.
  return FollowPath(ActiveObjects(), path, Inactive::Skip);
}

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
  const std::vector<SceneObject*> found = FindAllWithTag(tag);
  return found.empty() ? nullptr : found.front();
}

std::vector<SceneObject*> SceneObject::FindAllWithTag(std::string_view tag) {
  std::vector<SceneObject*> objects = ActiveObjects();
  std::erase_if(objects, [&](const SceneObject* object) { return object->m_tag != tag; });
  return objects;
}

std::string SceneObject::Path() const {
  return m_parent ? m_parent->Path() + "/" + m_name : m_name;
}

void SceneObject::SetActive(bool active) {
  // Setting the present value again does nothing and runs no hooks.
  if (std::exchange(m_activeSelf, active) == active) return;
  NoteStructureChange(*this);
  World::Get().Activate(*this);
}

SceneObject& SceneObject::Root() { return m_parent ? m_parent->Root() : *this; }

void SceneObject::SetParent(SceneObject* parent, Keep keep) {
  if (parent == m_parent || IsDestroyed()) return;
  // The world pose has to be read before the move, after which it would be derived from the new
  // parent.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  // Without a parent the object becomes a root of the scene it is already in, not of the active
  // one.
  World::Get().Move(*this, parent, parent ? *parent->m_scene : *m_scene);
  if (keep == Keep::WorldPose) {
    SetPosition(position);
    SetRotation(rotation);
    // World scale 2 under a parent of scale 4 gives local scale 0.5. On an axis where the parent's
    // scale is 0 no local scale can restore it, so the old local value is kept instead of a
    // division by zero.
    const Vec3 above = parent ? parent->WorldScale() : Vec3(1);
    SetLocalScale(glm::mix(scale / above, m_localScale, glm::equal(above, Vec3(0))));
  }
  // The new parent may be active where the old one was not, or the reverse.
  World::Get().Activate(*this);
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
  return FollowPath(m_children, path, Inactive::Include);
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const {
  std::vector<SceneObject*> queue = m_children;
  // Breadth first: children join the end of the queue, so nearer levels are checked before deeper
  // ones. Indexing is needed because the inserts may reallocate the queue.
  for (size_t i = 0; i < queue.size(); ++i) {
    SceneObject* object = queue[i];
    if (object->m_name == name) return object;
    queue.insert(queue.end(), object->m_children.begin(), object->m_children.end());
  }
  return nullptr;
}

std::vector<SceneObject*> SceneObject::Subtree(Inactive inactive) {
  std::vector<SceneObject*> found;
  Gather(*this, inactive, found);
  return found;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
  return m_parent ? m_parent->m_children : m_scene->m_roots;
}

int SceneObject::SiblingIndex() const {
  return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
  std::vector<SceneObject*>& siblings = Siblings();
  // The index counts positions after removal: in A, B, C, moving A to 1 gives B, A, C. An index
  // out of range is clamped to the nearer end.
  if (std::erase(siblings, this) == 0) return;
  siblings.insert(siblings.begin() + std::clamp<int>(index, 0, siblings.size()), this);
  NoteStructureChange(*this);
  World::Get().NoteHierarchyChange();
}

void SceneObject::SetAsFirstSibling() { SetSiblingIndex(0); }
// The size still includes this object and is one too many after removal; the clamp turns it into
// the last place.
void SceneObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size())); }

Component& SceneObject::AddComponent(const ComponentType& type) {
  const size_t before = m_components.size();
  Component& component = World::Get().NewComponent(*this, type);
  // Covers everything appended since `before`, in case more than the requested component was
  // added. The slice is copied because hooks may change m_components.
  for (Component* added : std::vector(m_components.begin() + before, m_components.end())) {
    World::Get().RefreshHooks(*added);
  }
  return component;
}

void* SceneObject::FindOwn(const Query& query) const {
  return detail::FirstMatch(m_components, query);
}

// Returns the first match with parents before children, so a deep match in an early branch wins
// over a shallow one in a later branch.
void* SceneObject::FindBelow(const Query& query, Inactive inactive) const {
  if (void* match = FindOwn(query)) return match;
  for (const SceneObject* child : m_children) {
    if (inactive == Inactive::Skip && !child->m_activeSelf) continue;
    if (void* match = child->FindBelow(query, inactive)) return match;
  }
  return nullptr;
}

// Activity is ignored all the way up to the root.
void* SceneObject::FindAbove(const Query& query) const {
  void* match = FindOwn(query);
  return match || !m_parent ? match : m_parent->FindAbove(query);
}

std::vector<void*> SceneObject::FindAllOwn(const Query& query) const {
  std::vector<void*> found;
  for (Component* component : m_components) {
    if (void* match = detail::Match(*component, query)) found.push_back(match);
  }
  return found;
}

std::vector<void*> SceneObject::FindAllBelow(const Query& query, Inactive inactive) const {
  std::vector<void*> found;
  // The cast is needed only because Subtree() hands out mutable pointers; nothing is changed here.
  for (const SceneObject* object : const_cast<SceneObject*>(this)->Subtree(inactive)) {
    std::ranges::copy(object->FindAllOwn(query), std::back_inserter(found));
  }
  return found;
}

}  // namespace varnex
