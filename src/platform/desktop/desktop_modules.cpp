#include <fmt/format.h>

#include "engine/base/strings.h"
#include "engine/device/device.h"
#include "platform/desktop/desktop_account.h"
#include "platform/desktop/desktop_library.h"
#include "platform/qlm/modules/ui_pages.h"

// The desktop's profile, ranking, social, page and utility modules. There is one member here: the
// one who is signed in.
namespace varnex {
namespace {

using namespace VL::Qlm;

constexpr int kUnsupported = QLMResult::QLM_RESULT_CODE_NOT_SUPPORTED_FUNCTION;
// An empty list or map in a message.
constexpr int kNone = 0;
constexpr int kNoObject = -1;
constexpr int kTotalPeriod = 3;

// A change of the own profile: the method that asks for it, its answer, and the value's getter.
struct ProfileChange {
  std::string_view method;
  const char* answer;
  const char* getter;
  bool isText;
};

constexpr ProfileChange kProfileChanges[] = {
    {"reportNickname", "onNicknameReport", "getNickname", true},
    {"reportTodayWords", "onTodayWordsReport", "getTodayWords", true},
    {"reportGameUserData", "onMyGameUserDataReport", "getGameUserData", true},
    {"reportGender", "onMyGenderReport", "getGender", false},
    {"reportBirthDate", "onMyBirthDataReport", "birthYear", false},
    {"confirmToExposeOnline", "onExposeOnlineConfirm", "isOnlineExposed", false},
    {"confirmToExposeAge", "onExposeAgeConfirm", "isAgeExposed", false},
    {"confirmToExposeGender", "onExposeGenderConfirm", "isGenderExposed", false},
    {"confirmToUseAddressbook", "onUseAddressbookConfirm", "useAddressBook", false}};

std::string BoolText(bool value) { return value ? "true" : "false"; }

template <class Key>
std::string NameOf(Key key) {
  return std::to_string(static_cast<int>(key));
}

}  // namespace

void DesktopLibrary::CallObject(int, std::string_view method, int handle,
                                std::string_view message) {
  const auto change = std::ranges::find(kProfileChanges, method, &ProfileChange::method);
  if (change != std::end(kProfileChanges)) {
    const std::string_view plain = message.substr(0, message.find('$'));
    m_ownProfile[change->getter] =
        change->isText ? Reader(message).GetStringValue() : std::string(plain);
    return Answer(change->answer, handle, QLMResult());
  }
  if (method == "loadMyProfile")
    return Answer("onMyProfileLoad", handle, AddObject({}), QLMResult());
  if (method == "loadDetailedProfile")
    return Answer("onDetailedProfileLoad", handle, AddObject({}), QLMResult());
  if (method == "qlmLoadProfiles") {
    std::vector<int> found;
    for (const int64_t member : Reader(message).Get<std::vector<int64_t>>()) {
      if (member == DesktopAccount::Member()) found.push_back(AddObject({}));
    }
    return Answer("onProfilesLoad", handle, found, QLMResult());
  }
  if (method == "qlmLoadProfileImageUrls")
    return Answer("onProfileImageUrlsLoad", handle, kNone, Failure(kUnsupported));
  if (method == "qlmLoadCurrentGameNos")
    return Answer("onCurrentGameNosLoad", handle, kNone, Failure(kUnsupported));
  if (method == "qlmLoadGameLogs")
    return Answer("onGameLogsLoad", handle, kNone, Failure(kUnsupported));
  Answer("onCompleted", handle, Failure(kUnsupported));
}

std::string DesktopLibrary::ReadObject(int index, std::string_view method, std::string_view) {
  if (method == "getMemberNo") return std::to_string(DesktopAccount::Member());
  if (method == "isValid") return BoolText(m_objects.contains(index));
  if (method == "getDetailedProfile") return std::to_string(AddObject({}));
  if (method == "getAge") {
    const std::optional<int> year = ParseInt(m_ownProfile["birthYear"]);
    return year ? std::to_string(DateTime::Now().Year() - *year) : "";
  }
  return m_ownProfile[std::string(method)];
}

int DesktopLibrary::AddRanking(int factor) {
  return AddObject(
      {{NameOf(RankingGet::Factor), std::to_string(factor)},
       {NameOf(RankingGet::Name), fmt::format("Board {}", factor)},
       {NameOf(RankingGet::Periods), NativePluginUtil::MakeMessage(std::vector{kTotalPeriod})},
       {NameOf(RankingGet::Unit), "points"}});
}

// The member's own score, if there is one.
std::vector<int> DesktopLibrary::AddScores(int factor) {
  const auto own = m_ownScores.find(factor);
  if (own == m_ownScores.end()) return {};
  return {AddObject({{NameOf(RankingScoreGet::Score), fmt::to_string(own->second.score)},
                     {NameOf(RankingScoreGet::Grade), "1"},
                     {NameOf(RankingScoreGet::MemberNo), std::to_string(DesktopAccount::Member())},
                     {NameOf(RankingScoreGet::ExtraData), own->second.extraData}})};
}

void DesktopLibrary::Run(RankingCall key, int handle, Reader& arguments) {
  const auto boardFactor = [&] {
    return ParseInt(Property(arguments.GetIntValue(), NameOf(RankingGet::Factor))).value_or(0);
  };
  std::vector<int> found;
  switch (key) {
    case RankingCall::LoadRankings:
      for (const auto& [factor, own] : m_ownScores) found.push_back(AddRanking(factor));
      return Answer("onRankingsLoad", handle, found, 0, kTotalPeriod, QLMResult());
    case RankingCall::LoadRanking:
      return Answer("onRankingLoad", handle, AddRanking(arguments.GetIntValue()), QLMResult());
    case RankingCall::ReportScore: {
      const double score = arguments.GetDoubleValue();
      const int factor = arguments.GetIntValue();
      m_ownScores[factor] = {score, arguments.GetStringValue()};
      return Answer("onRankingReport", handle, QLMResult());
    }
    case RankingCall::QueryScores:
      arguments.GetLongValue();
      for (const int factor : arguments.Get<std::vector<int>>()) {
        std::ranges::copy(AddScores(factor), std::back_inserter(found));
      }
      return Answer("onRankingScoresLoad", handle, found, QLMResult());
    case RankingCall::ScoresByScope:
    case RankingCall::ScoresInMembers: {
      const int factor = boardFactor();
      const std::vector<int> own = AddScores(factor);
      return Answer("onRankingScoresOfUsersLoad", handle, own.empty() ? kNoObject : own[0],
                    AddScores(factor), QLMResult());
    }
    case RankingCall::ScoresAround:
      return Answer("onRankingScoresOfAroundLoad", handle, AddScores(boardFactor()), QLMResult());
    case RankingCall::PreviousScoresAround:
      return Answer("onRankingScoresOfAroundLoad", handle, kNone, QLMResult());
    default: return Answer("onRankingScoresOfUsersLoad", handle, kNoObject, kNone, QLMResult());
  }
}

std::string DesktopLibrary::Look(RankingGet key, Reader& arguments) {
  return Property(arguments.GetIntValue(), NameOf(key));
}

std::string DesktopLibrary::Look(RankingScoreGet key, Reader& arguments) {
  return Property(arguments.GetIntValue(), NameOf(key));
}

void DesktopLibrary::Run(SocialCall key, int handle, Reader&) {
  constexpr const char* kAnswers[] = {"onQLMMemberNosLoad", "onIdpIdsLoad", "onIdpFriendsLoad"};
  Answer(kAnswers[static_cast<int>(key)], handle, kNone, QLMResult());
}

std::string DesktopLibrary::Look(SocialGet key, Reader& arguments) {
  return Property(arguments.GetIntValue(), NameOf(key));
}

void DesktopLibrary::Run(UiCall key, int, Reader& arguments) {
  if (key != UiCall::SetParameter) return;
  Properties& page = m_objects[arguments.GetIntValue()];
  const std::string name = arguments.GetStringValue();
  page[name] = arguments.GetStringValue();
}

// The platform's own pages are not here; a web page opens in the browser.
std::string DesktopLibrary::Look(UiGet key, Reader& arguments) {
  if (key == UiGet::UiUri) return std::to_string(AddObject({{"", arguments.GetStringValue()}}));
  const int page = arguments.GetIntValue();
  switch (key) {
    case UiGet::Launch:
      return BoolText(Device::OpenUrl(Property(page, QLMUiUri::QLMUiUriParameterKey::WEB_URL)));
    case UiGet::CurrentView: return std::to_string(kNoObject);
    case UiGet::Action: return Property(page, "");
    case UiGet::Parameter: return Property(page, arguments.GetStringValue());
    case UiGet::ContainsParameter:
      return BoolText(!Property(page, arguments.GetStringValue()).empty());
    default: return BoolText(false);
  }
}

void DesktopLibrary::Run(UtilCall key, int handle, Reader& arguments) {
  using enum UtilCall;
  const QLMResult refused = Failure(kUnsupported);
  switch (key) {
    case SetPushNotification:
      m_pushEnabled = arguments.GetBoolValue();
      return Answer("onPushNotificationSet", handle, QLMResult());
    case SetAdPushAgreement:
      m_adAgreement = {arguments.GetBoolValue(), arguments.GetBoolValue()};
      [[fallthrough]];
    case GetAdPushAgreement:
      return Answer("onAdPushAgreement", handle, m_adAgreement.first, m_adAgreement.second,
                    QLMResult());
    case ShowTermsView:
    case ShowTermsViewByStyle:
    case ShowAdPushAgreementView:
    case AlertViewWithBriselTerms: return Answer("onShowTermsView", handle, false);
    case AlertViewWithAgeRequirement: return Answer("onAgeRequirementCheck", handle, 0);
    case JogaWebView: return Answer("onJogaWebviewCheck", handle, 1);
    case SetTermsOfService:
    case GetTermsOfService: return Answer("onGetTermsOfService", handle, kNone, refused);
    case GetAddressBookInfos: return Answer("onGetAddressBookInfos", handle, kNone, refused);
    case GetAddressBookInfosCount: return Answer("onGetAddressBookInfosCount", handle, 0, refused);
    case GetMyPhoneNumber:
    case GetRegisteredPhoneNumberByMemberNo:
      return Answer("onGetMyPhoneNumber", handle, "", refused);
    case CheckBriselUserAuthValid:
      return Answer("onBriselUserAuthValid", handle, "", false, refused);
    case RequestBriselToken:
    case RequestBriselTokenByType: return Answer("onBriselUserAuthValidToken", handle, "", refused);
    case WebClientProcess: return Answer("onWebClientProcess", handle, "", refused);
    case CheckUnderGdprPolicy: return Answer("onCheckUnderGDPRPolicy", handle, false, refused);
    default: return Answer("onCompleted", handle, refused);
  }
}

std::string DesktopLibrary::Look(UtilGet key, Reader&) {
  const std::vector<std::string> locale = Split(Device::GetFacts().language + "_", '_');
  switch (key) {
    case UtilGet::SdkVersion: return "desktop-1";
    case UtilGet::UniqueDeviceId: return Device::UniqueIdentifier();
    case UtilGet::SystemLanguageCode: return locale.at(0);
    case UtilGet::CountryCode:
    case UtilGet::DeviceCountryCode: return locale.at(1);
    case UtilGet::IsEnablePushNotification: return BoolText(m_pushEnabled);
    case UtilGet::BundleLaunchedFromPush: return "{}";
    default: return "";
  }
}

// No store is installed, so none has anything to tell.
void DesktopLibrary::Run(SupportPlatformCall, int handle, Reader&) {
  Answer("onCompleted", handle, Failure(kUnsupported));
}

std::string DesktopLibrary::Look(SupportPlatformGet, Reader&) { return BoolText(false); }

}  // namespace varnex
