/*
 * Takes the player from the platform login through authentication and game login to sign-up, the
 * tutorial battle or the home. SignIn picks the account number, LoginRequest runs Authenticate,
 * and a registered player goes on to Login, which runs LogIn. Attempt wraps both server steps: a
 * step throws when it cannot go on, and the same step is started again after the player's Retry.
 * Platform failures take another path, through OnPlatformFailure and back to realLogin. Answers
 * are copied into the game status and user data before the next step reads them.
 */
#include "outgame/home/startup/sign_in_chain.h"

#include "app/audio/audio_manager.h"
#include "app/config_param.h"
#include "app/entry_point.h"
#include "app/fox_utility.h"
#include "app/game_status.h"
#include "app/save/save.h"
#include "app/scene_manager.h"
#include "assets/lc_asset_bundle_loader_ex.h"
#include "common/tutorial_director.h"
#include "core/lc_utility_platform.h"
#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/device/device.h"
#include "masterdata/text/system_text_master.h"
#include "masterdata/text/web_addresses.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/server/observable_socket.h"
#include "net/server/server_hooks.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/home_util.h"
#include "outgame/home/main_control.h"
#include "outgame/home/startup/account_notices.h"
#include "outgame/home/windows_manager.h"
#include "platform/qlm/core.h"
#include "platform/signin/idp_mapping_controller.h"
#include "platform/signin/login_manager.h"
#include "protocol/message/sign_in.h"
#include "protocol/packet/result.h"
#include "protocol/serializer.h"
#include "protocol/structure/tutorial.h"

