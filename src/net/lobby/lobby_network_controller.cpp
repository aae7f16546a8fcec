/*
 * Gives callers one global entry to the lobby room's transport and to the events that its
 * datagrams raise. Commands and queries go to the transport of the registered
 * AcLobbyNetworkManager; with none registered, commands to it do nothing and queries answer false,
 * 0 or empty. Incoming datagrams enter at ReceivePacket, which filters them and emits at most one
 * message on the event of its type. SetNetwork has to come before Begin, or Begin has no effect.
 */
#include "net/lobby/lobby_network_controller.h"

#include "engine/base/global.h"
#include "engine/scene/ref.h"
#include "net/lobby/lobby_network_manager.h"
#include "net/lobby/lobby_udp_actions.h"
#include "protocol/lobbybattle/peer.h"
#include "protocol/lobbybattle/session.h"
#include "protocol/lobbybattle/sync.h"

namespace varnex::AcLobbyNetworkController {
namespace {

using lobbydatagram::LbyData;

// A type of its own gives Global a separate instance, so relogin subscribers do not mix with those
// of another Event<int>.
struct ReloginEvent : Event<int> {};

// State that outlives a single room: Close and Reset leave the network registered.
struct Registration {
  Ref<AcLobbyNetworkManager> network;
  bool carriesHeroActions = false;
};

struct ActionSent : Event<const lobbybattle::UdpAction&, int> {};

// The message type alone selects the event, so ReceivePacket and the Callback accessors meet at
// the same instance without a lookup table.
template <class Message>
UdpEvent<Message>& EventOf() {
  return Global<UdpEvent<Message>>();
}

// Leaves Send's third argument at its default, unlike SendUdpAction, and drops the message when
// there is no network.
template <class Message>
void SendPlain(const Message& message, int userId) {
  if (LobbyRoomTransport* network = Network()) network->Send(message, userId);
}

// Raises the first message present, in the order of the body's fields, and reports whether one
// was.
template <class... Messages>
bool RaiseFirst(int userId, const Ptr<Messages>&... messages) {
  // The fold runs from left to right and isRaised cuts off the rest. If a body holds both
  // udpGameLost and udpAction, only udpGameLost is emitted.
  bool isRaised = false;
  ((!isRaised && messages ? (EventOf<Messages>().Emit(userId, *messages), isRaised = true) : false),
   ...);
  return isRaised;
}

// A member could pose as the server with these, taking the host role or sending everyone out.
bool IsFromServer(const lobbydatagram::Header& header) {
  // Both ids have to be 0: a datagram with senderId 0 and userId 7 does not count as the server's.
  return header.senderId == 0 && header.userId == 0;
}

// A new message that only the server may send has to be added here as well as to the list in
// ReceivePacket, or a member's copy of it would be raised too.
bool HasServerNotice(const LbyData& data) {
  return data.udpChangeHost || data.udpGameLost || data.udpNotJoined || data.udpResJoinChatRoom;
}

}  // namespace

void SetNetwork(AcLobbyNetworkManager* network) { Global<Registration>().network = network; }

void SetCarriesHeroActions(bool carries) { Global<Registration>().carriesHeroActions = carries; }

bool CarriesHeroActions() { return Global<Registration>().carriesHeroActions; }

Event<const lobbybattle::UdpAction&, int>& UdpActionSent() { return Global<ActionSent>(); }

// Null without a manager, so callers test the result. It is looked up anew on each call, which
// lets a change through SetNetwork take effect at once.
LobbyRoomTransport* Network() {
  AcLobbyNetworkManager* network = Global<Registration>().network.Get();
  return network ? &network->Transport() : nullptr;
}

void Begin(const std::string& roomId, int hostId, int userId, int serverId) {
  if (LobbyRoomTransport* network = Network()) network->Begin(roomId, hostId, userId, serverId);
}

// The && stops at a null network. The yes-or-no queries below do the same, so IsHost and IsClient
// are both false without one, and a false IsHost does not make this side a client.
bool IsJoining() { return Network() && Network()->IsJoining(); }

void Close() {
  // Relogin subscribers go even when no network is registered, and before the transport closes.
  // Subscribers to the message events stay.
  ReloginCallback().Clear();
  if (LobbyRoomTransport* network = Network()) network->Close();
}

void Reset() {
  // The flag lives outside the transport, so Close alone would carry it over into the next room.
  SetCarriesHeroActions(false);
  Close();
}

void Pause() {
  if (LobbyRoomTransport* network = Network()) network->SetPause(true);
}

void Resume() {
  if (LobbyRoomTransport* network = Network()) network->SetPause(false);
}

bool IsOnline() { return Network() && Network()->IsOnline(); }
bool IsHost() { return Network() && Network()->IsHost(); }
bool IsClient() { return Network() && Network()->IsClient(); }
bool IsServer() { return Network() && Network()->IsServer(); }
bool IsHostUser() { return Network() && Network()->IsHostUser(); }
bool IsHostUser(int hostId) { return Network() && Network()->IsHostUser(hostId); }
// Without a network this is 0, so 0 alone does not show that a room has been entered.
int HostUserId() { return Network() ? Network()->HostUserId() : 0; }

void ChangeHostUser(int newHostUserId) {
  if (LobbyRoomTransport* network = Network()) network->ChangeHostUser(newHostUserId);
}

std::string GetRoomId() { return Network() ? Network()->RoomId() : std::string(); }
bool IsGameRoomLost() { return Network() && Network()->IsGameRoomLost(); }

void SetGameRoomLost(bool isLost) {
  if (LobbyRoomTransport* network = Network()) network->SetGameRoomLost(isLost);
}

bool IsConnectionLost() { return Network() && Network()->IsConnectionLost(); }

void SetConnectionLost() {
  if (LobbyRoomTransport* network = Network()) network->SetConnectionLost();
}

bool IsHeartbeatOver() { return Network() && Network()->IsHeartbeatOver(); }

void ResetHeartbeatTimer() {
  if (LobbyRoomTransport* network = Network()) network->ResetHeartbeatTime();
}

void StopSendHeartbeat() {
  if (LobbyRoomTransport* network = Network()) network->StopSendHeartbeat();
}

void EnableCountUserHeartbeat() {
  if (LobbyRoomTransport* network = Network()) network->SetCountUserHeartbeat(true);
}

std::vector<int> RealPlayerIds() {
  return Network() ? Network()->RealPlayerIds() : std::vector<int>{};
}

void RegistRealPlayer(int userId) {
  if (LobbyRoomTransport* network = Network()) network->RegistRealPlayer(userId);
}

void UnregistRealPlayer(int userId) {
  if (LobbyRoomTransport* network = Network()) network->UnregistRealPlayer(userId);
}

void InitSendPacketCount(int sendPacketCount, int sendGuaranteePacketCount) {
  if (LobbyRoomTransport* network = Network()) {
    network->InitSendPacketCount(sendPacketCount, sendGuaranteePacketCount);
  }
}

void SetReceivedPacketIndex(int senderId, int receivedPacketIndex,
                            int receivedGuaranteePacketIndex) {
  if (LobbyRoomTransport* network = Network()) {
    network->SetReceivedPacketIndex(senderId, receivedPacketIndex, receivedGuaranteePacketIndex);
  }
}

void ClearReceivedPacketIndex(int userId) {
  if (LobbyRoomTransport* network = Network()) network->ClearReceivedPacketIndex(userId);
}

void SetPacketResendTimesLimit(int value) {
  if (LobbyRoomTransport* network = Network()) network->SetPacketResendTimesLimit(value);
}

void ResetResendPacketCache() {
  if (LobbyRoomTransport* network = Network()) network->ResetResendPacketCache();
}

void RemoveSendPacketCacheWithFromId(int fromUserId) {
  if (LobbyRoomTransport* network = Network()) network->RemoveSendPacketCacheWithFromId(fromUserId);
}

void OnPrepareRelogin() {
  if (LobbyRoomTransport* network = Network()) network->OnPrepareRelogin();
}

void OnStartRelogin() {
  if (LobbyRoomTransport* network = Network()) network->OnStartRelogin();
}

bool IsDuringRelogin() { return Network() && Network()->IsDuringRelogin(); }

// Only tells the subscribers, and does nothing if there are none. The transport hears of a relogin
// through OnPrepareRelogin and OnStartRelogin.
void StartRelogin(int hostUserId) { ReloginCallback().Emit(hostUserId); }

// Clears the relogin event alone; the message events and UdpActionSent keep their subscribers.
void ClearCallbacks() { ReloginCallback().Clear(); }

std::array<int64_t, 4> UdpInfo() {
  return Network() ? Network()->UdpInfo() : std::array<int64_t, 4>{};
}

void ReceivePacket(const lobbydatagram::LbyGame& packet) {
  // A heartbeat ends the handling here, whatever else the datagram carries.
  if (!packet.data || !packet.header || packet.data->udpHeartbeat) return;
  const LbyData& data = *packet.data;
  // Nothing else of such a datagram is believed either.
  if (HasServerNotice(data) && !IsFromServer(*packet.header)) return;
  // The argument order is the order of precedence, and a message type left off this list would
  // never reach its event. Handlers get the header's userId, not its senderId.
  RaiseFirst(packet.header->userId, data.udpChangeHost, data.udpGameLost, data.udpNotJoined,
             data.udpReqJoinChatRoom, data.udpResJoinChatRoom, data.udpHeartbeat, data.udpReceived,
             data.udpMltSyncHero, data.udpMltCreateSkillObject, data.udpMltSyncSkillObject,
             data.udpMltSyncMovableObject, data.udpMltSyncLand, data.udpReqLoginGame,
             data.udpResLoginGame, data.udpReqFindHost, data.udpResFindHost, data.udpPshAddPlayer,
             data.udpPshRemovePlayer, data.udpReqP2PJoinChatRoom, data.udpResP2PJoinChatRoom,
             data.udpAction);
}

Event<int>& ReloginCallback() { return Global<ReloginEvent>(); }

// Defines the Callback accessor and the Send function of one message type. UdpAction is written
// out by hand below, because sending it also emits UdpActionSent and passes a third argument.
#define VARNEX_LOBBY_EVENT(Message)                                                               \
  UdpEvent<lobbybattle::Message>& Message##Callback() { return EventOf<lobbybattle::Message>(); } \
  void Send##Message(const lobbybattle::Message& message, int userId) {                           \
    SendPlain(message, userId);                                                                   \
  }

