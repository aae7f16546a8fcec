// Who drives which hero: a new host, the take-over of a player who dropped out, and the return.

#include "battle/flow/online/battle_manager.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/hero_object_ids.h"
#include "battle/hero/motion/hero_input.h"
#include "battle/hud/battle_hud_parts.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/rules/battle_controller.h"
#include "net/battle/network_controller.h"
#include "protocol/battle/game.h"
#include "protocol/battle/session.h"
#include "protocol/structure/player.h"

namespace varnex {
namespace {

// The wait between repeats of both requests a returning player makes: for its hero's state and for
// control of it.
constexpr float kReturnRepeatSeconds = 0.5f;

// Passes the player's own info back in, so only the user type and the AI switch change.
void SetDriver(AcBattleHeroControl& hero, EUserType type, bool ai) {
  hero.BattlePlayer()->SetPlayerInfo(hero.BattlePlayer()->PlayerInfoLink(), type);
  hero.SetIsBattleHeroAiEnable(ai);
}

void SetFirstSyncs(AcBattleHeroControl& hero, bool received) {
  hero.Marks().IsReceivedFirstSync = received;
  hero.Marks().IsReceivedFirstSyncBuff = received;
}

}  // namespace

// The marks are set as if the first snapshots had come, since this device now drives the hero
// itself and has none to wait for.
void AcBattleManager::DriveAsCpu(AcBattleHeroControl& hero) {
  SetDriver(hero, EUserType::Cpu, true);
  SetFirstSyncs(hero, true);
}

// Leaves the first-sync marks alone; a caller that needs fresh snapshots clears them itself.
void AcBattleManager::DriveAsRemote(AcBattleHeroControl& hero) {
  SetDriver(hero, EUserType::Other, false);
}

void AcBattleManager::ReleaseCpuHeroes() {
  for (auto it = m_cpuPlayers.rbegin(); it != m_cpuPlayers.rend(); ++it) {
    if (*it) DriveAsRemote(**it);
  }
  m_cpuPlayers.clear();
}

void AcBattleManager::OnPshChangeHostCallback(const battle::PshChangeHost& push) {
  // A newer push replaces a change that is still waiting, so the older one cannot take heroes over
  // or report completion for an outdated host.
  m_changeHost.Stop();
  m_changeHost = StartRoutine(StateChangeHost(push));
}

// The push is held by value because the routine goes on over several frames, after the callback's
// reference may be gone.
Routine AcBattleManager::StateChangeHost(battle::PshChangeHost push) {
  ChangeHost(push.hostId);
  co_await NextFrame();
  co_await Until([this] { return m_isLoadingCompleted; }, "the battle's loading");
  if (push.hostId == UserId()) {
    for (AcBattleHeroControl* hero : HeroList(m_listOtherPlayer)) {
      if (!hero || std::ranges::count(push.cpuUserIds, hero->UserId()) == 0) continue;
      // Erasing first keeps a hero that is already driven here from being listed twice. The count
      // is then taken from the list, so a repeated push does not raise it.
      std::erase(m_cpuPlayers, hero);
      m_cpuPlayers.emplace_back(hero);
      DriveAsCpu(*hero);
      AcNetworkController::UnregistRealPlayer(hero->BattlePlayer()->PlayerInfoLink());
    }
    m_cpuCount = static_cast<int>(m_cpuPlayers.size());
  }
  // Every device reports, not only the new host.
  AcNetworkController::SendReqChangeHostComplete({.userId = UserId(), .hostId = push.hostId});
}

// The network layer is told even if the host is the same; heroes are released only on a real
// change to another device. When the host goes from user 7 to user 9, device 7 gives up its CPU
// heroes, and device 9 takes over those named in the push in StateChangeHost.
void AcBattleManager::ChangeHost(int newHostId) {
  AcNetworkController::ChangeHostUser(newHostId);
  if (newHostId == m_RoomHostId) return;
  m_RoomHostId = newHostId;
  if (newHostId != UserId()) ReleaseCpuHeroes();
}

void AcBattleManager::OnPshPlayerTimeOut(const battle::PshPlayerTimeOut& push) {
  if (!AcNetworkController::IsHostUser() || !m_isLoadingCompleted) return;
  AcBattleHeroControl* hero = nullptr;
  for (AcBattleHeroControl* other : m_listOtherPlayer) {
    if (other && other->UserId() == push.userId) {
      hero = other;
      break;
    }
  }
  if (!hero) return;
  AcNetworkController::SendReqAltPlayer(push.userId);
  hero->ObjectIds().SyncSkillRangeObjectId(hero->ObjectIds().GetSkillSequenceNo());
  // A repeated time-out for a hero that is already driven here sends the request again but stops
  // at this point, so the hero is not counted or listed twice.
  if (std::ranges::count(m_cpuPlayers, hero) > 0) return;
  ++m_cpuCount;
  DriveAsCpu(*hero);
  m_cpuPlayers.emplace_back(hero);
  // A hero action that was under way when the player dropped out is cancelled rather than carried
  // on by the AI.
  if (hero->Hero()->IsHeroAction()) {
    hero->Latches().IsHeroActionForceCancelForAI = true;
    hero->SetIsHeroActionEnabled(false);
  }
  AcNetworkController::UnregistRealPlayer(hero->BattlePlayer()->PlayerInfoLink());
}

void AcBattleManager::OnPshTimeOut(const battle::PshTimeOut& push) {
  // A return to the same host is already running, so the push is ignored. One that names another
  // host starts the return afresh.
  if (AcNetworkController::IsDuringRelogin() && AcNetworkController::IsHostUser(push.hostId)) {
    return;
  }
  AcNetworkController::OnPrepareRelogin();
  StartPlayerReturn(push.hostId);
}

void AcBattleManager::OnRelogin(int hostId) { StartPlayerReturn(hostId); }

// Stops both routines by name first, so that two returns never send requests side by side. The
// names must match those given to StartRoutine.
void AcBattleManager::StartPlayerReturn(int hostId) {
  StopRoutine("StateReqPlayerReturn");
  StopRoutine("StateRequestSyncHero");
  StartRoutine(StateReqPlayerReturn(hostId), "StateReqPlayerReturn");
}

// Brings this device back in steps: reconnect, get the own hero's state, then ask for control.
// Until control is granted the own hero is driven as a remote one, so that it follows the
// snapshots instead of local input.
Routine AcBattleManager::StateReqPlayerReturn(int hostId) {
  ChangeHost(hostId);
  co_await Until([this] { return !m_isInLongUpdate; }, "the stall's end");
  AcNetworkController::SetConnectionLost();
  AcNetworkController::OnStartRelogin();
  AcNetworkController::ResetResendPacketCache();
  while (AcNetworkController::IsConnectionLost()) {
    // A battle that ended during the reconnect needs no return.
    if (IsReceivedGameEnd()) co_return;
    co_await NextFrame();
  }
  if (m_player) {
    DriveAsRemote(*m_player);
    // Clears what was received before the loss, so that the wait below ends only on new hero and
    // buff snapshots.
    SetFirstSyncs(*m_player, false);
    StopRoutine("StateRequestSyncHero");
    StartRoutine(StateRequestSyncHero(), "StateRequestSyncHero");
  }
  const auto hasOwnHero = [this] {
    return m_player && m_player->Marks().IsReceivedFirstSync &&
           m_player->Marks().IsReceivedFirstSyncBuff;
  };
  // A device that is the host does not wait for its own hero's snapshots.
  co_await Until([&] { return AcBattleController::IsHost() || hasOwnHero(); }, "the own hero");
  StopRoutine("StateRequestSyncHero");
  if (m_player) DriveAsRemote(*m_player);
  const battle::ReqPlayerReturn request{.userId = UserId()};
  // Has no exit of its own: OnResPlayerReturn stops the routine when the answer arrives. Until
  // then the request is repeated, in case one gets lost.
  while (true) {
    AcNetworkController::SendReqPlayerReturn(request);
    co_await Seconds(kReturnRepeatSeconds);
  }
}

Routine AcBattleManager::StateRequestSyncHero() {
  const battle::PshRequestSyncHero request{.userId = UserId()};
  const auto lacksSync = [this] {
    return m_player &&
           (!m_player->Marks().IsReceivedFirstSync || !m_player->Marks().IsReceivedFirstSyncBuff);
  };
  // Hero and buff snapshots arrive separately, so having one of them is not enough. The end of the
  // game also stops the asking.
  while (lacksSync() && !IsGameEnded()) {
    AcNetworkController::SendPshRequestSyncHero(request);
    co_await Seconds(kReturnRepeatSeconds);
  }
}

// Only the returning user itself may ask for its hero back.
void AcBattleManager::OnReqPlayerReturn(int userId, const battle::ReqPlayerReturn& request) {
  if (!AcNetworkController::IsHostUser() || userId != request.userId) return;
  if (m_player && m_player->UserId() == request.userId) {
    _sendResPlayerReturn(*m_player);
    return;
  }
  for (AcBattleHeroControl* other : m_listOtherPlayer) {
    if (other && other->UserId() == request.userId) {
      _sendResPlayerReturn(*other);
      return;
    }
  }
}

void AcBattleManager::_sendResPlayerReturn(AcBattleHeroControl& hero) {
  // Answered before the check below, so a player whose first answer was lost gets another one when
  // it asks again. The rest runs only while the hero is on the CPU list, and the count drops just
  // once.
  AcNetworkController::SendResPlayerReturn(hero.UserId());
  AcNetworkController::RegistRealPlayer(hero.BattlePlayer()->PlayerInfoLink());
  if (std::ranges::count(m_cpuPlayers, &hero) == 0) return;
  --m_cpuCount;
  DriveAsRemote(hero);
  std::erase(m_cpuPlayers, &hero);
  // Drops the packets cached under this hero's id, now that its player sends for it again.
  AcNetworkController::RemoveSendPacketCacheWithFromId(hero.UserId());
}

void AcBattleManager::OnResPlayerReturn(const battle::ResPlayerReturn& answer) {
  // An answer meant for another returning player changes nothing here.
  if (!m_player || m_player->UserId() != answer.userId) return;
  StopRoutine("StateReqPlayerReturn");
  StopRoutine("StateRequestSyncHero");
  // Makes the hero the local player's again, with its AI on only if the HUD's switch for it is
  // active.
  SetDriver(*m_player, EUserType::Owner, AcBattleHudParts::IsActiveVarnexTargetAI());
  m_player->Input().StopInputSync();
  m_player->SetIsHeroActionEnabled(false);
  m_player->ObjectIds().SyncSkillRangeObjectId(m_player->ObjectIds().GetSkillSequenceNo());
  for (const Ptr<AcBattlePlayer>& player : AcBattlePlayerManager::BattlePlayerList()) {
    // Heroes that are not the local player's wait for first snapshots again, since what they
    // showed dates from before the loss. A player may not have a hero yet.
    AcBattleHeroControl* control = player->HeroControlLink();
    if (control && !control->IsLocalPlayer()) SetFirstSyncs(*control, false);
  }
}

}  // namespace varnex
