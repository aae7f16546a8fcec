/*
 * Drives the panel that shows an account's transfer code and the panel that takes one on another
 * device. Closing either from the settings menu goes through TransferCheck::StillRegistered, which
 * authenticates again, so a panel hides only once the server confirms that the account is still
 * here. Taking a code runs from Transfer through a confirm dialog to Send, then through the
 * device's location to the request. The TransferContext stored by Init decides which close buttons
 * show, whether the location is skipped and which request goes out, so Init has to run before the
 * input panel is used.
 */
#include "app/game_status.h"
#include "app/scene_manager.h"
#include "app/scene_name_define.h"
#include "core/scene/lc_utility_scene.h"
#include "data/observable_user_data.h"
#include "engine/device/device.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/text/text.h"
#include "masterdata/records/tunable.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/observable_socket.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/startup/sign_in_chain.h"
#include "outgame/home/widgets/corrected_input_field.h"
#include "outgame/settings/config_menu_transfer_form.h"
#include "outgame/settings/transfer_check.h"
#include "platform/services/location_utility.h"
#include "protocol/message/account.h"

namespace varnex {
namespace {

using Main::CacheData::ObservableUserData;
using Main::LocationUtility::ELocationState;
using Main::LocationUtility::LocationInfo;
using Network::WebSocket::ObservableSocket;

std::string MainText(std::string_view key) { return AcMasterDataText::GetText(TEXT_ID_MAIN(key)); }

// Up to 1 the transfer asks for the name too; without the tunable it does.
bool ShowsUserName() { return TunableOf({"TRANSFER_CONFIG", 1}) <= 1; }

// No limit without the tunable.
int LimitOf(std::string_view key) { return ToInt(TunableOf({key, 1})); }

// A failure that carries no server result opens no dialog here, since there is no code to look a
// text up for.
void ShowTransferError(const StreamError& error) {
  if (!TransferCheck::HasResult(error)) return;
  OutgameDialogManager::Instance()->ShowInfomationDialog(MainText("TX_HOME_COMMON_ERROR"),
                                                         TransferCheck::TransferErrorText(error));
}

// After the transfer from the menu this device holds another account: start again with it.
void RestartWithTheNewAccount() {
  // The cached user data and the game status are emptied before the scene change, so the main
  // scene does not start on the old account's values.
  ObservableUserData::Clear();
  AcGameStatus::Instance()->ResetUserData();
  AcSceneManager::Instance()->ChangeSceneWithCloseTransitionBlack(AcSceneNameDefine::Main);
}

}  // namespace

void AcConfigMenuTransferIssue::Describe(Schema<AcConfigMenuTransferIssue>& schema) {
  schema.VARNEX_FIELD(mTransferForm).Required();
  schema.VARNEX_FIELD(mTextName).Required();
  schema.VARNEX_FIELD(mTextCode).Required();
  schema.VARNEX_FIELD(mUserNameItems);
  schema.VARNEX_OPERATION(Close);
  schema.VARNEX_OPERATION(CloseAll);
  schema.VARNEX_OPERATION(CopyCode);
  schema.VARNEX_OPERATION(CopyName);
}
VARNEX_COMPONENT(AcConfigMenuTransferIssue);

// Only the name rows depend on the tunable; the code is shown either way.
void AcConfigMenuTransferIssue::Init() {
  LcUtility::SetIsSceneObjectActiveArray(mUserNameItems, ShowsUserName());
}

void AcConfigMenuTransferIssue::SetTexts(const std::string& code, const std::string& name) {
  mTextCode->SetText(code);
  mTextName->SetText(name);
}

// The panel stays up until the answer comes, because Check hides it from the subscription and not
// at once.
void AcConfigMenuTransferIssue::Close() { Check(); }

// The form around the panel is hidden at once, without waiting for the answer that Check asked
// for.
void AcConfigMenuTransferIssue::CloseAll() {
  Check();
  mTransferForm->SetActive(false);
}

// Copies what the label shows, so after Check has cleared the texts there is no code left to copy.
void AcConfigMenuTransferIssue::CopyCode() { Device::SetClipboard(mTextCode->Text()); }

void AcConfigMenuTransferIssue::CopyName() { Device::SetClipboard(mTextName->Text()); }

// StillRegistered emits nothing when the account has moved away. The panel is then left as it is,
// and the restart as a guest replaces the scene. When it does emit, the texts are emptied so that
// an old code does not show at the next opening.
void AcConfigMenuTransferIssue::Check() {
  TransferCheck::StillRegistered().Subscribe(this, [this] {
    Object().SetActive(false);
    SetTexts("", "");
  });
}

void AcConfigMenuTransferInput::Describe(Schema<AcConfigMenuTransferInput>& schema) {
  schema.VARNEX_FIELD(mTransferForm).Required();
  schema.VARNEX_FIELD(mTextName).Required();
  schema.VARNEX_FIELD(mTextCode).Required();
  schema.VARNEX_FIELD(mUserNameItems);
  schema.VARNEX_FIELD(mCloseAndAllClose);
  schema.VARNEX_FIELD(mCloseOnly);
  schema.VARNEX_OPERATION(Close);
  schema.VARNEX_OPERATION(CloseAll);
  schema.VARNEX_OPERATION(CloseOnly);
  schema.VARNEX_OPERATION(Transfer);
  schema.VARNEX_OPERATION(Input);
}
VARNEX_COMPONENT(AcConfigMenuTransferInput);

// Both limits and the name rows are read from the tunables at each call, so a changed tunable
// takes effect at the next opening. The two sets of close buttons exclude each other: from the
// menu mCloseAndAllClose shows, from the sign-up mCloseOnly does.
void AcConfigMenuTransferInput::Init(const TransferContext& context) {
  m_context = context;
  mTextName->LengthLimit = LimitOf("PROFILE_TEXT_LIMIT");
  mTextCode->LengthLimit = LimitOf("DATA_TRANSFER_CODE_LEN");
  LcUtility::SetIsSceneObjectActiveArray(mUserNameItems, ShowsUserName());
  LcUtility::SetIsSceneObjectActiveArray(mCloseAndAllClose, !context.IsFromSignUp);
  // This field is not Required, so a scene may leave it out.
  if (mCloseOnly) mCloseOnly->SetActive(context.IsFromSignUp);
}

void AcConfigMenuTransferInput::Close() { Check(); }

void AcConfigMenuTransferInput::CloseAll() {
  Check();
  mTransferForm->SetActive(false);
}

// The sign-up's way out. It skips Check because a number without an account would come back as
// unregistered, and StillRegistered would then restart the game as a guest in the middle of the
// sign-up.
void AcConfigMenuTransferInput::CloseOnly() {
  Object().SetActive(false);
  ClearFields();
}

void AcConfigMenuTransferInput::ClearFields() {
  mTextName->InputField()->SetText("");
  mTextCode->InputField()->SetText("");
}

// As in the issue panel, hiding and clearing wait for a confirmed account; what the player typed
// stays until then.
void AcConfigMenuTransferInput::Check() {
  TransferCheck::StillRegistered().Subscribe(this, [this] {
    Object().SetActive(false);
    ClearFields();
  });
}

// Nothing is sent before the player confirms. The dialog can outlive this panel, so its callback
// holds a Ref and does nothing once the panel is gone.
void AcConfigMenuTransferInput::Transfer() {
  OutgameDialogManager::Instance()->ShowConfirmDialog(
      MainText("TX_HOME_COMMON_CONFIRM"), MainText("TX_TRANSFER_READY"),
      [self = Ref(this)] {
        if (self) self->Send();
      },
      MainText("TX_TRANSFER_EXE"), MainText("TX_TRANSFER_CANCEL"));
}

void AcConfigMenuTransferInput::Send() {
  // Both texts are copied now, so the takeover uses what was confirmed even if the fields change
  // while the authentication is under way. A retry through OfferAgain calls Send again and reads
  // the fields afresh.
  const std::string code = mTextCode->Text();
  const std::string name = mTextName->Text();
  if (m_context.IsFromSignUp) {
    // The server forgets, as it restarts, that a number without an account has authenticated, so
    // the takeover authenticates again first, as the sign-up does before it makes an account.
    Main::SignInChain::RequestAuthentication(AcGameStatus::Instance()->userSno)
        .Subscribe(
            this, [this, code, name](const auto&) { TakeOver(code, name); },
            [this](const StreamError& error) {
              // Only a failure for which UntoldCode gives a code is offered again; for others
              // nothing more happens here.
              const std::optional<packet::Result> untold = Main::SignInChain::UntoldCode(error);
              if (untold) StartRoutine(Main::SignInChain::OfferAgain([this] { Send(); }, *untold));
            });
    return;
  }
  // The same flag goes to the location lookup and into the request, so the server is told when the
  // location was not checked.
  const bool skips = m_context.IsDisableLocationCheck;
  const auto moved = [](const auto& answer) {
    if (answer->resultCode == 0) RestartWithTheNewAccount();
  };
  SendWhereTheDeviceIs(
      message::ReqTransferAccount{
          .transferCode = code, .userName = name, .disableLocationCheck = skips},
      skips, moved);
}

// Follows a successful authentication in Send. A salvage account and a fresh number use different
// request types, but both carry the device's own sno and share one answer handler.
void AcConfigMenuTransferInput::TakeOver(const std::string& code, const std::string& name) {
  // The handler captures this copy, so SuccessCallback can still be called when the panel has gone
  // before the answer arrives.
  const TransferContext context = m_context;
  const AcGameStatus& status = *AcGameStatus::Instance();
  const bool skips = context.IsDisableLocationCheck;
  const auto taken = [self = Ref(this), context](const auto& answer) {
    if (answer->resultCode != 0) return;
    // The order matters: the cached data of the number without an account goes first, then the
    // panel closes, and only then does the sign-up carry on through its callback.
    ObservableUserData::Clear();
    if (self) self->CloseOnly();
    if (context.SuccessCallback) context.SuccessCallback();
  };
  if (status.IsSalvageAccount) {
    return SendWhereTheDeviceIs(
        message::ReqTransferAccountFromSalvage{.transferCode = code,
                                               .userName = name,
                                               .disableLocationCheck = skips,
                                               .sno = status.userSno},
        skips, taken);
  }
  SendWhereTheDeviceIs(message::ReqTransferAccountFirst{.transferCode = code,
                                                        .userName = name,
                                                        .sno = status.userSno,
                                                        .disableLocationCheck = skips},
                       skips, taken);
}

// Request can be any message with latitude and longitude members. A location result other than
// Success is filtered out, so no request is sent and onAnswer does not run. A failure in either
// step ends in ShowTransferError.
template <class Request, class OnAnswer>
void AcConfigMenuTransferInput::SendWhereTheDeviceIs(Request request, bool skipsLocation,
                                                     OnAnswer onAnswer) {
  Main::LocationUtility::GetLocationAsObservable(skipsLocation)
      .Where([](const LocationInfo& at) { return at.Result == ELocationState::Success; })
      .SelectMany([request](const LocationInfo& at) {
        // The captured request is const inside the lambda, so the coordinates are written into a
        // copy.
        Request located = request;
        located.latitude = at.Latitude;
        located.longitude = at.Longitude;
        return ObservableSocket::Request(std::move(located));
      })
      .Subscribe(this, onAnswer, ShowTransferError);
}

}  // namespace varnex