// An entry here does not connect a message to incoming datagrams; it also needs its place in
// ReceivePacket's list.
VARNEX_LOBBY_EVENT(UdpChangeHost)
VARNEX_LOBBY_EVENT(UdpGameLost)
VARNEX_LOBBY_EVENT(UdpNotJoined)
VARNEX_LOBBY_EVENT(UdpReqJoinChatRoom)
VARNEX_LOBBY_EVENT(UdpResJoinChatRoom)
VARNEX_LOBBY_EVENT(UdpHeartbeat)
VARNEX_LOBBY_EVENT(UdpReceived)
VARNEX_LOBBY_EVENT(UdpMltSyncHero)
VARNEX_LOBBY_EVENT(UdpMltCreateSkillObject)
VARNEX_LOBBY_EVENT(UdpMltSyncSkillObject)
VARNEX_LOBBY_EVENT(UdpMltSyncMovableObject)
VARNEX_LOBBY_EVENT(UdpMltSyncLand)
VARNEX_LOBBY_EVENT(UdpReqLoginGame)
VARNEX_LOBBY_EVENT(UdpResLoginGame)
VARNEX_LOBBY_EVENT(UdpReqFindHost)
VARNEX_LOBBY_EVENT(UdpResFindHost)
VARNEX_LOBBY_EVENT(UdpPshAddPlayer)
VARNEX_LOBBY_EVENT(UdpPshRemovePlayer)
VARNEX_LOBBY_EVENT(UdpReqP2PJoinChatRoom)
VARNEX_LOBBY_EVENT(UdpResP2PJoinChatRoom)

