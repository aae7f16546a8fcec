#include "platform/qlm/modules/util.h"

#include "platform/qlm/log.h"
#include "platform/qlm/plugin_controller.h"

namespace varnex {

using QlmNativeBridge::Call;
using QlmNativeBridge::Get;
using VL::Qlm::UtilCall;
using VL::Qlm::UtilGet;
using VL::Qlm::NativePluginUtil::MessageReader;

QLMTermsOfService QLMTermsOfService::Read(MessageReader& message) {
  return {message.GetStringValue(), message.GetBoolValue(), message.GetStringValue(),
          message.GetStringValue()};
}

QLMAddressBookPersonalInfo QLMAddressBookPersonalInfo::Read(MessageReader& message) {
  return {message.GetStringValue(), message.GetStringValue()};
}

namespace QLMUtil {

std::string QLMEngineSdkVersion() { return VL::Qlm::QLMEnginePlugin::Version; }
Json GetBundleLaunchedFromPush() { return Json::Parse(Get(UtilGet::BundleLaunchedFromPush)); }

std::string GetBriselUserAuthValidUrl(QLMBriselAuthType type) {
  return Get(UtilGet::BriselUserAuthValidUrlByType, std::to_string(static_cast<int>(type)));
}

std::string QLMNativeSdkVersion() { return Get(UtilGet::SdkVersion); }

std::string GetUniqueDeviceID() { return Get(UtilGet::UniqueDeviceId); }

std::string GetSystemLanguageCode() { return Get(UtilGet::SystemLanguageCode); }

std::string GetCountryCode() { return Get(UtilGet::CountryCode); }

std::string GetUsimCountryCode() { return Get(UtilGet::UsimCountryCode); }

std::string GetDeviceCountryCode() { return Get(UtilGet::DeviceCountryCode); }

void SetCountryCode(const std::string&) {
  VL::Qlm::QLMLog::Warn(QLMStringRes::NOT_SUPPORTED_METHOD_CURRENT_PLATFORM);
}

std::string GetCarrierName() { return Get(UtilGet::CarrierName); }

std::string GetCarrierCode() { return Get(UtilGet::CarrierCode); }

std::string GetPibbetUserAuthValidUrl() { return Get(UtilGet::PibbetUserAuthValidUrl); }

std::string GetBriselUserAuthValidUrl(const std::string& type) {
  return Get(UtilGet::BriselUserAuthValidUrl, type);
}

bool IsLaunchedFromPush() { return Get<bool>(UtilGet::IsLaunchedFromPush); }

bool IsOpenedTermsWebview() { return Get<bool>(UtilGet::IsOpenedTermsWebview); }

bool CheckPermissions(const std::vector<std::string>& permissions) {
  return Get<bool>(UtilGet::CheckPermissions, permissions);
}

bool ShouldShowRequestPermissionRationale(const std::string& permission) {
  return Get<bool>(UtilGet::ShouldShowRequestPermissionRationale, permission);
}

void RequestPermissions(const std::vector<std::string>& permissions, QLMCallback<> callback) {
  Call(UtilCall::RequestPermissions, callback, permissions);
}

void ShowApplicationSettings(QLMCallback<> callback) {
  Call(UtilCall::ShowApplicationSettings, callback);
}

void AlertViewWithAgeRequirement(Reply<QLMAgeRequirement> callback) {
  Call(UtilCall::AlertViewWithAgeRequirement, callback);
}

void AlertViewWithBriselTerms(Reply<bool> callback) {
  Call(UtilCall::AlertViewWithBriselTerms, callback);
}

void JogaWebView(Reply<QLMJogaResult> callback) { Call(UtilCall::JogaWebView, callback); }

void ShowTermsView(bool showAdPush, Reply<bool> callback) {
  Call(UtilCall::ShowTermsView, callback, showAdPush);
}

void ShowTermsView(QLMTermsViewStyle style, Reply<bool> callback) {
  Call(UtilCall::ShowTermsViewByStyle, callback, style);
}

void ShowAdPushAgreementView(Reply<bool> callback) {
  Call(UtilCall::ShowAdPushAgreementView, callback);
}

void GetTermsOfService(TermsCallback callback) { Call(UtilCall::GetTermsOfService, callback); }

void CheckUnderGDPRPolicy(QLMCallback<bool> callback) {
  Call(UtilCall::CheckUnderGdprPolicy, callback);
}

void ShowGDPRWebView(QLMCallback<> callback) { Call(UtilCall::ShowGdprWebView, callback); }

void GetAddressBookInfos(int startIndex, int count,
                         QLMCallback<std::vector<QLMAddressBookPersonalInfo>> callback) {
  Call(UtilCall::GetAddressBookInfos, callback, startIndex, count);
}

void GetAddressBookInfosCount(QLMCallback<int> callback) {
  Call(UtilCall::GetAddressBookInfosCount, callback);
}

void GetMyPhoneNumber(QLMCallback<std::string> callback) {
  Call(UtilCall::GetMyPhoneNumber, callback);
}

void RegisterMyPhoneNumber(QLMCallback<> callback) {
  Call(UtilCall::RegisterMyPhoneNumber, callback);
}

void GetRegisteredPhoneNumberByMemberNo(int64_t memberNo, QLMCallback<std::string> callback) {
  Call(UtilCall::GetRegisteredPhoneNumberByMemberNo, callback, memberNo);
}

void SendSMSToPhoneNumber(const std::string& phoneNumber, const std::string& invitation) {
  Call(UtilCall::SendSmsToPhoneNumber, nullptr, phoneNumber, invitation);
}

void ShowDevicePossessionWebView(QLMCallback<> callback) {
  Call(UtilCall::ShowDevicePossessionWebView, callback);
}

void CheckBriselUserAuthValid(QLMCallback<std::string, bool> callback) {
  Call(UtilCall::CheckBriselUserAuthValid, callback);
}

void RequestBriselUserAuthValidToken(const TextMap& parameters, QLMCallback<std::string> callback) {
  Call(UtilCall::RequestBriselToken, callback, parameters);
}

void RequestBriselUserAuthValidToken(const std::string& type, const TextMap& parameters,
                                     QLMCallback<std::string> callback) {
  Call(UtilCall::RequestBriselTokenByType, callback, type, parameters);
}

void SetTermsOfService(const std::vector<QLMTermsOfService>& terms, TermsCallback callback) {
  std::vector<std::string> categories, answers, firstDates, modDates;
  for (const QLMTermsOfService& term : terms) {
    categories.push_back(term.category);
    answers.push_back(term.answer ? "Y" : "N");
    firstDates.push_back(term.firstDate);
    modDates.push_back(term.modDate);
  }
  Call(UtilCall::SetTermsOfService, callback, categories, answers, firstDates, modDates);
}

}  // namespace QLMUtil

void QLMBip::ReportGameLogData(const std::string& logType, const QLMUtil::TextMap& data) {
  Call(UtilCall::ReportGameLogData, nullptr, logType, data);
}

void QLMBip::ReportLog(const std::string& level, const std::string& message) {
  if (!level.empty() && !message.empty()) Call(UtilCall::ReportLog, nullptr, level, message);
}

bool QLMWebClient::IsSupportedURI(const std::string& address) {
  return Get<bool>(UtilGet::IsSupportedUri, address);
}

void QLMWebClient::Process(const std::string& address, QLMCallback<std::string> callback) {
  Call(UtilCall::WebClientProcess, callback, address);
}

}  // namespace varnex
