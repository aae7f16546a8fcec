#pragma once

#include <string>

#include "engine/reactive/observable.h"

namespace varnex {

enum class SceneMode { Replace, Add };

namespace ObservableSceneManager {

// Loads a scene that is built in or whose bundle is open, and emits once it stands. `sceneName` is
// an asset path, or the name of a built-in scene. Leaving does not stop the load.
Observable<> LoadScene(std::string sceneName, SceneMode mode);

}  // namespace ObservableSceneManager
}  // namespace varnex
