/*
 * Links the player's account to outside services from two settings rows. The Twitter row uses one
 * button for both directions: the cached screen name decides whether a press signs in and
 * registers or asks the server to unregister, and the server's answer updates that cache and the
 * texts. The account row shows whether the login is still a guest's and starts the mapping,
 * changing its label once that succeeds. Both reply to callbacks that can outlast the row.
 */
#include "outgame/settings/config_menu_link_contents.h"

#include "data/observable_user_data.h"
#include "engine/base/strings.h"
#include "engine/scene/schema.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "masterdata/text/system_text_master.h"
#include "masterdata/text/text_table.h"
#include "net/server/observable_socket.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/settings/config_menu_home_contents.h"
#include "platform/services/twitter_sdk.h"
#include "platform/signin/idp_mapping_gui_confirm_dialog.h"
#include "platform/signin/login_manager.h"
#include "platform/signin/qlm_manager.h"
#include "protocol/message/account.h"

namespace varnex {
namespace {

using Main::CacheData::ObservableUserData;
using Network::WebSocket::ObservableSocket;
using SystemTextMaster::SystemTextId;

std::string MainText(std::string_view key) { return AcMasterDataText::GetText(TEXT_ID_MAIN(key)); }

}  // namespace

void AcConfigMenuContentTwitterRegister::Describe(
    Schema<AcConfigMenuContentTwitterRegister>& schema) {
  schema.Extends<AcConfigMenuContentBase>();
  schema.VARNEX_FIELD(m_btnRegister).Required();
  schema.VARNEX_FIELD(m_txtBtnRegister).Required();
  schema.VARNEX_FIELD(m_txtScreenName).Required();
}
VARNEX_COMPONENT(AcConfigMenuContentTwitterRegister);

void AcConfigMenuContentTwitterRegister::_onStart() {
  m_btnRegister->Clicked().Subscribe(this, [this] { OnPress(); });
}

// Shows the name already in the cache and sends no request, so the row is right at once when the
// menu opens.
void AcConfigMenuContentTwitterRegister::Open() {
  ShowLinked(ObservableUserData::TwitterScreenName());
}

// An empty name shows the account as unlinked.
void AcConfigMenuContentTwitterRegister::ShowLinked(const std::string& screenName) {
  // The cache is written before the texts because OnPress reads it to choose the next action.
  // Changing only the label would leave the button doing the opposite of what it says.
  ObservableUserData::SetTwitterScreenName(screenName);
  if (screenName.empty()) {
    m_txtBtnRegister->SetText(MainText("TX_HOME_MENU_TWITTER_BTN_REGISTER"));
    m_txtScreenName->SetText(MainText("TX_HOME_MENU_TWITTER_NONE"));
    return;
  }
  m_txtBtnRegister->SetText(MainText("TX_HOME_MENU_TWITTER_BTN_CANCEL"));
  // The name is put in by plain replacement of the marker, so a text of "ID: {0}" with the name
  // abc reads "ID: abc". A translation without the marker would show no name.
  m_txtScreenName->SetText(ReplaceAll(MainText("TX_HOME_MENU_TWITTER_NAME"), "{0}", screenName));
}

void AcConfigMenuContentTwitterRegister::OnPress() {
  // A cached name means that the account is linked, so the press unregisters it. No sign-in is
  // needed for that, and both tokens are sent empty.
  if (!ObservableUserData::TwitterScreenName().empty()) return Send("", "", true);
  TwitterSdk::LogIn([self = Ref(this)](const TwitterSdk::Session& session) {
    // The sign-in may end after the row has gone, so the reference is tested before use.
    if (!self) return;
    if (!session.isSuccess) return self->ShowFailure();
    self->Send(session.token, session.tokenSecret, false);
  });
}

// One request serves both directions, told apart by isUnregister. The flag is also captured for
// the answer, which needs it to pick the name and the message.
void AcConfigMenuContentTwitterRegister::Send(std::string token, std::string tokenSecret,
                                              bool isUnregister) {
  ObservableSocket::Request(
      message::ReqRegisterTwitterAccount{.token = std::move(token),
                                         .tokenSecret = std::move(tokenSecret),
                                         .isUnregister = isUnregister})
      .Subscribe(
          this,
          [this, isUnregister](const Ptr<message::ResRegisterTwitterAccount>& answer) {
            // After unregistering, the name is cleared without reading the answer's. After
            // registering, the server's name is used and not one from the sign-in session.
            ShowLinked(isUnregister ? "" : answer->screenName);
            OutgameDialogManager::Instance()->ShowInfomationDialog(
                MainText("TX_HOME_MENU_TWITTER_TITLE"),
                MainText(isUnregister ? "TX_HOME_MENU_TWITTER_CANCEL"
                                      : "TX_HOME_MENU_TWITTER_REGISTERED"));
          },
          [this](const StreamError&) { ShowFailure(); });
}

// Reached from a failed sign-in and from a failed request. The cached name and the texts are
// untouched in both cases, so the player can press again from the same state.
void AcConfigMenuContentTwitterRegister::ShowFailure() {
  OutgameDialogManager::Instance()->ShowInfomationDialog(MainText("TX_HOME_COMMON_ERROR"),
                                                         MainText("TX_HOME_MENU_TWITTER_FAILED"));
}

void AcConfigMenuContentAccountLink::Describe(Schema<AcConfigMenuContentAccountLink>& schema) {
  schema.VARNEX_FIELD(m_txtValue);
  schema.VARNEX_FIELD(m_txtValueFacebook).Required();
  schema.VARNEX_FIELD(m_GameCenterIcon);
  schema.VARNEX_FIELD(m_GooglePlayIcon);
  schema.VARNEX_FIELD(m_NormalLinkButton);
  schema.VARNEX_FIELD(m_FacebookLinkButton);
  schema.VARNEX_FIELD(achievement);
  schema.VARNEX_OPERATION(OpenMapping);
}
VARNEX_COMPONENT(AcConfigMenuContentAccountLink);

// Hides the row's object from the outset; nothing in this class makes it active again.
void AcConfigMenuContentAccountLink::_onAwake() { Object().SetActive(false); }

void AcConfigMenuContentAccountLink::_onStart() {
  // The label names what a press would do: a guest is offered the link, a player with another
  // login sees the unlink text.
  m_txtValueFacebook->SetText(SystemTextMaster::GetText(
      AcQlmManager::IsGuestLogin() ? SystemTextId::TX_HOME_ACCOUNT_LINK_FACEBOOK
                                   : SystemTextId::TX_HOME_ACCOUNT_UNLINK_FACEBOOK));
  for (const Ref<SceneObject>& part :
       {m_NormalLinkButton, m_FacebookLinkButton, m_GooglePlayIcon, m_GameCenterIcon}) {
    // These four parts are not marked Required in the schema, so an unset one is skipped.
    if (part) part->SetActive(false);
  }
}

void AcConfigMenuContentAccountLink::OpenMapping() {
  // Success is checked before the result code. Of the other outcomes only ERROR opens the failure
  // dialog; the rest end without a message and leave the label as it was.
  AcLoginManager::MappingAccountAtSetting(
      [self = Ref(this)](EQlmMappingResult result, bool isSuccess, int) {
        if (!self) return;
        if (isSuccess) {
          // The same text that _onStart picks for a player who is not a guest, so the label is
          // right without starting the row again.
          self->m_txtValueFacebook->SetText(
              SystemTextMaster::GetText(SystemTextId::TX_HOME_ACCOUNT_UNLINK_FACEBOOK));
        } else if (result == EQlmMappingResult::ERROR) {
          AcIdpMappingGuiConfirmDialog::OpenIdpMappingFail().Subscribe(self.Get());
        }
      });
}

}  // namespace varnex
