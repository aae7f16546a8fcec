#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace varnex::detail {

// The first of the components that holds the queried type, as that type; null if none does.
// Beside the search by one component, so that it is compiled into the loop.
void* FirstMatch(const std::vector<Component*>& components, const SceneObject::Query& query);

}  // namespace varnex::detail
