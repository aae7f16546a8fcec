/*
 * Drives a recorded battle on an AR stage as one long coroutine. It waits for the texts and the AR
 * platform, has the inherited replay code load the records and the cast, makes the heroes, and
 * then leaves the watcher to set up the stage and press start. Only after that do the records
 * flow, moved forward to the first team appearance. PrepareSequence fills a shared SequenceContext
 * that StartInitialHeroAnimation reads later. From there on the recorded pushes set the pace, seen
 * through m_isTeamAppearance, m_isCountdown and IsGameStarted.
 */
#include "battle/flow/replay/battle_manager_ar_replay.h"

#include "app/scene_manager.h"
#include "battle/flow/battle_manager_switcher.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hud/battle_gui_controller.h"
#include "battle/hud/battle_gui_header.h"
#include "battle/hud/battle_hud_parts.h"
#include "battle/hud/panels/battle_gui_advice.h"
#include "battle/results/battle_gui_battle_watch.h"
#include "battle/results/battle_gui_battle_watch_ar.h"
#include "battle/rules/battle_controller.h"
#include "common/dialogs/common_dialog.h"
#include "common/dialogs/common_dialog_manager.h"
#include "engine/anim/clip.h"
#include "engine/reactive/observable.h"
#include "masterdata/text/text_table.h"
#include "net/battle/network_controller.h"
#include "net/server/ui/observable_socket_ui.h"
#include "platform/ar/ar_manager.h"
#include "protocol/structure/player.h"
#include "protocol/structure/replay_list.h"

