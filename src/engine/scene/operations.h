#pragma once

#include <string_view>

#include "engine/base/data_node.h"

namespace varnex {

class Component;
class SceneObject;

// Calls a declared operation by name. False if the component has none of that name.
bool CallOperation(Component& component, std::string_view name, const DataNode& argument = {});

// Calls it on every component of the object that has it, and returns how many did.
int SendOperation(SceneObject& object, std::string_view name, const DataNode& argument = {});

}  // namespace varnex
