/*
 * Copies a scene object with its children and components. A Copier makes the twins and notes which
 * original each belongs to, then copies the fields with that table at hand, so references within
 * the original can be led to the copy. The copy is then moved to its parent and only activated at
 * the end, when it is complete and in place.
 */
#include <algorithm>

#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace varnex {
namespace {

// Builds a copy in the workshop: first the whole structure, then the fields, which may point
// anywhere within it.
class Copier {
 public:
  explicit Copier(const SceneObject& original) : m_root(CopyStructure(original, nullptr)) {
    for (const auto& [from, to] : m_components) {
      // Copy takes untyped addresses, so both casts yield the start of the complete object, which
      // can differ from the address of its Component base.
      from->GetComponentType().describe().Copy(dynamic_cast<void*>(to),
                                               dynamic_cast<const void*>(from), m_context);
    }
    m_root.SetName(original.Name() + "(Clone)");
  }

  Entity& TwinOf(const Entity& original) const { return *m_context.twins.at(&original); }

  // Without a parent the copy goes to the active scene. The copying is over by now, so a parent
  // inside the original does not get copied into itself.
  SceneObject& MoveUnder(SceneObject* parent) {
    World& world = World::Get();
    world.Move(m_root, parent, parent ? parent->GetScene() : world.ActiveScene());
    return m_root;
  }

 private:
  SceneObject& CopyStructure(const SceneObject& original, SceneObject* parent) {
    SceneObject& copy = World::Get().NewObject(original.Name(), parent);
    // Takes the object's own flag, not whether it is active in its scene, so a copy does not
    // inherit the state of the original's parents.
    copy.SetActive(original.IsActiveSelf());
    copy.SetTag(original.Tag());
    copy.SetLayer(original.Layer());
    copy.SetLocalPosition(original.LocalPosition());
    copy.SetLocalRotation(original.LocalRotation());
    copy.SetLocalScale(original.LocalScale());
    m_context.twins[&original] = &copy;
    for (const Component* component : original.Components()) {
      Component& twin = World::Get().NewComponent(copy, component->GetComponentType());
      m_context.twins[component] = &twin;
      m_components.emplace_back(component, &twin);
    }
    for (const SceneObject* child : original.Children()) CopyStructure(*child, &copy);
    return copy;
  }

  CopyContext m_context;
  std::vector<std::pair<const Component*, Component*>> m_components;
  // Must stay the last member: its initialiser runs CopyStructure, which fills the two members
  // above, and members are constructed in the order of declaration.
  SceneObject& m_root;
};

}  // namespace

SceneObject& Instantiate(const SceneObject& original, SceneObject* parent) {
  SceneObject& copy = Copier(original).MoveUnder(parent);
  World::Get().Activate(copy);
  return copy;
}

SceneObject& Instantiate(const SceneObject& original, const Vec3& position, const Quat& rotation,
                         SceneObject* parent) {
  SceneObject& copy = Copier(original).MoveUnder(parent);
  // Set after the move, which decides the parent, and before activation, so that whatever
  // activation starts finds the object in its final place.
  copy.SetPosition(position);
  copy.SetRotation(rotation);
  World::Get().Activate(copy);
  return copy;
}

Component& detail::InstantiateOwnerOf(const Component& original, SceneObject* parent) {
  Copier copier(original.Object());
  World::Get().Activate(copier.MoveUnder(parent));
  // The twin was made from the original's own component type, which is what lets Instantiate cast
  // the result back to T.
  return static_cast<Component&>(copier.TwinOf(original));
}

}  // namespace varnex
