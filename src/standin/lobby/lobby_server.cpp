/*
 * Answers lobby requests over WebSockets and pushes lounge changes to the members. Receive opens a
 * packet and turns exceptions into error results; Serve checks the ticket, notes the connection,
 * and then repeats a stored answer or runs the handler registered for the command. Pushes go
 * through BroadcastEach, which raises the lounge's syncCount, and a caller left out of one learns
 * of it through m_untoldChanges in its next successful answer. m_peers holds each player's latest
 * connection, while m_closedAt orders the departed so that their stored answers can be let go,
 * oldest first.
 */
#include "standin/lobby/lobby_server.h"

#include <algorithm>
#include <vector>

#include "engine/base/format.h"
#include "engine/base/hash.h"
#include "engine/base/log.h"
#include "engine/base/settings.h"
#include "masterdata/records/packed_tables.h"
#include "masterdata/records/text_id.h"
#include "protocol/lobbymessage/adapter.h"
#include "protocol/lobbymessage/chat_room.h"
#include "protocol/lobbymessage/session.h"
#include "protocol/structure/user.h"
#include "protocol/wire_frame.h"
#include "standin/address_shares.h"
#include "standin/game/account.h"
#include "standin/game/account/costumes.h"
#include "standin/game/game_server.h"
#include "standin/game/rankings/season_records.h"
#include "standin/game/sessions.h"
#include "standin/store/document_codec.h"

