#pragma once

#include "outgame/home/base_window.h"

namespace varnex::Main::Windows {

// Shows the minigame console for as long as it is open.
class MiniGameWindow final : public BaseWindow<> {
 private:
  void OnWindowStart() override;
};

}  // namespace varnex::Main::Windows
