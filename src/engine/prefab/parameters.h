#pragma once

#include <vector>

#include "engine/base/data_node.h"

// The templating of prefabs: parameters, conditions and repetition.
namespace varnex {

bool IsRequiredParameter(const DataNode& declaration);

// Moves the declared parameters out of the object that uses a prefab, and fills in defaults.
DataNode TakeArguments(const DataNode& declarations, DataNode& user);

// Replaces "$name" by the argument, and "${name}" inside a text by its text. A key or list item
// whose argument is null is dropped.
void Substitute(DataNode& node, const DataNode& arguments);

// The objects that one written child stands for, after its `repeat`, `each`, `if` and `unless`.
std::vector<DataNode> Unroll(DataNode written);

}  // namespace varnex
