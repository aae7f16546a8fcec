#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/base/date_time.h"
#include "engine/base/enum.h"
#include "platform/qlm/result.h"

// The vocabulary of the platform SDK's sign-in. The numbers travel to and from the native side.
namespace varnex::QLMCore {

VARNEX_ENUM(QLMState, QLM_STATE_INIT, QLM_STATE_ONLINE, QLM_STATE_OFFLINE, QLM_STATE_UNAVAILABLE);
VARNEX_ENUM(QLMScreenState, QLM_WEBVIEW_NONE, QLM_WEBVIEW_OPEN, QLM_WEBVIEW_CLOSE = 101);

// How the member is signed in. A provider has another number here than in the two below.
VARNEX_ENUM(QLMLoginType, UNKNOWN = 0, GUEST = 1, FACEBOOK = 3, KAKAO = 4, BRISEL = 6, GOOGLE = 8,
            NAVER = 9, LINE = 11, PIBBET = 12, WEIBO = 15, PIBBETJP, PIBBETJP_EMAIL, KAKAO2 = 22,
            WEIXIN, TWITTER, PIBBET_WEB = 26, LINE2, BAIDU = 30, _91, _360, XIAOMI, UC, BILIBILI,
            FLYME, _37, HUAWEI, OPPO, WANDOU, ANZHI, MERVO, MERVOCHANNEL, XINDONG, VIVO, ACFUN);

// Who is asked to sign the member in.
VARNEX_ENUM(QLMOAuthProviderType, FACEBOOK = 2, GOOGLE = 4, PIBBET, NAVER, PIBBET_EX = 10,
            BRISEL = 13, GUEST, WEIBO, PIBBETJP, PIBBETJP_EMAIL, LINE = 20, KAKAO2 = 22, WEIXIN,
            TWITTER, PIBBET_WEB = 26, LINE2, BAIDU = 30, _91, _360, XIAOMI, UC, BILIBILI, FLYME,
            _37, HUAWEI, OPPO, WANDOU, ANZHI, MERVO, MERVOCHANNEL, XINDONG, VIVO, ACFUN);

// Whose account the member is linked to.
VARNEX_ENUM(QLMMappingType, PIBBET, BRISEL, FACEBOOK, TWITTER, GOOGLE, NAVER, KAKAO = 8, KAKAO2,
            WEIXIN, WEIBO, PIBBETJP = 13, PIBBETJP_EMAIL, LINE2);

// The login types by name, for the login that takes a name and a credential.
namespace AuthTypes {
inline constexpr char Guest[] = "guest";
inline constexpr char Pibbet[] = "pibbet";
inline constexpr char Pibbet_WEB[] = "pibbet_web";
inline constexpr char Facebook[] = "facebook";
inline constexpr char Google[] = "google";
inline constexpr char AppleGameCenter[] = "appleGameCenter";
inline constexpr char Naver[] = "naver";
inline constexpr char Kakao[] = "kakao";
inline constexpr char Line[] = "line";
inline constexpr char Line2[] = "line2";
inline constexpr char Twitter[] = "twitter";
inline constexpr char PibbetJP[] = "pibbetjp";
inline constexpr char PibbetJP_Email[] = "pibbetjp_email";
inline constexpr char Unknown[] = "unknown";
}  // namespace AuthTypes

// A provider's credential, under these keys.
using LoginData = std::map<std::string, std::string>;
namespace LoginParams {
inline constexpr char Code[] = "code";
inline constexpr char AccessToken[] = "accessToken";
inline constexpr char GameInfoString[] = "gameInfoString";
}  // namespace LoginParams

using VoidDelegate = std::function<void()>;
using ResultDelegate = QLMCallback<>;
using DataDelegate = QLMCallback<std::string>;
// Also hears the member that the provider's account was linked to before.
using QLMReMappingAndMemberNoCB = QLMCallback<int64_t>;

// The completions of the account operations. A login's result says whether the game may be
// played: it may exactly when the login succeeded.
using QLMLoginCB = ResultDelegate;
using QLMResumeCB = QLMLoginCB;
using QLMLogoutCB = ResultDelegate;
using QLMSuspendCB = ResultDelegate;
using QLMResetAccountCB = ResultDelegate;
using QLMWithdrawAccountCB = ResultDelegate;
using QLMRequestMappingToAccountCB = ResultDelegate;
using QLMRequestServerUTCCB = QLMCallback<DateTime>;
using QLMRequestChangeGuestMemberNoCB = ResultDelegate;

// The state of the external browser, as the web add-on reports it.
VARNEX_ENUM(ExplorerState, SUPPORTED, NOT_INSTALLED, NOT_SUPPORTED, NOT_SEARCH);

// Hear the account events that the native side reports unasked.
#define VARNEX_QLM_LISTENER(Name, Operation) \
  class Name {                               \
   public:                                   \
    virtual ~Name() = default;               \
    virtual void Operation() = 0;            \
  }
VARNEX_QLM_LISTENER(QLMAfterLoginListener, OnAfterLogin);
VARNEX_QLM_LISTENER(QLMAfterLogoutListener, OnAfterLogout);
VARNEX_QLM_LISTENER(QLMAfterResetAccountListener, OnAfterResetAccount);
VARNEX_QLM_LISTENER(QLMAfterMappingToAccountListener, OnAfterMappingToAccount);
VARNEX_QLM_LISTENER(QLMBeforeLoginListener, OnBeforeLogin);
VARNEX_QLM_LISTENER(QLMBeforeLogoutListener, OnBeforeLogout);
VARNEX_QLM_LISTENER(QLMBeforeResetAccountListener, OnBeforeResetAccount);
VARNEX_QLM_LISTENER(QLMBeforeMappingToAccountListener, OnBeforeMappingToAccount);
#undef VARNEX_QLM_LISTENER

// What the answers so far have said about the member.
struct LoginState {
  static LoginState& Get();

  bool IsLoggedIn = false;
  QLMLoginType LoginType = QLMLoginType::UNKNOWN;
  // The provider whose credential was used, and which a logout must sign out of too.
  QLMLoginType LoginExtraType = QLMLoginType::UNKNOWN;
  // 0 before the first login, -1 after a logout.
  int64_t MemberNo = 0;
  std::string Ticket;
};

}  // namespace varnex::QLMCore
