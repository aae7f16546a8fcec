#pragma once

namespace varnex {

class DataNode;
class SceneObject;

// Builds and wires an expanded prefab outside the loaded scenes, so that no hook runs. Throws a
// ContentError that names file and line, and then leaves nothing behind.
SceneObject& BuildObject(const DataNode& expanded);

}  // namespace varnex
