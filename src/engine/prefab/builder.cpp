/*
 * Builds live objects from an expanded prefab tree in passes over one shared list. Assemble walks
 * the tree, creates objects and components and notes each component with its fields in m_unread,
 * while Wire puts references to objects into those fields. Only then does Build read the fields
 * into the components. m_enclosing holds the components of the object at hand and of those above
 * it.
 */
#include "engine/prefab/builder.h"

#include <deque>
#include <optional>

#include <fmt/format.h>

#include "engine/prefab/references.h"
#include "engine/scene/schema.h"
#include "engine/scene/world.h"

namespace varnex {
namespace {

const TypeInfo& InfoOf(const Component& component) {
  return component.GetComponentType().describe();
}

// Makes the whole structure before it reads any field, so that references can point anywhere.
class Builder {
 public:
  void Build(SceneObject& root, const DataNode& node) {
    Assemble(root, node);
    for (const Unread& unread : m_unread) {
      // The cast to void* gives the address of the complete object, which may differ from that of
      // its Component base.
      InfoOf(*unread.component)
          .Read(dynamic_cast<void*>(unread.component), unread.Fields(),
                {&unread.component->Object()});
    }
    if (!AssetLibrary::IsChecking()) return;
    // A loop of its own, so that each check runs after all components have been read.
    for (const Unread& unread : m_unread) {
      InfoOf(*unread.component).Check(dynamic_cast<void*>(unread.component), unread.Fields());
    }
  }

 private:
  // The fields as written, and a copy of them once an object is wired into one.
  struct Unread {
    Component* component;
    // Points into the expanded tree, which has to outlive the Builder.
    const DataNode* written;
    std::optional<DataNode> wired;

    const DataNode& Fields() const { return wired ? *wired : *written; }
    DataNode& WiredFields() {
      if (!wired) wired = *written;
      return *wired;
    }
  };

  // The order matters: a child takes over its parent's layer, and its `field` looks for components
  // above it, so properties and components come before children.
  void Assemble(SceneObject& object, const DataNode& node) {
    ApplyProperties(object, node);
    const size_t above = m_enclosing.size();
    for (const DataNode& fields : node["components"].Items()) AddComponent(object, fields);
    for (const DataNode& name : node["field"].Items()) Wire(object, name, above);
    for (const DataNode& child : node["children"].Items()) {
      Assemble(World::Get().NewObject("", &object), child);
    }
    // Drops this object's components, so that its siblings cannot be wired into them.
    m_enclosing.resize(above);
  }

  static void ApplyProperties(SceneObject& object, const DataNode& node) {
    object.SetName(node.Find("name") ? node["name"].AsText() : "Object");
    // Set before the keys are read, so that an own `layer` replaces the inherited one.
    if (object.Parent()) object.SetLayer(object.Parent()->Layer());
    for (const DataNode& entry : node.Items()) {
      const std::string& key = entry.Key();
      if (key == "active") object.SetActive(entry.AsBool());
      if (key == "tag") object.SetTag(entry.AsText());
      if (key == "layer") object.SetLayer(Layers::Index(entry.AsText()));
      if (key == "position") object.SetLocalPosition(Read<Vec3>(entry));
      if (key == "rotation") object.SetLocalRotation(Read<Quat>(entry));
      if (key == "scale") object.SetLocalScale(Read<Vec3>(entry));
    }
  }

  void AddComponent(SceneObject& object, const DataNode& fields) {
    // `A#2` is the second component of type `A`; without a `#` the whole key is the name.
    const std::string name = fields.Key().substr(0, fields.Key().find('#'));
    const ComponentType* type = FindComponentType(name);
    if (!type) fields.Fail(fmt::format("unknown component \"{}\"", name));
    Component* component = nullptr;
    // An earlier component may have brought this one along as its companion.
    for (Component* present : object.Components()) {
      // A numbered key fails the first test and so adds a new component. A derived class does not
      // match either.
      if (name == fields.Key() && typeid(*present) == *type->identity) component = present;
    }
    if (!component) component = &World::Get().NewComponent(object, *type);
    m_enclosing.push_back(&m_unread.emplace_back(component, &fields));
  }

  // Gives the object to the nearest enclosing component that still has room in such a field, or
  // else to one of its own.
  void Wire(SceneObject& object, const DataNode& name, size_t above) {
    // Components above come nearest first, then the object's own in written order: with [a, b, c]
    // and `above` 2, the candidates are b, a, c.
    std::vector<Unread*> candidates(m_enclosing.rend() - above, m_enclosing.rend());
    candidates.insert(candidates.end(), m_enclosing.begin() + above, m_enclosing.end());
    DataNode reference(ReferenceTo(object));
    // Lets a later error about the reference point to the `field` entry.
    reference.SetPlace(name);
    for (Unread* candidate : candidates) {
      const FieldInfo* field = InfoOf(*candidate->component).FindField(name.AsText());
      if (!field) continue;
      if (field->codec->isList) {
        candidate->WiredFields().Ensure(field->name).Append(reference);
        return;
      }
      // A single field has room only while it is null, so a second object naming it goes on to the
      // next candidate.
      if (candidate->Fields()[field->name].IsNull()) {
        candidate->WiredFields().Set(field->name, reference);
        return;
      }
    }
    name.Fail(fmt::format("no component above has a free field \"{}\"", name.AsText()));
  }

  // A deque, because m_enclosing points at its elements and they must not move as more are added.
  std::deque<Unread> m_unread;
  std::vector<Unread*> m_enclosing;
};

}  // namespace

SceneObject& BuildObject(const DataNode& expanded) {
  SceneObject& root = World::Get().NewObject("", nullptr);
  try {
    Builder().Build(root, expanded);
  } catch (...) {
    DestroyNow(&root);
    throw;
  }
  return root;
}

}  // namespace varnex
