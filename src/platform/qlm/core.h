#pragma once

#include "engine/base/date_time.h"
#include "engine/base/event.h"
#include "engine/base/ptr.h"
#include "platform/qlm/core_types.h"

namespace varnex {
struct QLMEnginePluginSetting;
}  // namespace varnex

// The platform SDK's sign-in and account operations. Callbacks come later, on the main thread.
namespace varnex::QLMCore {

// Initialises the SDK, once; it needs a QLMEnginePluginController in the scene. An empty zone
// means that of the plug-in's settings.
bool CreateInstance(std::string_view launchingZone = "");
bool CreateInstance(const QLMEnginePluginSetting& setting);
bool CreateInstance(int gameNo, const std::string& gameId, const std::string& gameVersion);
bool HasInstance();

int GetGameNo();
std::string GetGameID();
std::string GetGameVersion();
inline bool IsLoggedIn() { return LoginState::Get().IsLoggedIn; }
inline std::string GetTicket() { return LoginState::Get().Ticket; }
inline int64_t GetMemberNo() { return LoginState::Get().MemberNo; }
inline QLMLoginType GetLoginType() { return LoginState::Get().LoginType; }
QLMState GetState();
std::string GetOAuthAccessToken();

void Login(QLMOAuthProviderType provider, QLMLoginCB callback);
// With the account that the native side remembers.
void Login(bool useManualLogin, QLMLoginCB callback);
void Login(const std::string& loginType, const LoginData& data, QLMLoginCB callback);
// An unknown name means a guest.
void LoginByProviderName(std::string_view name, QLMLoginCB callback);
void LoginByGuest(QLMLoginCB callback);
// Never answers while signed out.
void Resume(QLMResumeCB callback);

// These also sign out of the provider whose credential was used.
void Logout(QLMLogoutCB callback);
void Logout(bool openLogoutView, QLMLogoutCB callback);
void WithdrawAccount(QLMWithdrawAccountCB callback);

void RequestMappingToAccount(QLMMappingType type, bool overwrite,
                             QLMReMappingAndMemberNoCB callback);
void RequestMappingToAccount(const std::string& type, bool overwrite, const LoginData& data,
                             QLMReMappingAndMemberNoCB callback);
// The native side asks the player about a link that exists.
void RequestMappingToAccount(QLMRequestMappingToAccountCB callback);
void RequestMappingToAccount(QLMMappingType type, QLMRequestMappingToAccountCB callback);

void ResetAccount(QLMResetAccountCB callback);
void ChangeGuestMemberNo(QLMRequestChangeGuestMemberNoCB callback);
void LoadShortTermTicket(DataDelegate callback);
void LoadTransferKey(DataDelegate callback);
void TransferAccount(const std::string& transferKey, ResultDelegate callback);
void RequestServerUTC(QLMRequestServerUTCCB callback);

// This platform offers none of these; they answer at once, as on success.
void LoginWithBriselToken(const std::string& loginType, const std::string& accessToken,
                          const ResultDelegate& callback);
void OpenVerificationWebview(const VoidDelegate& callback);

// Whether the processor that the system names is not an x86 one; false if it names none.
bool Is64Bit();

// Does nothing, and never answers.
void Suspend(const QLMSuspendCB& callback);
// Signs out of Google Play Games, when it is signed in here.
void GPGSLogout();
void SetWebviewDebugEnable(bool enable);

// A listener added twice is told twice; a removal takes the first of them, if there is one.
#define VARNEX_QLM_LISTENER_LIST(Name)                         \
  void Add##Name##Listener(Ptr<QLM##Name##Listener> listener); \
  void Remove##Name##Listener(const Ptr<QLM##Name##Listener>& listener)
VARNEX_QLM_LISTENER_LIST(AfterLogin);
VARNEX_QLM_LISTENER_LIST(AfterLogout);
VARNEX_QLM_LISTENER_LIST(AfterResetAccount);
VARNEX_QLM_LISTENER_LIST(AfterMappingToAccount);
VARNEX_QLM_LISTENER_LIST(BeforeLogin);
VARNEX_QLM_LISTENER_LIST(BeforeLogout);
VARNEX_QLM_LISTENER_LIST(BeforeResetAccount);
VARNEX_QLM_LISTENER_LIST(BeforeMappingToAccount);
#undef VARNEX_QLM_LISTENER_LIST

// Hears the SDK's web view open and close. It replaces the one before.
void AddScreenStateCallback(std::function<void(QLMScreenState)> callback);
void OnScreenStateCallback(QLMScreenState state);

}  // namespace varnex::QLMCore
