#pragma once

#include <string>

namespace varnex {

class SceneObject;

// Adds an asset for the running test, hiding any other of that path:
//   AddTextAsset("props/door.prefab.yaml", "components: [Door]");
void AddTextAsset(const std::string& file, std::string text);

// Instantiates a prefab written in place.
SceneObject& Spawn(const std::string& prefabText, SceneObject* parent = nullptr);

}  // namespace varnex
