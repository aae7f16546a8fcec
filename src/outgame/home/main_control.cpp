/*
 * Starts up the main scene and connects its parts. OnCreate lends dialogs and blocking to the
 * platform layer, OnStart subscribes to the connection, the view manager and the app's lifecycle,
 * and init then hands over to the sign-in chain, so those subscriptions are in place before it
 * begins. View moves belong to MainContentViewManager: the old entry points log a warning and pass
 * the call on, while the footer button works out here which move to ask for. Input counts as
 * blocked when either the manager's blocker or the connection's own is up.
 */
#include "outgame/home/main_control.h"

#include "app/audio/audio_manager.h"
#include "app/fox_utility.h"
#include "assets/lc_asset_bundle_loader_ex.h"
#include "common/matching_progress.h"
#include "data/observable_user_data.h"
#include "engine/base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/asset_unloading.h"
#include "engine/scene/frame.h"
#include "engine/scene/schema.h"
#include "masterdata/text/system_text_master.h"
#include "minigame/mini_game_manager.h"
#include "net/server/observable_socket.h"
#include "net/server/ui/observable_socket_ui.h"
#include "outgame/home/block_input.h"
#include "outgame/home/config_menu_transfer_wait.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/footer_menu.h"
#include "outgame/home/home_util.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/profile_control.h"
#include "outgame/home/startup/main_url_scheme_controller.h"
#include "outgame/home/startup/sign_in_chain.h"
#include "outgame/home/web/html_window.h"
#include "outgame/home/windows_manager.h"
#include "outgame/home/world/hero_manager.h"
#include "platform/platform_screens.h"
#include "platform/qlm/bridge/native_bridge.h"
#include "platform/qlm/core.h"
#include "platform/services/local_notification_schedule.h"
#include "platform/signin/qlm_manager.h"

