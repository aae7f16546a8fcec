#pragma once

#include <string_view>
#include <vector>

#include "engine/base/data_node.h"

// Turns a prefab as written (uses, parameters, slots, shorthands) into a plain tree whose objects
// have only name, active, layer, tag, position, rotation, scale, field, components and children.
namespace varnex {

// A key of an object that stands for components and their fields, such as `column` or `shape`.
struct PrefabShorthand {
  std::string_view key;
  // `value` is what the key holds; `written` is the whole object as written, for its companions.
  void (*apply)(DataNode& object, const DataNode& value, const DataNode& written);
  // Keys that belong to this shorthand when they stand beside it.
  std::vector<std::string_view> companions;
  // Beside `use`, it applies to the used prefab's slot rather than to its root.
  bool appliesToSlot = false;
  // Its value is also one object or a list of them, which are expanded and added as children of
  // the object that `apply` was given, after it.
  bool holdsChildren = false;
};

// Returns true so that it can initialise a namespace-scope constant.
bool RegisterShorthand(PrefabShorthand shorthand);

// For shorthands: the field map of the object's component, which is added if it is not there.
// The reference holds until the next call that changes the object.
DataNode& ComponentFields(DataNode& object, std::string_view type);

bool HasRequiredParameters(const DataNode& source);
DataNode ExpandPrefab(const DataNode& source, std::string_view path);

}  // namespace varnex
