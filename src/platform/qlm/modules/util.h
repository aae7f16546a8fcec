#pragma once

#include "engine/base/enum.h"
#include "engine/base/json.h"
#include "platform/qlm/bridge/native_bridge.h"

namespace varnex {

// The member's answer to one request for consent.
struct QLMTermsOfService {
  static constexpr char CATEGORY_AGREED_APPLICATION_TERMS[] = "agreedApplicationTerms";
  static constexpr char CATEGORY_AGREED_PRIVACY_COLLECTION[] = "agreedPrivacyCollection";
  static constexpr char CATEGORY_AGREED_PROVIDE_PIBBET_WITH_PRIVACY[] =
      "agreedProvidePibbetWithPrivacy";

  static QLMTermsOfService Read(VL::Qlm::NativePluginUtil::MessageReader& message);

  std::string category;
  bool answer = false;
  std::string firstDate;
  std::string modDate;
};

struct QLMAddressBookPersonalInfo {
  static QLMAddressBookPersonalInfo Read(VL::Qlm::NativePluginUtil::MessageReader& message);

  std::string name;
  std::string phoneNo;
};

// The SDK's device, permission and consent operations.
namespace QLMUtil {

VARNEX_ENUM(QLMAgeRequirement, QLM_KID_NOT_PERMITTED_BY_PARENTS, QLM_KID_PERMITTED_BY_PARENTS,
            QLM_ADULT, QLM_ALREADY_AUTHENTICATED_AS_ADULT);
VARNEX_ENUM(QLMJogaResult, QLM_JOGA_AGREE, QLM_JOGA_CANCELED, QLM_JOGA_ALREADY_AGREED);
VARNEX_ENUM(QLMTermsViewStyle, TERMS_THIRDPARTY_PUSH, TERMS_PUSH, TERMS_THIRDPARTY, TERMS_ONLY,
            PUSH_ONLY, TERMS_PIBBET_THIRDPARTY_PUSH, TERMS_PIBBET_PUSH, TERMS_PIBBET_THIRDPARTY,
            TERMS_PIBBET);
enum class QLMBriselAuthType {
  QLM_BRISEL_REAUTH_TYPE,
  QLM_BRISEL_PHONE_TYPE,
  QLM_BRISEL_ADULT_TYPE
};

// Hears the player's answer on a page. It comes without a result.
template <class T>
using Reply = std::function<void(T)>;
using TermsCallback = QLMCallback<std::vector<QLMTermsOfService>>;
using TextMap = std::map<std::string, std::string>;

std::string QLMEngineSdkVersion();
std::string GetBriselUserAuthValidUrl(QLMBriselAuthType type);
Json GetBundleLaunchedFromPush();
std::string QLMNativeSdkVersion();
std::string GetUniqueDeviceID();
std::string GetSystemLanguageCode();
std::string GetCountryCode();
std::string GetUsimCountryCode();
std::string GetDeviceCountryCode();
// Only the device decides its country here.
void SetCountryCode(const std::string& countryCode);
std::string GetCarrierName();
std::string GetCarrierCode();
std::string GetPibbetUserAuthValidUrl();
std::string GetBriselUserAuthValidUrl(const std::string& type);
bool IsLaunchedFromPush();
bool IsOpenedTermsWebview();
bool CheckPermissions(const std::vector<std::string>& permissions);
bool ShouldShowRequestPermissionRationale(const std::string& permission);

void RequestPermissions(const std::vector<std::string>& permissions, QLMCallback<> callback);
void ShowApplicationSettings(QLMCallback<> callback);
void AlertViewWithAgeRequirement(Reply<QLMAgeRequirement> callback);
void AlertViewWithBriselTerms(Reply<bool> callback);
void JogaWebView(Reply<QLMJogaResult> callback);
void ShowTermsView(bool showAdPush, Reply<bool> callback);
void ShowTermsView(QLMTermsViewStyle style, Reply<bool> callback);
void ShowAdPushAgreementView(Reply<bool> callback);
void GetTermsOfService(TermsCallback callback);
void CheckUnderGDPRPolicy(QLMCallback<bool> callback);
void ShowGDPRWebView(QLMCallback<> callback);
void GetAddressBookInfos(int startIndex, int count,
                         QLMCallback<std::vector<QLMAddressBookPersonalInfo>> callback);
void GetAddressBookInfosCount(QLMCallback<int> callback);
void GetMyPhoneNumber(QLMCallback<std::string> callback);
void RegisterMyPhoneNumber(QLMCallback<> callback);
void GetRegisteredPhoneNumberByMemberNo(int64_t memberNo, QLMCallback<std::string> callback);
void SendSMSToPhoneNumber(const std::string& phoneNumber, const std::string& invitation);
void ShowDevicePossessionWebView(QLMCallback<> callback);
void CheckBriselUserAuthValid(QLMCallback<std::string, bool> callback);
void RequestBriselUserAuthValidToken(const TextMap& parameters, QLMCallback<std::string> callback);
void RequestBriselUserAuthValidToken(const std::string& type, const TextMap& parameters,
                                     QLMCallback<std::string> callback);
void SetTermsOfService(const std::vector<QLMTermsOfService>& terms, TermsCallback callback);

}  // namespace QLMUtil

// Reports to the platform's statistics.
namespace QLMBip {
void ReportGameLogData(const std::string& logType, const QLMUtil::TextMap& data);
// The level is "DEBUG", "INFO", "WARN", "ERROR" or "FATAL". Ignored if either text is empty.
void ReportLog(const std::string& level, const std::string& message);
}  // namespace QLMBip

// Lets the SDK handle an address of one of its pages. The answer is a script for that page.
namespace QLMWebClient {
bool IsSupportedURI(const std::string& address);
void Process(const std::string& address, QLMCallback<std::string> callback);
}  // namespace QLMWebClient

}  // namespace varnex
