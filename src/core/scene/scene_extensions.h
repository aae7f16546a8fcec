#pragma once

#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"

namespace varnex {

class Animator;
class Material;
class Renderer;

namespace TransformExtension {

// A child or path under the parent, or else the first such under each child in turn.
SceneObject* FindDeepChild(const SceneObject& parent, std::string_view name);
// The active top objects.
std::vector<SceneObject*> FindRootObject();

// Where to place something in front of a hero: `margin` short of a wall, and not below the ground.
Vec3 GetObjectSpawnPositionForHero(const SceneObject& hero, Vec3 targetLocalPosition,
                                   float halfHeight, float margin, LayerMask layerMask);

}  // namespace TransformExtension

namespace LcExtensionSceneObject {

// All descendants, depth first.
std::vector<SceneObject*> GetChildren(SceneObject& object, Inactive inactive = Inactive::Skip);
void SetLayerRecursively(SceneObject& object, int layer);
void SetLayerRecursively(SceneObject& object, std::string_view layerName);

}  // namespace LcExtensionSceneObject

namespace RendererEx {

// The renderer's own materials; only the first for particles without a trail.
std::vector<Ptr<Material>> GetMaterialsSafe(Renderer& renderer);

}  // namespace RendererEx

namespace AnimatorExtension {

// The heaviest clip of the heaviest layer, the first of equals; empty if that layer plays none.
std::string GetMostWeightedClipName(const Animator& animator);

}  // namespace AnimatorExtension
}  // namespace varnex
