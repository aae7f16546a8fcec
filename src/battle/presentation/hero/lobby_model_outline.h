#pragma once

#include <functional>

namespace varnex {

class SceneObject;

// The lounge draws its heroes' outlines in a way of its own, which it registers when the program
// starts; a hero's companion model made in the lounge takes it. Unregistered, a model keeps its
// own.
bool RegisterLobbyModelOutline(std::function<void(SceneObject& model)> outline);
void OutlineLobbyModel(SceneObject& model);

}  // namespace varnex
