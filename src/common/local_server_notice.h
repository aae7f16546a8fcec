#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace varnex {

class CommonDialog;

// Tells the player, in any scene, that the servers on this machine have stopped, and starts them
// again on Retry. It lives on the system object.
class LocalServerNotice final : public Component {
 public:
  void OnStart() override;

 private:
  Routine Watch();
  void Tell(const std::string& message);
  void Restart();

  Ref<CommonDialog> m_dialog;
  // Why the last restart failed; empty when none did.
  std::string m_failure;
  bool m_hasToldTerminal = false;
};

}  // namespace varnex
