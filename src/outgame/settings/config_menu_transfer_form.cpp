/*
 * Leads the player through moving an account: choosing between issuing a code and entering one,
 * then showing the panel for it. A link elsewhere in the menu first asks whether the location
 * check is waived, then opens the form directly or shows a notice. Issuing a code chains a
 * location lookup, a server request and the display of the answer. The TransferContext carries the
 * waiver along, and OpenTransferForm keeps it for OpenTransferIssue to use.
 */
#include "outgame/settings/config_menu_transfer_form.h"

#include "app/game_status.h"
#include "data/observable_user_data.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/observable_socket.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/windows_manager.h"
#include "outgame/settings/transfer_check.h"
#include "outgame/windows/notices/config_menu_transfer_notice.h"
#include "platform/services/location_utility.h"
#include "protocol/message/account.h"
#include "protocol/structure/user.h"

namespace varnex {
namespace {

using Main::CacheData::ObservableUserData;
using Main::LocationUtility::ELocationState;
using Main::LocationUtility::LocationInfo;
using Main::Windows::WindowsManager;
using Network::WebSocket::ObservableSocket;

}  // namespace

void AcConfigMenuTransferForm::Describe(Schema<AcConfigMenuTransferForm>& schema) {
  schema.VARNEX_FIELD(mTransferChoice).Required();
  schema.VARNEX_FIELD(mTransferIssue).Required();
  schema.VARNEX_FIELD(mTransferInput).Required();
  schema.VARNEX_FIELD(mBtnTransferInput).Required();
  schema.VARNEX_OPERATION(OpenTransferIssue);
  schema.VARNEX_OPERATION(Close);
}
VARNEX_COMPONENT(AcConfigMenuTransferForm);

void AcConfigMenuTransferForm::_onStart() {
  mBtnTransferInput->Clicked().Subscribe(this, [this] { OpenInputFromForm(); });
}

// Switches the choice on explicitly, because OpenTransferInput may have hidden it during sign-up.
void AcConfigMenuTransferForm::OpenTransferForm(const TransferContext& context) {
  m_context = context;
  mTransferChoice->SetActive(true);
  Object().SetActive(true);
}

// Hands the context to the input panel without storing it, so m_context still holds what
// OpenTransferForm was given.
void AcConfigMenuTransferForm::OpenTransferInput(const TransferContext& context) {
  if (context.IsFromSignUp) mTransferChoice->SetActive(false);
  Object().SetActive(true);
  // Init comes before SetActive, so the panel has its context by the time it appears.
  mTransferInput->GetComponent<AcConfigMenuTransferInput>()->Init(context);
  mTransferInput->SetActive(true);
}

// A failed load of the exempt models has been told by the connection, and ends the flow.
void AcConfigMenuTransferForm::OpenInputFromForm() {
  // Asks for the waiver anew and does not take it from m_context.
  Main::LocationUtility::IsDisableLocationCheck().Subscribe(
      this,
      [this](bool isExempt) {
        OpenTransferInput({.IsFromSignUp = false, .IsDisableLocationCheck = isExempt});
      },
      [](const StreamError&) {});
}

void AcConfigMenuTransferForm::OpenTransferIssue() {
  // One copy serves both the lookup and the request, so the flag sent to the server matches the
  // way the location was obtained.
  const bool skipsLocation = m_context.IsDisableLocationCheck;
  // A location result other than Success is dropped by Where: no request goes out and no code is
  // shown.
  Main::LocationUtility::GetLocationAsObservable(skipsLocation)
      .Where(
          [](const LocationInfo& location) { return location.Result == ELocationState::Success; })
      .SelectMany([skipsLocation](const LocationInfo& location) {
        // Read once the location has arrived, so the request carries the ids as they are at that
        // moment.
        const AcGameStatus& status = *AcGameStatus::Instance();
        return ObservableSocket::Request(
            message::ReqTransferCodeIssue{.user_id = status.userId,
                                          .sno = status.userSno,
                                          .latitude = location.Latitude,
                                          .longitude = location.Longitude,
                                          .disableLocationCheck = skipsLocation});
      })
      .Subscribe(
          this,
          [this](const Ptr<message::ResTransferCodeIssue>& answer) {
            // The user may be absent from the cache; the code is then shown with an empty name.
            const Ptr<structure::User>& user = ObservableUserData::User();
            Open(answer->transferCode, user ? user->name : "");
          },
          [](const StreamError& error) {
            // An error without a result gets no dialog from here.
            if (!TransferCheck::HasResult(error)) return;
            OutgameDialogManager::Instance()->ShowInfomationDialog(
                AcMasterDataText::GetText(TEXT_ID_MAIN("TX_HOME_COMMON_ERROR")),
                TransferCheck::IssueErrorText(error));
          });
}

// The panel is prepared, then activated, and receives its texts last; Init after SetTexts could
// undo them.
void AcConfigMenuTransferForm::Open(const std::string& code, const std::string& name) {
  auto* issue = mTransferIssue->GetComponent<AcConfigMenuTransferIssue>();
  issue->Init();
  mTransferIssue->SetActive(true);
  issue->SetTexts(code, name);
}

// The form stays on screen until StillRegistered reports, and is hidden then, not at the press
// itself.
void AcConfigMenuTransferForm::Close() {
  TransferCheck::StillRegistered().Subscribe(this, [this] { Object().SetActive(false); });
}

void AcConfigMenuTransferLink::Describe(Schema<AcConfigMenuTransferLink>& schema) {
  schema.Extends<LcBehaviour>();
  schema.VARNEX_FIELD(m_transferForm);
  schema.VARNEX_OPERATION(OpenTransferCode);
}
VARNEX_COMPONENT(AcConfigMenuTransferLink);

// The search has to include inactive objects, since the form deactivates its own object when it
// closes. The result is not stored, so without a bound form each call searches again.
Ref<AcConfigMenuTransferForm> AcConfigMenuTransferLink::Form() const {
  return m_transferForm ? m_transferForm
                        : Ref(FindComponent<AcConfigMenuTransferForm>(Inactive::Include));
}

void AcConfigMenuTransferLink::OpenTransferCode() {
  Main::LocationUtility::IsDisableLocationCheck().Subscribe(
      this,
      [this](bool isExempt) {
        const TransferContext context{.IsFromSignUp = false, .IsDisableLocationCheck = isExempt};
        // Both calls belong to separate paths: this return ends the handler, so an exempt player
        // goes straight to the form. Others get the notice, which receives the same context.
        if (isExempt) return Form()->OpenTransferForm(context);
        WindowsManager::Instance()->Show<Main::Windows::AcConfigMenuTransferNotice>(context);
      },
      [](const StreamError&) {});
}

}  // namespace varnex
