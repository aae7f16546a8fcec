#pragma once

#include <string>

namespace varnex {

class DataNode;
class SceneObject;

// The object that a written name or path means, seen from `scope`. "." is the scope itself and
// ".." its parent. Any other first name is sought below the scope, then from each object above it
// in turn; each further name is sought below the one before. Throws if there is none.
SceneObject& ResolveObject(const DataNode& path, SceneObject* scope);

// A path that means exactly this object, from anywhere in its tree.
std::string ReferenceTo(const SceneObject& object);

}  // namespace varnex
