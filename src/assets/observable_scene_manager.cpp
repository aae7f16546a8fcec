#include "assets/observable_scene_manager.h"

#include "engine/reactive/observe.h"
#include "engine/scene/scene.h"

namespace varnex {

Observable<> ObservableSceneManager::LoadScene(std::string sceneName, SceneMode mode) {
  return Observe::Defer([name = std::move(sceneName), mode] {
    Ptr<SceneAsset> scene = AssetLibrary::Find<SceneAsset>(name);
    if (!scene) scene = AssetLibrary::Load<SceneAsset>("scenes/" + name);
    if (mode == SceneMode::Add) {
      Scenes::LoadAdditive(*scene);
    } else {
      Scenes::Load(scene);
    }
    // By then the scene stands in either mode.
    return Observe::NextFrame();
  });
}

}  // namespace varnex
