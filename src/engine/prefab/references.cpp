/*
 * Turns written paths into objects and components, and objects back into paths. ResolveObject
 * takes a path apart and lets Step follow each part; ReadReference then picks the object itself or
 * a component from its subtree. ReferenceTo writes the position marks that Step reads, so the two
 * must change together.
 */
#include "engine/prefab/references.h"

#include <fmt/format.h>

#include "engine/base/diagnostics.h"
#include "engine/prefab/prefab.h"
#include "engine/scene/component.h"
#include "engine/scene/field_values.h"

namespace varnex {
namespace {

// "@" starts at the tree's top; "@3" goes to the child at that position.
constexpr char kPositionMark = '@';

// At each level a descendant wins over the object itself, and a nearer level over a farther one.
SceneObject* FindNearest(SceneObject& scope, std::string_view name) {
  for (SceneObject* from = &scope; from; from = from->Parent()) {
    if (SceneObject* found = from->FindDescendant(name)) return found;
    if (from->Name() == name) return from;
  }
  return nullptr;
}

SceneObject* Step(SceneObject& from, std::string_view name, bool isFirst) {
  if (name == ".") return &from;
  if (name == "..") return from.Parent();
  if (name.starts_with(kPositionMark)) {
    // A first mark gives the root whatever follows the "@"; digits count only in later steps.
    return isFirst ? &from.Root() : &from.Child(std::stoi(std::string(name.substr(1))));
  }
  return isFirst ? FindNearest(from, name) : from.FindDescendant(name);
}

SceneObject& ResolvePrefab(const DataNode& path) {
  const Ptr<Prefab> prefab = detail::ReadAsset(path).As<Prefab>();
  if (!prefab) detail::FailWrongType(path, typeid(Prefab));
  return prefab->Root();
}

}  // namespace

SceneObject& ResolveObject(const DataNode& path, SceneObject* scope) {
  std::string_view rest = path.AsText();
  for (bool isFirst = true; scope && !rest.empty(); isFirst = false) {
    const std::string_view name = rest.substr(0, rest.find('/'));
    // The 1 is for the slash, which the last name lacks: "a/b" shrinks to "b", then to nothing.
    rest.remove_prefix(std::min(name.size() + 1, rest.size()));
    scope = Step(*scope, name, isFirst);
  }
  if (!scope) path.Fail(fmt::format("there is no object \"{}\"", path.AsText()));
  return *scope;
}

// The recursion writes the top first: child 2 of the root's child 1 gives "@/@1/@2".
std::string ReferenceTo(const SceneObject& object) {
  if (!object.Parent()) return {kPositionMark};
  return fmt::format("{}/{}{}", ReferenceTo(*object.Parent()), kPositionMark,
                     object.SiblingIndex());
}

void* detail::ReadReference(const DataNode& node, const ReadContext& context,
                            SceneObject::Cast cast, const std::type_info& expected) {
  SceneObject& object = node.Find("prefab")
                            ? ResolvePrefab(node["prefab"])
                            : ResolveObject(node.IsMap() ? node.At("object") : node, context.scope);
  if (void* itself = cast(&object)) return itself;
  int toSkip = node.Find("index") ? node["index"].AsInt() : 0;
  for (const SceneObject* candidate : object.Subtree()) {
    for (Component* component : candidate->Components()) {
      void* match = cast(component);
      // The count drops only on a match, so index 1 passes over the first match and returns the
      // second.
      if (match && toSkip-- == 0) return match;
    }
  }
  node.Fail(fmt::format("\"{}\" has no {}", object.Name(), ReadableName(expected)));
}

void detail::RemapReference(RefBase& reference, const CopyContext& context) {
  const auto twin = context.twins.find(reference.GetEntity());
  // A target without a twin was not copied, so the reference keeps it.
  if (twin != context.twins.end()) reference.Retarget(*twin->second);
}

}  // namespace varnex
