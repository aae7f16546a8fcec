// The device's back key in the lounge: it closes what lies on top, goes back one view, shrinks the
// full chat log as its size button would, or closes the open panel of the tabs.

#include "app/settings/config_menue_window.h"
#include "common/dialogs/common_dialog_manager.h"
#include "engine/io/input.h"
#include "engine/scene/schema.h"
#include "lobby/ui/chat/lobby_gui_chat_log.h"
#include "lobby/ui/lobby_gui_controller.h"
#include "lobby/ui/root/lobby_gui_tab_menu.h"
#include "net/server/observable_socket.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/windows_manager.h"

namespace varnex {
namespace {

using Main::Common::MainContentViewManager;
using Main::Windows::WindowsManager;
using Network::WebSocket::ObservableSocket;

bool CloseTopmostOverlay() {
  if (ObservableSocket::IsOpenedModalDialog()) {
    ObservableSocket::CloseModalDialog();
  } else if (CommonDialogManager::IsValid() && CommonDialogManager::Instance()->AnyActiveDialog()) {
    CommonDialogManager::Instance()->InvokeDefaultBackButton();
  } else if (OutgameDialogManager::IsValid() &&
             OutgameDialogManager::Instance()->IsOpenedModalDialog()) {
    OutgameDialogManager::Instance()->CloseModalDialog();
  } else if (AcConfigMenueWindow::IsOpen()) {
    AcConfigMenueWindow::Close();
  } else if (WindowsManager::IsValid() && WindowsManager::Instance()->IsActiveWindow()) {
    WindowsManager::Instance()->CloseWindow();
  } else {
    return false;
  }
  return true;
}

class AcLobbyBackKey final : public Component {
 public:
  // Before the input fields, so that the key that ends an edit does nothing else.
  static void Describe(Schema<AcLobbyBackKey>& schema) { schema.UpdateOrder(-1); }

  void OnUpdate() override {
    if (!Input::WasKeyPressed(Key::Escape) || Input::IsTextInputActive()) return;
    if (CloseTopmostOverlay() || !MainContentViewManager::IsValid()) return;
    MainContentViewManager& views = *MainContentViewManager::Instance();
    if (!views.ViewStack().empty()) return views.OnClickBackButton();
    if (!AcLobbyGuiController::IsValid()) return;
    const AcLobbyGuiController& gui = *AcLobbyGuiController::Instance();
    if (gui.ChatLog() && gui.ChatLog()->IsFullLogOpen()) {
      gui.ChatLog()->LogButtonPressed();
    } else if (gui.TabMenu()) {
      gui.TabMenu()->CloseOpenPanel();
    }
  }
};
VARNEX_COMPONENT(AcLobbyBackKey);

}  // namespace
}  // namespace varnex
