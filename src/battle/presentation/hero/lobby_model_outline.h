#pragma once

#include <functional>

namespace varnex {

class SceneObject;

// The lounge draws its heroes' outlines in a way of its own; a hero's companion model made in the
// lounge asks it through this, which the lounge sets.
std::function<void(SceneObject& model)>& LobbyModelOutline();

}  // namespace varnex
