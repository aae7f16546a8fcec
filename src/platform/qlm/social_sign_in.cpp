#include "platform/qlm/social_sign_in.h"

#include "engine/reactive/observe.h"
#include "platform/qlm/core.h"
#include "platform/qlm/identity_provider.h"
#include "platform/qlm/plugin_controller.h"
#include "platform/qlm/service_properties.h"

namespace varnex::VL::Qlm::SocialSignIn {
namespace {

using QLMCore::QLMLoginType;
using Ulmar::Social::IdentityProvider;

// The networks need these pauses before a fresh credential is accepted.
constexpr float kFacebookSettleSeconds = 2.3f;
constexpr float kGoogleFetchSeconds = 3;
constexpr float kGoogleSettleSeconds = 1;
constexpr int kGoogleAttempts = 3;

// Hears the network's name and credential, or a failed result.
using CredentialUser = QLMCallback<std::string, QLMCore::LoginData>;

QLMResult Failure(int code, std::string message) {
  return {QLMResult::QLM_RESULT_DOMAIN_LOGINSERVICE, code, 0, std::move(message)};
}

Observable<QLMResult> LoadLaunchingInfo() {
  if (QLMServiceProperties::HasQLMServiceProperties()) return Observe::Return(QLMResult());
  return Observe::Create<QLMResult>([](const Observer<QLMResult>& observer) {
    QLMServiceProperties::LoadServiceProperties([observer](const QLMResult& result) {
      observer.OnNext(result);
      observer.OnCompleted();
    });
  });
}

Routine GetFacebookAccessToken(IdentityProvider* provider, CredentialUser use) {
  const QLMResult loaded = co_await LoadLaunchingInfo();
  if (!loaded.IsSuccess()) {
    QLMLog::Debug(fmt::format("Failed to load service properties. code:{}, message:{}", loaded.code,
                              loaded.message));
    co_return use(loaded, "", {});
  }
  const auto permissions = GetFacebookPermission(QLMServiceProperties::GetLaunchingInfo());
  const IdentityProvider::Outcome outcome = co_await provider->Authenticate(permissions);
  co_await Seconds(kFacebookSettleSeconds);
  if (!outcome.isCancelled && !outcome.error.empty()) {
    QLMLog::Warn("Facebook login failed. error is " + outcome.error);
    use(Failure(QLMResult::QLM_RESULT_CODE_INVALID_PARAMETER, outcome.error), "", {});
  } else if (outcome.isCancelled || outcome.credential.empty()) {
    use(Failure(QLMResult::QLM_RESULT_CODE_USER_CANCELED,
                "User cancelled login or did not fully authorize."),
        "", {});
  } else {
    use({}, QLMCore::AuthTypes::Facebook,
        {{QLMCore::LoginParams::AccessToken, outcome.credential}});
  }
}

Routine GetGPGSAuthCode(IdentityProvider* provider, CredentialUser use) {
  for (int attempt = 1; attempt <= kGoogleAttempts; ++attempt) {
    const IdentityProvider::Outcome outcome = co_await provider->Authenticate({});
    co_await Seconds(kGoogleFetchSeconds);
    if (!outcome.credential.empty()) {
      co_await Seconds(kGoogleSettleSeconds);
      co_return use({}, QLMCore::AuthTypes::Google,
                    {{QLMCore::LoginParams::Code, outcome.credential}});
    }
    QLMLog::Warn(outcome.error.empty() ? "GoogleAuthCode is Empty." : "error:" + outcome.error);
    if (attempt < kGoogleAttempts) co_await Seconds(kGoogleSettleSeconds);
  }
  use(Failure(QLMResult::QLM_RESULT_CODE_AUTHCODE_EMPTY,
              QLMStringRes::GPGS_GETAUTHCODE_NEED_LOGOUT),
      "", {});
}

bool FetchCredential(QLMLoginType network, CredentialUser use) {
  IdentityProvider* provider = IdentityProvider::Find(network);
  if (!provider) return false;
  const auto fetch = network == QLMLoginType::GOOGLE ? GetGPGSAuthCode : GetFacebookAccessToken;
  QLMEnginePluginController::Instance()->StartRoutine(fetch(provider, std::move(use)));
  return true;
}

}  // namespace

bool Login(QLMLoginType network, QLMCore::ResultDelegate callback) {
  const auto finish = [network, callback](const QLMResult& result) {
    if (!callback) return;
    if (result.code == QLMResult::QLM_RESULT_CODE_LOGIN_FAIL)
      IdentityProvider::Find(network)->Logout();
    callback(result);
  };
  return FetchCredential(network, [finish](const QLMResult& result, auto name, auto data) {
    result.IsSuccess() ? QLMCore::Login(name, data, finish) : finish(result);
  });
}

bool Map(QLMLoginType network, bool overwrite, QLMCore::QLMReMappingAndMemberNoCB callback) {
  return FetchCredential(network, [=](const QLMResult& result, auto name, auto data) {
    if (result.IsSuccess())
      return QLMCore::RequestMappingToAccount(name, overwrite, data, callback);
    if (callback) callback(result, 0);
  });
}

void IDPLogout() {
  const QLMLoginType network = QLMCore::LoginState::Get().LoginExtraType;
  IdentityProvider* provider = IdentityProvider::Find(network);
  if (!provider) return;
  QLMLog::Debug(network == QLMLoginType::FACEBOOK ? "FacebookLogout" : "GPGSLogout", "QlmCoreImpl",
                "LogoutAdapter");
  provider->Logout();
}

std::vector<std::string> GetFacebookPermission(const Json& launchingInfo) {
  const Json& memo = launchingInfo["idpInfo"]["facebook"]["memo"];
  if (memo.IsNull()) return {};
  const Json notes = Json::TryParse(memo.TextOr("")).value_or(Json());
  if (!notes.Find("facebook_permission")) {
    QLMLog::Warn(std::string(QLMStringRes::LOG_LAUNCHING_ERROR_FACEBOOK_PERMISSIONS) +
                 "\n Key not found:facebook_permission");
  }
  std::vector<std::string> permissions;
  for (const Json& name : notes["facebook_permission"].Items())
    permissions.push_back(name.TextOr(""));
  return permissions;
}

}  // namespace varnex::VL::Qlm::SocialSignIn
