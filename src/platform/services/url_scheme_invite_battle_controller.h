#pragma once

namespace varnex {
class SceneObject;
}  // namespace varnex

namespace varnex::Main {

// Carries out a battle invitation from a launch link, when the screen allows it.
// TODO(platform): watching for the invitations, and moving to their rooms.
class UrlSchemeInviteBattleController {
 public:
  void StartObserve(SceneObject& owner) {}
  bool CanInvoke() const { return false; }
  void Invoke() {}
};

}  // namespace varnex::Main
