#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "net/battle/network_events.h"
#include "net/battle/network_sends.h"
#include "protocol/common/battle_type.h"
#include "protocol/structure/battle_game.h"

namespace varnex {
template <class T>
class Observable;
}  // namespace varnex

// The battle transport as the game sees it. It needs no set-up and steps itself each frame. In an
// offline battle it is idle: sends do nothing and no event is raised.
namespace varnex::AcNetworkController {

// Joining and leaving.

// Both send the first join request before they return, if the server's address is known, and
// repeat it every second. Only the host passes bots. `onJoined` runs once, unless cleared first.
void BeginBattle(const Ptr<structure::Player>& player, const std::string& battleId, int hostId,
                 int serverId, common::BattleType battleType,
                 const std::vector<Ptr<structure::Player>>& bots,
                 std::function<void(const battle::ResJoinGame&)> onJoined);
void BeginAudience(const structure::Profile& watcher, const std::string& battleId, int hostId,
                   int serverId, common::BattleType battleType,
                   std::function<void(const battle::ResJoinGameAudience&)> onJoined);
// Closes the transport and forgets the room, the peers and the replay. Subscribers stay.
void Reset();
// Drops the handlers of the two join answers and of the relogin.
void ClearCallbacks();

// The room.

// True from BeginBattle or BeginAudience until Reset; never in a replay.
bool IsOnline();
// The transport's role. It is a client of the relay server or nothing; see IsHostUser.
bool IsServer();
bool IsHost();
bool IsClient();
bool IsHostUser();
bool IsHostUser(int userId);
void ChangeHostUser(int userId);
std::string GetRoomId();
bool IsCustomBattle();
bool IsEventBattle();
bool IsCompeBattle();
// For a replay that creates its heroes before BeginReplay.
void SetBattleType(common::BattleType battleType);
void SetHeaderPlayerState(structure::HeaderPlayerState state);
// While the room is lost nothing is sent.
bool IsGameRoomLost();
void SetGameRoomLost(bool isLost);

// The other humans, whom guaranteed datagrams must reach.

void RegistRealPlayer(const Ptr<structure::Player>& player);
void UnregistRealPlayer(const Ptr<structure::Player>& player);
const std::vector<int>& RealPlayerIds();
// 0 means no limit.
void SetPacketResendTimesLimit(int cycles);
void SetPacketResendInterval(float seconds);
void ResetResendPacketCache();
void RemoveSendPacketCacheWithFromId(int userId);

// Liveness.

// Seconds since the last datagram came.
float GetHeartbeatTimer();
bool IsHeartbeatOver();
void SetHeartbeatTimeAlive(float seconds);
void ResetHeartbeatTimer();
void StopSendHeartbeat();
void EnableCountUserHeartbeat();
// A host that hears no other human for this long announces its own time-out. 0 is off.
void EnableRefusalHostCheck(float seconds);
void DisableRefusalHostCheck();
void SelfTimeOut();
int GetSuspendCount();

// Relogin. Once started it joins again on a new socket, clears the lost flag and raises
// ReloginCallback. A start that merely answers that event finds the work done and is ignored.

bool IsConnectionLost();
void SetConnectionLost();
void OnPrepareRelogin();
void OnStartRelogin();
bool IsDuringRelogin();

// Replays. From BeginReplay on, the records raise the same events as received datagrams.

// Appends the records.
void SetReplayData(const std::vector<Ptr<structure::BattleReplayData>>& records);
void clearReplayData();
const std::vector<Ptr<structure::BattleReplayData>>& ReplayData();
bool canPlayReplay();
bool isLoadReplay();
void BeginReplay(const std::string& battleId, common::BattleType battleType);
void BeginReplay(const std::string& battleId, bool isCustom);
void FastForwardReplayToFirstTeamAppearance();
// The battle's time-scale manager reports every change of its replay speed here. Reset makes it 1.
void SetReplaySpeedRatio(float ratio);

// Measuring.

// Emits one summary of the relay's reply times, in milliseconds, and completes.
Observable<Ptr<structure::PingScoreInfo>> BeginPingAsObservable(bool useCache, bool showLoading);
void CloseUdpClientForPing();
// Datagrams sent, bytes sent, datagrams received, bytes received.
std::array<int64_t, 4> UdpInfo();

}  // namespace varnex::AcNetworkController
