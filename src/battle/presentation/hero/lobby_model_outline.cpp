#include "battle/presentation/hero/lobby_model_outline.h"

namespace varnex {
namespace {

// Set once while the program starts, never changed after.
std::function<void(SceneObject&)>& Outline() {
  static std::function<void(SceneObject&)> outline;
  return outline;
}

}  // namespace

bool RegisterLobbyModelOutline(std::function<void(SceneObject& model)> outline) {
  Outline() = std::move(outline);
  return true;
}

void OutlineLobbyModel(SceneObject& model) {
  if (Outline()) Outline()(model);
}

}  // namespace varnex
