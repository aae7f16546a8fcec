// Watching a battle that runs now, as a member of its room's audience.

#include "app/custom_rule.h"
#include "app/scene_manager.h"
#include "battle/flow/replay/battle_manager_replay.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hud/battle_gui_controller.h"
#include "battle/results/battle_gui_battle_watch.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_utility.h"
#include "battle/rules/queries/game_queries.h"
#include "common/dialogs/common_dialog.h"
#include "common/dialogs/common_dialog_manager.h"
#include "common/fade_type.h"
#include "core/time/game_timer.h"
#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/reactive/observable.h"
#include "masterdata/text/text_table.h"
#include "minigame/mini_game_manager.h"
#include "net/battle/network_controller.h"
#include "protocol/battle/game.h"
#include "protocol/battle/session.h"
#include "protocol/structure/player.h"
#include "protocol/structure/profile.h"

namespace varnex {
namespace {

using Players = std::vector<Ptr<structure::Player>>;

// Both values are in seconds. The first is the interval for repeating the rule request, the second
// is how long the connection must hold before the time-out dialog closes by itself.
constexpr float kRuleRequestSeconds = 1;
constexpr float kRecoverSeconds = 1;

std::string Text(TextKey key) { return AcMasterDataText::GetText(key); }

// Both connection dialogs end here when their button is pressed. The mini game is hidden only if
// its manager exists, so IsValid() has to come before Instance().
void LeaveForMain() {
  if (AcMiniGameManager::IsValid()) {
    AcMiniGameManager::Instance()->SetVisible(Main::Common::FadeType::BACKWARD_OUT, 0);
  }
  AcBattleUtility::ChangeSceneWithCloseTransitionBlack(AcSceneNameDefine::Main, false);
}

void Word(CommonDialog& dialog, TextKey title, TextKey body, DialogButtonRole role,
          TextKey button) {
  dialog.SetTitleText(Text(title));
  dialog.SetBodyText(Text(body));
  dialog.AddButton(role, Text(button), 0);
}

}  // namespace

void AcBattleManagerReplay::StartBattleAudience(const AcGameStatus::BattleRoom& room) {
  StartRoutine(StateBattleAudience(room), "StateBattleAudience");
}

// The room is taken by value because a coroutine keeps its parameters in its own frame. A
// reference could dangle after the first co_await, and the teams are still read near the end.
Routine AcBattleManagerReplay::StateBattleAudience(AcGameStatus::BattleRoom room) {
  m_BattleId = room.battleId;
  m_RoomHostId = room.hostId;
  m_playMode = structure::PlayMode::PLAY_MODE_VERSUS;
  // The player to follow is the first of team1, or the first of team2 when team1 is empty. With
  // both empty it stays null.
  const Ptr<structure::Player> watched = !room.team1.empty()
                                             ? room.team1.front()
                                             : (!room.team2.empty() ? room.team2.front() : nullptr);
  Ptr<structure::Profile> watcher;
  for (const Ptr<structure::Profile>& profile : room.audiences) {
    if (profile && profile->userId == UserId()) {
      watcher = profile;
      break;
    }
  }
  // A user missing from the audience and a room without players both end here, before anything is
  // sent to the relay.
  if (!watcher || !watched) {
    LogWarning("User {} is not in the audience of battle {}.", UserId(), room.battleId);
    co_return;
  }
  // The flag is held through a pointer that the callback copies, so a late answer still has
  // something to write to if this routine has already ended.
  const auto joined = MakePtr<bool>(false);
  AcNetworkController::BeginAudience(
      *watcher, m_BattleId, m_RoomHostId, room.serverId, room.battleType,
      [joined](const battle::ResJoinGameAudience&) { *joined = true; });
  co_await Until([joined] { return *joined; }, "the relay's answer to the audience join");
  for (const Players* team : {&room.team1, &room.team2}) {
    for (const auto& player : *team) AcNetworkController::RegistRealPlayer(player);
  }
  co_await WaitForSystem();
  InitMasterDataParam();
  AcNetworkController::SendReqGameRule({});
  float sinceRequest = 0;
  // Asks again until a rule arrives, with no limit on the tries. At 0.4 s per frame the sum runs
  // 0.4, 0.8, 1.2; the third value exceeds 1, so the request is repeated and the sum restarts at
  // 0.
  while (!m_gameRule) {
    co_await NextFrame();
    sinceRequest += AcGameTimer::System().deltaTime();
    if (sinceRequest > kRuleRequestSeconds) {
      AcNetworkController::SendReqGameRule({});
      sinceRequest = 0;
    }
  }
  if (const Ptr<const CustomRule> rule = AcGameUtility::GetCustomRule()) ApplyRuleSet(*rule);
  co_await StateSetupStage(m_gameRule, CollectCostumes({room.team1, room.team2}));
  m_stageCameraTimer = 0;
  co_await StateCreateWatchedHero(watched);
  // An empty m_watched is the sign that the hero could not be created. Everything below
  // dereferences it, so the routine has to stop here.
  if (!m_watched) co_return;
  AcBattleController::SetStageCamera(m_watched->Hero()->GroupId());
  // A player without a user gives 0. The watched player is also in one of the two team lists, so
  // the id goes along with both calls below.
  const int watchedUserId = watched->user ? watched->user->userId : 0;
  co_await StateCreateHeroes(watchedUserId, room.team1);
  co_await StateCreateHeroes(watchedUserId, room.team2);
  RegisterPlayersToReplayUI();
  AcBattleController::EnableLiveArea();
  SortOtherPlayers();
  SetGraphicLevel(AcConfigParam::QualityLevel());
  co_await StateShowProductionCamera(m_watched->Hero()->GroupId(), room.team1, room.team2);
  AcBattleGuiBattleWatch::SetCurrentCameraMode(true);
  AcSceneManager::Instance()->PlayOpenTransition(true);
  // A spectator can join at any moment, so a game that has already started ends the wait just as
  // the countdown does.
  co_await Until([this] { return m_isCountdown || IsGameStarted(); }, "the countdown");
  AcBattleGuiController::AnnounceGroup();
}

void AcBattleManagerReplay::CheckConnection() {
  // Compares counts only: 3 others with 3 CPU players means nobody remote is left to time out. The
  // test for an empty list keeps 0 == 0 from counting as such a battle.
  const bool allCpu = !m_listOtherPlayer.empty() && m_listOtherPlayer.size() == m_cpuPlayers.size();
  // m_isNetworkTimeOut is a latch that keeps later calls from opening a second dialog for the same
  // outage. StateWaitNetwork clears it after a recovery, and a lost game rules this dialog out.
  if (m_isRoomAliveTimeOut && !allCpu && !m_isNetworkTimeOut && !m_isGameLost) {
    m_isNetworkTimeOut = true;
    CommonDialogManager::Instance()
        ->ShowDialogAsObservable("BATTLE_NETWORK_ERROR",
                                 [](CommonDialog& dialog) {
                                   Word(dialog, TEXT_ID_NETWORK("TX_ERROR_GAME_TIME_OUT_TITLE"),
                                        TEXT_ID_NETWORK("TX_ERROR_GAME_TIME_OUT_BODY"),
                                        DialogButtonRole::Leave,
                                        TEXT_ID_NETWORK("TX_ERROR_GAME_TIME_OUT_RETURN"));
                                 })
        .Subscribe(this, [this](const Ref<CommonDialog>& dialog) {
          StartRoutine(StateWaitNetwork(dialog), "StateWaitNetwork");
          dialog->OnReturnAsObservable().Subscribe(this, [this](int) {
            // The name must match the one given to StartRoutine above. Without the stop, the
            // routine would go on watching the connection while the scene changes.
            StopRoutine("StateWaitNetwork");
            LeaveForMain();
          });
        });
  }
  if (AcBattleController::IsGameLost() && !m_isGameLost) {
    m_isGameLost = true;
    ShowGameLost();
  }
}

void AcBattleManagerReplay::ShowGameLost() {
  CommonDialogManager::Instance()
      ->ShowDialogAsObservable("BATTLE_NETWORK_ERROR",
                               [](CommonDialog& dialog) {
                                 Word(dialog, TEXT_ID_NETWORK("TX_ERROR_GAME_ROOM_LOST_TITLE"),
                                      TEXT_ID_NETWORK("TX_ERROR_GAME_ROOM_LOST_BODY"),
                                      DialogButtonRole::Home,
                                      TEXT_ID_NETWORK("TX_ERROR_GAME_ROOM_LOST_BUTTON"));
                               })
      .Subscribe(this, [this](const Ref<CommonDialog>& dialog) {
        dialog->OnReturnAsObservable().Subscribe(this, [](int) { LeaveForMain(); });
      });
}

// Runs while the time-out dialog is up and ends in one of two ways: the game is lost, or the
// connection has held long enough and the dialog is closed without the user.
Routine AcBattleManagerReplay::StateWaitNetwork(Ref<CommonDialog> dialog) {
  float recovered = 0;
  co_await NextFrame();
  while (true) {
    if (m_isGameLost) {
      if (dialog && !dialog->IsClosed()) {
        dialog->CloseAsObservable().Subscribe(this);
        // The dialog may be destroyed during the wait; an empty reference therefore counts as
        // closed, or the routine would never go on.
        co_await Until([dialog] { return !dialog || dialog->IsClosed(); }, "the dialog");
      }
      ShowGameLost();
      co_return;
    }
    if (m_isRoomAliveTimeOut) {
      // Only an unbroken recovery counts. If 0.6 s have been gathered and the time-out returns,
      // the next good frame starts from 0 again.
      recovered = 0;
    } else {
      // Unscaled time keeps this count independent of a slowed or halted game clock.
      recovered += Time::UnscaledDelta();
      if (recovered > kRecoverSeconds - kSmallestFloat) break;
    }
    co_await NextFrame();
  }
  // Reopens the latch, so that CheckConnection can report the next outage.
  m_isNetworkTimeOut = false;
  AcNetworkController::ResetHeartbeatTimer();
  if (dialog && !dialog->IsClosed()) dialog->CloseAsObservable().Subscribe(this);
}

}  // namespace varnex
