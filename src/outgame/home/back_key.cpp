#include "app/settings/config_menue_window.h"
#include "common/dialogs/common_dialog_manager.h"
#include "common/tutorial_director.h"
#include "data/observable_user_data.h"
#include "engine/io/input.h"
#include "engine/scene/frame.h"
#include "engine/scene/schema.h"
#include "masterdata/text/text_table.h"
#include "net/server/observable_socket.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/footer_menu.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/main_control.h"
#include "outgame/home/web/html_window.h"
#include "outgame/home/windows_manager.h"
#include "protocol/structure/tutorial.h"

namespace varnex::Main {
namespace {

using Network::WebSocket::ObservableSocket;

// The home tours keep the key from the screens, once the player's data is there, and so does a
// window of the tutorial, such as a screen's first-visit card: the window takes the key alone.
bool TutorialHoldsTheKey() {
  if (Tutorial().isShowingWindow()) return true;
  return CacheData::ObservableUserData::User() &&
         !Tutorial().hasFinished(structure::TutorialId::TUTORIAL_HOME_SEQUENTIAL_ID_END);
}

bool IsShown(const Ref<Common::MainViewIF>& part) {
  return Ref(part.As<Component>())->Object().IsActive();
}

// False if nothing lies over the views.
bool CloseTopmostOverlay(const MainControl& control) {
  if (ObservableSocket::IsOpenedModalDialog()) {
    ObservableSocket::CloseModalDialog();
  } else if (CommonDialogManager::Instance()->AnyActiveDialog()) {
    CommonDialogManager::Instance()->InvokeDefaultBackButton();
  } else if (OutgameDialogManager::Instance()->IsOpenedModalDialog()) {
    OutgameDialogManager::Instance()->CloseModalDialog();
  } else if (control.SimpleHtmlWindow()->Object().IsActive()) {
    control.SimpleHtmlWindow()->Close();
  } else if (IsShown(control.SignUpControl())) {
    // A window that the sign-up opened, such as the transfer notice, has a close button of its
    // own; only the sign-up itself refuses to go back.
    if (Windows::WindowsManager::Instance()->IsActiveWindow()) {
      Windows::WindowsManager::Instance()->CloseWindow();
    } else {
      control.SignUpControl()->OnBackButton();
    }
  } else if (AcConfigMenueWindow::IsOpen()) {
    AcConfigMenueWindow::Close();
  } else if (Windows::WindowsManager::Instance()->IsActiveWindow()) {
    Windows::WindowsManager::Instance()->CloseWindow();
  } else {
    return false;
  }
  return true;
}

void AskToQuit() {
  OutgameDialogManager::Instance()->ShowConfirmDialog(
      AcMasterDataText::GetText(TEXT_ID_MAIN("TX_HOME_COMMON_CONFIRM")),
      AcMasterDataText::GetText(TEXT_ID_MAIN("TX_MAIN_MENU_MSG_01")),
      [] { Lifecycle::Get().quitRequested = true; });
}

void LeaveView(MainControl& control) {
  FooterMenu& footer = *FooterMenu::Instance();
  if (!footer.IsTopView()) {
    footer.OnClickCloseMenuBack();
  } else if (Common::MainContentViewManager::Instance()->CurrentView().As<HomeTopView>()) {
    AskToQuit();
  } else {
    footer.SetIsAnimeCamera(true);
    control.OnClickFotterButton(footer.HomeView());
  }
}

// The device's back key in the main scene: it closes what is on top, or else leaves the view.
class MainBackKey final : public Component {
 public:
  // Before the input fields, so that the key that ends an edit does nothing else.
  static void Describe(Schema<MainBackKey>& schema) { schema.UpdateOrder(-1); }

  void OnUpdate() override {
    if (!Input::WasKeyPressed(Key::Escape) || Input::IsTextInputActive()) return;
    MainControl& control = *MainControl::Instance();
    if (control.IsBlocking() || TutorialHoldsTheKey()) return;
    if (!CloseTopmostOverlay(control)) LeaveView(control);
  }
};
VARNEX_COMPONENT(MainBackKey);

}  // namespace
}  // namespace varnex::Main
