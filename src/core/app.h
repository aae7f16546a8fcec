#pragma once

#include <string>
#include <vector>

namespace varnex {

class Camera;
enum class Key : int;

// Implemented by the home scene's controller.
class IMainSceneCamera {
 public:
  virtual ~IMainSceneCamera() = default;
  virtual Camera* MainSceneMainCamera() const = 0;
};

namespace App {

// The camera that shows the picture: the battle's, else the home's, else the engine's. May be null.
Camera* MainCamera();
// The running battle's camera, as the battle registers it when the program starts. Null while no
// battle runs.
Camera* GameSceneMainCamera();
bool RegisterGameSceneCamera(Camera* (*camera)());
Camera* MainSceneMainCamera();

namespace Input {
// True when the key goes down, and then repeatedly while it is held.
bool GetKeyRepeat(Key key);
}  // namespace Input

}  // namespace App

namespace AcVersion {
std::string Text();
// Throws std::invalid_argument for a part that is no number.
std::vector<int> getVersion(const std::string& text = Text());
}  // namespace AcVersion

}  // namespace varnex
