// The start of a battle in a relay room: joining, the rule, the heroes and the start's pacing.

#include "app/custom_rule.h"
#include "app/fox_utility.h"
#include "app/save/save.h"
#include "app/scene_manager.h"
#include "battle/flow/battle_manager_switcher.h"
#include "battle/flow/online/battle_manager.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hud/battle_gui_controller.h"
#include "battle/presentation/camera/camera_fader.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_utility.h"
#include "battle/rules/queries/game_queries.h"
#include "common/dialogs/common_dialog.h"
#include "common/dialogs/common_dialog_manager.h"
#include "common/fade_type.h"
#include "common/matching_progress.h"
#include "core/time/game_timer.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/reactive/observable.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "minigame/mini_game_manager.h"
#include "net/battle/network_controller.h"
#include "net/server/ui/observable_socket_ui.h"
#include "platform/services/common_plugin.h"
#include "protocol/battle/game.h"
#include "protocol/battle/session.h"
#include "protocol/structure/player.h"

namespace varnex {
namespace {

using Network::WebSocket::ObservableSocketUI;
using Players = std::vector<Ptr<structure::Player>>;

// Takes a device from the lobby's room to the countdown of a relayed battle. _onStart binds the
// handlers and starts StateBattleFromLobby, which joins, gets the rule, loads the stage and then
// the heroes, and hands over to StatePlayStart. StateCheckLoadTimeOut runs beside it and gives the
// battle up when loading takes too long; m_isLoadingCompleted and m_isExitBattle tell it when to
// stop. The host makes the rule itself, while the other devices ask for it.
constexpr float kRuleRequestSeconds = 1;
constexpr double kReadySeconds = 0.5;

// The initialiser is what matters here: it registers this manager for the Multi mode during static
// initialisation, with no call needed in the code below.
const bool kRegistered =
    AcBattleManagerSwitcher::RegisterManager<AcBattleManager>(AcGameStatus::EBattleMode::Multi);

float LoadingWaitSeconds() {
  return TunableOr(Tunables::kLoadingWait, Tunables::kLoadingWaitWithoutFigure);
}

// Searches team1, then team2, and passes over empty entries and players without a user. Null means
// that the room does not hold this user.
Ptr<structure::Player> FindOwn(const AcGameStatus::BattleRoom& room, int userId) {
  for (const Players* team : {&room.team1, &room.team2}) {
    for (const Ptr<structure::Player>& player : *team) {
      if (player && player->user && player->user->userId == userId) return player;
    }
  }
  return nullptr;
}

// A failed save is logged and goes no further, so that a lost mark does not stop a battle from
// starting or a player from leaving.
void SaveSuspendMark(bool isSuspend) {
  try {
    AcSave::SaveSuspendBattleAndLost(isSuspend);
  } catch (const std::exception& error) {
    LogWarning("The suspend mark was not saved: {}", error.what());
  }
}

void HideMinigame() {
  if (AcMiniGameManager::IsValid()) {
    AcMiniGameManager::Instance()->SetVisible(Main::Common::FadeType::BACKWARD_OUT, 0);
  }
}

// The load time-out can strike before the text table is ready, so its dialog brings plain words of
// its own.
std::string NetworkText(TextKey key, const char* fallback) {
  if (!AcMasterDataText::IsTextReady(TEXT_GROUP_INDEX::NETWORK)) return fallback;
  return AcMasterDataText::GetText(key);
}

}  // namespace

void AcBattleManager::_onStart() {
  FoxUtility::foxRecord(FoxUtility::FoxFlg::ACCESS);
  ObservableSocketUI::Loading(true);
  AcSceneManager::Instance()->SetStateBlackOut();
  BindSharedHandlers();
  // Bound before the join begins, so that the relay's answers find their handlers.
  BindOnlineHandlers();
  const Ptr<AcGameStatus::BattleRoom>& room = AcGameStatus::Instance()->battleRoom;
  if (!room) {
    ObservableSocketUI::Loading(false);
    return;
  }
  StartBattleFromLobby(*room);
  ExitOnMenuRequest(AcSceneNameDefine::Main, false);
}

void AcBattleManager::_onDestroy() {
  AcBattleManagerBase::_onDestroy();
  UnbindHandlers();
  AcNetworkController::Reset();
}

// The lambdas hold a bare this, which is why _onDestroy has to unbind them before the manager is
// gone.
void AcBattleManager::BindOnlineHandlers() {
  using namespace AcNetworkController;
  Bind(PshGameReadyCallback(), [this](const auto& m) { OnPshGameReadyCallback(m); });
  Bind(ResAltPlayerCallback(), [this](const auto& m) { OnResAltPlayerCallback(m); });
  Bind(PshPlayerTimeOutCallback(), [this](const auto& m) { OnPshPlayerTimeOut(m); });
  Bind(PshTimeOutCallback(), [this](const auto& m) { OnPshTimeOut(m); });
  Bind(ReqPlayerReturnCallback(), [this](int id, const auto& m) { OnReqPlayerReturn(id, m); });
  Bind(ResPlayerReturnCallback(), [this](const auto& m) { OnResPlayerReturn(m); });
  Bind(ResChangeHostCompleteCallback(),
       [this](const auto& m) { OnResChangeHostCompleteCallback(m); });
  Bind(PshChangeHostCallback(), [this](const auto& m) { OnPshChangeHostCallback(m); });
  Bind(PshGameLostCallback(), [this](const auto& m) { OnPshGameLostCallback(m); });
  Bind(PshRequestSyncHeroCallback(), [this](const auto& m) { OnPshRequestSyncHeroCallback(m); });
  Bind(PshRequestSyncGameCallback(), [this](const auto& m) { OnPshRequestSyncGameCallback(m); });
  Bind(ResReceivedGameEndCallback(), [this](const auto& m) { OnResReceivedGameEndCallback(m); });
  Bind(PshAllReceivedGameEndCallback(),
       [this](const auto& m) { OnPshAllReceivedGameEndCallback(m); });
  Bind(MltCheckArrivalTimeCallback(),
       [this](int id, const auto& m) { OnMltCheckArrivalTimeCallback(id, m); });
  Bind(NtfReceiveArrivalTimeCallback(),
       [this](int id, const auto& m) { OnNtfReceiveArrivalTimeCallback(id, m); });
  Keep(ReloginCallback().Subscribe([this](int hostId) { OnRelogin(hostId); }));
}

void AcBattleManager::InitPlayerSyncParam() {
  const auto stallCheck = AcMasterDataAll::GetById("BATTLE_STALL_CHECK");
  // A missing record leaves the check on. It is off just when the record exists and its first
  // parameter is not above zero; CheckStall then clears its count and returns.
  m_isEnableOverLoadSuspendCheck = !stallCheck || TunableParam(*stallCheck, 1) > kSmallestFloat;
  ReadSyncPace();
}

void AcBattleManager::StartBattleFromLobby(const AcGameStatus::BattleRoom& room) {
  StartRoutine(StateBattleFromLobby(room), "StateBattleFromLobby");
}

// The room is taken by value because the routine goes on after its caller returns, and a reference
// could dangle across the waits.
Routine AcBattleManager::StateBattleFromLobby(AcGameStatus::BattleRoom room) {
  AcMatchingProgress::AddProgress();
  // Cleared on the way in and set once the battle has loaded, so that a loading cut short does not
  // leave the mark behind.
  SaveSuspendMark(false);
  AcSave::SaveSuspendBattleType(room.battleType);
  // Set before the watcher starts, since the watcher measures from it.
  m_loadingStartTime = Time::Real();
  StartRoutine(StateCheckLoadTimeOut(), "StateCheckLoadTimeOut");
  m_BattleId = room.battleId;
  m_RoomHostId = room.hostId;
  m_playMode = structure::PlayMode::PLAY_MODE_VERSUS;

  const Ptr<structure::Player> own = FindOwn(room, UserId());
  // Giving up here leaves m_isLoadingCompleted unset, so StateCheckLoadTimeOut keeps running and
  // brings up its dialog when the time is over.
  if (!own) {
    LogWarning("The room of battle {} does not hold user {}.", room.battleId, UserId());
    co_return;
  }
  AcMatchingProgress::AddProgress();
  Players bots;
  // Just the host hands over the room's bots; the other devices pass an empty list.
  if (IsServerHost()) {
    for (const Players* team : {&room.team1, &room.team2}) {
      for (const auto& player : *team) {
        if (player && player->isBot) bots.push_back(player);
      }
    }
  }
  AcNetworkController::BeginBattle(
      own, room.battleId, room.hostId, room.serverId, room.battleType, bots,
      [this](const battle::ResJoinGame& answer) {
        // The two special results are acted on later. m_needsRelogin starts the player's return
        // once loading is done, and m_isTryJoinAfterBattleStart makes the watcher give up without
        // waiting for its limit.
        m_isJoinAnswered = true;
        if (answer.result == battle::ResJoinGame::ResultType::ALT_FIRST_LOGIN)
          m_needsRelogin = true;
        if (answer.result == battle::ResJoinGame::ResultType::ALREADY_START_BATTLE) {
          m_isTryJoinAfterBattleStart = true;
        }
      });
  co_await Until([this] { return m_isJoinAnswered; }, "the relay's answer to the join");

  AcMatchingProgress::AddProgress();
  for (const Players* team : {&room.team1, &room.team2}) {
    for (const auto& player : *team) {
      if (player && player->user && player->user->userId != UserId() && !player->isBot) {
        AcNetworkController::RegistRealPlayer(player);
      }
    }
  }
  co_await WaitForSystem();
  AcMatchingProgress::AddProgress();
  InitMasterDataParam();
  InitPlayerSyncParam();
  if (!IsServerHost()) co_await StateWaitForRule();

  // Starts the limit anew, so that the wait for the join and the rule is not charged to the stage
  // and heroes. With a limit of 60 s and 40 s gone, 60 s are left from here, not 20.
  m_loadingStartTime = Time::Real();
  AcMatchingProgress::AddProgress();
  // A device that became host while it waited may arrive without a rule and has to build one. A
  // rule that is already there is kept, and just the custom settings are applied.
  if (IsServerHost() && !m_gameRule) {
    BuildGameRule(room);
  } else if (const Ptr<const CustomRule> rule = AcGameUtility::GetCustomRule()) {
    ApplyRuleSet(*rule);
  }
  co_await StateSetupStage(m_gameRule, CollectCostumes({room.team1, room.team2}));
  AcMatchingProgress::AddProgress();
  m_stageCameraTimer = 0;

  // The own hero comes first, because its GroupId picks the stage camera and goes into loading the
  // top heroes.
  co_await StateCreateOwnHero(own);
  if (!m_player) co_return;
  AcMatchingProgress::AddProgress();
  AcBattleController::SetStageCamera(m_player->Hero()->GroupId());
  co_await StateCreatePlayers(UserId(), room.team1);
  AcMatchingProgress::AddProgress();
  co_await StateCreatePlayers(UserId(), room.team2);
  AcMatchingProgress::AddProgress();

  // An empty team, or one whose first entry has no user, gives the id 0.
  const auto firstUserOf = [](const Players& team) {
    return team.empty() || !team.front() || !team.front()->user ? 0 : team.front()->user->userId;
  };
  const auto heroes = MakePtr<TopHeroes>();
  co_await StateLoadTopHeroes(firstUserOf(room.team1), firstUserOf(room.team2),
                              m_player->Hero()->GroupId(), true, heroes);
  SortOtherPlayers();
  SetGraphicLevel(AcConfigParam::QualityLevel());
  ObservableSocketUI::Loading(false);
  HideMinigame();
  AcMatchingProgress::SetVisible(false);

  // From here on UpdatePlayerSync may send, IsGameRunning can become true and the watcher ends at
  // its next look, so the heroes must be created and sorted before this.
  m_isLoadingCompleted = true;
  AcNetworkController::EnableCountUserHeartbeat();
  AcNetworkController::SetHeaderPlayerState(structure::HeaderPlayerState::WAIT_START);
  if (m_needsRelogin) {
    AcNetworkController::OnPrepareRelogin();
    StartPlayerReturn(m_RoomHostId);
  }
  SaveSuspendMark(true);
  if (AcConfigParam::IsVibrateOnBattleStart()) AcCommonPlugin::VibrateOnBattleStart();
  co_await StatePlayStart(heroes);
}

// Asks again when more than a second passes without a rule, since a request or its answer may be
// lost. The loop also ends if this device becomes the host, because the caller then builds the
// rule.
Routine AcBattleManager::StateWaitForRule() {
  AcNetworkController::SendReqGameRule({});
  float sinceRequest = 0;
  while (!m_gameRule && !IsServerHost()) {
    co_await NextFrame();
    sinceRequest += AcGameTimer::System().deltaTime();
    if (sinceRequest > kRuleRequestSeconds) {
      AcNetworkController::SendReqGameRule({});
      sinceRequest = 0;
    }
  }
}

void AcBattleManager::BuildGameRule(const AcGameStatus::BattleRoom& room) {
  float seconds = AcMasterDataAll::StandardBattleSeconds();
  if (!AcMasterDataAll::GetById("BT_TIME_PARAM"))
    LogWarning("BT_TIME_PARAM is missing; the battle lasts {} s.", seconds);
  if (const Ptr<const CustomRule> rule = AcGameUtility::GetCustomRule()) {
    // A custom time below 1 keeps the standard one: with a standard of 180 s, 0 leaves 180 and 300
    // replaces it.
    if (rule->battleTime() >= 1) seconds = static_cast<float>(rule->battleTime());
    ApplyRuleSet(*rule);
  }
  // The running state starts with the same seconds as the rule, so that the clock and the rule
  // agree.
  m_syncGame = MakePtr<structure::SyncGame>(structure::SyncGame{.time = seconds});
  m_gameRule = MakePtr<structure::GameRule>(structure::GameRule{
      .time = seconds, .stageId = room.stageId, .ruleId = 1, .bgmId = room.bgmId});
}

// From the stage view, through the team cameras, to the countdown.
Routine AcBattleManager::StatePlayStart(Ptr<TopHeroes> heroes) {
  AcSceneManager& scene = *AcSceneManager::Instance();
  // A device that comes late may find the battle started, counting down or in the team cameras. It
  // then skips the stage view and the transitions around it.
  const auto isUnderWay = [this] { return IsGameStarted() || m_isCountdown || m_isTeamAppearance; };
  if (!isUnderWay()) {
    scene.PlayOpenTransition();
    co_await Until([&] { return scene.IsOpened(); }, "the opening transition");
    while (!isUnderWay()) {
      m_stageCameraTimer += AcGameTimer::System().deltaTime();
      // Repeated about every half second until the start arrives, since a single packet may be
      // lost.
      if (Time::Real() - m_LastSendReadyPacket > kReadySeconds) {
        m_LastSendReadyPacket = Time::Real();
        AcNetworkController::SendPshGameReady({.userId = UserId()});
      }
      co_await NextFrame();
    }
    scene.PlayCloseTransition();
    co_await Until([&] { return scene.IsClosed(); }, "the closing transition");
  }
  AdaptSceneForPlay();
  float refusalSeconds = TunableOf({"BATTLE_HOST_REFUSAL_TIME", 1});
  AcNetworkController::EnableRefusalHostCheck(refusalSeconds);
  AcCameraFader::SetStateOut();
  scene.SetStateOpened();
  co_await StateGameStartTeamCamera(heroes->team1, heroes->team2, heroes->team1Clip,
                                    heroes->team2Clip, heroes->eventClip);
  AcBattleController::RevertDirectionalLightDefault();
  AcCameraFader::Invisible();
  // The black-out covers the change from the team camera to the player's camera, and the opening
  // transition then uncovers it.
  scene.SetStateBlackOut();
  AcBattleController::SetPlayerCameraFromTeamCamera(nullptr);
  scene.PlayOpenTransition();
  StartCountdown();
  AcBattleGuiController::AnnounceGroup();
}

// Looks once a second. OnApplicationPause reads m_isCheckLoadTimeOut and does not count a suspend
// that begins while it is set.
Routine AcBattleManager::StateCheckLoadTimeOut() {
  m_isCheckLoadTimeOut = true;
  while (true) {
    co_await Seconds(1);
    if (m_isLoadingCompleted) {
      m_isCheckLoadTimeOut = false;
      co_return;
    }
    if (m_isExitBattle) co_return;
    const bool isOverdue = Time::Real() - m_loadingStartTime >= LoadingWaitSeconds();
    // A stage that is loading is not interrupted: an overdue battle is given up at the first look
    // after that load is done.
    if (!AcBattleController::IsLoadingStage() && (isOverdue || m_isTryJoinAfterBattleStart)) {
      ShowLoadTimeOut();
      // Makes the next look leave the loop, so that the dialog is not shown again.
      m_isExitBattle = true;
      AcNetworkController::Reset();
    }
  }
}

void AcBattleManager::ShowLoadTimeOut() {
  ObservableSocketUI::Loading(false);
  CommonDialogManager::Instance()
      ->ShowDialogAsObservable(
          "BATTLE_LOADING_ERROR",
          [](CommonDialog& dialog) {
            dialog.SetTitleText(
                NetworkText(TEXT_ID_NETWORK("TX_ERROR_GAME_LOAD_TIMEOUT_TITLE"), "LOAD_TIMEOUT"));
            dialog.SetBodyText(NetworkText(TEXT_ID_NETWORK("TX_ERROR_GAME_LOAD_TIMEOUT_BODY"),
                                           "LOADING TIMEOUT."));
            dialog.AddButton(
                DialogButtonRole::Home,
                NetworkText(TEXT_ID_NETWORK("TX_ERROR_GAME_LOAD_TIMEOUT_RETURN"), "Return"), 0,
                false);
          })
      .Subscribe(this, [this](const Ref<CommonDialog>& dialog) {
        // The scene changes when the button is pressed; the connection has been reset by
        // StateCheckLoadTimeOut without waiting for it.
        dialog->OnReturnAsObservable().Subscribe(this, [](int) {
          HideMinigame();
          SaveSuspendMark(false);
          AcBattleUtility::ChangeSceneWithCloseTransitionBlack(AcSceneNameDefine::Main, false);
        });
      });
}

}  // namespace varnex