namespace varnex::Main {
namespace {

using Common::MainContentViewManager;
using Network::WebSocket::ObservableSocket;

// The callbacks look the managers up when they are called rather than holding them. OnDestroy
// empties the whole set, so that the platform layer does not call into a scene that has gone.
void LendScreensToPlatform() {
  PlatformScreens& screens = PlatformScreens::Get();
  screens.setBlocking = [](bool on) { MainContentViewManager::Instance()->SetBlocking(on); };
  screens.showLocationWait = Windows::AcConfigMenuTransferWait::ShowWhileSubscribed;
  screens.showInformation = [](const std::string& title, const std::string& message) {
    return OutgameDialogManager::Instance()
        ->ShowInfomationDialogAsObservable(title, message)
        .Take(1);
  };
  screens.showResumeRetry = [](const std::string& title, const std::string& message) {
    // `pressed` ties the two ends together: the Retry button finishes it, and the caller waits on
    // it as an observable.
    const ResultSubject<> pressed;
    OutgameDialogManager::Instance()->ShowConfirmDialog2(
        title, message, [pressed] { pressed.Finish(); },
        SystemTextMaster::GetText(SystemTextMaster::SystemTextId::Retry));
    return pressed.AsObservable();
  };
}

// Serves pause and quit alike. Notifications are registered as the player leaves; OnCreate and the
// resume branch below take them back.
void OnLeaving() {
  FoxUtility::recordDeactiveTA();
  AcLocalNotification::RegisterSystemLocalNotification();
}

void OnPaused(bool isPaused) {
  if (isPaused) {
    OutgameDialogManager::Instance()->CloseWaitingModalDialog();
    OnLeaving();
    return;
  }
  FoxUtility::recordActiveTA();
  if (FoxUtility::isInitAnalyticsTUNE) FoxUtility::recordActiveTUNE();
  AcLocalNotification::UnregisterSystemLocalNotification();
}

}  // namespace

void MainControl::Describe(Schema<MainControl>& schema) {
  // The other parts of the scene have started, and the windows registered, when the sign-in begins.
  schema.UpdateOrder(1);
  schema.VARNEX_FIELD(mainCamera).Required();
  schema.VARNEX_FIELD(blockingBySocket).Required();
  schema.VARNEX_FIELD(profileControl).Required();
  schema.VARNEX_FIELD(sNSViewControl).Required();
  schema.VARNEX_FIELD(signUpControl).Required();
  schema.VARNEX_FIELD(simpleHtmlWindow).Required();
  schema.VARNEX_FIELD(inMenuHtmlWindow).Required();
  schema.VARNEX_FIELD(heroManager).Required();
  schema.VARNEX_FIELD(homeUtil).Required();
  schema.VARNEX_FIELD(m_title).Required();
}
VARNEX_COMPONENT(MainControl);

void MainControl::OnCreate() {
  Singleton::OnCreate();
  // Added here because init, run from OnStart, already needs it.
  m_signIn = Object().AddComponent<SignInChain>();
  FoxUtility::recordDynamicLoadingAnalysisObject();
  LcAssetBundleLoaderEx::Instance().SetDirty(false);
  CacheData::ObservableUserData::SetLastUpdateInfomation(0);
  if (AcMiniGameManager::IsValid()) {
    AcMiniGameManager::Instance()->SetVisible(Common::FadeType::BACKWARD_OUT, 0);
  }
  FoxUtility::recordInitAnalysis();
  AcMatchingProgress::SetVisible(false);
  AcLocalNotification::UnregisterSystemLocalNotification();
  LendScreensToPlatform();
}

void MainControl::OnStart() {
  FoxUtility::foxRecord(FoxUtility::FoxFlg::ACCESS);
  FoxUtility::recordInitTune();
  // An instance that already exists is kept, so coming back to this scene does not create a
  // second.
  if (!QLMCore::HasInstance()) QLMCore::CreateInstance();
  Network::WebSocket::ObservableSocketUI::Loading(false);
  profileControl->BeforeInit();
  sNSViewControl->BeforeInit();
  signUpControl->BeforeInit();

  // DistinctUntilChanged drops repeats, so two trues in a row raise the block once and one false
  // is enough to lower it.
  ObservableSocket::Connecting().DistinctUntilChanged().Subscribe(
      this, [this](bool isConnecting) { blockingBySocket->SetBlock(isConnecting); });
  // Runs at the start of a show request, so arguments left from an earlier screen do not reach the
  // next view; those meant for it have to be written after this has run.
  MainContentViewManager::Instance()->OnPreShowContentViewAsObservable().Subscribe(
      this, [] { Common::MainViewArgs::Instance()->Clear(); });
  FollowLifecycle();
  AcAudioManager::PlayBgm("bgm_main01");
  AcAudioManager::LoadCommon();
  init();
  // Unset until now, so nothing that init calls directly can rely on UrlSchemeController().
  urlSchemeController = MakePtr<MainUrlSchemeController>();
}

void MainControl::OnDestroy() {
  Singleton::OnDestroy();
  PlatformScreens::Get() = {};
  VL::Qlm::QLMCallbackHandler::UnregisterCallbackByObject(this);
}

namespace {

void WarnForwarded(std::string_view owner) {
  LogWarning("この関数は廃止予定です. {}を利用してください", owner);
}

Common::MainContentViewManager& Views() {
  WarnForwarded("MainContentViewManager");
  return *Common::MainContentViewManager::Instance();
}

}  // namespace

void MainControl::OnClickBackButton() { Views().OnClickBackButton(); }
// Switches at once: unlike ShowContentView below, it neither raises the block nor asks
// BeforeDisplay.
void MainControl::ForwardView(Common::MainContentView* nextView, bool stack) {
  Views().ForwardView(nextView, stack);
}
void MainControl::BackwardView(int skip) { Views().BackwardView(skip); }
void MainControl::BackwardView() { Views().BackwardView(); }
void MainControl::ShowContentView(Common::MainContentView* nextView) {
  Views().ShowContentView(nextView);
}
void MainControl::ShowContentViewNoStack(Common::MainContentView* nextView) {
  Views().ShowContentViewNoStack(nextView);
}
void MainControl::SetBlocking(bool b) { Views().SetBlocking(b); }
void MainControl::SetBlockByTween(float blocktime) { Views().SetBlockByTween(blocktime); }

void MainControl::ShowWindowMode(bool windowmode, bool hideBottom, bool hideCurrentView) {
  WarnForwarded("WindowsManager");
  Windows::WindowsManager::Instance()->ShowWindowMode(windowmode, hideBottom, hideCurrentView);
}

void MainControl::HideWaitingDialog() {
  WarnForwarded("OutgameDialogManager");
  OutgameDialogManager::Instance()->HideWaitingDialog();
}

void MainControl::QLMLogoutTest() {
  LogInfo("LogoutBUtton Test");
  AcQlmManager::Logout(nullptr);
}

void MainControl::FollowLifecycle() {
  Lifecycle& lifecycle = Lifecycle::Get();
  lifecycle.paused.Subscribe(this, &OnPaused);
  lifecycle.quitting.Subscribe(this, &OnLeaving);
  lifecycle.focused.Subscribe(this, [](bool hasFocus) {
    if (hasFocus) ObservableSocket::SendHeartbeat(0);
  });
}

void MainControl::init() {
  profileControl->Init();
  sNSViewControl->Init();
  AcGameStatus::ResetHomeCustomRule();
  AcGameStatus::ResetBattleMode();
  AssetLibrary::UnloadUnused();
  // With a user already in the game status the chain resumes; otherwise the player signs in, with
  // the tracking number put on display first. The mode resets above apply to both.
  if (AcGameStatus::Instance()->user) {
    m_signIn->Resume();
  } else {
    profileControl->ShowTrackingNumber();
    m_signIn->SignIn();
  }
}

void MainControl::LoginRequest(const std::string& sno) { m_signIn->LoginRequest(sno); }
void MainControl::Login(int userId) { m_signIn->Login(userId); }

void MainControl::QLMLogout(std::function<void()> onLogoutFinished) {
  AcQlmManager::Logout(std::move(onLogoutFinished));
}

Ref<PlayerInfo> MainControl::PlayerInfo() const { return profileControl->PlayerInfo(); }

bool MainControl::IsBlocking() const {
  return MainContentViewManager::Instance()->BlockInput()->IsBlocking() ||
         blockingBySocket->IsBlocking();
}

bool MainControl::isVisibleMain() const {
  // False also while the first view is being requested: no view is current yet, but RequestShow
  // has raised the block.
  return !MainContentViewManager::Instance()->CurrentView() && !IsBlocking();
}

bool MainControl::IsTopViewHome() const {
  const MainContentViewManager& views = *MainContentViewManager::Instance();
  const Common::MainContentView* home = FooterMenu::Instance()->HomeView();
  // Views stacked over home keep this true, since home then sits in the stack.
  return views.CurrentView() == home || views.IsStacked(home);
}

// With home and a list stacked under a detail view, tapping home asks the detail view and then the
// list to leave, and fades back to home. Tapping a tab that is not stacked asks home as well,
// empties the stack and shows that tab's view without stacking.
void MainControl::OnClickFotterButton(Common::MainContentView* topView) {
  const Ref<MainContentViewManager> views = MainContentViewManager::Instance();
  const View current = views->CurrentView();
  if (!current) {
    views->ShowContentViewNoStack(topView);
    return;
  }
  if (current->hideBackButton || current == topView) return;
  // Captures by value because the answer may arrive after this method has returned. Neither branch
  // lowers the block here: Unwind does so for both.
  const auto leave = [views, top = View(topView)] {
    if (views->IsStacked(top)) {
      views->BackToTopView();
    } else {
      views->JumpToOtherTopView(top);
    }
  };
  views->SetBlocking(true);
  // A false answer still leaves, since `leave` takes no value; an error lowers the block and
  // stays.
  Observe::Defer([current] { return current->OnBackButton(nullptr); })
      .First()
      .Subscribe(this, leave, [views] { views->SetBlocking(false); });
}

}  // namespace varnex::Main
