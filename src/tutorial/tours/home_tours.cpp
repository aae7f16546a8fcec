// The sequence of home tours, with its first and its last.
#include "engine/base/log.h"
#include "masterdata/text/text_table.h"
#include "net/server/observable_socket.h"
#include "outgame/home/block_input.h"
#include "outgame/home/footer_menu.h"
#include "outgame/home/main_content_view_manager.h"
#include "platform/signin/qlm_manager.h"
#include "tutorial/tutorial_manager.h"
#include "tutorial/widgets/tutorial_touch_block.h"
#include "tutorial/widgets/tutorial_window.h"

namespace varnex {
namespace {

using enum structure::TutorialId;

// Frames in a row that a home not settled at first must then stand settled.
constexpr int kSettledFrames = 2;

// Whether the home has come and nothing of what it shows is still asked of the server: it asks
// while it comes and again once it has, and the connection's loading mark, which stands over every
// window while answers are awaited, would lie on a window's words. The home has come when its view
// is in sight and done appearing, or when the view could not be shown (a request of its own that
// failed and was closed), which leaves nothing more to wait for. A scene without the home's screens
// has nothing to come.
class HomeArrival {
 public:
  HomeArrival() {
    if (!Main::Common::MainContentViewManager::IsValid()) return;
    m_answers =
        Main::Common::MainContentViewManager::Instance()->BeforeDisplayAsObservable().Subscribe(
            [this](bool shown) { m_refused = m_refused || !shown; });
  }
  HomeArrival(const HomeArrival&) = delete;
  HomeArrival& operator=(const HomeArrival&) = delete;

  bool IsSettled() const {
    using Main::Common::MainContentViewManager;
    if (Network::WebSocket::ObservableSocket::IsConnecting()) return false;
    if (!Main::FooterMenu::IsValid() || !MainContentViewManager::IsValid()) return true;
    const MainContentViewManager& views = *MainContentViewManager::Instance();
    if (views.BlockInput()->IsBlocking()) return false;
    const Ref<Main::Common::MainContentView> shown = views.CurrentView();
    return (shown && shown->IsVisible()) || m_refused;
  }

 private:
  bool m_refused = false;
  Subscription m_answers;
};

}  // namespace

void AcTutorialManager::PlayAllHomeTutorial() {
  m_homeTours = {};
  m_homeTours = RunRoutine(PlayHomeTours());
}

// After a failure the player gets the screens back, and the next home start goes on with the tours.
Routine AcTutorialManager::PlayHomeTours() {
  DisableMainUI();
  try {
    for (const structure::TutorialId tour :
         {TUTORIAL_ID_HOME_00_PUSH_NOTIFICATION, TUTORIAL_ID_HOME_01_CHIP,
          TUTORIAL_ID_HOME_02_CARD_LEVEL_UP, TUTORIAL_ID_HOME_03_CARD_GACHA,
          TUTORIAL_ID_HOME_04_DECK, TUTORIAL_ID_HOME_05_HERO_GACHA, TUTORIAL_ID_HOME_99_COMPLETE}) {
      co_await PlayTutorialAsObservable(tour);
    }
  } catch (const std::exception& error) {
    LogWarning("The home tour has failed: {}", error.what());
    DestroyNow(rootObject);
  }
  EnableMainUI();
}

Observable<> AcTutorialManager::ReadTourWindow(TextKey body, TutorialWindowType type) {
  return ShowWindowAsObservable(type, AcMasterDataText::GetText(body), true)
      .SelectMany(
          [](const Ref<AcTutorialWindow>& window) { return window->OnCloseAsObservable(); });
}

Routine AcTutorialManager::PlayHome00PushNotificationTutorial() {
  // Heard from the start, so that a home refused while the touch block comes is not waited for.
  const HomeArrival home;
  const Ref<AcTutorialTouchBlock> touchBlock = co_await ShowTouchBlockAsObservable();
  touchBlock->SetBlockMode(TutorialTouchBlockMode::All);
  // The home's first window waits for the home and its answers, which it would stand among.
  for (int settled = home.IsSettled() ? kSettledFrames : 0; settled < kSettledFrames;
       settled = home.IsSettled() ? settled + 1 : 0) {
    co_await NextFrame();
  }
  const Ref<AcTutorialWindow> window = co_await ShowWindowAsObservable(
      TutorialWindowType::Mid,
      AcMasterDataText::GetText(TEXT_ID_TUTORIAL("TX_TUTORIAL_PUSH_MESSAGE00")), true);
  co_await window->OnCloseAsObservable();
  touchBlock->Close();
}

Routine AcTutorialManager::PlayHome99EndTutorial() {
  AcQlmManager::ReqChangeSaveDataConnectStatus();
  co_await UpdateTutorialProgress({TUTORIAL_HOME_SEQUENTIAL_ID_END});
  EnableMainUI();
  co_await Main::FooterMenu::Instance()->ShowInitViewAsObservable();
}

}  // namespace varnex