namespace varnex::standin {
namespace {

using lobbypacket::LbyRpc;
using lobbypacket::LobbyPacket;
using enum lobbypacket::Result;

const bool kRegistered = RegisterService<LobbyServer>();

// A function-local static is built at first use, so a registration that runs during static
// initialization of another source file finds the map ready.
std::map<int, LobbyHandler>& Handlers() {
  static std::map<int, LobbyHandler> handlers;
  return handlers;
}

// Another device of the player may send a request with the same id and the same bytes, which is
// not this one again. The device's mark has a length of its own.
std::string DigestOf(const lobbypacket::Session& header, const Ptr<LbyRpc>& rpc,
                     const std::string& device) {
  return Sha256(device + document::Encode(std::pair(header.reqestId, rpc)));
}

// The minimum keeps substr from throwing on a target shorter than the path. What follows is read
// up to the first character that is no digit, so "12?a" gives 12; text without a number gives 0,
// and Serve then compares the result with the two server ids.
int ServerIdOf(const std::string& target) {
  const std::string id = target.substr(std::min(target.size(), std::strlen(LobbyServer::kPath)));
  try {
    return std::stoi(id);
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

// The first handler of a command stays: a second one for the same id is not stored and gives
// false.
bool RegisterLobbyHandler(int commandId, LobbyHandler handler) {
  return Handlers().emplace(commandId, std::move(handler)).second;
}

LobbyServer::LobbyServer(Standin& standin)
    : m_standin(standin), m_lounges(standin.Get<Lounges>()), m_game(standin.Get<GameServer>()) {
  Own(ListenForWebSockets(
      standin, Settings::Int("lobby_port"), kPath,
      {.received = [this](const PeerPtr& peer, const Bytes& sealed) { Receive(peer, sealed); },
       .closed = [this](const PeerPtr& peer) { OnClosed(peer); },
       // Every request carries its player's ticket, and none takes more than a few kB, so a
       // larger one of anybody else is read no further.
       .mayBeLarge =
           [this](const PeerPtr&, std::span<const uint8_t> head) {
             return Sessions::LobbyHeadHoldsTicket(m_game, head);
           },
       .claimOf =
           [this](const PeerPtr& peer, const Bytes& message) {
             const int userId = Sessions::LobbyTicketHolderOf(m_game, message);
             return PlaceClaim{
                 .userId = userId,
                 .signedIn = m_standin.Get<SignIns>().SignedInAt(userId, peer->Address())};
           }}));
  // A member who is gone leaves the lounge, as if it had said so.
  m_lounges.FellSilent().Subscribe(this, [this](Lounge& lounge, int userId) {
    // The member has to be out before the ownership moves on, or it could be picked as its own
    // successor.
    SendOut(lounge, userId, common::LobbyPlayerStatusReason::LOBBY_PLAYER_STATUS_REASON_NONE);
    HandOverOwnership(lounge, userId);
  });
}

void LobbyServer::Receive(const PeerPtr& peer, const Bytes& sealed) {
  const Ptr<LobbyPacket> request = OpenFrame<LobbyPacket>(sealed);
  // Without a session there is no request id to answer to, so the connection is closed instead.
  if (!request || !request->session || !request->rpc) return peer->Close();
  const int serverId = ServerIdOf(peer->Target());
  const lobbypacket::Session& header = *request->session;
  // From here on a failure gets an answer with the caller's request id and an empty rpc, and the
  // connection stays open. A refusal brings its own result code; other exceptions are logged and
  // become ERROR_EXCEPTION.
  try {
    Serve(peer, serverId, *request);
  } catch (const LobbyRefusal& refusal) {
    Answer(peer, header, refusal.result, MakePtr<LbyRpc>());
  } catch (const std::exception&) {
    LogCurrentException(LbyRpc::NameOf(request->rpc->CommandId()));
    Answer(peer, header, ERROR_EXCEPTION, MakePtr<LbyRpc>());
  }
}

void LobbyServer::Serve(const PeerPtr& peer, int serverId, const LobbyPacket& request) {
  const lobbypacket::Session& header = *request.session;
  Require(serverId == Lounges::kFirstServerId || serverId == Lounges::kSecondServerId,
          ERROR_BAD_PARAMERTER);
  // Nothing is noted for the player until the ticket holds, so a packet with a wrong one cannot
  // redirect that player's pushes.
  const std::string device = CheckTicket(header);
  // The latest connection replaces an earlier one, and pushes go to it alone.
  m_peers[header.userId] = {peer, serverId};
  // A player who is back no longer counts as closed, so LetGoOfClosed leaves the stored answer
  // alone.
  m_closedAt.erase(header.userId);
  const auto answer = MakePtr<LbyRpc>();
  // Heartbeats are answered without a digest and so do not displace the stored answer of the last
  // real request.
  if (request.rpc->Has<lobbymessage::ReqHeartbeat>()) {
    answer->Set(MakePtr<lobbymessage::ResHeartbeat>());
    return Answer(peer, header, SUCCESS, answer);
  }
  const std::string digest = DigestOf(header, request.rpc, device);
  const LastAnswer& last = m_lastAnswers[header.userId];
  // If request 7 arrives again with the same bytes, the stored answer is sent and the handler does
  // not run, so its change is not made twice. The same id with other contents has another digest
  // and is served anew. Id 0 marks an entry without an answer and is not matched.
  if (header.reqestId != 0 && last.reqestId == header.reqestId && last.digest == digest)
    return peer->Send(Sealed(last.header, last.rpc));
  const auto handler = Handlers().find(request.rpc->CommandId());
  Require(handler != Handlers().end(), ERROR_NO_HANDLER);
  // A handler refuses by throwing, which skips the Answer below; nothing is stored then, and a
  // retry runs the handler again.
  handler->second({*this, header, serverId, header.userId}, *request.rpc, *answer);
  Answer(peer, header, SUCCESS, answer, digest);
}

// The Refusal ends inside the transaction and leaves isValid false, after which Require reports it
// in the lobby's own terms as ERROR_DATA_MISMATCH.
std::string LobbyServer::CheckTicket(const lobbypacket::Session& header) {
  bool isValid = false;
  std::string device;
  m_game.GetStore().Transaction([&] {
    try {
      Sessions::CheckTicket(m_game, {.userId = header.userId, .ticket = header.ticket});
      isValid = true;
      device = Sessions::DeviceMark(m_game, header.userId);
    } catch (const Refusal&) {
    }
  });
  Require(isValid, ERROR_DATA_MISMATCH);
  return device;
}

void LobbyServer::Answer(const PeerPtr& peer, const lobbypacket::Session& request,
                         lobbypacket::Result result, const Ptr<LbyRpc>& rpc, std::string digest) {
  lobbypacket::Session header{.result = result,
                              .userId = request.userId,
                              .reqestId = request.reqestId,
                              .serverAddr = m_standin.GetOptions().listen,
                              .roomId = request.roomId};
  // After a handler has made two broadcasts that left out the caller, the answer carries an
  // updateSyncCount of 2 and the tally returns to 0. A failed answer, or one that names no
  // existing lounge, leaves the tally for a later one.
  if (const Lounge* lounge = m_lounges.Find(request.roomId); lounge && result == SUCCESS) {
    header.syncCount = lounge->syncCount;
    header.updateSyncCount = std::exchange(m_untoldChanges[request.userId], 0);
  }
  // Sealing comes first, on a copy of the header, because the original may be moved into the store
  // next. The stored header keeps its counts, so a repeated answer tells the same changes although
  // the tally was reset.
  Bytes sealed = Sealed(header, rpc);
  if (request.reqestId != 0 && result == SUCCESS && !digest.empty())
    m_lastAnswers[request.userId] = {request.reqestId, std::move(digest), std::move(header), rpc};
  if (m_lastAnswers.size() > kMostKeptAnswers) LetGoOfClosed();
  peer->Send(std::move(sealed));
}

Bytes LobbyServer::Sealed(lobbypacket::Session header, const Ptr<LbyRpc>& rpc) const {
  // The time is set at each sending, so a repeated answer carries the current one.
  header.unixTimeStamp = static_cast<int>(m_standin.GetClock().UnixSeconds());
  return SealFrame(
      LobbyPacket{.session = MakePtr<lobbypacket::Session>(std::move(header)), .rpc = rpc});
}

void LobbyServer::Broadcast(Lounge& lounge, const Ptr<LbyRpc>& rpc, int except, int also) {
  BroadcastEach(lounge, [&rpc](int) { return rpc; }, except, also);
}

// One call is one change, however many members it reaches. If the push with count 6 is lost, the
// next has count 7 and an updateSyncCount of 1, which does not fit a client that still stands at
// 5.
void LobbyServer::BroadcastEach(Lounge& lounge,
                                const std::function<Ptr<lobbypacket::LbyRpc>(int)>& rpcFor,
                                int except, int also) {
  ++lounge.syncCount;
  // The one left out gets no push, so the change is kept for Answer to tell.
  if (except != 0) ++m_untoldChanges[except];
  std::vector<int> recipients = lounge.JoinedIds();
  // This reaches somebody who is no longer among the joined, such as the member that SendOut has
  // just marked as leaving.
  if (also != 0 && std::ranges::count(recipients, also) == 0) recipients.push_back(also);
  for (const int userId : recipients) {
    if (userId == except) continue;
    const Ptr<LbyRpc> rpc = rpcFor(userId);
    const auto found = m_peers.find(userId);
    const PeerPtr peer = found == m_peers.end() ? nullptr : found->second.socket.lock();
    // A player whose current connection is to the other lobby server gets no pushes from this
    // lounge.
    if (!peer || found->second.serverId != lounge.serverId) continue;
    lobbypacket::Session header{
        .roomId = lounge.roomId, .syncCount = lounge.syncCount, .updateSyncCount = 1};
    peer->Send(SealFrame(
        LobbyPacket{.session = MakePtr<lobbypacket::Session>(std::move(header)), .rpc = rpc}));
  }
}

std::string LobbyServer::HostOf(int userId) const {
  const auto found = m_peers.find(userId);
  const PeerPtr peer = found == m_peers.end() ? nullptr : found->second.socket.lock();
  return peer ? peer->Address() : std::string();
}

Lounge& LobbyServer::LoungeOf(const Call& call, int64_t roomId) {
  Lounge* lounge = m_lounges.Find(roomId);
  // A lounge on the other server is reported just like one that does not exist.
  Require(lounge && lounge->serverId == call.serverId, ERROR_CHATROOM_NOT_FOUND);
  return *lounge;
}

common::LobbyPlayer LobbyServer::PlayerOf(int userId) {
  common::LobbyPlayer player{.userId = userId};
  m_game.GetStore().Transaction([&] {
    const Ptr<structure::User> user = m_game.AccountOf(userId).PublicUserRecord();
    player.name = user->name;
    player.heroId = user->mainHeroId;
    const auto& heroes = m_game.GetStore().Read<Collection>(userId).heroes;
    // If the main hero is not among the player's heroes, costumeNo keeps its default.
    if (const auto hero = heroes.find(player.heroId); hero != heroes.end()) {
      player.costumeNo = WornCostume(*hero->second, hero->second->costumeNo);
    }
    player.iconNo = user->iconNo;
    player.level = user->level;
    player.exp = user->exp;
    player.battleRank = user->battleRank;
    player.currentSeasonRank = SeasonPlaceOf(m_game, userId);
  });
  return player;
}

void LobbyServer::PushStatus(Lounge& lounge, int userId) {
  const common::LobbyPlayer& member = lounge.members.at(userId);
  lobbymessage::PshUpdatePlayerStatus push;
  // The push gets a copy of its own, detached from the live status that later changes overwrite.
  push.playerStatusInfoList.push_back(VnxSerializer::DeepCopy(*member.statusInfo));
  PushToRoom(lounge, std::move(push));
}

void LobbyServer::PushRoomStatus(Lounge& lounge) {
  PushToRoom(lounge, lobbymessage::PshUpdateRoomStatus{
                         .stageInfo = MakePtr<common::StageInfo>(m_lounges.StageInfoOf(lounge)),
                         .hostUserId = lounge.ownerId,
                         .roomName = lounge.name,
                         .password = lounge.password});
}

void LobbyServer::SendOut(Lounge& lounge, int userId, common::LobbyPlayerStatusReason reason) {
  common::LobbyPlayerStatusInfo& status = *lounge.members.at(userId).statusInfo;
  // The whole record is replaced, so fields not named here return to their defaults.
  status = {.userId = userId,
            .status = common::LobbyPlayerStatus::LOBBY_PLAYER_STATUS_LEAVE,
            .statusReason = reason};
  lobbymessage::PshUpdatePlayerStatus push;
  push.playerStatusInfoList.push_back(VnxSerializer::DeepCopy(status));
  auto rpc = MakePtr<LbyRpc>();
  rpc->Set(MakePtr<lobbymessage::PshUpdatePlayerStatus>(std::move(push)));
  Broadcast(lounge, rpc, 0, userId);
  m_lounges.StatusChanged().Emit(lounge, userId);
  m_lounges.ElectUdpHost(lounge, userId);
}

void LobbyServer::HandOverOwnership(Lounge& lounge, int leaving) {
  if (lounge.ownerId != leaving) return;
  const std::vector<int> joined = lounge.JoinedIds();
  // The successor is the first of those still joined. With nobody left the owner becomes 0, and
  // nothing is pushed.
  lounge.ownerId = joined.empty() ? 0 : joined.front();
  if (joined.empty()) return;
  PushRoomStatus(lounge);
  // An owner who hands over from the menu tells the lounge of its successor; this one cannot.
  const std::string* text = m_game.Tables().Text(TEXT_ID_LOBBY("TX_LOBBY_NOTIFY_TRANSFER_HOST"));
  // Without the text just the chat line is left out; the new owner has already been pushed.
  if (!text) return;
  const common::LobbyPlayer& owner = lounge.members.at(lounge.ownerId);
  PostChat(lounge, MakePtr<common::ChatMessage>(
                       common::ChatMessage{.userId = owner.userId,
                                           .playerName = owner.name,
                                           .iconNo = owner.iconNo,
                                           .date = static_cast<int>(m_lounges.NowMs() / 1000),
                                           .chatMessage = Format(*text, owner.name),
                                           .sendType = common::ChatSendType::TYPE_ALL,
                                           .messageType = common::MessageType::MESTYPE_SYSTEM}));
}

// The line is numbered in place before it is stored and pushed, so the caller's object changes and
// both uses share it. Past kRecentChatLines the oldest line goes.
void LobbyServer::PostChat(Lounge& lounge, const Ptr<common::ChatMessage>& line) {
  line->seq = ++lounge.chatSeq;
  lounge.recentChat.push_back(line);
  if (lounge.recentChat.size() > Lounge::kRecentChatLines) lounge.recentChat.pop_front();
  PushToRoom(lounge, lobbymessage::PshSendChat{.chatMessageList = {line}});
}

// The map is keyed by player, so it is searched for every entry on this socket. A player who has
// already reconnected has another socket there and keeps the entry when the old connection closes.
void LobbyServer::OnClosed(const PeerPtr& peer) {
  for (auto entry = m_peers.begin(); entry != m_peers.end();) {
    if (entry->second.socket.lock() != peer) {
      ++entry;
      continue;
    }
    // A running number stands in for the time, as only the order of closing matters.
    m_closedAt[entry->first] = ++m_closings;
    entry = m_peers.erase(entry);
  }
  if (m_closedAt.size() > 4 * kMostKeptAnswers) LetGoOfClosed();
}

// Forgets closed players, the longest gone first, until at most half of kMostKeptAnswers answers
// and no more than kMostKeptAnswers marks remain. With a bound of 100, the 101st answer would
// start it and it would stop at 50, which leaves room before the next sort. Connected players have
// no mark and keep their answers, so the count can stay above the bound.
void LobbyServer::LetGoOfClosed() {
  std::vector<std::pair<int64_t, int>> closed;
  closed.reserve(m_closedAt.size());
  for (const auto& [userId, at] : m_closedAt) closed.emplace_back(at, userId);
  std::ranges::sort(closed);
  for (const auto& [at, userId] : closed) {
    if (m_lastAnswers.size() <= kMostKeptAnswers / 2 && m_closedAt.size() <= kMostKeptAnswers) {
      break;
    }
    m_lastAnswers.erase(userId);
    m_closedAt.erase(userId);
  }
}

}  // namespace varnex::standin
