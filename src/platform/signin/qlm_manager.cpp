/*
 * Runs the SDK's login, resume and linking around one shared state, m_qlmLoginState. Login and
 * resume give the SDK the same listener, and OnLogin tells from the state which of them was
 * answered, so the state has to be set before the SDK is called. The waiting callback is then
 * taken out of its member and run. Linking first repairs a failed resume, and the saved login type
 * is kept separately in AcQlmData.
 */
#include "platform/signin/qlm_manager.h"

#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/device/save_store.h"
#include "engine/reactive/observe.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "engine/scene/schema.h"
#include "net/server/observable_socket.h"
#include "net/server/server_hooks.h"
#include "platform/qlm/core.h"
#include "platform/qlm/service_properties.h"
#include "protocol/message/account.h"

namespace varnex {
namespace {

using enum AcQlmManager::EQlmLoginState;
using enum QLMServiceProperties::QLMLaunchingState;
using QLMCore::QLMOAuthProviderType;

constexpr QLMOAuthProviderType kProvider = QLMOAuthProviderType::MERVO;

// Emits when the server has answered or refused.
Observable<> ReportLink(common::SaveConnectAccountType type) {
  const message::ReqChangeSaveDataConnectStatus request{.saveConnectAccountType = type};
  // A refusal is swallowed and becomes an empty stream, to which DefaultIfEmpty adds one value.
  // Whatever waits for this report therefore goes on either way.
  return Network::WebSocket::ObservableSocket::Request(request)
      .AsUnit()
      .CatchIgnore()
      .DefaultIfEmpty();
}

// Only the code for an account that is already mapped gets a result of its own. Other failures
// become ERROR, and the raw code travels beside it in the callback.
EQlmMappingResult MappingResultOf(const QLMResult& result) {
  if (result.IsSuccess()) return EQlmMappingResult::SUCCESS;
  const bool isTaken = result.code == QLMResult::QLM_RESULT_CODE_ALREADY_MAPPED_ACCOUNT_TO_SNO;
  return isTaken ? EQlmMappingResult::ALREADY_MAPPED : EQlmMappingResult::ERROR;
}

}  // namespace

VARNEX_COMPONENT(AcQlmManager);

void AcQlmManager::OnCreate() {
  Singleton::OnCreate();
  // The hook gets the function, not a ticket, so the ticket is read when the hook is called.
  Global<Network::WebSocket::ServerHooks>().platformTicket = GetTicket;
  // Coming back from the background renews the login, unless none has succeeded yet. From
  // LoginSucceeded, for instance, the state goes to ResumeRunning.
  Lifecycle::Get().paused.Subscribe(this, [this](bool paused) {
    if (!paused && QLMCore::HasInstance() && !IsQlmNotLogin()) StartResume();
  });
}

// The two early failures answer a frame later, so the callback does not run while the caller is
// still inside Login. Without an SDK instance the state stays as it was.
void AcQlmManager::Login(LoginCallback callback) {
  AcQlmManager& self = *Instance();
  self.m_cbLogin = std::move(callback);
  if (!QLMCore::HasInstance()) {
    self.StartRoutine(self.FailLoginNextFrame(0));
  } else if (!Device::IsNetworkReachable()) {
    self.m_qlmLoginState = LoginFailed;
    self.StartRoutine(self.FailLoginNextFrame(QLMResult::QLM_RESULT_CODE_CONNECTION_FAIL));
  } else {
    self.m_qlmLoginState = LoginRunning;
    QLMCore::Login(kProvider, self.LoginListener());
  }
}

// The Ref is tested when the answer arrives, since the manager may be gone by then.
QLMCore::ResultDelegate AcQlmManager::LoginListener() {
  return [self = Ref(this)](const QLMResult& result) {
    if (self) self->OnLogin(result);
  };
}

// An answer that no running request expects is dropped, such as one that comes after
// ClearLoginState has put the state back to Init.
void AcQlmManager::OnLogin(const QLMResult& result) {
  if (m_qlmLoginState == ResumeRunning) return EndResume(result.IsSuccess());
  if (m_qlmLoginState != LoginRunning) return;
  m_qlmLoginState = result.IsSuccess() ? LoginSucceeded : LoginFailed;
  if (result.IsSuccess()) SaveStore::Save("LoginType", EnumName(QLMCore::GetLoginType()));
  EndLogin(result.IsSuccess(), result.code);
}

void AcQlmManager::EndLogin(bool success, int errorCode) {
  // Emptied before the call, so that a callback which starts another login does not lose the new
  // callback.
  if (const auto callback = std::exchange(m_cbLogin, nullptr))
    callback(success, errorCode, kProvider);
}

Routine AcQlmManager::FailLoginNextFrame(int errorCode) {
  co_await NextFrame();
  EndLogin(false, errorCode);
}

void AcQlmManager::Resume(std::function<void(bool)> callback) {
  Instance()->m_cbResume = std::move(callback);
  Instance()->StartResume();
}

// Without a network this ends within the call: the state is ResumeFailed and the callback has been
// handled on return.
void AcQlmManager::StartResume() {
  if (!Device::IsNetworkReachable()) return EndResume(false);
  m_qlmLoginState = ResumeRunning;
  QLMCore::Login(false, LoginListener());
}

// The state is set first, so the callback already sees the outcome in it.
void AcQlmManager::EndResume(bool success) {
  m_qlmLoginState = success ? ResumeSucceeded : ResumeFailed;
  const auto callback = std::exchange(m_cbResume, nullptr);
  if (callback && Scenes::Active().Name() == "Main") callback(success);
}

void AcQlmManager::Logout(std::function<void()> onFinished) {
  QLMCore::Logout([onFinished](const QLMResult& result) {
    LogInfo("{}", result.ToString());
    if (onFinished) onFinished();
  });
}

void AcQlmManager::RequestMappingToAccount(bool overwrite, MappingCallback callback) {
  Instance()->StartRoutine(Instance()->RequestMapping(overwrite, std::move(callback)));
}

Routine AcQlmManager::RequestMapping(bool overwrite, MappingCallback callback) {
  if (!QLMCore::HasInstance()) {
    co_await NextFrame();
    co_return callback(EQlmMappingResult::ERROR, 0, 0);
  }
  // Linking needs a working login, so a failed resume is tried again first. Offline, StartResume
  // sets ResumeFailed at once, the wait ends without a running resume, and the caller gets ERROR
  // with 0 and 0.
  if (m_qlmLoginState == ResumeFailed) {
    StartResume();
    co_await Until([this] { return m_qlmLoginState != ResumeRunning; });
    if (m_qlmLoginState != ResumeSucceeded) co_return callback(EQlmMappingResult::ERROR, 0, 0);
  }
  QLMCore::RequestMappingToAccount(QLMCore::QLMMappingType::GOOGLE, overwrite,
                                   [callback](const QLMResult& result, int64_t previousMemberNo) {
                                     callback(MappingResultOf(result), result.code,
                                              previousMemberNo);
                                   });
}

std::string AcQlmManager::GetTicket() { return QLMCore::IsLoggedIn() ? QLMCore::GetTicket() : ""; }
int64_t AcQlmManager::GetMemberNo() { return QLMCore::IsLoggedIn() ? QLMCore::GetMemberNo() : 0; }

bool AcQlmManager::IsQlmMaintenance() {
  return QLMServiceProperties::GetLaunchingState() == QLM_LAUNCHINGSTATE_GAME_INSPECTION;
}

bool AcQlmManager::IsNeedClientUpdate() {
  return QLMServiceProperties::GetLaunchingState() == QLM_LAUNCHINGSTATE_CLIENT_VERSION_FAIL;
}

bool AcQlmManager::IsInState(std::initializer_list<EQlmLoginState> states) {
  return std::ranges::count(states, Instance()->m_qlmLoginState) > 0;
}

// A failed resume does not count as signed out, so AcLoginManager resumes again instead of logging
// in from the start.
bool AcQlmManager::IsQlmNotLogin() { return IsInState({Init, LoginRunning, LoginFailed}); }
bool AcQlmManager::IsQlmResumeAvailable() { return IsInState({ResumeRunning, ResumeFailed}); }

// Read from the save data, not from the SDK. Any type but Google gives GUEST.
QLMOAuthProviderType AcQlmManager::LoadQLMOAuthProviderType() {
  const bool isLinked = AcQlmData::LoadLoginType() == EQlmLoginType::Google;
  return isLinked ? QLMOAuthProviderType::GOOGLE : QLMOAuthProviderType::GUEST;
}

Observable<> AcQlmManager::ChangeQlmLoginTypeIdp(EIdpMappingContext context, bool isRevert) {
  // Nothing is saved or sent until someone subscribes.
  return Observe::Defer([=] {
    // Saved before the report, which reads the type back: Google makes it GOOGLEPLAY. A link at
    // first login is saved but not reported here.
    AcQlmData::SaveLoginType(EQlmLoginType::Google);
    const bool reports = context == EIdpMappingContext::Option && !isRevert;
    return reports ? ReportLink(AcQlmData::GetSaveConnectAccountType()) : Observe::Return();
  });
}

// Sends the report without looking at the saved login type, and nobody waits for the answer.
void AcQlmManager::ReqChangeSaveDataConnectStatus() {
  ReportLink(common::SaveConnectAccountType::SAVE_CONNECT_ACCOUNT_TYPE_GOOGLEPLAY)
      .Subscribe(Instance());
}

}  // namespace varnex
