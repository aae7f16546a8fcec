/*
 * Loads, unloads and finds scenes on top of World. Load() only records a request, which
 * ApplyPendingLoad() carries out later, whereas LoadAdditive() and Unload() act at once. In both
 * ways of loading, the objects are built before their scene is added, then moved in and activated
 * together.
 */
#include "engine/scene/scene.h"

#include "engine/base/global.h"
#include "engine/scene/world.h"

namespace varnex::Scenes {
namespace {

struct SceneChanges {
  Ptr<SceneAsset> pending;
  Event<Scene&> loaded;
  Event<Scene&> unloaded;
  Event<const std::string&, const std::string&> changed;
};

// All roots are moved before the first is activated, so creation hooks find the whole scene in
// place.
void Populate(Scene& scene, const std::vector<SceneObject*>& roots) {
  for (SceneObject* root : roots) World::Get().Move(*root, nullptr, scene);
  World::Get().Activate(roots);
  Loaded().Emit(scene);
}

}  // namespace

void Load(std::string_view name) {
  // "cave" becomes "scenes/cave", while "levels/cave" is used as it stands.
  const bool isPath = name.find('/') != std::string_view::npos;
  Load(AssetLibrary::Load<SceneAsset>((isPath ? "" : "scenes/") + std::string(name)));
}

void Load(Ptr<SceneAsset> scene) { Global<SceneChanges>().pending = std::move(scene); }

void ApplyPendingLoad() {
  // Taken out before any hook runs, so a Load() made by a hook stays pending for the next call
  // instead of being lost.
  const Ptr<SceneAsset> asset = std::exchange(Global<SceneChanges>().pending, nullptr);
  if (!asset) return;
  World& world = World::Get();
  // Built first, so that a faulty scene leaves the old one standing.
  const std::vector<SceneObject*> roots = asset->Build();
  // A copy, since the scene that holds the name is removed below.
  const std::string previous = Active().Name();
  while (world.LiveScenes().size() > 1) Unload(*world.LiveScenes().front());
  Scene& scene = world.AddScene(asset->Name());
  // Must precede Populate(), so that top objects created by the hooks join the new scene.
  SetActive(scene);
  Populate(scene, roots);
  Changed().Emit(previous, asset->Name());
}

Scene& LoadAdditive(const SceneAsset& asset) {
  const std::vector<SceneObject*> roots = asset.Build();
  Active();
  Scene& scene = World::Get().AddScene(asset.Name());
  Populate(scene, roots);
  return scene;
}

void Unload(Scene& scene) {
  World::Get().RemoveScene(scene);
  Unloaded().Emit(scene);
}

Scene& Active() { return World::Get().ActiveScene(); }
void SetActive(Scene& scene) { World::Get().SetActiveScene(scene); }

// If several scenes share the name, the first in live order is returned.
Scene* Find(std::string_view name) {
  for (Scene* scene : World::Get().LiveScenes()) {
    if (scene->Name() == name) return scene;
  }
  return nullptr;
}

std::vector<SceneObject*> Roots() {
  std::vector<SceneObject*> roots;
  for (const Scene* scene : World::Get().LiveScenes()) {
    roots.insert(roots.end(), scene->Roots().begin(), scene->Roots().end());
  }
  return roots;
}

void MakePersistent(SceneObject& object) {
  Scene& persistent = World::Get().Persistent();
  // The move starts at the root, because a child cannot be in another scene than its parent.
  if (&object.GetScene() != &persistent) World::Get().Move(object.Root(), nullptr, persistent);
}

Event<Scene&>& Loaded() { return Global<SceneChanges>().loaded; }
Event<Scene&>& Unloaded() { return Global<SceneChanges>().unloaded; }
Event<const std::string&, const std::string&>& Changed() { return Global<SceneChanges>().changed; }

}  // namespace varnex::Scenes