#undef VARNEX_LOBBY_EVENT

UdpEvent<lobbybattle::UdpAction>& UdpActionCallback() { return EventOf<lobbybattle::UdpAction>(); }

void SendUdpAction(const lobbybattle::UdpAction& message, int userId) {
  // Local subscribers hear of the action before it is sent, and even when there is no network to
  // send it.
  UdpActionSent().Emit(message, userId);
  if (LobbyRoomTransport* network = Network()) network->Send(message, userId, true);
}

void SendUdpReqJoinChatRoom(int userId, float answerSeconds) {
  LobbyRoomTransport* network = Network();
  if (!network) return;
  // The counters are read before Send runs, so the request states where they stood before it.
  network->Send(
      lobbybattle::UdpReqJoinChatRoom{.packetId = network->SendPacketCount(),
                                      .guaranteePacketId = network->SendGuaranteePacketCount()},
      userId);
  // The wait starts only once the request has been handed over; without a network the early return
  // means that none starts.
  network->AwaitJoinAnswer(answerSeconds);
}

using namespace LobbyUdpAction;

// This and the wrappers below only choose the CreateUdpAction overload. Going through
// SendUdpAction means that their actions reach the UdpActionSent subscribers too.
void SendActionRespawn(int userId) { SendUdpAction(CreateUdpAction(ActionId::RESPAWN), userId); }

