#include "platform/qlm/core.h"

#include <cstdlib>

#include <fmt/format.h>

#include "engine/base/global.h"
#include "engine/base/strings.h"
#include "platform/qlm/bridge/native_bridge.h"
#include "platform/qlm/configuration.h"
#include "platform/qlm/event_listener.h"
#include "platform/qlm/identity_provider.h"
#include "platform/qlm/modules/util.h"
#include "platform/qlm/plugin_controller.h"
#include "platform/qlm/social_sign_in.h"
#include "platform/qlm/web_adapter.h"

namespace varnex::QLMCore {
namespace {

using namespace VL::Qlm;
using QlmNativeBridge::Call;

struct CoreState {
  bool created = false;
  QLMScreenState screenState = QLMScreenState::QLM_WEBVIEW_NONE;
  std::function<void(QLMScreenState)> screenStateCallback;
};

bool CheckSettings() {
  const QLMEnginePluginSetting& settings = QLMEnginePlugin::Get().settings;
  const char* error = settings.gameNo == 0           ? QLMStringRes::ERROR_NOT_SETTING_GAME_NO
                      : settings.gameId.empty()      ? QLMStringRes::ERROR_NOT_SETTING_GAME_ID
                      : settings.gameVersion.empty() ? QLMStringRes::ERROR_NOT_SETTING_GAME_VERSION
                                                     : nullptr;
  if (error) QLMLog::Error(error);
  return !error;
}

void WriteInitLog(const QLMEnginePluginSetting& settings) {
  QLMLog::Info(fmt::format(
      "*****Inspector*****\nGameNo : {}\nGameId : {}\nGameVersion : {}\nLaunchingZone : {}\n"
      "LogLevel : {}\nAndroidMarket : {}\nIOSMarket : {}\nEngineMarket : {}\nIsWebViewLogin : {}\n"
      "QLM Native SDK Version : {}\nQLM Engine SDK Version : {}",
      settings.gameNo, settings.gameId, settings.gameVersion, EnumName(settings.launchingZone),
      EnumName(settings.logLevel), EnumName(settings.androidMarket), EnumName(settings.iosMarket),
      EnumName(settings.engineMarket), settings.isWebViewLogin, QLMUtil::QLMNativeSdkVersion(),
      QLMUtil::QLMEngineSdkVersion()));
}

bool InitNativeSide() {
  const QLMEnginePlugin& plugin = QLMEnginePlugin::Get();
  const QLMEnginePluginSetting& settings = plugin.settings;
  QLMConfiguration::SetLaunchingZone(settings.launchingZone);
  QLMConfiguration::SetLogLevel(settings.logLevel);
  QLMLog::SetLogLevel(QLMUtility::ConvertQLMLogLevelTypeToLogLevelType(settings.logLevel));
  QLMConfiguration::SetAndroidMarket(settings.androidMarket);
  if (!QlmNativeBridge::Get<bool>(CoreGet::Init, settings.gameNo, settings.gameId,
                                  settings.gameVersion, plugin.ObjectName)) {
    return false;
  }
  WriteInitLog(settings);
  return true;
}

bool Create(const std::function<void(QLMEnginePluginController&)>& fillSettings) {
  if (std::exchange(Global<CoreState>().created, true)) {
    QLMLog::Warn(QLMStringRes::ALREADY_INITIALIZED);
    return true;
  }
  const Ref<QLMEnginePluginController> controller = QLMEnginePluginController::Instance();
  if (!controller) {
    QLMLog::Error(QLMStringRes::ERROR_NOT_EXIST_SDK_SCENEOBJECT);
    return false;
  }
  fillSettings(*controller);
  QLMLog::SetComponentName("QLM");
  return CheckSettings() && InitNativeSide();
}

void SetLoginExtraType(std::string_view type) {
  QLMLoginType& extra = LoginState::Get().LoginExtraType;
  if (EqualsIgnoreCase(type, AuthTypes::Facebook)) extra = QLMLoginType::FACEBOOK;
  if (EqualsIgnoreCase(type, AuthTypes::Google)) extra = QLMLoginType::GOOGLE;
}

template <class Listener>
void AddTo(QLMEventListener::Listeners<Listener> QLMEventListener::* list, Ptr<Listener> listener) {
  if (listener) (QLMEventListener::Get().*list).push_back(std::move(listener));
}

template <class Listener>
void RemoveFrom(QLMEventListener::Listeners<Listener> QLMEventListener::* list,
                const Ptr<Listener>& listener) {
  auto& listeners = QLMEventListener::Get().*list;
  const auto found = std::ranges::find(listeners, listener);
  if (found != listeners.end()) listeners.erase(found);
}

}  // namespace

#define VARNEX_QLM_LISTENER_LIST(Name, list)                              \
  void Add##Name##Listener(Ptr<QLM##Name##Listener> listener) {           \
    AddTo(&QLMEventListener::list, std::move(listener));                  \
  }                                                                       \
  void Remove##Name##Listener(const Ptr<QLM##Name##Listener>& listener) { \
    RemoveFrom(&QLMEventListener::list, listener);                        \
  }
