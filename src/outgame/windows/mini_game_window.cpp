/*
 * Ties the minigame's visibility to the window: opening calls SetVisible with FOWARD_IN, closing
 * with FOWARD_OUT, both with 0 as second argument.
 */
#include "outgame/windows/mini_game_window.h"

#include "engine/scene/schema.h"
#include "minigame/mini_game_manager.h"

namespace varnex::Main::Windows {

void MiniGameWindow::OnWindowStart() {
  using enum Common::FadeType;
  OnOpen.Subscribe(this, [] { AcMiniGameManager::Instance()->SetVisible(FOWARD_IN, 0); });
  OnClose.Subscribe(this, [] { AcMiniGameManager::Instance()->SetVisible(FOWARD_OUT, 0); });
}
VARNEX_COMPONENT(MiniGameWindow);

}  // namespace varnex::Main::Windows
