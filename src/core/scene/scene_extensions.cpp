/*
 * Scene queries and shortcuts: finding objects, choosing a spawn point by raycasts, setting
 * layers, and reading materials and clip names. The deep search and the layer change forward to
 * LcUtility, so changes made there show here too. Nothing is cached; each call reads the scene
 * afresh.
 */
#include "core/scene/scene_extensions.h"

#include "core/scene/lc_utility_scene.h"
#include "engine/anim/animator.h"
#include "engine/anim/clip.h"
#include "engine/physics/physics.h"
#include "engine/render/particles/particle_renderer.h"
#include "engine/scene/scene.h"

namespace varnex {

SceneObject* TransformExtension::FindDeepChild(const SceneObject& parent, std::string_view name) {
  return LcUtility::GetSceneObjectTransform(&parent, name);
}

std::vector<SceneObject*> TransformExtension::FindRootObject() {
  std::vector<SceneObject*> roots = Scenes::Roots();
  std::erase_if(roots, [](const SceneObject* root) { return !root->IsActive(); });
  return roots;
}

// Casts one ray forward from half height, then one down from where the first ended. For an
// unscaled hero, target (0, 0, 5), halfHeight 1 and margin 0.5, a wall at 3 gives a reach of 2.5,
// and the second ray then looks down by 1.
Vec3 TransformExtension::GetObjectSpawnPositionForHero(const SceneObject& hero,
                                                       Vec3 targetLocalPosition, float halfHeight,
                                                       float margin, LayerMask layerMask) {
  const Physics::Filter filter(layerMask.bits);
  const Vec3 origin = hero.TransformPoint(kUp * halfHeight);
  const Vec3 ahead = hero.TransformDirection(Normalize(WithY(targetLocalPosition, 0.0f)));
  float reach = Length(targetLocalPosition);
  if (const auto wall = Physics::Raycast(origin, ahead, reach, filter)) {
    // With a wall closer than the margin, subtracting would give a negative reach and a point
    // behind the hero, so the full distance to the wall is used.
    reach = wall->distance > margin ? wall->distance - margin : wall->distance;
  }
  const Vec3 above = origin + ahead * reach;
  const Vec3 down = hero.TransformDirection(kDown);
  // The way from half height down to the target's height: halfHeight 1 and a target y of -0.5 give
  // 1.5. Without a ground hit the point drops that far and ends at the target's height.
  const float drop = halfHeight - targetLocalPosition.y;
  const auto ground = Physics::Raycast(above, down, drop, filter);
  return above + down * (ground ? ground->distance : drop);
}

std::vector<SceneObject*> LcExtensionSceneObject::GetChildren(SceneObject& object,
                                                              Inactive inactive) {
  std::vector<SceneObject*> descendants = object.Subtree(inactive);
  // The subtree includes the object itself, which is not its own child.
  std::erase(descendants, &object);
  return descendants;
}

void LcExtensionSceneObject::SetLayerRecursively(SceneObject& object, int layer) {
  LcUtility::ChangeLayerRecursivly(object, layer);
}

void LcExtensionSceneObject::SetLayerRecursively(SceneObject& object, std::string_view layerName) {
  SetLayerRecursively(object, Layers::Index(layerName));
}

std::vector<Ptr<Material>> RendererEx::GetMaterialsSafe(Renderer& renderer) {
  // The cast gives null for other kinds of renderer, which then return their full list, as do
  // particles with a trail.
  const auto* particles = dynamic_cast<ParticleRenderer*>(&renderer);
  if (particles && !particles->TrailMaterial()) return {renderer.OwnMaterial()};
  return renderer.OwnMaterials();
}

std::string AnimatorExtension::GetMostWeightedClipName(const Animator& animator) {
  int heaviest = 0;
  for (int layer = 1; layer < animator.LayerCount(); ++layer) {
    // The strict comparison keeps the earlier layer on a tie: weights 1, 0.5, 1 choose layer 0.
    if (animator.LayerWeight(layer) > animator.LayerWeight(heaviest)) heaviest = layer;
  }
  const std::vector<WeightedClip> clips = animator.CurrentClips(heaviest);
  // For an empty list max_element would return the end iterator, which must not be dereferenced.
  if (clips.empty()) return "";
  return std::ranges::max_element(clips, {}, &WeightedClip::weight)->clip->Name();
}

}  // namespace varnex
