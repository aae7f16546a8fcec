#include "net/server/ui/observable_socket_dialog_helper.h"

#include "app/audio/audio_manager.h"
#include "assets/lc_asset_bundle_loader_ex.h"
#include "engine/anim/tween/tween.h"
#include "engine/base/format.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/dialog.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/system_text_master.h"
#include "masterdata/text/text_table.h"
#include "net/server/observable_lobby_socket.h"
#include "net/server/observable_socket.h"

namespace varnex::Network::WebSocket {
namespace {

using SystemText = SystemTextMaster::SystemTextId;

constexpr float kRetryDelaySeconds = 0.5f;

SystemText SystemMessageOf(int code) {
  switch (static_cast<packet::Result>(code)) {
    case packet::Result::ERROR_TIMEOUT: return SystemText::TX_NETWORK_URGENT_ERROR_MESSAGE_TIMEOUT;
    case packet::Result::ERROR_CONNECTTING:
      return SystemText::TX_NETWORK_URGENT_ERROR_MESSAGE_CONNECTING;
    // Another device signed in to the account, perhaps at the same moment as this one.
    case packet::Result::ERROR_INVALID_TICKET:
      return SystemText::TX_NETWORK_URGENT_ERROR_MESSAGE_IN_USE;
    default: return SystemText::TX_NETWORK_URGENT_ERROR_MESSAGE_COMMON;
  }
}

}  // namespace

void ObservableSocketDialogHelper::OnCreate() {
  retryButton->Clicked().Subscribe(this, [this] { StartRoutine(RetrySoon()); });
  cancelButton->Clicked().Subscribe(this, [this] { StartRoutine(Cancel()); });
}

// The texts are never loaded for the dialog's sake: that could queue a request behind the failed
// one.
void ObservableSocketDialogHelper::Open(const ConnectionFailure& failure) {
  socketType = failure.socketType;
  const bool hasTexts = AcMasterDataText::IsTextReady(TEXT_GROUP_INDEX::NETWORK);
  const std::string title = hasTexts ? Ready(failure) : ReadyWithSystemTexts(failure);
  const bool hasStartedUp = hasTexts || LcAssetBundleLoaderEx::Instance().IsApplicationReady();
  Offer(hasStartedUp ? failure.buttons : ButtonMode::RETRY);
  Object().RequireComponent<UiDialog>().Show({.title = title});
  fade->PlayForward();
  Global<ServerHooks>().errorPose.Emit(true);
}

std::string ObservableSocketDialogHelper::Ready(const ConnectionFailure& failure) {
  std::string code = std::to_string(failure.code);
  if (!failure.serverAddr.empty()) code += "." + failure.serverAddr;
  errorCodeText->SetText(
      Format(AcMasterDataText::GetText(TEXT_ID_NETWORK("TX_NETWORK_DIALOG_LABEL01")), code));
  errorMsgText->SetText(AcMasterDataText::GetText(TEXT_ID_NETWORK(failure.name)));
  retryText->SetText(AcMasterDataText::GetText(TEXT_ID_NETWORK("TX_NETWORK_DIALOG_RETRY")));
  cancelText->SetText(AcMasterDataText::GetText(TEXT_ID_NETWORK("TX_NETWORK_DIALOG_CLOSE")));
  return AcMasterDataText::GetText(TEXT_ID_NETWORK("TX_NETWORK_DIALOG_TITLE"));
}

std::string ObservableSocketDialogHelper::ReadyWithSystemTexts(const ConnectionFailure& failure) {
  using SystemTextMaster::GetText;
  errorCodeText->SetText(
      Format(GetText(SystemText::TX_NETWORK_URGENT_ERROR_CODE_LABEL), failure.code));
  errorMsgText->SetText(GetText(SystemMessageOf(failure.code)));
  retryText->SetText(GetText(SystemText::Retry));
  cancelText->SetText(GetText(SystemText::Cancel));
  return GetText(SystemText::TX_NETWORK_URGENT_DIALOG_TITLE);
}

void ObservableSocketDialogHelper::Offer(ButtonMode buttons) {
  retryButton->Object().SetActive(buttons != ButtonMode::CLOSE);
  cancelButton->Object().SetActive(buttons != ButtonMode::RETRY);
  retryButton->SetInteractable(buttons != ButtonMode::CLOSE);
  cancelButton->SetInteractable(buttons != ButtonMode::RETRY);
}

void ObservableSocketDialogHelper::CloseIfAllowed() {
  if (cancelButton->IsInteractable()) StartRoutine(Cancel());
}

void ObservableSocketDialogHelper::Lock(const char* sound) {
  retryButton->SetInteractable(false);
  cancelButton->SetInteractable(false);
  AcAudioManager::PlaySe(sound);
}

Routine ObservableSocketDialogHelper::RetrySoon() {
  Lock("se_ui_ok00");
  co_await RealSeconds(kRetryDelaySeconds);
  socketType == SOCKET_TYPE::CHAT ? ObservableLobbySocket::Retry() : ObservableSocket::Retry();
  co_await FadeOut();
}

Routine ObservableSocketDialogHelper::Cancel() {
  Lock("se_ui_cancel00");
  socketType == SOCKET_TYPE::CHAT ? ObservableLobbySocket::CancelRetry()
                                  : ObservableSocket::CancelRetry();
  co_await FadeOut();
}

Routine ObservableSocketDialogHelper::FadeOut() {
  Global<ServerHooks>().errorPose.Emit(false);
  fade->PlayReverse();
  co_await Until([this] { return !fade->IsEnabled(); });
  Object().RequireComponent<UiDialog>().Hide();
}

void ObservableSocketDialogHelper::Describe(Schema<ObservableSocketDialogHelper>& schema) {
  schema.VARNEX_FIELD(retryButton).Required();
  schema.VARNEX_FIELD(cancelButton).Required();
  schema.VARNEX_FIELD(retryText).Required();
  schema.VARNEX_FIELD(cancelText).Required();
  schema.VARNEX_FIELD(errorCodeText).Required();
  schema.VARNEX_FIELD(errorMsgText).Required();
  schema.VARNEX_FIELD(fade).Required();
}
VARNEX_COMPONENT(ObservableSocketDialogHelper);

}  // namespace varnex::Network::WebSocket
