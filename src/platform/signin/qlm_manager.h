#pragma once

#include "core/singleton.h"
#include "engine/reactive/observable.h"
#include "platform/qlm/core_types.h"
#include "platform/signin/login_type.h"

namespace varnex {

// The state machine around the platform SDK's login, resume and linking. Screens go through
// AcLoginManager.
class AcQlmManager final : public Singleton<AcQlmManager> {
 public:
  enum class EQlmLoginState {
    Init,
    LoginRunning,
    LoginSucceeded,
    LoginFailed,
    ResumeRunning,
    ResumeSucceeded,
    ResumeFailed
  };

  using LoginCallback =
      std::function<void(bool success, int errorCode, QLMCore::QLMOAuthProviderType)>;
  using MappingCallback =
      std::function<void(EQlmMappingResult, int errorCode, int64_t previousMemberNo)>;

  // One callback of each kind is held; a later request replaces it.
  static void Login(LoginCallback callback);
  // The callback is dropped if the resume ends outside the scene "Main".
  static void Resume(std::function<void(bool success)> callback);
  static void Logout(std::function<void()> onFinished);
  static void RequestMappingToAccount(bool overwrite, MappingCallback callback);

  // Empty and 0 while signed out.
  static std::string GetTicket();
  static int64_t GetMemberNo();

  static bool IsFirstTime() { return !AcQlmData::IsExistsQlmLoginType(); }
  static bool IsGuestLogin() { return AcQlmData::IsGuestLogin(); }
  static bool IsQlmMaintenance();
  static bool IsNeedClientUpdate();
  static bool IsQlmNotLogin();
  static bool IsQlmResumeAvailable();
  static void ClearLoginState() { Instance()->m_qlmLoginState = EQlmLoginState::Init; }
  static QLMCore::QLMOAuthProviderType LoadQLMOAuthProviderType();

  // Stores that the account is linked, and for a new link from the settings tells the game server.
  static Observable<> ChangeQlmLoginTypeIdp(EIdpMappingContext context, bool isRevert);
  static void ChangeQlmLoginTypeGuest() { AcQlmData::SaveLoginType(EQlmLoginType::Guest); }
  static void ReqChangeSaveDataConnectStatus();

  void OnCreate() override;

 private:
  static bool IsInState(std::initializer_list<EQlmLoginState> states);

  QLMCore::ResultDelegate LoginListener();
  void OnLogin(const QLMResult& result);
  void EndLogin(bool success, int errorCode);
  Routine FailLoginNextFrame(int errorCode);
  void StartResume();
  void EndResume(bool success);
  Routine RequestMapping(bool overwrite, MappingCallback callback);

  EQlmLoginState m_qlmLoginState = EQlmLoginState::Init;
  LoginCallback m_cbLogin;
  std::function<void(bool)> m_cbResume;
};

}  // namespace varnex
