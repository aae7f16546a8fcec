#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/math.h"
#include "protocol/battle_enums.h"
#include "protocol/fwd.h"

namespace varnex {
class AcLobbyNetworkManager;
class LobbyRoomTransport;
}  // namespace varnex

// What the lobby world calls of the lobby-room transport: joining, state, sends, and one event
// per received message, raised during the frame's first phase:
//   AcLobbyNetworkController::UdpActionCallback().Subscribe(this,
//       [this](int userId, const lobbybattle::UdpAction& action) { ... });
// Without a registered transport the queries answer offline and the sends do nothing.
namespace varnex::AcLobbyNetworkController {

template <class Message>
using UdpEvent = Event<int, const Message&>;

void SetNetwork(AcLobbyNetworkManager* network);
// While the lounge's world runs, the heroes' actions that a battle would send over its relay go
// over the room instead (net/battle/network_controller_hub.h). Reset ends it.
void SetCarriesHeroActions(bool carries);
bool CarriesHeroActions();
// Each action as it is sent over the room, with its user.
Event<const lobbybattle::UdpAction&, int>& UdpActionSent();
// Null without a live transport.
LobbyRoomTransport* Network();

// Opens the channel; the join is complete once IsJoining turns false.
void Begin(const std::string& roomId, int hostId, int userId, int serverId);
bool IsJoining();
void Close();
void Reset();
void Pause();
void Resume();
bool IsOnline();
bool IsHost();
bool IsClient();
bool IsServer();
bool IsHostUser();
bool IsHostUser(int hostId);
int HostUserId();
void ChangeHostUser(int newHostUserId);
std::string GetRoomId();
bool IsGameRoomLost();
void SetGameRoomLost(bool isLost);
bool IsConnectionLost();
void SetConnectionLost();
bool IsHeartbeatOver();
void ResetHeartbeatTimer();
void StopSendHeartbeat();
void EnableCountUserHeartbeat();
std::vector<int> RealPlayerIds();
void RegistRealPlayer(int userId);
void UnregistRealPlayer(int userId);
void InitSendPacketCount(int sendPacketCount, int sendGuaranteePacketCount);
void SetReceivedPacketIndex(int senderId, int receivedPacketIndex,
                            int receivedGuaranteePacketIndex);
void ClearReceivedPacketIndex(int userId);
void SetPacketResendTimesLimit(int value);
void ResetResendPacketCache();
void RemoveSendPacketCacheWithFromId(int fromUserId);
void OnPrepareRelogin();
void OnStartRelogin();
bool IsDuringRelogin();
void StartRelogin(int hostUserId);
void ClearCallbacks();
// Datagrams sent, bytes sent, datagrams received, bytes received; zeros without a transport.
std::array<int64_t, 4> UdpInfo();

// Raises the event of the first message inside. Heartbeats raise none. The server's own notices
// (host change, lost room, not joined, join answer) count only when the server sent them: a
// member's datagram that carries one is dropped whole, so that no member poses as the server.
void ReceivePacket(const lobbydatagram::LbyGame& packet);

Event<int>& ReloginCallback();
UdpEvent<lobbybattle::UdpChangeHost>& UdpChangeHostCallback();
UdpEvent<lobbybattle::UdpGameLost>& UdpGameLostCallback();
UdpEvent<lobbybattle::UdpNotJoined>& UdpNotJoinedCallback();
UdpEvent<lobbybattle::UdpReqJoinChatRoom>& UdpReqJoinChatRoomCallback();
UdpEvent<lobbybattle::UdpResJoinChatRoom>& UdpResJoinChatRoomCallback();
UdpEvent<lobbybattle::UdpHeartbeat>& UdpHeartbeatCallback();
UdpEvent<lobbybattle::UdpReceived>& UdpReceivedCallback();
UdpEvent<lobbybattle::UdpMltSyncHero>& UdpMltSyncHeroCallback();
UdpEvent<lobbybattle::UdpMltCreateSkillObject>& UdpMltCreateSkillObjectCallback();
UdpEvent<lobbybattle::UdpMltSyncSkillObject>& UdpMltSyncSkillObjectCallback();
UdpEvent<lobbybattle::UdpMltSyncMovableObject>& UdpMltSyncMovableObjectCallback();
UdpEvent<lobbybattle::UdpMltSyncLand>& UdpMltSyncLandCallback();
UdpEvent<lobbybattle::UdpReqLoginGame>& UdpReqLoginGameCallback();
UdpEvent<lobbybattle::UdpResLoginGame>& UdpResLoginGameCallback();
UdpEvent<lobbybattle::UdpReqFindHost>& UdpReqFindHostCallback();
UdpEvent<lobbybattle::UdpResFindHost>& UdpResFindHostCallback();
UdpEvent<lobbybattle::UdpPshAddPlayer>& UdpPshAddPlayerCallback();
UdpEvent<lobbybattle::UdpPshRemovePlayer>& UdpPshRemovePlayerCallback();
UdpEvent<lobbybattle::UdpReqP2PJoinChatRoom>& UdpReqP2PJoinChatRoomCallback();
UdpEvent<lobbybattle::UdpResP2PJoinChatRoom>& UdpResP2PJoinChatRoomCallback();
UdpEvent<lobbybattle::UdpAction>& UdpActionCallback();

// `userId` 0 is the own user. Only actions are guaranteed.
void SendUdpChangeHost(const lobbybattle::UdpChangeHost& message, int userId = 0);
void SendUdpGameLost(const lobbybattle::UdpGameLost& message, int userId = 0);
void SendUdpNotJoined(const lobbybattle::UdpNotJoined& message, int userId = 0);
void SendUdpReqJoinChatRoom(const lobbybattle::UdpReqJoinChatRoom& message, int userId);
// With the transport's two counters as they stand; a stepped run holds its clock until the answer
// comes, for up to `answerSeconds` of real time (LobbyRoomTransport::AwaitJoinAnswer).
void SendUdpReqJoinChatRoom(int userId, float answerSeconds);
void SendUdpResJoinChatRoom(const lobbybattle::UdpResJoinChatRoom& message, int userId = 0);
void SendUdpHeartbeat(const lobbybattle::UdpHeartbeat& message, int userId = 0);
void SendUdpReceived(const lobbybattle::UdpReceived& message, int userId = 0);
void SendUdpMltSyncHero(const lobbybattle::UdpMltSyncHero& message, int userId = 0);
void SendUdpMltCreateSkillObject(const lobbybattle::UdpMltCreateSkillObject& message,
                                 int userId = 0);
void SendUdpMltSyncSkillObject(const lobbybattle::UdpMltSyncSkillObject& message, int userId = 0);
void SendUdpMltSyncMovableObject(const lobbybattle::UdpMltSyncMovableObject& message,
                                 int userId = 0);
void SendUdpMltSyncLand(const lobbybattle::UdpMltSyncLand& message, int userId = 0);
void SendUdpReqLoginGame(const lobbybattle::UdpReqLoginGame& message, int userId = 0);
void SendUdpResLoginGame(const lobbybattle::UdpResLoginGame& message, int userId = 0);
void SendUdpReqFindHost(const lobbybattle::UdpReqFindHost& message, int userId = 0);
void SendUdpResFindHost(const lobbybattle::UdpResFindHost& message, int userId = 0);
void SendUdpPshAddPlayer(const lobbybattle::UdpPshAddPlayer& message, int userId = 0);
void SendUdpPshRemovePlayer(const lobbybattle::UdpPshRemovePlayer& message, int userId = 0);
void SendUdpReqP2PJoinChatRoom(const lobbybattle::UdpReqP2PJoinChatRoom& message, int userId = 0);
void SendUdpResP2PJoinChatRoom(const lobbybattle::UdpResP2PJoinChatRoom& message, int userId = 0);
void SendUdpAction(const lobbybattle::UdpAction& message, int userId = 0);

void SendActionRespawn(int userId);
void SendActionDashBegin(int userId, Vec3 from, Vec3 to);
void SendActionEndAttack(battle::TARGET_TYPE targetType, int targetId, Vec3 from, Vec3 to,
                         int userId);
void SendActionEndHeroAction(Vec3 from, Vec3 to, float totalElapsedTime, int userId,
                             int skillSeqNo);
void SendActionLobbyMotion(int userId, int motionId, int attribute);
void SendActionSendSkillSync(int userId, int skillNumber, Vec3 position, Vec3 to, float attackRate,
                             int attribute, int targetId, battle::TARGET_TYPE targetType);
void SendActionSkillRangeExec(int objId, int userId);
void SendActionSendDavazoroHA(int userId, int skillNumber, float skillScaleRate, int syncCounter,
                              int targetId, battle::TARGET_TYPE targetType);
void SendActionDashSkillJump(int userId, Vec3 from, Vec3 to, Vec3 speed);

}  // namespace varnex::AcLobbyNetworkController