namespace varnex::Main {
namespace {

using CacheData::ObservableMasterData;
using CacheData::ObservableUserData;
using Network::WebSocket::ButtonMode;
using Network::WebSocket::ObservableSocket;
using Network::WebSocket::ServerHooks;
using SystemTextMaster::GetText;
using SystemTextMaster::SystemTextId;
using enum SystemTextMaster::SystemTextId;

// The one platform failure that is retried without telling the player, up to QLM_RETRY_COUNT times
// in a row.
constexpr int kPassingFailure = static_cast<int>(0x8100d001);

// The sign-in failures that have a text of their own.
constexpr std::pair<int, SystemTextId> kKnownFailures[] = {
    {4097, TX_HOME_SAVE_LINK_NO_LOGIN_CONNECTION_FAIL},
    {4098, TX_HOME_SAVE_LINK_NO_LOGIN_TIMEOUT},
    {16389, TX_HOME_SAVE_LINK_NO_LOGIN00},
    {65537, TX_HOME_SAVE_LINK_NO_LOGIN_AUTH_ERROR},
};

// Never fails: the home can do without any of these.
Observable<> LoadMinimum() {
  // A swallowed error may leave the stream without a value, and Resume acts on a value, so
  // DefaultIfEmpty supplies one.
  return Observe::WhenAllDone(AcAudioManager::LoadSEAsObservable("main"),
                              AcAudioManager::LoadVoiceAsObservable("main"),
                              ObservableMasterData::Load<AcMasterDataAll>(),
                              ObservableMasterData::LoadText(TEXT_GROUP_INDEX::NETWORK))
      .CatchIgnore()
      .DefaultIfEmpty();
}

void AllowDownloads(const std::string& contentServer) {
  LcAssetBundleLoaderEx& loader = LcAssetBundleLoaderEx::Instance();
  // An empty address keeps the base address already set and only opens the loader for downloads.
  if (!contentServer.empty()) loader.SetServerBaseUrl(contentServer);
  loader.SetIsApplicationReady(true);
}

// The account number of a run that began in the developer launcher.
std::string DeveloperSno() {
  // A logged-in member's number wins. Otherwise an id is made once from the device identifier and
  // saved, so later runs sign in to the same account: "ab12-cd34-ef56" loses its dashes, is cut to
  // ten characters and becomes "AB12CD34EF".
  constexpr const char* kKey = "USER_SNO";
  constexpr size_t kLength = 10;
  if (QLMCore::IsLoggedIn() && QLMCore::GetMemberNo() != 0) {
    return std::to_string(QLMCore::GetMemberNo());
  }
  if (!SaveStore::Exists(kKey)) {
    SaveStore::Save(kKey,
                    ToUpper(ReplaceAll(Device::UniqueIdentifier(), "-", "").substr(0, kLength)));
  }
  return SaveStore::Load<std::string>(kKey);
}

void SetMenuOffsets(int top, int bottom) {
  // The saved values and the live configuration are written together, so that they agree now and
  // after a restart.
  AcSave::SaveTopMenuOffset(top);
  AcSave::SaveBottomMenuOffset(bottom);
  AcConfigParam::SetTopMenuOffsetLevel(top);
  AcConfigParam::SetBottomMenuOffsetLevel(bottom);
}

// Makes room for a notch, or takes back the room that another device needed.
void FitMenuOffsets(bool isRegistered) {
  constexpr int kNotchTop = AcConfigParam::IPHONEX_TOP_MENU_OFFSET_DEFAULT;
  constexpr int kNotchBottom = AcConfigParam::IPHONEX_BOTTOM_MENU_OFFSET_DEFAULT;
  // The top offset alone decides whether there is room for a notch.
  const bool hasRoom = AcConfigParam::TopMenuOffsetLevel() >= kNotchTop;
  const int bottom = AcConfigParam::BottomMenuOffsetLevel();
  if (!LcUtility::IsIphoneX()) {
    // Only the top goes back to its default; the bottom keeps its present level. An unregistered
    // player without a notch is left alone.
    if (isRegistered && hasRoom) SetMenuOffsets(AcConfigParam::TOP_MENU_OFFSET_DEFAULT, bottom);
  } else if (!isRegistered) {
    SetMenuOffsets(kNotchTop, kNotchBottom);
  } else if (!hasRoom) {
    // A bottom offset larger than the notch needs is kept; a smaller one is raised.
    SetMenuOffsets(kNotchTop, std::max(bottom, kNotchBottom));
  }
}

// Runs inside the request's stream, before Authenticate resumes, so the web and download addresses
// are in place when the following steps load anything.
void StoreAuthentication(const message::ResAuth& answer) {
  AcGameStatus& status = *AcGameStatus::Instance();
  status.ServerRevision = answer.serverRevision;
  status.CompeServerRevision = answer.compeServerRevision;
  status.WebViewUrl = answer.webViewUrl;
  status.userId = answer.userId;
  status.IsSalvageAccount = answer.isSalvageAccount;
  WebAddresses::SetWebViewBase(answer.webViewUrl);
  AllowDownloads(answer.assetBundleServerUrl);
  LcAssetBundleLoaderEx::Instance().SetAssetBundleSizeThreshold(answer.assetBundleSizeThreshold);
}

// Only the first login of an installation describes the device.
message::ReqLogin MakeLoginRequest(int userId) {
  message::ReqLogin request{.userId = userId};
  request.saveConnectAccountType = AcQlmData::GetSaveConnectAccountType();
  // The saved value doubles as the mark that this installation has been described. While it
  // exists, deviceInfo stays null.
  if (AcSave::ExistsHome(ESaveId::HomeDeviceInfo)) return request;
  const Device::Facts& device = Device::GetFacts();
  AcSave::SaveHomeValue(ESaveId::HomeDeviceInfo, device.model + ":" + device.operatingSystem);
  request.deviceInfo = MakePtr<message::ReqLogin::DeviceInfo>();
  request.deviceInfo->deviceModel = device.model;
  request.deviceInfo->operatingSystem = device.operatingSystem;
  return request;
}

void StoreUser(const message::ResLogin& answer) {
  // The user must not be null here; LogIn checks that before it calls.
  const structure::User& user = *answer.user;
  FoxUtility::recordLoginUserAnalysis(user.sno, user.name);
  AcGameStatus& status = *AcGameStatus::Instance();
  status.userSno = user.sno;
  status.userId = user.userId;
  status.userName = user.name;
  ObservableUserData::SetUser(answer.user);
  // Cleared first, because a second sign-in in the same run would otherwise append to the phrases
  // of the first.
  ObservableUserData::PhraseList().Clear();
  ObservableUserData::PhraseList().AddAll(user.phrase);
  ObservableUserData::LimitedPurchaseList() = user.limitedPurchaseList;
  ObservableUserData::SetInnerAccountType(answer.innerAccountType);
  ObservableUserData::SetTwitterScreenName(answer.twitter_screen_name);
}

}  // namespace

// The main control has to sit on the same scene object as this component.
MainControl& SignInChain::Control() const { return Object().RequireComponent<MainControl>(); }

void SignInChain::LoginRequest(const std::string& sno) {
  // The retry captures its own copy of the number, since it may run long after this call has
  // returned.
  StartRoutine(Attempt(Authenticate(sno), [this, sno] { LoginRequest(sno); }));
}

void SignInChain::Login(int userId) {
  StartRoutine(Attempt(LogIn(userId), [this, userId] { Login(userId); }));
}

// The connection holds a request that failed for the player's Retry, and has told the player
// already; what reaches the chain is an answer that it cannot use, a refusal, or a request that
// the connection dropped with its dialog. Its dialog is offered, with Retry alone, unless one is
// up: its Retry finds nothing left to send, so the chain takes the step up again once it closes.
Routine SignInChain::Attempt(Routine step, std::function<void()> again) {
  try {
    co_await step;
    co_return;
  } catch (const std::runtime_error& error) {
    // The catch block only logs. C++ does not allow co_await inside a handler, so the offer to try
    // again comes after it.
    LogWarning("the sign-in cannot go on: {}", error.what());
  }
  co_await OfferAgain(std::move(again), packet::Result::ERROR_SERIALIZE);
}

// Gives the server's code for a refusal and ERROR_SERIALIZE for an answer that could not be read.
// Any other error yields nothing.
std::optional<packet::Result> SignInChain::UntoldCode(const StreamError& error) {
  if (const auto* refusal = error.As<Network::WebSocket::ResultException>()) {
    return refusal->Result();
  }
  if (error.As<WireError>()) return packet::Result::ERROR_SERIALIZE;
  return std::nullopt;
}

Routine SignInChain::OfferAgain(std::function<void()> again, packet::Result code) {
  // A dialog that is already up is used as it is, so the player does not get a second one for the
  // same failure.
  if (!ObservableSocket::IsOpenedModalDialog()) {
    Global<ServerHooks>().failed.Emit(
        {.code = static_cast<int>(code), .name = EnumName(code), .buttons = ButtonMode::RETRY});
  }
  // If the signal opened no dialog, the chain stops here. Going on would call the step again at
  // once, and a lasting failure would then loop without the player having a say.
  if (!ObservableSocket::IsOpenedModalDialog()) co_return;
  co_await Until([] { return !ObservableSocket::IsOpenedModalDialog(); });
  again();
}

void SignInChain::Resume() {
  // Goes to the home without authentication or login requests of its own. The component may be
  // gone by the time the platform answers, hence the check of self.
  AcLoginManager::Resume(false, [self = Ref(this)] {
    if (self) LoadMinimum().Subscribe(self.Get(), [self] { self->Control().ShowMainInit(); });
  });
}

void SignInChain::SignIn() {
  AcQlmManager::ClearLoginState();
  // A developer launch skips the platform login. It also opens downloads right away, without a
  // content server address of its own.
  if (EntryPoint::IsDeveloperLaunch()) {
    AllowDownloads("");
    LoginRequest(DeveloperSno());
  } else {
    AcGameStatus::Instance()->UseQlm = true;
    realLogin();
  }
}

void SignInChain::realLogin() {
  AcIdpMappingController::Clear();
  AcLoginManager::Login([self = Ref(this)](bool success, int errorCode, auto provider) {
    if (!self) return;
    // The count covers failures in a row, so a success gives the next trouble its full number of
    // silent retries.
    if (success) self->m_qlmRetryCount = 0;
    // The platform shows its own notice, and holds the next answer for as long as that applies.
    if (AcQlmManager::IsQlmMaintenance() || (!success && AcQlmManager::IsNeedClientUpdate())) {
      // Tested before success: during maintenance even a successful login is not used but asked
      // for again. A needed client update counts only when the login failed.
      self->realLogin();
    } else if (success) {
      self->LoginRequest(std::to_string(QLMCore::GetMemberNo()));
    } else {
      self->OnPlatformFailure(errorCode, provider);
    }
  });
}

void SignInChain::OnPlatformFailure(int errorCode, QLMCore::QLMOAuthProviderType provider) {
  // Once the silent retries are used up, the same code falls through to the dialogs below.
  if (errorCode == kPassingFailure && m_qlmRetryCount < QLM_RETRY_COUNT) {
    ++m_qlmRetryCount;
    realLogin();
    return;
  }
  // The closed cover is opened first so that the dialogs can be seen.
  AcSceneManager::Instance()->PlayOpenTransition();
  const auto explain = [errorCode](SystemTextId text) {
    return fmt::format("{}\n(code:{})", GetText(text), errorCode);
  };
  const auto retry = [this] { realLogin(); };
  // Searches the table by its first column. Code 4098, for example, finds the timeout text, which
  // is then shown with "(code:4098)" below it; a code not listed gives the end of the table.
  const auto* known =
      std::ranges::find(kKnownFailures, errorCode, [](auto row) { return row.first; });
  const bool isKnown = known != std::end(kKnownFailures);
  OutgameDialogManager& dialogs = *OutgameDialogManager::Instance();
  // A listed code or a guest account gets Retry alone, the listed text taking precedence over the
  // guest one. The remaining accounts get a second button, which leads to OfferReset.
  if (isKnown || provider == QLMCore::QLMOAuthProviderType::GUEST) {
    const SystemTextId text = isKnown ? known->second : TX_HOME_SAVE_LINK_GUEST_NO_LOGIN00;
    dialogs.ShowConfirmDialog2(GetText(Check), explain(text), retry, GetText(Retry));
    return;
  }
  dialogs
      .ShowConfirmCancelDialogAsObservable(GetText(Check), explain(TX_HOME_SAVE_LINK_NO_LOGIN00),
                                           GetText(Retry),
                                           GetText(TX_HOME_SAVE_LINK_NO_LOGIN_BUTTON01))
      .Subscribe(this, [this](bool retries) { retries ? realLogin() : OfferReset(); });
}

// After two confirmations the next sign-in starts as a new guest.
void SignInChain::OfferReset() {
  const auto ask = [](SystemTextId question) {
    return OutgameDialogManager::Instance()->ShowConfirmCancelDialogAsObservable(
        GetText(Check), GetText(question), GetText(TX_HOME_SAVE_LINK_NO_LOGIN_BUTTON00),
        GetText(TX_HOME_SAVE_LINK_NO_LOGIN_BUTTON01));
  };
  // The warning is asked only after a yes to the first question. A no passes false straight on, so
  // nothing is reset unless both answers are yes.
  ask(TX_HOME_SAVE_LINK_NO_LOGIN01)
      .SelectMany([ask](bool agrees) {
        return agrees ? ask(TX_HOME_OVERRIDE_WARNING) : Observe::Return(false);
      })
      .Subscribe(this, [this](bool resets) {
        if (resets) {
          AcQlmData::ResetQlmLoginType();
          AcGameStatus::Instance()->user = nullptr;
        }
        // Either answer leads back to the platform login; the reset only changes what it starts
        // from.
        realLogin();
      });
}

Observable<Ptr<message::ResAuth>> SignInChain::RequestAuthentication(const std::string& sno) {
  const message::ReqAuth request{
      .sno = sno,
      .onetiemPass = AcQlmManager::GetTicket(),
      .version = AcGameStatus::Instance()->GetVersion(),
      .protoVer = static_cast<int>(message::ReqAuth::ProtocolVersion::VERSION)};
  return ObservableSocket::Request(request).Select([](const Ptr<message::ResAuth>& answer) {
    // A null answer passes through unstored, and Authenticate turns it into an error that Attempt
    // can offer again.
    if (answer) StoreAuthentication(*answer);
    return answer;
  });
}

// The number is taken by value because the coroutine is suspended past the caller's statement,
// when a reference could dangle.
Routine SignInChain::Authenticate(std::string sno) {
  AcGameStatus::Instance()->userSno = sno;
  const Ptr<message::ResAuth> answer = co_await RequestAuthentication(sno);
  if (!answer) throw WireError("the answer to the authentication is another command's");

  // A salvage account counts as unregistered, so it is led to the sign-up even if the server knows
  // it.
  const bool isRegistered = answer->isRegisterd && !answer->isSalvageAccount;
  // Not awaited: the sign-in goes on while the texts load, and the offsets are fitted when they
  // arrive.
  ObservableMasterData::LoadText(TEXT_GROUP_INDEX::COMMON).CatchIgnore().Subscribe(this, [=] {
    FitMenuOffsets(isRegistered);
  });
  if (isRegistered) {
    // Starts an attempt of its own, so a failed login repeats only the login and not the
    // authentication.
    Login(answer->userId);
    co_return;
  }
  co_await LoadMinimum();
  Control().SignUpControl()->SetVisible(true);
  AcSceneManager::Instance()->PlayOpenTransition();
}

Routine SignInChain::LogIn(int userId) {
  const Ptr<message::ResLogin> answer =
      co_await ObservableSocket::Request(MakeLoginRequest(userId));
  if (!answer) throw WireError("the answer to the login is another command's");
  // The login may name another download address than the authentication did, so it is applied
  // before anything is loaded.
  AllowDownloads(answer->assetBundleServerUrl);
  co_await LoadMinimum();
  // Comes before the check for a user, so a maintenance answer without one shows its notice
  // instead of counting as an error.
  if (answer->isMaintenance) {
    AcSceneManager::Instance()->PlayOpenTransition();
    Ref(Windows::WindowsManager::Instance()->Get<Windows::MaintenanceDialog>())->Open();
    co_return;
  }
  if (!answer->user) throw WireError("the answer to the login holds no user");
  StoreUser(*answer);
  // The progress has to be loaded before hasFinished is asked, as the answer decides between the
  // home and the tutorial battle.
  co_await Tutorial().loadProgress();
  if (Tutorial().hasFinished(structure::TutorialId::TUTORIAL_SEQUENTIAL_ID_END)) {
    // A status of 0 is unrestricted; 1 and above open the notice.
    co_await EnterHome(answer->user->restrictStatus >= 1);
  } else {
    Control().ChangeTutorialScene(true, true);
  }
}

Routine SignInChain::EnterHome(bool isRestricted) {
  // The same action serves both ways: it runs at once for an unrestricted player, and is otherwise
  // handed to the notice, so the home is not started here.
  const Windows::WindowBase::Action welcome = [this] {
    Util::HomeUtilBase::PlaySystemVoiceStatic(Util::SoundSystemVoice::VO_SYS_MENU_WELCOME00);
    Control().ShowMainInit();
  };
  if (!isRestricted) {
    welcome();
    co_return;
  }
  AcSceneManager::Instance()->PlayOpenTransition();
  // The home would load these texts itself, but only in ShowMainInit, which has not run yet when
  // the notice opens.
  co_await ObservableMasterData::LoadText(TEXT_GROUP_INDEX::MAIN);
  Windows::WindowsManager::Instance()->Show<Windows::Restricting>(welcome);
}

}  // namespace varnex::Main
