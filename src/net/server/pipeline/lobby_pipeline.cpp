/*
 * Runs the request queue against the lobby server and keeps the player in a chat room. Each
 * readable frame passes through Inspect, which compares its counters with m_syncCount to see
 * whether room updates were missed; Settle then judges the answers. When updates were missed, or
 * the server says that the room is not joined, Rejoin puts a join request ahead of the queue, with
 * m_auth set until its answer reaches OnRejoined. Listeners of rejoinResponse learn how that
 * ended, or that the room is lost.
 */
#include "net/server/pipeline/lobby_pipeline.h"

#include "app/game_status.h"
#include "engine/base/format.h"
#include "net/server/pipeline/game_pipeline.h"
#include "net/server/pipeline/pipeline_user_hooks.h"
#include "net/server/result_exception.h"
#include "protocol/lobbymessage/chat_room.h"
#include "protocol/lobbymessage/session.h"
#include "protocol/structure/user.h"

namespace varnex::Network::WebSocket {
namespace {

using namespace lobbymessage;
using enum lobbypacket::Result;

// With the delay below, a request is repeated by itself for about 5 x 0.5 = 2.5 seconds, plus the
// answer times, before the player is asked.
constexpr int kMaxResends = 5;
constexpr float kResendSeconds = 0.5f;

template <class... Messages>
bool CarriesAny(const lobbypacket::LobbyPacket& frame) {
  return frame.rpc && (frame.rpc->Has<Messages>() || ...);
}

Ptr<structure::User> SignedInUser() {
  const auto& user = Global<PipelineUserHooks>().user;
  return user ? user() : nullptr;
}

}  // namespace

LobbyPipeline::LobbyPipeline() : RequestPipeline(SOCKET_TYPE::CHAT) {
  // A resend still pending would otherwise call Retry on whatever request had been queued after
  // the clearing.
  cleared.Subscribe(this, [this] { m_resend.Dispose(); });
}

std::string LobbyPipeline::GetUrl() const {
  const AcGameStatus& status = *AcGameStatus::Instance();
  return Format(status.LobbySocketAddress, status.HostName, status.LobbySocketPort,
                status.LobbyServerId);
}

bool LobbyPipeline::SendHeartbeat() {
  // Without a room or a user nothing is sent, even on an open connection.
  if (!connection.Exists() || RoomId() == 0 || !SignedInUser()) return false;
  Session header;
  Stamp(header);
  SendBeside(header, Rpc::kIdOf<ReqHeartbeat>, MakePtr<ReqHeartbeat>());
  return true;
}

void LobbyPipeline::Stamp(Session& header) const {
  const Ptr<structure::User> user = SignedInUser();
  header.userId = user ? user->userId : 0;
  header.ticket = Global<GamePipeline>().Ticket();
  header.roomId = m_session.roomId;
}

bool LobbyPipeline::IsRetryOnlyRequest(const Rpc& rpc) const {
  return rpc.Has<ReqAuth>() || rpc.Has<ReqLogin>() || rpc.Has<ReqLeaveChatRoom>() ||
         rpc.Has<ReqLeaveAdapter>();
}

bool LobbyPipeline::Inspect(const lobbypacket::LobbyPacket& frame) {
  if (CarriesAny<ResHeartbeat>(frame)) return true;
  TrackRoomUpdates(frame);
  return false;
}

// A frame follows on if the stored count plus its updateSyncCount gives its syncCount. With 10
// stored, an update of 2 and a count of 12 fit; a count of 13 shows a gap. The 10 is then kept, so
// that a gap first seen in a push, which starts no rejoin, can still show in the next answer.
void LobbyPipeline::TrackRoomUpdates(const lobbypacket::LobbyPacket& frame) {
  const Session& header = *frame.session;
  m_hasMissedUpdates = false;
  if (header.syncCount == 0) return;
  const bool joinsOrLeaves = CarriesAny<ResJoinChatRoom, ResLeaveChatRoom>(frame);
  // Unsigned, since the counters are the server's to choose.
  const uint64_t expected = static_cast<uint64_t>(m_syncCount) + header.updateSyncCount;
  const bool showsGap = !joinsOrLeaves && !CarriesAny<ResReserveChatRoom>(frame) &&
                        expected != static_cast<uint64_t>(header.syncCount);
  m_hasMissedUpdates = showsGap && enableAutoReJoin && !m_auth;
  // While a rejoin is under way, only a join or leave answer may set the count.
  if (!m_hasMissedUpdates && (!m_auth || joinsOrLeaves)) m_syncCount = header.syncCount;
}

void LobbyPipeline::Settle(const Frame& answer) {
  const lobbypacket::Result result = answer->session->result;
  if (result == ERROR_DATA_MISMATCH || result == ERROR_UNDER_MAINTENANCE)
    return EndSession(*answer);
  if (m_auth) return OnRejoined(answer);
  if (result != SUCCESS) log->Debug("Result is not success.: Result={}", EnumName(result));
  if (result != SUCCESS && result < ERROR_COMMON_MAX) return OnServerError(answer);
  m_resendCount = 0;
  if (result != SUCCESS) return Fail(LobbyResultException(result));
  OnSuccess(answer);
}

void LobbyPipeline::OnSuccess(const Frame& answer) {
  // Read before Deliver, which runs the caller's code.
  const bool mustRejoin = m_hasMissedUpdates;
  Deliver(*answer);
  // The next request has only been started, so the rejoin still goes out before it.
  if (mustRejoin) Rejoin();
}

void LobbyPipeline::OnServerError(const Frame& answer) {
  const lobbypacket::Result result = answer->session->result;
  if (result == ERROR_ASYNC_UPDATE_STATUS && m_resendCount < kMaxResends) {
    ++m_resendCount;
    m_resend = AfterRealSeconds(kResendSeconds, [this] { Retry(); });
    return;
  }
  // The exchange runs only for this result and turns rejoining off. If it was off already, the
  // tests below go on to AskPlayer.
  if (result == ERROR_CHATROOM_NOT_RESERVED && std::exchange(enableAutoReJoin, false)) {
    return OnRoomLost(answer);
  }
  // The refused request stays queued behind the join and is sent again after it.
  if (result == ERROR_CHATROOM_NOT_JOIN && enableAutoReJoin && Rejoin()) return;
  if (result == ERROR_NOT_PRIME || result == ERROR_CHATROOM_NOT_FOUND) return OnRoomLost(answer);
  m_resendCount = 0;
  AskPlayer(result, LobbyResultException(result), answer->session);
}

// Clears first, so that requests made by a listener survive.
void LobbyPipeline::OnRoomLost(const Frame& answer) {
  ClearRequest();
  rejoinResponse.OnNext(answer);
}

// False if there is no room to join.
bool LobbyPipeline::Rejoin() {
  // Turned on again only by a successful join, so a failing one cannot repeat itself without end.
  enableAutoReJoin = false;
  const Ptr<AcGameStatus::LobbyRoom> room = AcGameStatus::Instance()->lobbyRoom;
  if (!room) return false;
  SendFirst(Rpc::kIdOf<ReqJoinChatRoom>,
            MakePtr<ReqJoinChatRoom>(ReqJoinChatRoom{.roomId = room->roomId}));
  return true;
}

void LobbyPipeline::OnRejoined(const Frame& answer) {
  log->Debug("ResJoinChatRoom.: requestId={}", answer->session->reqestId);
  m_auth = false;
  if (answer->session->result == SUCCESS) {
    enableAutoReJoin = true;
    Finish([&] { rejoinResponse.OnNext(answer); });
  } else {
    FailAndClear("Auth Error!!!");
    rejoinResponse.OnNext(answer);
  }
}

}  // namespace varnex::Network::WebSocket