namespace varnex {
namespace {

using Players = std::vector<Ptr<structure::Player>>;

constexpr float kHeroAnimationSeconds = 3;

// The registration is a side effect of initializing this constant, so the switcher knows the mode
// without a call from elsewhere.
const bool kRegistered = AcBattleManagerSwitcher::RegisterManager<AcBattleManagerARReplay>(
    AcGameStatus::EBattleMode::ARReplay);

// No platform counts as Error. The wait for the end of Initializing in StateBattleReplay therefore
// finishes on such a device too, and leads to the error dialog.
ARStatus PlatformStatus() {
  const Ref<IARPlatform> platform = ARManager::Instance()->CurrentPlatform();
  return platform ? platform->Status() : ARStatus::Error;
}

// Gives 0 for an empty team or a player without a user. The first entry itself is not tested for
// null, since BuildParticipants adds none.
int UserOf(const Players& team) {
  return team.empty() || !team.front()->user ? 0 : team.front()->user->userId;
}

}  // namespace

Routine AcBattleManagerARReplay::StateBattleReplay(AcGameStatus::ReplayGame replay) {
  if (!replay.replayInfo) co_return;
  ARManager::Instance()->Initialize();
  // ShowArError reads its wording from the battle texts, so they have to be there before the
  // platform can be found in error.
  co_await Until([] { return AcMasterDataText::IsTextReady(TEXT_GROUP_INDEX::BATTLE); },
                 "the battle texts");
  co_await Until([] { return PlatformStatus() != ARStatus::Initializing; }, "the AR platform");
  if (PlatformStatus() == ARStatus::Error) {
    const Ref<IARPlatform> platform = ARManager::Instance()->CurrentPlatform();
    ShowArError(platform ? static_cast<int>(platform->ErrorType()) : 0);
    co_return;
  }
  // A Routine hands back no value, so the setup writes into this shared cast. When isReady is
  // still false afterwards, the replay error dialog has already been requested and nothing more
  // may run.
  const auto cast = MakePtr<ReplayCast>();
  co_await StateSetupReplayStage(replay, cast);
  if (!cast->isReady) co_return;
  const Players& blue = cast->blue;
  const Players& red = cast->red;
  const Ptr<structure::Player> watched = cast->watched;
  if (!watched) co_return;
  co_await StateCreateWatchedHero(watched);
  const int watchedUserId = watched->user ? watched->user->userId : 0;
  // Both teams are passed whole; StateCreateHeroes leaves out the watched user, whose hero exists
  // by now.
  co_await StateCreateHeroes(watchedUserId, blue);
  co_await StateCreateHeroes(watchedUserId, red);
  SortOtherPlayers();
  co_await Until([] { return AcNetworkController::isLoadReplay(); }, "the replay's records");

  m_isLoadingCompleted = true;
  AcBattleGuiAdvice::StopLoadingTips();
  RegisterPlayersToReplayUI();
  SetGraphicLevel(AcConfigParam::QualityLevel());
  const auto context = MakePtr<SequenceContext>();
  AcBattleGuiHeader::SlideIn();
  AcBattleGuiBattleWatch::Hide();
  AcBattleHudParts::DisableMiniMap();
  AcBattleController::SetARCamera(m_watched);
  AcBattleGuiBattleWatchAr::Initialize();
  co_await PrepareSequence(blue, red, context);
  co_await StartArSetupSequence(context);
  // The records wait for the start button, so none of the battle goes by while the stage is being
  // set up. The fast forward has to come before StartInitialHeroAnimation, which waits for the
  // recorded team appearance.
  BeginRecords(*replay.replayInfo);
  AcNetworkController::FastForwardReplayToFirstTeamAppearance();
  co_await StartInitialHeroAnimation(context);
  co_await StartGameStartCall();
}

// Team 1 stays blue here, whichever team is watched.
Routine AcBattleManagerARReplay::PrepareSequence(Players blue, Players red,
                                                 Ptr<SequenceContext> context) {
  const auto heroes = MakePtr<TopHeroes>();
  co_await StateLoadTopHeroes(UserOf(blue), UserOf(red), 0, false, heroes);
  context->Team1TopHeroControl = heroes->team1;
  context->Team2TopHeroControl = heroes->team2;
  context->Team1CameraAnimationClip = heroes->team1Clip;
  context->Team2CameraAnimationClip = heroes->team2Clip;
  context->EventAnimationClip = heroes->eventClip;
}

Routine AcBattleManagerARReplay::StartArSetupSequence(Ptr<SequenceContext>) {
  Network::WebSocket::ObservableSocketUI::Loading(false);
  AcSceneManager& scene = *AcSceneManager::Instance();
  scene.PlayOpenTransition(true);
  AdaptSceneForPlay();
  // The setting panel appears only once the transition has fully opened.
  co_await Until([&] { return scene.IsOpened(); }, "the opening transition");
  AcBattleGuiBattleWatchAr::SetSettingPanelVisibility(true);
  AcBattleGuiBattleWatchAr::SetAllowWaitingAnchorTimer();
  co_await Until([] { return AcBattleGuiBattleWatchAr::IsStartButtonClicked(); },
                 "the start button");
}

Routine AcBattleManagerARReplay::StartInitialHeroAnimation(Ptr<SequenceContext> context) {
  co_await Until([this] { return m_isTeamAppearance; }, "the recorded team appearance");
  // Asked again before each team. If the countdown arrives during the first team's 3 seconds, the
  // second team's animation is left out, yet the light is still reset at the end. Undisturbed, the
  // two take 6 seconds.
  const auto isUnderWay = [this] { return IsGameStarted() || m_isCountdown; };
  if (!isUnderWay() && context->Team1TopHeroControl) {
    context->Team1TopHeroControl->GameStartEvent(true);
    co_await Seconds(kHeroAnimationSeconds);
  }
  AcBattleController::AdaptBattleStartDirectionalLight(true);
  if (!isUnderWay() && context->Team2TopHeroControl) {
    context->Team2TopHeroControl->GameStartEvent(true);
    co_await Seconds(kHeroAnimationSeconds);
  }
  AcBattleController::RevertDirectionalLightDefault();
}

Routine AcBattleManagerARReplay::StartGameStartCall() {
  co_await Until([this] { return m_isCountdown || IsGameStarted(); }, "the recorded countdown");
  AcBattleGuiController::AnnounceGroup();
}

void AcBattleManagerARReplay::ShowArError(int errorType) {
  const auto text = [](TextKey key) { return AcMasterDataText::GetText(key); };
  std::string body;
  // A value without a case leaves the body empty; the dialog then shows its title and button
  // alone.
  switch (static_cast<ARErrorType>(errorType)) {
    case ARErrorType::NotSupported:
      body = text(TEXT_ID_BATTLE("TX_BATTLE_UI_AR_ERROR_NOT_SUPPORTED"));
      break;
    case ARErrorType::CameraNotPermitted:
      body = text(TEXT_ID_BATTLE("TX_BATTLE_UI_AR_ERROR_CAMERA_NOT_PERMITTED"));
      break;
    case ARErrorType::DependencyNotInstalled:
      body = text(TEXT_ID_BATTLE("TX_BATTLE_UI_AR_ERROR_DEPENDENCY"));
      break;
    case ARErrorType::ETC: body = text(TEXT_ID_BATTLE("TX_BATTLE_UI_AR_ERROR_ETC")); break;
    default: break;
  }
  CommonDialogManager::Instance()
      ->ShowDialogAsObservable(
          "",
          [text, body](CommonDialog& dialog) {
            dialog.SetTitleText(text(TEXT_ID_BATTLE("TX_BATTLE_UI_AR_ERROR_DIALOG_TITLE")));
            dialog.SetBodyText(body);
            dialog.AddButton(DialogButtonRole::Ok,
                             text(TEXT_ID_BATTLE("TX_BATTLE_UI_AR_ERROR_DIALOG_OK_BUTTON")), 0,
                             true);
          })
      .Subscribe(this, [this](const Ref<CommonDialog>& dialog) {
        dialog->OnReturnAsObservable().Subscribe(this, [](int) {
          AcSceneManager::Instance()->ChangeSceneWithCloseTransitionBlack(AcSceneNameDefine::Main);
        });
      });
}

}  // namespace varnex
