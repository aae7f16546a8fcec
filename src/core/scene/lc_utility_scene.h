#pragma once

#include <initializer_list>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace varnex {

class Camera;
class ClipPlayer;
class Material;

// Small operations on scene objects. Unless a parameter is a reference, null is ignored.
namespace LcUtility {

// A child or path under the root, or else the first such under each child in turn.
SceneObject* GetSceneObjectTransform(const SceneObject* root, std::string_view name);
inline SceneObject* GetSceneObjectByName(const SceneObject* root, std::string_view name) {
  return GetSceneObjectTransform(root, name);
}
SceneObject* GetRootTransform(SceneObject* object);

// The first T at or below the object, inactive ones too, whose object has that name.
template <class T>
T* GetChildrenOfName(const SceneObject& object, std::string_view name) {
  for (T* component : object.GetComponentsInChildren<T>(Inactive::Include)) {
    if (!name.empty() && component->Object().Name() == name) return component;
  }
  return nullptr;
}

template <class T>
T* GetOrAddComponent(SceneObject* object) {
  return object ? &object->GetOrAddComponent<T>() : nullptr;
}

void SetTransformParent(SceneObject* target, SceneObject* parent, Vec3 localPosition = kZero,
                        Vec3 localScale = kOne, Quat localRotation = kNoRotation);
void SetTransformParentAfterGlobalPositioned(SceneObject* target, SceneObject* parent,
                                             Vec3 position);
void ChangeLayerRecursivly(SceneObject& object, int layer);

void SetIsSceneObjectActive(SceneObject* object, bool active);
void SetIsSceneObjectActiveArray(const std::vector<Ref<SceneObject>>& objects, bool active);
void SetIsSceneObjectActiveParams(bool active, std::initializer_list<SceneObject*> objects);
void SetBehaviourEnable(Component* component, bool enabled);

// False for a reference that was never set.
inline bool IsSceneObjectDestroyed(const RefBase& reference) {
  return reference.WasSet() && !reference.GetEntity();
}
void DestroySceneObject(SceneObject* object, float delay = 0.0f);
// Also empties the list.
void DestroySceneObjectList(std::vector<Ref<SceneObject>>& objects);

// These reach everything at and below the object, inactive objects too. Renderers whose object's
// name contains one of `skipNames` are left alone.
void SetRendererEnable(SceneObject* object, bool enabled,
                       const std::vector<std::string>& skipNames = {});
void SetColliderEnable(SceneObject* object, bool enabled);
// Each system keeps its alpha.
void SetParticleColor(SceneObject* object, Color color);

template <class Colliders>
void SetColliderEnabledArray(bool enabled, const Colliders& colliders) {
  for (const auto& collider : colliders) SetBehaviourEnable(collider, enabled);
}

// These two reach only active objects.
void SetParticleEmitEnable(SceneObject* object, bool enabled);
// The first of the renderers' own materials whose original name ends with the suffix.
Ptr<Material> GetMaterialSurfix(SceneObject* object, std::string_view suffix);

bool IsExistsAnimation(const ClipPlayer* player, std::string_view clipName);

// The point that `to` shows where `from` shows the given one: by pixels, and by viewport.
Vec3 ConvertOtherCameraPosition(Vec3 position, const Camera& from, const Camera& to);
Vec3 ConvertOtherCameraPositionView(Vec3 position, const Camera& from, const Camera& to);

// Logs the materials and textures that the scenes' renderers use.
void DebugPlotLoadedResourceList();

}  // namespace LcUtility
}  // namespace varnex
