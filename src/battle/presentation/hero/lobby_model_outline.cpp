#include "battle/presentation/hero/lobby_model_outline.h"

namespace varnex {

std::function<void(SceneObject& model)>& LobbyModelOutline() {
  static std::function<void(SceneObject&)> outline;
  return outline;
}

}  // namespace varnex
