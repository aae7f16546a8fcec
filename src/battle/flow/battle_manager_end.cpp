// The end of a battle: its handshake over the relay, and the winners' presentation.

#include "app/suppress_sleep_timeout.h"
#include "battle/flow/battle_manager_base.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/combat/hero_life.h"
#include "battle/hero/components/battle_hero_param.h"
#include "battle/hud/battle_gui_utility.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/players/factory/battle_factory.h"
#include "battle/presentation/battle_time_scale_manager.h"
#include "battle/rules/battle_controller.h"
#include "engine/scene/asset_unloading.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/battle/network_controller.h"
#include "protocol/battle/game.h"
#include "protocol/common/battle_result.h"

namespace varnex {
namespace {

using Result = structure::SyncGame::BattleResult;

// Pause between two sends of the same end-of-game message; both send loops below use it.
constexpr float kRepeatSeconds = 1;

// Reads the controller on each call, so the answer is meaningful once the controller has been told
// of the end.
EGroupId WinnerGroup() { return static_cast<EGroupId>(AcBattleController::WinnerGroupId()); }

// Any group other than Blue and Red counts as a draw, so an unknown id never yields a win for
// either side.
Result ResultOf(EGroupId winner) {
  if (winner == EGroupId::Blue) return Result::RESULT_BLUE_WIN;
  return winner == EGroupId::Red ? Result::RESULT_RED_WIN : Result::RESULT_DRAW;
}

// Lights the winners' scene for the hero in the middle. Without a star, or without overrides in
// its parameters, the controller gets an empty rotation and a power of 1. With no winning group
// the light is left as it is.
void AdaptWinLight(const AcBattleHeroControl* star) {
  std::optional<Quat> rotation;
  float power = 1;
  if (const AcBattleHeroParam* param = star ? star->HeroParam().Get() : nullptr) {
    if (param->m_isWinLightOverride) {
      // The override is given as Euler angles relative to the hero; multiplying by the hero's
      // rotation makes the light turn with the hero.
      rotation = star->Object().Rotation() * FromEuler(param->m_winLightRot);
    }
    if (param->m_isWinLightPowerOverride) power = param->m_winLightPower;
  }
  if (WinnerGroup() == EGroupId::Blue) {
    AcBattleController::AdaptDirectionalLightRotationWinBlue(rotation, power);
  } else if (WinnerGroup() == EGroupId::Red) {
    AcBattleController::AdaptDirectionalLightRotationWinRed(rotation, power);
  }
}

// A hero's own cut time wins when it is above the smallest float; zero therefore means "not set"
// and falls back to the shared tunable, as does a missing star or parameter.
float CutSeconds(const AcBattleHeroControl* star) {
  const AcBattleHeroParam* param = star ? star->HeroParam().Get() : nullptr;
  if (param && param->m_battleResultCutSceneTime > kSmallestFloat) {
    return param->m_battleResultCutSceneTime;
  }
  return TunableOf({"BT_TIME_PARAM", 3});
}

// Asks the factory for the clip and suspends until the callback has answered. The star must not be
// null, and the target of clip must outlive the wait; StateGameResult awaits this routine, so its
// local does.
Routine LoadWinClip(Ref<AcBattleHeroControl> star, Ptr<Clip>* clip) {
  // The outer optional tells "not answered yet" from "answered with no clip", so a null clip ends
  // the wait too. The callback shares ownership of the slot, which keeps it valid whenever the
  // answer comes.
  const auto loaded = MakePtr<std::optional<Ptr<Clip>>>();
  AcBattleFactory::Instance()->LoadHeroResultCameraAnimation(
      star->BattlePlayer()->GetHeroShortcutName(), star->OtherWinAnimation(),
      [loaded](const Ptr<Clip>& arrived) { *loaded = arrived; });
  co_await Until([&] { return loaded->has_value(); }, "the winner's camera clip");
  *clip = loaded->value_or(nullptr);
}

}  // namespace

// Ends the battle by a decision made here, where _onPshGameEnd follows a pushed one. It needs
// m_syncGame to be set, since it is used unchecked.
void AcBattleManagerBase::DecideGameEnd(int winnerGroupId) {
  m_syncGame->isEnded = true;
  AcBattleController::NotifyGameEnd(winnerGroupId);
  // The result is derived from the controller's winner, not from the argument, so this line has to
  // follow NotifyGameEnd.
  m_syncGame->result = ResultOf(WinnerGroup());
  StartRoutine(StateGameResult());
}

void AcBattleManagerBase::OnPshGameEndCallback(const battle::PshGameEnd& push) {
  _onPshGameEnd(push.winner);
}

void AcBattleManagerBase::_onPshGameEnd(int winnerGroupId) {
  // Before the rule has come there is no game to end; the host says it again.
  if (m_isReceivedGameEnd || !m_syncGame) return;
  // The push is repeated every second; this flag lets the first one through and turns the rest
  // away, so the result routine is not started again by them.
  m_isReceivedGameEnd = true;
  m_syncGame->isEnded = true;
  AcNetworkController::SetHeaderPlayerState(structure::HeaderPlayerState::GAME_END);
  AcBattleController::NotifyGameEnd(winnerGroupId);
  StartRoutine(StateGameResult());
}

// Stops a loop that is still running before it starts another, so at most one message repeats at a
// time. The host repeats the winner, and the other side repeats that it has received the end.
void AcBattleManagerBase::StartSendGameEnd(int winnerGroup) {
  m_crSendGameEnd.Stop();
  // Without this exchange there is nobody to wait for, so the end counts as received at once and
  // later pushes are ignored.
  if (!AcBattleController::IsMulti() || !AcBattleController::IsServer()) {
    m_isReceivedGameEnd = true;
    return;
  }
  AcNetworkController::DisableRefusalHostCheck();
  m_crSendGameEnd =
      StartRoutine(IsServerHost() ? StateSendGameEnd(winnerGroup) : StateSendReceivedGameEnd());
}

// Has no end of its own: it repeats until m_crSendGameEnd is stopped by one of the callbacks below
// or by a new StartSendGameEnd.
Routine AcBattleManagerBase::StateSendGameEnd(int winnerGroup) {
  while (true) {
    AcNetworkController::SendPshGameEnd({.winner = winnerGroup});
    co_await Seconds(kRepeatSeconds);
  }
}

Routine AcBattleManagerBase::StateSendReceivedGameEnd() {
  while (true) {
    AcNetworkController::SendReqReceivedGameEnd({});
    co_await Seconds(kRepeatSeconds);
  }
}

// Closes the handshake once all sides have the end. Before the game has ended here the message is
// ignored, which keeps land sync and heartbeat running.
void AcBattleManagerBase::OnPshAllReceivedGameEndCallback(const battle::PshAllReceivedGameEnd&) {
  if (!IsGameEnded()) return;
  AcBattleController::StopSyncLand();
  AcNetworkController::StopSendHeartbeat();
  m_isReceivedGameEnd = true;
  // The member is emptied as the old routine is stopped, so no handle to a finished loop stays
  // behind.
  std::exchange(m_crSendGameEnd, {}).Stop();
}

// The answer to this side's own report. It ends the repeats and the heartbeat but, unlike the
// message to all, leaves m_isReceivedGameEnd and land sync alone.
void AcBattleManagerBase::OnResReceivedGameEndCallback(const battle::ResReceivedGameEnd&) {
  AcNetworkController::StopSendHeartbeat();
  std::exchange(m_crSendGameEnd, {}).Stop();
}

// The first of them stands in the middle.
AcBattleManagerBase::HeroList AcBattleManagerBase::CollectWinners() const {
  if (AcBattleController::IsMulti() || AcBattleController::IsReplayOrSpectate()) {
    HeroList winners = GetPlayersByGroupId(AcBattleController::WinnerGroupId());
    // Best player first; heroes that compare equal keep the order of the group list.
    std::ranges::stable_sort(winners, [](const auto& a, const auto& b) {
      return AcBattlePlayerManager::IsBetterPlayer(*a->BattlePlayer(), *b->BattlePlayer());
    });
    return winners;
  }
  // In the other modes a victory also needs the challenge to succeed, while a tutorial presents
  // its player in any case. The own hero goes first and so takes the middle without any
  // comparison.
  const bool isCleared = AcBattleController::IsPlayerWon() && IsChallengeSuccess();
  if (!m_player || !(isCleared || AcBattleController::IsTutorial())) return {};
  HeroList winners = {m_player};
  for (const Ref<AcBattleHeroControl>& hero : m_listOtherPlayer) {
    if (hero && AcBattleController::IsWinner(hero)) winners.push_back(hero);
  }
  return winners;
}

void AcBattleManagerBase::StandDownHeroes() {
  for (AcBattleHeroControl* hero : m_allPlayerList) {
    if (!hero) continue;
    hero->SetIsHeroActionEnabled(false);
    hero->Hero()->ClearBuffDebuff();
  }
  // Losers are told in a second pass, after all heroes have lost their actions and their buffs.
  for (const Ref<AcBattleHeroControl>& hero : m_allPlayerList) {
    if (hero && !AcBattleController::IsWinner(hero)) hero->Life().GameLose();
  }
}

// The play is over: the memory that it freed goes back to the system as the result begins, so that
// what the heap took at the busiest moment of this battle does not stay with the process.
Routine AcBattleManagerBase::StateGameResult() {
  CollectGarbage();
  AcBattleGuiUtility::CloseSkillRangeOwner(-1, true);
  // The routine starts when the end is known but holds here until the flow raises this flag, so
  // the winners are collected after that moment.
  co_await Until([this] { return m_isIncreaseResultStep; });
  const HeroList winners = CollectWinners();
  // An empty list gives a null star: no clip is loaded, and the light and the cut length use their
  // defaults.
  const Ref<AcBattleHeroControl> star = winners.empty() ? nullptr : winners.front();
  Ptr<Clip> clip;
  if (star) co_await LoadWinClip(star, &clip);
  co_await Until([] { return !AcBattleTimeScaleManager::IsFreezeTime(); });

  StandDownHeroes();
  // Both flags are set before the controller is notified, so whoever reacts to the notice already
  // sees a cut that is running and not finished.
  m_isResultCutting = true;
  m_isResultCutEnd = false;
  AcBattleController::NotifyGameResult(winners, clip);
  if (auto* keepAwake = GetComponent<SuppressSleepTimeout>()) keepAwake->Unregister();
  AdaptWinLight(star);

  // A draw has no cut to wait for and reaches the end flag without waiting a frame.
  if (AcBattleController::GetBattleResult() != common::BattleResult::BATTLE_RESULT_DRAW) {
    const float length = CutSeconds(star);
    float elapsed = 0;
    // Counts game time in whole frames, so the cut ends on the first frame at or past its length:
    // with 0.1 seconds and steps of 0.04 that is the third frame, at 0.12.
    while (elapsed < length) {
      co_await NextFrame();
      elapsed += AcGameTimer::Game().deltaTime();
    }
  }
  m_isResultCutEnd = true;
}

}  // namespace varnex