VARNEX_QLM_LISTENER_LIST(AfterLogin, afterLoginListenerList)
VARNEX_QLM_LISTENER_LIST(AfterLogout, afterLogoutListenerList)
VARNEX_QLM_LISTENER_LIST(AfterResetAccount, afterResetAccountListenerList)
VARNEX_QLM_LISTENER_LIST(AfterMappingToAccount, afterMappingToAccountListenerList)
VARNEX_QLM_LISTENER_LIST(BeforeLogin, sReceiveBeforeLoginListenerSet)
VARNEX_QLM_LISTENER_LIST(BeforeLogout, sReceiveBeforeLogoutListenerSet)
VARNEX_QLM_LISTENER_LIST(BeforeResetAccount, sReceiveBeforeResetAccountListenerSet)
VARNEX_QLM_LISTENER_LIST(BeforeMappingToAccount, sReceiveBeforeMappingToAccountListenerSet)
#undef VARNEX_QLM_LISTENER_LIST

bool Is64Bit() {
  const char* architecture = std::getenv("PROCESSOR_ARCHITECTURE");
  return architecture && *architecture && !std::string_view(architecture).starts_with("x86");
}

void Suspend(const ResultDelegate&) {}

void GPGSLogout() {
  if (auto* google = Ulmar::Social::IdentityProvider::Find(QLMLoginType::GOOGLE)) google->Logout();
}

void SetWebviewDebugEnable(bool enable) {
  WebAdapterImplementation().SetWebviewDebugEnable(enable);
}

LoginState& LoginState::Get() { return Global<LoginState>(); }

bool CreateInstance(std::string_view launchingZone) {
  return Create([&](QLMEnginePluginController& controller) {
    controller.Init();
    if (launchingZone.empty()) return;
    QLMEnginePlugin::Get().settings.launchingZone =
        QLMConfiguration::ConvertEngineLaunchingZone(launchingZone);
  });
}

bool CreateInstance(const QLMEnginePluginSetting& setting) {
  return Create([&](QLMEnginePluginController& controller) { controller.Init(setting); });
}

bool CreateInstance(int gameNo, const std::string& gameId, const std::string& gameVersion) {
  return Create([&](QLMEnginePluginController& controller) {
    controller.Init();
    QLMEnginePluginSetting& settings = QLMEnginePlugin::Get().settings;
    settings.gameNo = gameNo;
    settings.gameId = gameId;
    settings.gameVersion = gameVersion;
  });
}

bool HasInstance() { return Global<CoreState>().created; }
int GetGameNo() { return QLMEnginePlugin::Get().settings.gameNo; }
std::string GetGameID() { return QLMEnginePlugin::Get().settings.gameId; }
std::string GetGameVersion() { return QLMEnginePlugin::Get().settings.gameVersion; }
QLMState GetState() { return static_cast<QLMState>(QlmNativeBridge::Get<int>(CoreGet::State)); }
std::string GetOAuthAccessToken() { return QlmNativeBridge::Get(CoreGet::OAuthAccessToken); }

void Login(QLMOAuthProviderType provider, ResultDelegate callback) {
  using enum QLMOAuthProviderType;
  if (provider == _91) return QLMLog::Warn(QLMStringRes::ONLY_IOS);
  if (provider == FACEBOOK && SocialSignIn::Login(QLMLoginType::FACEBOOK, callback)) return;
  if (provider == GOOGLE && SocialSignIn::Login(QLMLoginType::GOOGLE, callback)) return;
  Call(CoreCall::LoginByProvider, callback, provider);
}

void Login(bool useManualLogin, ResultDelegate callback) {
  Call(CoreCall::Login, callback, useManualLogin);
}

