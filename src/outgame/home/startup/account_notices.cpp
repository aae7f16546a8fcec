/*
 * Windows for maintenance, a restricted or banned account, data rescue and the inquiry number.
 * Data rescue has the longest path: agreeing authenticates the number, requests a rescue account,
 * marks it in AcGameStatus and opens the form in the browser, and failures that still need showing
 * lead to a retry of the whole path. Restricting and TrackingNumber read the cached user as they
 * open, so a user must be there by then.
 */
#include "outgame/home/startup/account_notices.h"

#include "app/game_status.h"
#include "app/scene_manager.h"
#include "data/observable_user_data.h"
#include "engine/device/device.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/text_table.h"
#include "net/server/observable_socket.h"
#include "outgame/home/main_utility.h"
#include "outgame/home/startup/sign_in_chain.h"
#include "outgame/home/web/html_window.h"
#include "protocol/message/sign_in.h"
#include "protocol/packet/result.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Windows {

using CacheData::ObservableUserData;

void MaintenanceDialog::OnWindowStart() {
  OnClick(btnExit, [] {
    // Both holders of the user are emptied before the scene change, so the main scene does not
    // start with the old user.
    AcGameStatus::Instance()->user = nullptr;
    ObservableUserData::Clear();
    AcSceneManager::Instance()->ChangeSceneWithCloseTransitionBlack(AcSceneNameDefine::Main);
  });
}

void MaintenanceDialog::Describe(Schema<MaintenanceDialog>& schema) {
  schema.Extends<WindowBase>();
  schema.VARNEX_FIELD(btnExit).Required();
}
VARNEX_COMPONENT(MaintenanceDialog);

void Restricting::BeforeOpen(const Common::VoidItem& none) {
  constexpr int kRestricted = 3;
  // Any status other than this one gets the ban text, so it is up to the caller to open the window
  // only when a notice is due.
  const bool isRestricted = ObservableUserData::User()->restrictStatus == kRestricted;
  txtBody->SetText(AcMasterDataText::GetText(isRestricted ? TEXT_ID_MAIN("TX_HOME_RESTRICT_BODY1")
                                                          : TEXT_ID_MAIN("TX_HOME_BAN00")));
}

void Restricting::Describe(Schema<Restricting>& schema) {
  schema.Extends<WindowBase>();
  schema.VARNEX_FIELD(txtBody).Required();
}
VARNEX_COMPONENT(Restricting);

void DataRescueAgreementDialog::OnWindowStart() {
  OnClick(btnTerms, [] { WebPageWindow().Open(SimpleHtmlWindow::TERM_OF_SERVICE_INDEX); });
  OnClick(btnAgreement, [this] { OpenDataRescueForm(); });
}

// OpenDataRescueForm switches the button off, so each opening has to switch it on again.
void DataRescueAgreementDialog::BeforeOpen() { btnAgreement->SetInteractable(true); }

// The server forgets, as it restarts, that a number without an account has authenticated, so the
// number authenticates again first, as the sign-up does before it makes an account.
void DataRescueAgreementDialog::OpenDataRescueForm() {
  // Keeps a second tap from sending another request while this one runs. After a failure the
  // button stays off, and the retry comes from OfferAgain.
  btnAgreement->SetInteractable(false);
  // Copied once, so both requests carry the same number even if the game status changes in
  // between.
  const std::string sno = AcGameStatus::Instance()->userSno;
  SignInChain::RequestAuthentication(sno)
      .SelectMany([sno](const auto&) {
        return Network::WebSocket::ObservableSocket::Request(
            message::ReqCreateUserForSalvage{.sno = sno});
      })
      .Subscribe(
          this,
          [this](const Ptr<message::ResCreateUserForSalvage>& answer) {
            // An empty answer arrives as a success, so it is turned into an error here and takes
            // the same way to a retry.
            if (!answer) return OfferAgain(packet::Result::ERROR_SERIALIZE);
            // The server keeps the rescue account from now on, even if no browser opens the form.
            AcGameStatus::Instance()->IsSalvageAccount = true;
            MainUtility::OpenDataRescueForm(answer->inquiryCode);
            Close();
          },
          [this](const StreamError& error) {
            // No code means that the connection has already shown the failure, so a second notice
            // is not raised.
            if (const std::optional<packet::Result> untold = SignInChain::UntoldCode(error)) {
              OfferAgain(*untold);
            }
          });
}

// For a failure that the connection has not shown: the player's Retry asks again.
void DataRescueAgreementDialog::OfferAgain(packet::Result code) {
  // The retry begins with the authentication again, even if it was the account request that
  // failed.
  StartRoutine(SignInChain::OfferAgain([this] { OpenDataRescueForm(); }, code));
}

void DataRescueAgreementDialog::Describe(Schema<DataRescueAgreementDialog>& schema) {
  schema.Extends<WindowBase>();
  schema.VARNEX_FIELD(btnTerms).Required();
  schema.VARNEX_FIELD(btnAgreement).Required();
}
VARNEX_COMPONENT(DataRescueAgreementDialog);

void TrackingNumber::OnWindowStart() {
  // Copies the label's text, which BeforeOpen has set to the user's inquiry code.
  OnClick(btnCopy, [this] { Device::SetClipboard(txtTrackingNo->Text()); });
  OnClick(btnMailTo, [this] {
    MainUtility::OpenInquiry();
    Close();
  });
}

void TrackingNumber::BeforeOpen() {
  txtTrackingNo->SetText(ObservableUserData::User()->inquiryCode);
}

void TrackingNumber::Describe(Schema<TrackingNumber>& schema) {
  schema.Extends<WindowBase>();
  schema.VARNEX_FIELD(txtTrackingNo).Required();
  schema.VARNEX_FIELD(btnCopy).Required();
  schema.VARNEX_FIELD(btnMailTo).Required();
}
VARNEX_COMPONENT(TrackingNumber);

}  // namespace varnex::Main::Windows
