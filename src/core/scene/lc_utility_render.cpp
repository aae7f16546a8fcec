/*
 * Switches, tints and searches the rendering and physics components below an object, converts
 * points between cameras, and logs the resources in use. The functions that take an object gather
 * their components through one helper, which turns a null object into an empty list, so their
 * loops need no check of their own.
 */
#include <set>

#include "core/scene/lc_utility_scene.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/particles/particle_system.h"
#include "engine/render/renderers/renderer.h"
#include "engine/render/texture.h"

namespace varnex::LcUtility {
namespace {

template <class T>
std::vector<T*> AllUnder(SceneObject* object, Inactive inactive = Inactive::Include) {
  return object ? object->GetComponentsInChildren<T>(inactive) : std::vector<T*>();
}

// Logs the count first, then one name per line. The set is keyed by address, so two assets with
// equal names are both listed.
void LogNames(std::string_view title, const std::set<const Asset*>& assets) {
  LogInfo("[{}] : {}", title, assets.size());
  for (const Asset* asset : assets) LogInfo("{}", asset->Name());
}

}  // namespace

void SetRendererEnable(SceneObject* object, bool enabled,
                       const std::vector<std::string>& skipNames) {
  for (Renderer* renderer : AllUnder<Renderer>(object)) {
    // A partial match is enough: "Glow" also spares a renderer on "EyeGlowLeft".
    const auto isInName = [&](auto& part) { return Contains(renderer->Object().Name(), part); };
    if (std::ranges::none_of(skipNames, isInName)) renderer->SetEnabled(enabled);
  }
}

void SetColliderEnable(SceneObject* object, bool enabled) {
  // Ends in SetBehaviourEnable, so colliders already in the wanted state are not touched.
  SetColliderEnabledArray(enabled, AllUnder<Collider>(object));
}

void SetParticleColor(SceneObject* object, Color color) {
  for (ParticleSystem* system : AllUnder<ParticleSystem>(object)) {
    Color& start = system->Settings().startColor;
    // `start` is a reference into the system's settings, so this assignment is what changes the
    // system. The alpha of `color` goes unused.
    start = color.WithAlpha(start.a);
  }
}

void SetParticleEmitEnable(SceneObject* object, bool enabled) {
  for (ParticleSystem* system : AllUnder<ParticleSystem>(object, Inactive::Skip)) {
    system->SetEmissionEnabled(enabled);
  }
}

Ptr<Material> GetMaterialSurfix(SceneObject* object, std::string_view suffix) {
  // Every string ends with an empty suffix, so without this the first material found would be
  // returned.
  if (suffix.empty()) return nullptr;
  for (Renderer* renderer : AllUnder<Renderer>(object, Inactive::Skip)) {
    for (const Ptr<Material>& material : renderer->OwnMaterials()) {
      if (!material) continue;
      // Instance markers sit in the name and would hide its real ending: "Body_Skin(Instance)" has
      // to match "Skin". Both spellings are removed before the comparison.
      const std::string name = ReplaceAll(material->Name(), Material::kInstanceSuffix, "");
      if (ReplaceAll(name, "(Instance)", "").ends_with(suffix)) return material;
    }
  }
  return nullptr;
}

Vec3 ConvertOtherCameraPosition(Vec3 position, const Camera& from, const Camera& to) {
  return to.ScreenToWorldPoint(from.WorldToScreenPoint(position));
}

// Viewport positions are relative to the camera's view, so the centre stays the centre even if the
// two cameras draw at different sizes; pixel positions do not give that.
Vec3 ConvertOtherCameraPositionView(Vec3 position, const Camera& from, const Camera& to) {
  return to.ViewportToWorldPoint(from.WorldToViewportPoint(position));
}

void DebugPlotLoadedResourceList() {
  std::set<const Asset*> materials;
  std::set<const Asset*> textures;
  for (const Renderer* renderer : FindComponents<Renderer>(Inactive::Include)) {
    for (const Ptr<Material>& material : renderer->SharedMaterials()) {
      // Material slots can be empty. A material shared by many renderers is counted once, thanks
      // to the set.
      if (!material) continue;
      materials.insert(material.get());
      if (const Ptr<Texture> texture = material->GetTexture()) textures.insert(texture.get());
    }
  }
  LogNames("materials", materials);
  LogNames("textures", textures);
}

}  // namespace varnex::LcUtility
