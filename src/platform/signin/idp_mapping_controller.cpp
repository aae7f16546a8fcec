/*
 * Runs two flows with the player as routines, one for linking an account and one for logging out,
 * with at most one of them in m_flow. Each asks the player first, waits for the platform between
 * SetBlocking(true) and SetBlocking(false), then shows or reports the outcome. The SDK's callbacks
 * are wrapped as observables, so that the routines can await them. Both can end in
 * RestartWithoutUser, after the login type has been changed.
 */
#include "platform/signin/idp_mapping_controller.h"

#include "app/game_status.h"
#include "app/scene_manager.h"
#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "engine/scene/schema.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/text/text_table.h"
#include "net/server/observable_socket.h"
#include "net/server/ui/observable_socket_ui.h"
#include "platform/platform_screens.h"
#include "platform/qlm/core.h"
#include "platform/signin/idp_mapping_gui_confirm_dialog.h"
#include "platform/signin/qlm_manager.h"
#include "protocol/message/friend.h"
#include "protocol/structure/user.h"

namespace varnex {
namespace {

using namespace Network::WebSocket;
using Choice = EQlmMappingAlreadyAction;
using Dialog = AcIdpMappingGuiConfirmDialog;

// AskSdkToMap fills these from the callback's arguments by position, so the order of the fields
// must stay that of the arguments.
struct MappingAnswer {
  EQlmMappingResult result = EQlmMappingResult::NONE;
  int errorCode = 0;
  int64_t previousMemberNo = 0;
};

Observable<MappingAnswer> AskSdkToMap(bool overwrite) {
  return Observe::Create<MappingAnswer>([overwrite](const Observer<MappingAnswer>& observer) {
    AcQlmManager::RequestMappingToAccount(overwrite, [observer](auto... answer) {
      observer.OnNext({answer...});
      observer.OnCompleted();
    });
  });
}

Observable<bool> AskSdkToLogOut() {
  return Observe::Create<bool>([](const Observer<bool>& observer) {
    QLMCore::Logout([observer](const QLMResult& result) {
      observer.OnNext(result.IsSuccess());
      observer.OnCompleted();
    });
  });
}

AcIdpMappingLinkInfo CurrentAccount() {
  const Ptr<structure::User> user = AcGameStatus::Instance()->user;
  if (!user) return {AcMasterDataText::GetText(TEXT_ID_MAIN("TX_HOME_SAVE_LINK_UNREGISTERED"))};
  return {user->name, user->battleRank};
}

}  // namespace

VARNEX_COMPONENT(AcIdpMappingController);

void AcIdpMappingController::RequestMapping(EIdpMappingContext context, Callback callback) {
  AcIdpMappingController& self = *Instance();
  if (!self.m_flow.IsRunning())
    self.m_flow = self.StartRoutine(self._crtnMapping(context, callback));
}

void AcIdpMappingController::RequestFacebookLogout(
    std::function<void(EQlmMappingResult)> callback) {
  AcIdpMappingController& self = *Instance();
  if (!self.m_flow.IsRunning()) self.m_flow = self.StartRoutine(self._crtnFacebookLogout(callback));
}

void AcIdpMappingController::Clear() {
  std::exchange(Instance()->m_flow, {}).Stop();
  // The routine may have stopped between its two SetBlocking calls, so the screens are released
  // here.
  Instance()->SetBlocking(false);
  Dialog::Close();
}

// IsValid comes first, so without an instance the answer is false and Instance() is not called.
bool AcIdpMappingController::IsWorking() { return IsValid() && Instance()->m_isBlocking; }

void AcIdpMappingController::RestartWithoutUser() {
  AcGameStatus::Instance()->ResetUserData();
  Main::CacheData::ObservableUserData::Clear();
  AcSceneManager::Instance()->ChangeSceneWithCloseTransitionBlack("Main");
}

Routine AcIdpMappingController::_crtnMapping(EIdpMappingContext context, Callback callback) {
  // CANCEL asks the player again, OVERRIDE goes straight to the SDK with overwrite on, and REVERT
  // leaves the loop. The start value CANCEL therefore gives the first question.
  for (Choice choice = Choice::CANCEL; choice != Choice::REVERT;) {
    const bool overwrite = choice == Choice::OVERRIDE;
    if (!overwrite && !co_await Dialog::OpenIdpMappingConfirm()) {
      co_return callback(EQlmMappingResult::CANCELED, 0);
    }
    SetBlocking(true);
    const MappingAnswer answer = co_await AskSdkToMap(overwrite);
    SetBlocking(false);
    if (answer.result == EQlmMappingResult::SUCCESS) {
      co_await AcQlmManager::ChangeQlmLoginTypeIdp(context, false);
      co_await Dialog::OpenIdpMappingSuccess();
    }
    // Success ends here too, after its dialog. Only ALREADY_MAPPED goes on from here.
    if (answer.result != EQlmMappingResult::ALREADY_MAPPED) {
      co_return callback(answer.result, answer.errorCode);
    }
    // A first-login takeover keeps this value and overwrites in the next round without asking. For
    // the other contexts it is the default that AskWhichDataToKeep may change.
    choice = Choice::OVERRIDE;
    if (context != EIdpMappingContext::FirstLoginTakeover) {
      co_await AskWhichDataToKeep(answer.previousMemberNo, &choice);
    }
  }
  co_await AcQlmManager::ChangeQlmLoginTypeIdp(context, true);
  RestartWithoutUser();
}

// Leaves the choice as it is if the linked member has no data any more.
Routine AcIdpMappingController::AskWhichDataToKeep(int64_t linkedMemberNo, Choice* choice) {
  SetBlocking(true);
  Ptr<message::ResGetSimpleUserFromSno> linked;
  try {
    co_await Main::CacheData::ObservableMasterData::LoadText(TEXT_GROUP_INDEX::MAIN);
    linked = co_await ObservableSocket::Request(
        message::ReqGetSimpleUserFromSno{.sno = std::to_string(linkedMemberNo)});
  } catch (const std::exception&) {
    *choice = Choice::CANCEL;
  }
  SetBlocking(false);
  // A failed request leaves linked null and the choice at CANCEL, so the player is back at the
  // first question. A member without data leaves OVERRIDE, so the next round takes the link over.
  if (!linked || !linked->isExist) co_return;
  *choice = co_await Dialog::OpenIdpMappingAlready(
      CurrentAccount(),
      {linked->userName, linked->battleRank, ServerDateTime::FromUnixTime(linked->lastLogin)});
}

Routine AcIdpMappingController::_crtnFacebookLogout(
    std::function<void(EQlmMappingResult)> callback) {
  if (!co_await Dialog::OpenIdpFacebookLogoutConfirm())
    co_return callback(EQlmMappingResult::CANCELED);
  SetBlocking(true);
  const bool success = co_await AskSdkToLogOut();
  SetBlocking(false);
  co_await (success ? Dialog::OpenIdpFacebookLogoutSuccess() : Dialog::OpenIdpFacebookLogoutFail());
  // The callback runs after the result dialog is answered and, on success, before the user data is
  // cleared.
  callback(success ? EQlmMappingResult::SUCCESS : EQlmMappingResult::ERROR);
  if (!success) co_return;
  AcQlmManager::ChangeQlmLoginTypeGuest();
  RestartWithoutUser();
}

void AcIdpMappingController::SetBlocking(bool isBlocking) {
  // A repeated value changes nothing, so Clear can release the screens without knowing whether
  // they are held.
  if (std::exchange(m_isBlocking, isBlocking) == isBlocking) return;
  PlatformScreens::Get().setBlocking(isBlocking);
  ObservableSocketUI::Loading(isBlocking);
}

}  // namespace varnex