void SendActionDashBegin(int userId, Vec3 from, Vec3 to) {
  SendUdpAction(CreateUdpAction(ActionId::DASH_BEGIN, from, to), userId);
}

void SendActionEndAttack(battle::TARGET_TYPE targetType, int targetId, Vec3 from, Vec3 to,
                         int userId) {
  SendUdpAction(CreateUdpAction(targetType, targetId, ActionId::END_ATTACK, from, to), userId);
}

void SendActionEndHeroAction(Vec3 from, Vec3 to, float totalElapsedTime, int userId,
                             int skillSeqNo) {
  // The sequence number travels as a float, which holds whole numbers exactly up to 16,777,216;
  // 16,777,217 would be rounded to that.
  SendUdpAction(CreateUdpAction(ActionId::END_HERO_ACTION, from, to, totalElapsedTime,
                                static_cast<float>(skillSeqNo)),
                userId);
}

void SendActionLobbyMotion(int userId, int motionId, int attribute) {
  // The attribute takes the place of a target type, so a receiver has to read that field as a
  // plain number for this action.
  SendUdpAction(CreateUdpAction(ActionId::LOBBY_MOTION, motionId,
                                static_cast<battle::TARGET_TYPE>(attribute)),
                userId);
}

void SendActionSendSkillSync(int userId, int skillNumber, Vec3 position, Vec3 to, float attackRate,
                             int attribute, int targetId, battle::TARGET_TYPE targetType) {
  SendUdpAction(CreateUdpAction(ActionId::HERO_ACTION_SEND_SKILL, skillNumber, position, to,
                                attackRate, attribute, targetId, targetType),
                userId);
}

// The object id comes first here, while several neighbours start with userId. Both are int, so the
// compiler does not catch a swap.
void SendActionSkillRangeExec(int objId, int userId) {
  SendUdpAction(CreateUdpAction(ActionId::SKILL_RANGE_EXEC, objId), userId);
}

void SendActionSendDavazoroHA(int userId, int skillNumber, float skillScaleRate, int syncCounter,
                              int targetId, battle::TARGET_TYPE targetType) {
  SendUdpAction(CreateUdpAction(ActionId::GRAWTH_RANGE_BUFFDEBUFF_AREA, skillNumber, skillScaleRate,
                                syncCounter, targetId, targetType),
                userId);
}

void SendActionDashSkillJump(int userId, Vec3 from, Vec3 to, Vec3 speed) {
  // The speed goes in as three separate numbers after the two points, so their order x, y, z has
  // to be kept.
  SendUdpAction(CreateUdpAction(ActionId::DASH_SKILLJUMP, from, to, speed.x, speed.y, speed.z),
                userId);
}

}  // namespace varnex::AcLobbyNetworkController
