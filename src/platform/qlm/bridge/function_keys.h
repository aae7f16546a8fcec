/*
 * Gives each native function a number within the enum of its module. Numbers repeat between enums,
 * so a key is passed as a variant that also carries the enum's type: RankingGet::Factor and
 * RankingScoreGet::Score are both 0 and still distinct. Unless a value is written out, a name's
 * number follows from its place, so names must not be reordered or inserted in the middle.
 */
#pragma once

// The numbers by which the native side's functions are called. Each module counts its requests
// ("Call"), which are answered later, and its reads ("Get") on their own.
namespace varnex::VL::Qlm {

// Runs without gaps from Login at 0 to LoginByGuest at 19.
enum class CoreCall {
  Login,
  LoginByProvider,
  Logout,
  PauseNotice,
  ResetAccount,
  WithdrawAccount,
  RequestMapping,
  RequestMappingByType,
  AccountMapping,
  RequestServerUtc,
  ChangeGuestMemberNo,
  LoadShortTermTicket,
  LoadTransferKey,
  TransferAccount,
  LoadServiceProperties,
  LoginWithAccessData,
  AccountMappingByName,
  Resume,
  LogoutWithView,
  LoginByGuest,
};

// Init stands among the reads, so its outcome is returned at once and needs no callback handle.
enum class CoreGet {
  Init,
  State,
  OAuthAccessToken,
  WebUrl,
  ServerAddress,
  LaunchingState,
  MaxRankingSize,
  HasServiceProperties,
  LaunchingInfo,
};

// Both set and read.
enum class ConfigKey {
  LaunchingZone,
  LogLevel,
  MarketCode,
  TimeoutTcp,
  TimeoutHttp,
  // Skips 5, so the names after it run from 7 for UseUiForMaintenance to 10 for ConfigurationInfo.
  UseUiForVersionCheck = 6,
  UseUiForMaintenance,
  UsePush,
  UseWebviewHardwareAcceleration,
  ConfigurationInfo,
};

enum class RankingCall {
  LoadRankings,
  LoadRanking,
  QueryScores,
  ReportScore,
  ScoresByScope,
  PreviousScoresByScope,
  ScoresAround,
  PreviousScoresAround,
  ScoresInMembers,
  PreviousScoresInMembers,
};
enum class RankingGet { Factor, Name, Periods, Unit, ResetDate };
enum class RankingScoreGet { Score, Grade, ChangeGrade, MemberNo, ExtraData };

enum class SocialCall { QueryMemberNos, QueryIdpIds, LoadFriends };
enum class SocialGet { Id, Nickname, PhotoUrl };

enum class UiCall { CloseAllView, SetParameter };
enum class UiGet { Launch, CurrentView, IsShow, Action, ContainsParameter, Parameter, UiUri };

enum class UtilCall {
  // Numbering starts at 2 and jumps again at 7, 20 and 27. Dropping one of these written values
  // would shift the names behind it: SetAdPushAgreement would fall from 27 to 21.
  AlertViewWithAgeRequirement = 2,
  JogaWebView,
  AlertViewWithBriselTerms,
  GetAddressBookInfos,
  CheckBriselUserAuthValid = 7,
  SendPushNotification,
  SetPushNotification,
  ReportGameLogData,
  ReportLog,
  GetMyPhoneNumber,
  RegisterMyPhoneNumber,
  ShowDevicePossessionWebView,
  SendSmsToPhoneNumber,
  GetAddressBookInfosCount,
  GetRegisteredPhoneNumberByMemberNo,
  WebClientProcess = 20,
  SetAdPushAgreement = 27,
  GetAdPushAgreement,
  RequestPermissions,
  ShowTermsView,
  ShowAdPushAgreementView,
  SetTermsOfService,
  GetTermsOfService,
  ShowApplicationSettings,
  ShowTermsViewByStyle,
  RequestBriselToken,
  RequestBriselTokenByType,
  CheckUnderGdprPolicy,
  ShowGdprWebView,
};

enum class UtilGet {
  SdkVersion,
  UniqueDeviceId,
  SystemLanguageCode,
  CountryCode,
  CarrierName,
  CarrierCode,
  PibbetUserAuthValidUrl,
  BriselUserAuthValidUrlByType,
  IsEnablePushNotification,
  IsLaunchedFromPush,
  BriselUserAuthValidUrl,
  UsimCountryCode,
  DeviceCountryCode,
  // The jump to 20 makes CheckPermissions 21, and the next one leaves out 22.
  IsSupportedUri = 20,
  CheckPermissions,
  IsOpenedTermsWebview = 23,
  ShouldShowRequestPermissionRationale,
  BundleLaunchedFromPush,
};

// The stores' keys stand with their operations, in modules/support_platform.h.
enum class SupportPlatformCall : int {};
enum class SupportPlatformGet { IsWeixinInstalled };

}  // namespace varnex::VL::Qlm
