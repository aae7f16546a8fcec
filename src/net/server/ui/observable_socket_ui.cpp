#include "net/server/ui/observable_socket_ui.h"

#include "engine/reactive/observable.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/dialog.h"
#include "net/server/observable_lobby_socket.h"
#include "net/server/observable_socket.h"
#include "net/server/ui/observable_socket_dialog_helper.h"

namespace varnex::Network::WebSocket {
namespace {

// A quicker answer shows no overlay.
constexpr float kQuietSeconds = 0.25f;

}  // namespace

void ObservableSocketUI::OnCreate() {
  if (!CheckInstance()) return;
  loading->SetActive(false);
  UiDialog::AddTemplate(dialog->Object().Name(), *dialog);
  Global<ServerHooks>().failed.Subscribe(
      this, [this](const ConnectionFailure& failure) { ShowErrorDialog(failure); });
}

void ObservableSocketUI::OnStart() {
  ShowOverlayWhile(ObservableSocket::Connecting(), OBSERVABLESOCKET);
  ShowOverlayWhile(ObservableLobbySocket::Connecting(), OBSERVABLELOBBYSOCKET);
}

void ObservableSocketUI::ShowOverlayWhile(const Observable<bool>& connecting, LoadingFlag flag) {
  connecting.Throttle(kQuietSeconds, Scheduler::Unscaled()).Subscribe(this, [this, flag](bool on) {
    if (!on) return;
    loadingFlag |= flag;
    loading->SetActive(true);
  });
  connecting.Skip(1).Subscribe(this, [this, flag](bool on) {
    if (on) return;
    loadingFlag &= ~flag;
    if (loadingFlag == 0) loading->SetActive(false);
  });
}

void ObservableSocketUI::Loading(bool isShown) {
  if (IsValid()) Instance()->loading->SetActive(isShown);
}

void ObservableSocketUI::ShowErrorDialog(const ConnectionFailure& failure) {
  currentDialog = UiDialog::FromTemplate(dialog->Object().Name());
  currentDialog->Object().RequireComponent<ObservableSocketDialogHelper>().Open(failure);
}

bool ObservableSocketUI::IsOpenedModalDialog() const {
  return currentDialog && currentDialog->Object().IsActive();
}

void ObservableSocketUI::CloseModalDialog() {
  if (!IsOpenedModalDialog()) return;
  currentDialog->Object().RequireComponent<ObservableSocketDialogHelper>().CloseIfAllowed();
}

void ObservableSocketUI::Describe(Schema<ObservableSocketUI>& schema) {
  schema.VARNEX_FIELD(loading).Required();
  schema.VARNEX_FIELD(dialog).Required();
}
VARNEX_COMPONENT(ObservableSocketUI);

}  // namespace varnex::Network::WebSocket
