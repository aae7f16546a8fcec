/*
 * Carries the screens' sign-in, resume and account-linking requests to AcQlmManager and
 * AcIdpMappingController. Login and the mapping entries start a routine on the singleton, which
 * waits a frame before it asks for anything. Results return through callbacks, and EndMapping may
 * turn a finished link into a new SignIn or a restart.
 */
#include "platform/signin/login_manager.h"

#include "engine/scene/schema.h"
#include "masterdata/text/system_text_master.h"
#include "platform/platform_screens.h"
#include "platform/signin/idp_mapping_controller.h"

namespace varnex {

using SystemTextMaster::GetText;
using SystemTextMaster::SystemTextId;

VARNEX_COMPONENT(AcLoginManager);

void AcLoginManager::Login(AcQlmManager::LoginCallback callback) {
  Instance()->m_cbLogin = std::move(callback);
  if (AcQlmManager::IsFirstTime()) AcQlmManager::ChangeQlmLoginTypeGuest();
  Instance()->StartRoutine(Instance()->SignIn());
}

Routine AcLoginManager::SignIn() {
  co_await NextFrame();
  // The callback is taken out of the member before it runs, so it answers once and may itself call
  // Login.
  const auto finish = [self = Ref(this)](bool success, int errorCode, auto provider) {
    if (const auto callback = std::exchange(self->m_cbLogin, nullptr))
      callback(success, errorCode, provider);
  };
  if (AcQlmManager::IsQlmNotLogin() || AcQlmManager::IsQlmMaintenance() ||
      AcQlmManager::IsNeedClientUpdate()) {
    AcQlmManager::Login(finish);
  } else {
    // Forced, because after a successful login the state is LoginSucceeded, and an unforced resume
    // would call back without asking the SDK.
    Resume(true, [finish] { finish(true, 0, AcQlmManager::LoadQLMOAuthProviderType()); });
  }
}

void AcLoginManager::Resume(bool isForced, std::function<void()> callback) {
  if (!isForced && !AcQlmManager::IsQlmResumeAvailable()) return callback();
  // A retry passes the same arguments on. The failure has left the state at ResumeFailed, so an
  // unforced retry gets past the check above too.
  AcQlmManager::Resume([=](bool success) {
    if (success) return callback();
    PlatformScreens::Get()
        .showResumeRetry(GetText(SystemTextId::Check), GetText(SystemTextId::TX_HOME_RESUME_FAILED))
        .Subscribe(Instance(), [=] { Resume(isForced, callback); });
  });
}

void AcLoginManager::MappingAccount(MappingCallback callback) {
  if (!AcQlmManager::IsGuestLogin()) return;
  Instance()->StartRoutine(Instance()->Map(EIdpMappingContext::FirstLogin, callback));
}

void AcLoginManager::MappingAccountAtSetting(MappingCallback callback) {
  if (!AcQlmManager::IsGuestLogin()) return;
  Instance()->StartRoutine(Instance()->Map(EIdpMappingContext::Option, callback));
}

void AcLoginManager::MappingAccountAtTakeover(MappingCallback callback) {
  Instance()->StartRoutine(Instance()->Map(EIdpMappingContext::FirstLoginTakeover, callback));
}

Routine AcLoginManager::Map(EIdpMappingContext context, MappingCallback callback) {
  co_await NextFrame();
  AcIdpMappingController::RequestMapping(context, [=](EQlmMappingResult result, int errorCode) {
    Instance()->EndMapping(context, result, errorCode, callback);
  });
}

// Results not handled here go to the caller. For example, CANCELED restarts a takeover without a
// callback, but from the settings it arrives as (CANCELED, false, errorCode).
void AcLoginManager::EndMapping(EIdpMappingContext context, EQlmMappingResult result, int errorCode,
                                const MappingCallback& callback) {
  const bool success = result == EQlmMappingResult::SUCCESS;
  if (context == EIdpMappingContext::FirstLogin && success) {
    StartRoutine(SignIn());
  } else if (context == EIdpMappingContext::FirstLoginTakeover &&
             (success || result == EQlmMappingResult::CANCELED)) {
    AcIdpMappingController::RestartWithoutUser();
  } else if (callback) {
    callback(result, success, errorCode);
  }
}

}  // namespace varnex
