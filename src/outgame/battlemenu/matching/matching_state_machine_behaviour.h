#pragma once

#include <string>

#include "engine/scene/component.h"

namespace varnex {
class Animator;
}  // namespace varnex

namespace varnex::Main::Battle {

// Starts the battle scene once an animator leaves one of its states, as the last step of a match
// presentation. It watches the state after each frame's animation.
class MatchingStateMachineBehaviour final : public Component {
 public:
  static void Describe(Schema<MatchingStateMachineBehaviour>& schema);

  void OnLateUpdate() override;

 private:
  void OnStateEnter();
  void OnStateExit();

  Ref<Animator> animator;
  // The state that carries the hook, on this layer.
  std::string state;
  int layer = 0;
  bool m_isInState = false;
};

}  // namespace varnex::Main::Battle
