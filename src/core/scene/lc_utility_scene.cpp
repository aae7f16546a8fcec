/*
 * Finds, reparents, switches and destroys scene objects, with null checks in front of the calls
 * that would dereference a pointer. The single-object switches skip a change that is already in
 * place, and the list versions go through them.
 */
#include "core/scene/lc_utility_scene.h"

#include "engine/anim/clip_player.h"

namespace varnex::LcUtility {

// Tests direct children first, then searches each child's branch to its end before the next one. A
// match three levels down in the first child therefore beats one two levels down in the second.
// The root itself is never returned.
SceneObject* GetSceneObjectTransform(const SceneObject* root, std::string_view name) {
  if (!root || name.empty()) return nullptr;
  if (SceneObject* direct = root->FindChild(name)) return direct;
  for (const SceneObject* child : root->Children()) {
    if (SceneObject* found = GetSceneObjectTransform(child, name)) return found;
  }
  return nullptr;
}

SceneObject* GetRootTransform(SceneObject* object) { return object ? &object->Root() : nullptr; }

void SetTransformParent(SceneObject* target, SceneObject* parent, Vec3 localPosition,
                        Vec3 localScale, Quat localRotation) {
  if (!target) return;
  // Parenting comes first, because the local values set next are relative to the new parent.
  target->SetParent(parent, Keep::LocalPose);
  target->SetLocalPosition(localPosition);
  target->SetLocalScale(localScale);
  target->SetLocalRotation(localRotation);
}

void SetTransformParentAfterGlobalPositioned(SceneObject* target, SceneObject* parent,
                                             Vec3 position) {
  if (!target) return;
  // The world position is set before parenting, and Keep::WorldPose then holds it under the new
  // parent.
  target->SetPosition(position);
  target->SetParent(parent, Keep::WorldPose);
}

void ChangeLayerRecursivly(SceneObject& object, int layer) {
  for (SceneObject* member : object.Subtree()) member->SetLayer(layer);
}

void SetIsSceneObjectActive(SceneObject* object, bool active) {
  // Compares the object's own flag, not the state it inherits: an object switched on below an
  // inactive parent counts as active here.
  if (object && object->IsActiveSelf() != active) object->SetActive(active);
}

void SetIsSceneObjectActiveArray(const std::vector<Ref<SceneObject>>& objects, bool active) {
  for (SceneObject* object : objects) SetIsSceneObjectActive(object, active);
}

void SetIsSceneObjectActiveParams(bool active, std::initializer_list<SceneObject*> objects) {
  for (SceneObject* object : objects) SetIsSceneObjectActive(object, active);
}

void SetBehaviourEnable(Component* component, bool enabled) {
  if (component && component->IsEnabled() != enabled) component->SetEnabled(enabled);
}

void DestroySceneObject(SceneObject* object, float delay) { Destroy(object, delay); }

void DestroySceneObjectList(std::vector<Ref<SceneObject>>& objects) {
  // The caller's list is emptied before the first Destroy, so anything that reads it during the
  // loop finds no entries that are about to go.
  for (SceneObject* object : std::exchange(objects, {})) Destroy(object);
}

bool IsExistsAnimation(const ClipPlayer* player, std::string_view clipName) {
  return player && !clipName.empty() && player->State(clipName);
}

}  // namespace varnex::LcUtility