void Login(const std::string& loginType, const LoginData& data, ResultDelegate callback) {
  SetLoginExtraType(loginType);
  Call(CoreCall::LoginWithAccessData, callback, loginType, data);
}

void LoginByProviderName(std::string_view name, ResultDelegate callback) {
  using enum QLMOAuthProviderType;
  QLMOAuthProviderType provider = GUEST;
  for (const QLMOAuthProviderType known : {FACEBOOK, GOOGLE, NAVER, PIBBET, LINE2}) {
    if (EqualsIgnoreCase(name, EnumName(known))) provider = known;
  }
  Call(CoreCall::LoginByProvider, callback, provider);
}

void LoginByGuest(ResultDelegate callback) { Call(CoreCall::LoginByGuest, callback); }

void Resume(ResultDelegate callback) {
  if (IsLoggedIn()) Call(CoreCall::Resume, callback);
}

void Logout(ResultDelegate callback) {
  QLMLog::Debug(fmt::format("Logout call!! IsLoggedIn : {}", IsLoggedIn() ? "True" : "False"));
  SocialSignIn::IDPLogout();
  Call(CoreCall::Logout, callback);
}

void Logout(bool openLogoutView, ResultDelegate callback) {
  SocialSignIn::IDPLogout();
  Call(CoreCall::LogoutWithView, callback, openLogoutView);
}

void WithdrawAccount(ResultDelegate callback) {
  SocialSignIn::IDPLogout();
  Call(CoreCall::WithdrawAccount, callback);
}

void RequestMappingToAccount(QLMMappingType type, bool overwrite,
                             QLMReMappingAndMemberNoCB callback) {
  using enum QLMMappingType;
  if (type == FACEBOOK && SocialSignIn::Map(QLMLoginType::FACEBOOK, overwrite, callback)) return;
  if (type == GOOGLE && SocialSignIn::Map(QLMLoginType::GOOGLE, overwrite, callback)) return;
  Call(CoreCall::AccountMapping, callback, type, overwrite);
}

void RequestMappingToAccount(const std::string& type, bool overwrite, const LoginData& data,
                             QLMReMappingAndMemberNoCB callback) {
  SetLoginExtraType(type);
  Call(CoreCall::AccountMappingByName, callback, type, overwrite, data);
}

void RequestMappingToAccount(ResultDelegate callback) { Call(CoreCall::RequestMapping, callback); }

void RequestMappingToAccount(QLMMappingType type, ResultDelegate callback) {
  Call(CoreCall::RequestMappingByType, callback, type);
}

void ResetAccount(ResultDelegate callback) { Call(CoreCall::ResetAccount, callback); }
void ChangeGuestMemberNo(ResultDelegate callback) { Call(CoreCall::ChangeGuestMemberNo, callback); }
void LoadShortTermTicket(DataDelegate callback) { Call(CoreCall::LoadShortTermTicket, callback); }
void LoadTransferKey(DataDelegate callback) { Call(CoreCall::LoadTransferKey, callback); }
void RequestServerUTC(QLMCallback<DateTime> callback) {
  Call(CoreCall::RequestServerUtc, callback);
}

void TransferAccount(const std::string& transferKey, ResultDelegate callback) {
  Call(CoreCall::TransferAccount, callback, transferKey);
}

void LoginWithBriselToken(const std::string&, const std::string&, const ResultDelegate& callback) {
  QLMLog::Warn(QLMStringRes::NOT_SUPPORTED_PLATFORM_ALWAYS_SUCCESS);
  callback(
      QLMResult::CreateNotSupportPlatformSuccessResult(QLMResult::QLM_RESULT_DOMAIN_LOGINSERVICE));
}

void OpenVerificationWebview(const VoidDelegate& callback) {
  QLMLog::Warn(QLMStringRes::NOT_SUPPORTED_METHOD_CURRENT_PLATFORM);
  callback();
}

void AddScreenStateCallback(std::function<void(QLMScreenState)> callback) {
  Global<CoreState>().screenStateCallback = std::move(callback);
}

void OnScreenStateCallback(QLMScreenState state) {
  using enum QLMScreenState;
  CoreState& core = Global<CoreState>();
  if (!core.screenStateCallback) return;
  if (state == QLM_WEBVIEW_CLOSE && core.screenState != QLM_WEBVIEW_OPEN) return;
  core.screenStateCallback(core.screenState = state);
}

}  // namespace varnex::QLMCore
