/*
 * Announces the start of the game, settles the winner at its end and sets up the scene for the
 * result. NotifyGameEnd stores the winning group in a global, and the result voice, IsPlayerWon
 * and both result getters read it from there, so it must be stored before they are asked. Group 0
 * means that nobody won. NotifyGameResult, a separate call, ranks the winners and chooses between
 * a winner's camera clip and the stage camera.
 */
#include "app/audio/audio_manager.h"
#include "app/audio/audio_voice.h"
#include "assets/effects/battle_moments.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/combat/hero_life.h"
#include "battle/hero/hero_look.h"
#include "battle/hero/hero_state.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/players/factory/battle_factory.h"
#include "battle/presentation/camera/camera_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/battle_notices.h"
#include "battle/rules/camera/camera_steps.h"
#include "battle/rules/camera/player_camera.h"
#include "battle/rules/controller/if_present.h"
#include "battle/rules/queries/teams.h"
#include "net/battle/network_controller.h"
#include "protocol/battle/game.h"
#include "protocol/common/battle_result.h"

// The start and the end of the game, and who has won it.
namespace varnex {
namespace {

using common::BattleResult;

// Reached through Global, so the static readers need no controller instance.
struct LastWinner {
  int groupId = 0;
};

EAudioVoice ResultVoice() {
  using Controller = AcBattleController;
  const GroupArg winner = Controller::WinnerGroupId();
  // A winner of 0 or of any group other than red and blue gets the draw voice.
  if (!AcBattleUtility::IsGroupIdRedOrBlue(winner)) return EAudioVoice::vo_sys_battle_draw00;
  if (Controller::IsReplayOrSpectate()) {
    return winner.Is(EGroupId::Blue) ? EAudioVoice::vo_sys_replay_blue_win00
                                     : EAudioVoice::vo_sys_replay_red_win00;
  }
  return Controller::IsPlayerWon() ? EAudioVoice::vo_sys_battle_friend_win00
                                   : EAudioVoice::vo_sys_battle_enemy_win00;
}

void ClearBattleLeftovers() {
  if (AcPlayerCamera* camera = PlayerRig()) {
    camera->EndDead();
    camera->ForceEndFinishCamera();
    camera->DestroyCameraShakeAll();
  }
  // These steps run even when there is no player camera.
  Notices().cutInSpritesCleared.Emit();
  AcBattleController::BattleFactory()->ClearUnusedCacheEffect();
  AcBattleController::BattleFactory()->ClearCartImage();
}

// Whether the effects that end with the game are to go.
bool IsShowingResult() { return AcBattleController::IsValid() && Flow().IsGameResultCutting(); }
// Initialised for its side effect: the callback is registered during static initialisation, before
// a controller need exist, so it asks IsValid before it touches the flow.
const bool kRegistered = BattleMoments::RegisterShowingResult(IsShowingResult);

// The team whose win or loss this device tells: its own player's, or in a watched battle the
// watched player's, which is the viewer's own where the viewer played. The end call reads its
// lands for the same team, so the two agree. 0 where there is neither.
int OwnResultGroupId() {
  if (const AcBattleHeroControl* own = AcBattleController::GetLocalHeroControl()) {
    return own->BattlePlayer()->GroupId();
  }
  return AcBattlePlayerManager::GetBattlePlayerOwnerGroupId();
}

}  // namespace

void AcBattleController::NotifyGameStart() {
  if (IsHost()) AcNetworkController::SendPshGameStart({});
}

void AcBattleController::NotifyGameEnd(int winnerGroupId) {
  // Only the host works out a missing winner; on other devices a 0 passed in stays 0. It must be
  // settled before the end is sent and stored.
  if (winnerGroupId == 0 && IsHost()) winnerGroupId = CalcWinnerGroup();
  if (IsSpectate()) AcNetworkController::StopSendHeartbeat();
  if (!IsReplayOrSpectate())
    IfPresent(BattleManager(), &IBattleFlow::StartSendGameEnd, winnerGroupId);
  if (const auto own = GetLocalHeroControl()) CancelVarnexTarget(own);
  // ResultVoice reads the stored winner, so this must come before the voices.
  SetWinnerGroupId(winnerGroupId);
  AcAudioManager::PlaySystemVoice(AcAudioVoice::GetText(EAudioVoice::vo_sys_battle_game_end00));
  AcAudioManager::PlaySystemVoice(AcAudioVoice::GetText(ResultVoice()),
                                  Notices().delayWinLoseOpen.Ask(0.0f));
}

void AcBattleController::NotifyGameResult(const HeroControlList& winners,
                                          const Ptr<Clip>& cameraClip) {
  int rank = 0;
  // The order of the list gives the rank: three winners get 1, 2 and 3, and the first alone gets
  // the high model.
  for (const Ref<AcBattleHeroControl>& winner : winners) {
    winner->Life().GameWin(++rank);
    if (rank == 1) winner->Look().FixLODHighModel();
  }
  ClearBattleLeftovers();

  if (cameraClip && !winners.empty()) {
    if (IsReplayOrSpectate()) StopLiveCameraRoutine();
    SetPlayerCameraParam(winners.front(), winners.front()->State().GetCurrentCameraParam());
    CameraManager()->SetReserveAnimetionClip(cameraClip);
    CameraManager()->DisablePositionInterpolation();
    return;
  }
  // Without a local hero the fog and light are not touched here; the stage camera is set either
  // way.
  if (GetLocalHeroControl()) {
    AdatpFogDensityStart();
    AdaptDirectionalLightRotationDefault();
  }
  SetOwnStageCamera();
}

int AcBattleController::WinnerGroupId() { return Global<LastWinner>().groupId; }

void AcBattleController::SetWinnerGroupId(int groupId) { Global<LastWinner>().groupId = groupId; }

bool AcBattleController::IsWinner(int groupId) { return groupId == WinnerGroupId(); }

bool AcBattleController::IsWinner(Hero hero) { return IsWinner(hero->Hero()->GroupId()); }

// A viewer without a team counts as having won. With group 2 as winner, an own group of 2 or 0
// gives true and 1 gives false.
bool AcBattleController::IsPlayerWon() {
  if (WinnerGroupId() == 0) return false;
  const int own = OwnResultGroupId();
  return own == 0 || IsWinner(own);
}

BattleResult AcBattleController::GetBattleResult() {
  // Tested first because IsPlayerWon is false for a draw too, which would turn it into a loss.
  if (WinnerGroupId() == 0) return BattleResult::BATTLE_RESULT_DRAW;
  return IsPlayerWon() ? BattleResult::BATTLE_RESULT_WIN : BattleResult::BATTLE_RESULT_LOSE;
}

EWinLoseType AcBattleController::GetBattleResultWinLose() {
  // As in GetBattleResult, the draw has to be ruled out before IsPlayerWon is asked.
  if (WinnerGroupId() == 0) return EWinLoseType::Draw;
  return IsPlayerWon() ? EWinLoseType::Win : EWinLoseType::Lose;
}

}  // namespace varnex
