#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/scene/ref.h"

// The effects that the rules themselves start, at their natural size. Each gives null if the scene
// has no such effect. A self-managed one decides for itself when it ends.
namespace varnex {

class SceneObject;

Ref<SceneObject> SpawnEffect(const std::string& name, const Vec3& position,
                             const Quat& rotation = kNoRotation, SceneObject* parent = nullptr);
Ref<SceneObject> SpawnSelfManagedEffect(const std::string& name, const Vec3& position,
                                        const Quat& rotation, SceneObject* parent = nullptr);
Ref<SceneObject> AttachEffect(const std::string& name, SceneObject* parent);
Ref<SceneObject> AttachSelfManagedEffect(const std::string& name, SceneObject& parent,
                                         const Vec3& offset);

}  // namespace varnex
