/*
 * Forwards the game's calls to the one AcNetworkManager of the process, to its peers, send cache
 * and replay, and to the PingMeter. Hardly any state lives here: the room, role and timers belong
 * to the manager, and only the subscription to a join answer is kept. A session opens with one of
 * the begin functions, which stop the ping measurement first, and ends with Reset. The queries
 * read the manager at the moment of the call, so their answers can change between frames.
 */
#include "net/battle/network_controller.h"

#include "engine/base/global.h"
#include "net/battle/network_manager.h"
#include "net/battle/ping_meter.h"
#include "protocol/structure/profile.h"

namespace varnex::AcNetworkController {

namespace {

// Holds the handler of the latest join. Battle and audience share this one slot, so beginning
// either one replaces the handler that the other left.
struct JoinCallback {
  Subscription subscription;
};

AcNetworkManager& Network() { return Global<AcNetworkManager>(); }

}  // namespace

void BeginBattle(const Ptr<structure::Player>& player, const std::string& battleId, int hostId,
                 int serverId, common::BattleType battleType,
                 const std::vector<Ptr<structure::Player>>& bots,
                 std::function<void(const battle::ResJoinGame&)> onJoined) {
  CloseUdpClientForPing();
  // Subscribed before the manager begins, because that call may already send the join request.
  // Without `onJoined` an empty subscription takes the slot, so the handler of an earlier join is
  // not kept for this one.
  Global<JoinCallback>().subscription =
      onJoined ? ResJoinGameCallback().Subscribe(std::move(onJoined)) : Subscription();
  Network().BeginBattle({battleId, hostId, serverId, battleType}, player, bots);
}

void BeginAudience(const structure::Profile& watcher, const std::string& battleId, int hostId,
                   int serverId, common::BattleType battleType,
                   std::function<void(const battle::ResJoinGameAudience&)> onJoined) {
  CloseUdpClientForPing();
  Global<JoinCallback>().subscription =
      onJoined ? ResJoinGameAudienceCallback().Subscribe(std::move(onJoined)) : Subscription();
  // A watcher is described by user id and name alone; unlike a player, it brings no bots.
  Network().BeginAudience({battleId, hostId, serverId, battleType},
                          {.userId = watcher.userId, .name = watcher.name});
}

// Drops the join handler first, so an answer to the abandoned join no longer reaches its caller.
// Handlers that others subscribed to the events stay.
void Reset() {
  Global<JoinCallback>().subscription.Dispose();
  Network().Reset();
}

// Clears whole events, so handlers subscribed directly through the accessors go too, not just the
// one kept in JoinCallback.
void ClearCallbacks() {
  ResJoinGameCallback().Clear();
  ResJoinGameAudienceCallback().Clear();
  ReloginCallback().Clear();
}

bool IsOnline() { return Network().IsOnline(); }

bool IsServer() { return Network().GetMode() == AcNetworkManager::Mode::SERVER; }

bool IsHost() { return Network().GetMode() == AcNetworkManager::Mode::HOST; }

bool IsClient() { return Network().GetMode() == AcNetworkManager::Mode::CLIENT; }

bool IsHostUser() { return Network().IsHostUser(); }

bool IsHostUser(int userId) { return Network().HostUserId() == userId; }

void ChangeHostUser(int userId) { Network().ChangeHostUser(userId); }

std::string GetRoomId() { return Network().Header().battleId; }

// Reads a flag of its own in the header, whereas the next two queries compare the battle type.
bool IsCustomBattle() { return Network().Header().isCustomBattle; }

// The type that counts as an event battle is BATTLE_TYPE_ENJOY.
bool IsEventBattle() {
  return Network().Header().battleType == common::BattleType::BATTLE_TYPE_ENJOY;
}

bool IsCompeBattle() {
  return Network().Header().battleType == common::BattleType::BATTLE_TYPE_COMPETITION;
}

void SetBattleType(common::BattleType battleType) { Network().SetBattleType(battleType); }

void SetHeaderPlayerState(structure::HeaderPlayerState state) { Network().SetPlayerState(state); }

bool IsGameRoomLost() { return Network().IsGameRoomLost(); }

void SetGameRoomLost(bool isLost) { Network().SetGameRoomLost(isLost); }

// A null player, or one without a user, is ignored, as there is no id to register. Unregistering
// has the same guard.
void RegistRealPlayer(const Ptr<structure::Player>& player) {
  if (player && player->user) Network().RegistRealPlayer(player->user->userId);
}

void UnregistRealPlayer(const Ptr<structure::Player>& player) {
  if (player && player->user) Network().UnregistRealPlayer(player->user->userId);
}

// Gives a reference, not a copy; a caller that must keep the ids across later registrations has to
// copy them.
const std::vector<int>& RealPlayerIds() { return Network().Peers().Ids(); }

void SetPacketResendTimesLimit(int cycles) { Network().SendCache().SetLimit(cycles); }

void SetPacketResendInterval(float seconds) { Network().SendCache().SetInterval(seconds); }

void ResetResendPacketCache() { Network().SendCache().Clear(); }

void RemoveSendPacketCacheWithFromId(int userId) { Network().SendCache().RemoveFrom(userId); }

float GetHeartbeatTimer() { return Network().HeartbeatTimer(); }

bool IsHeartbeatOver() { return Network().IsHeartbeatOver(); }

void SetHeartbeatTimeAlive(float seconds) { Network().SetHeartbeatTimeAlive(seconds); }

void ResetHeartbeatTimer() { Network().ResetHeartbeatTimer(); }

void StopSendHeartbeat() { Network().StopSendHeartbeat(); }

void EnableCountUserHeartbeat() { Network().Peers().StartCounting(); }

void EnableRefusalHostCheck(float seconds) { Network().Peers().SetRefusalTime(seconds); }

void DisableRefusalHostCheck() { Network().Peers().SetRefusalTime(0); }

void SelfTimeOut() { Network().SelfTimeOut(); }

int GetSuspendCount() { return Network().SuspendCount(); }

bool IsConnectionLost() { return Network().IsConnectionLost(); }

void SetConnectionLost() { Network().SetConnectionLost(); }

void OnPrepareRelogin() { Network().OnPrepareRelogin(); }

void OnStartRelogin() { Network().OnStartRelogin(); }

bool IsDuringRelogin() { return Network().IsDuringRelogin(); }

void SetReplayData(const std::vector<Ptr<structure::BattleReplayData>>& records) {
  Network().Replay().Append(records);
}

void clearReplayData() { Network().Replay().Clear(); }

const std::vector<Ptr<structure::BattleReplayData>>& ReplayData() {
  return Network().Replay().AllRecords();
}

// Judged by the stored records alone: one appended record makes it true and clearReplayData makes
// it false again. isLoadReplay instead asks the replay for its own loaded state.
bool canPlayReplay() { return !ReplayData().empty(); }

bool isLoadReplay() { return Network().Replay().IsLoaded(); }

void BeginReplay(const std::string& battleId, common::BattleType battleType) {
  CloseUdpClientForPing();
  Network().BeginReplay(battleId, battleType);
}

// The flag can tell only two types apart: true gives a custom battle and false a ranking one. A
// replay of another type, such as BATTLE_TYPE_COMPETITION, needs the overload that takes the type.
void BeginReplay(const std::string& battleId, bool isCustom) {
  using enum common::BattleType;
  BeginReplay(battleId, isCustom ? BATTLE_TYPE_CUSTOM : BATTLE_TYPE_RANKING);
}

void FastForwardReplayToFirstTeamAppearance() {
  Network().Replay().FastForwardToFirstTeamAppearance();
}

void SetReplaySpeedRatio(float ratio) { Network().Replay().SetSpeedRatio(ratio); }

Observable<Ptr<structure::PingScoreInfo>> BeginPingAsObservable(bool useCache, bool showLoading) {
  return Global<PingMeter>().Measure(useCache, showLoading);
}

// Also called by the begin functions, so a measurement still running ends before a battle, an
// audience or a replay starts.
void CloseUdpClientForPing() { Global<PingMeter>().Stop(); }

std::array<int64_t, 4> UdpInfo() { return Network().UdpInfo(); }

}  // namespace varnex::AcNetworkController
