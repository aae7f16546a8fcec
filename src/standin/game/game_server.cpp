#include "standin/game/game_server.h"

#include <random>

#include "engine/base/hash.h"
#include "engine/base/log.h"
#include "engine/base/settings.h"
#include "engine/base/strings.h"
#include "protocol/message/sign_in.h"
#include "protocol/wire_frame.h"
#include "standin/address_shares.h"
#include "standin/game/rankings/seasons.h"
#include "standin/game/sessions.h"

namespace varnex::standin {
namespace {

using packet::GamePacket;
using packet::Rpc;
using enum packet::Result;

constexpr const char* kPath = "/Corvane";
constexpr size_t kLogLength = 1000;

const bool kRegistered =
    RegisterService<GameServer>() &&
    RegisterFault("maintenance", "refuses every request as under maintenance") &&
    RegisterFault("result", "NAME: answers every request with this result code") &&
    RegisterFault("refuse", "COMMAND [NAME]: answers that command alone with this result code") &&
    RegisterFault("unanswered",
                  "[COMMAND]: carries requests out, but loses their answers, or only that one's");

void ObeyFaults(const Faults& faults, std::string_view command) {
  Require(!faults.IsOn("maintenance"), ERROR_UNDER_MAINTENANCE);
  if (faults.IsOn("result")) {
    throw Refusal(ParseEnum<packet::Result>(faults.Text("result")).value_or(ERROR_UNKOWN));
  }
  const std::vector<std::string> refused = Split(faults.Text("refuse"), ' ', EmptyParts::Drop);
  if (refused.empty() || refused[0] != command) return;
  const std::string result = refused.size() > 1 ? refused[1] : "";
  throw Refusal(ParseEnum<packet::Result>(result).value_or(ERROR_UNKOWN));
}

// Switched on without a command, the fault reads "1" and loses every answer.
bool LosesAnswer(const Faults& faults, std::string_view command) {
  if (!faults.IsOn("unanswered")) return false;
  const std::string only = faults.Text("unanswered");
  return only == "1" || only == command;
}

// The same for a request that is sent again, whatever ticket it then carries.
std::string DigestOf(const GamePacket& request) {
  return Sha256(document::Encode(std::pair(request.session->reqestId, request.rpc)));
}

// Throws WireError for an answer that cannot be written.
std::string Written(const Rpc& rpc) {
  const Bytes bytes = VnxSerializer::Write(rpc);
  return {bytes.begin(), bytes.end()};
}

// The envelope as the writer writes it whole: the session, then the rpc written before, as field 2
// with its length, so that a large answer is not read and written again to go out again.
Bytes Envelope(packet::Session header, std::string_view rpc) {
  constexpr uint8_t kRpcKey = (2 << 3) | 2;
  constexpr size_t kMore = 0x80;
  Bytes bytes =
      VnxSerializer::Write(GamePacket{.session = MakePtr<packet::Session>(std::move(header))});
  bytes.reserve(bytes.size() + 11 + rpc.size());
  bytes.push_back(kRpcKey);
  size_t size = rpc.size();
  for (; size >= kMore; size >>= 7) bytes.push_back(static_cast<uint8_t>(size | kMore));
  bytes.push_back(static_cast<uint8_t>(size));
  bytes.insert(bytes.end(), rpc.begin(), rpc.end());
  return bytes;
}

}  // namespace

GameServer::GameServer(Standin& standin)
    : m_standin(standin), m_store(standin.Get<Store>()), m_dice(std::random_device()()) {
  Own(ListenForWebSockets(
      standin, Settings::Int("game_port"), kPath,
      {.received = [this](const PeerPtr& peer, const Bytes& sealed) { Receive(peer, sealed); },
       .closed = [this](const PeerPtr& peer) { OnClosed(peer); },
       // A guest's requests and reports take a few kB, so a larger one is read no further.
       .mayBeLarge =
           [this](const PeerPtr&, std::span<const uint8_t> head) {
             return Sessions::HeadHoldsTicket(*this, head);
           },
       .claimOf =
           [this](const PeerPtr& peer, const Bytes& message) {
             // A client that starts again authenticates first.
             int userId = Sessions::TicketHolderOf(*this, message);
             if (userId == 0) userId = Sessions::AuthenticatedUserOf(*this, message);
             return PlaceClaim{
                 .userId = userId,
                 .signedIn = Host().Get<SignIns>().SignedInAt(userId, peer->Address())};
           }}));
  standin.GetClock().OnTick(this, [this](Clock::Due& due) {
    ServePostponed(true);
    for (const Postponed& entry : m_postponed) due.At(entry.until);
  });
}

GameServer::~GameServer() = default;

PackedTables& GameServer::Tables() {
  if (!m_tables) m_tables = std::make_unique<PackedTables>(m_standin.GetOptions().content);
  return *m_tables;
}

int GameServer::Now() const { return static_cast<int>(m_standin.GetClock().UnixSeconds()); }

DateTime GameServer::DateOf(int64_t unixSeconds) {
  return DateTime::FromUnixSeconds(unixSeconds).AddHours(kZoneHours);
}

void GameServer::Receive(const PeerPtr& peer, const Bytes& sealed) {
  const Ptr<GamePacket> request = OpenFrame<GamePacket>(sealed);
  if (!request || !request->session || !request->rpc) return peer->Close();
  if (const auto heartbeat = request->rpc->Get<message::ReqHeartbeat>()) {
    Rpc answer;
    answer.Set(MakePtr<message::ResHeartbeat>(message::ResHeartbeat{.seqNo = heartbeat->seqNo}));
    return Send(*peer, {}, Written(answer));
  }
  if (request->session->reqestId == 0) return;
  const int userId = request->session->userId;
  const auto isOwn = [&](const Postponed& waiting) { return waiting.userId == userId; };
  size_t held = sealed.size();
  for (const Postponed& waiting : m_postponed) held += isOwn(waiting) ? 0 : waiting.sealed.size();
  if (!Carry(peer, *request, held <= kMostPostponedBytes)) {
    // A client has one request out at a time: one that comes again, or another, takes the place
    // of the one that waited, which is never answered.
    std::erase_if(m_postponed, isOwn);
    const double until = m_standin.GetClock().Seconds() + kMostWaitSeconds;
    m_postponed.push_back({peer, userId, sealed, until});
  }
}

bool GameServer::Carry(const PeerPtr& peer, const GamePacket& request, bool mayWait) {
  try {
    m_store.Transaction([&] { Serve(peer, request, mayWait); });
  } catch (const Postponement&) {
    return false;
  } catch (const Refusal& refusal) {
    Answer(*peer, request, refusal.result, {});
  } catch (const std::exception&) {
    LogCurrentException(Rpc::NameOf(request.rpc->CommandId()));
    Answer(*peer, request, ERROR_EXCEPTION, {});
  }
  return true;
}

void GameServer::Wake() {
  m_store.AfterCommit([this] { ServePostponed(false); });
}

// In the order that they came; one postponed again keeps its place and its time.
void GameServer::ServePostponed(bool isOverdueOnly) {
  const double now = m_standin.GetClock().Seconds();
  std::vector<Postponed> waiting = std::exchange(m_postponed, {});
  for (Postponed& entry : waiting) {
    const PeerPtr peer = entry.peer.lock();
    const bool isOverdue = now >= entry.until;
    if (!peer || (isOverdueOnly && !isOverdue)) {
      if (peer) m_postponed.push_back(std::move(entry));
      continue;
    }
    const Ptr<GamePacket> request = OpenFrame<GamePacket>(entry.sealed);
    if (!Carry(peer, *request, !isOverdue)) m_postponed.push_back(std::move(entry));
  }
}

void GameServer::Serve(const PeerPtr& peer, const GamePacket& request, bool mayWait) {
  ObeyFaults(m_standin.GetFaults(), Rpc::NameOf(request.rpc->CommandId()));
  const CommandEntry* command = FindCommandEntry(request.rpc->CommandId());
  Require(command != nullptr, ERROR_NO_HANDLER);
  // Booked first, so that the answer leaves before the pushes of the command.
  const auto answer = std::make_shared<std::string>();
  m_store.AfterCommit([this, peer, request, answer] { Answer(*peer, request, SUCCESS, *answer); });
  // Written as it runs: an answer that cannot be written fails while the command can be undone.
  *answer = Run(*command, peer, request, mayWait);
}

std::string GameServer::Run(const CommandEntry& command, const PeerPtr& peer,
                            const GamePacket& request, bool mayWait) {
  const packet::Session& header = *request.session;
  if (command.access == Access::Guest) {
    Rpc answer;
    try {
      command.run({*this, header, *peer}, *request.rpc, answer);
    } catch (const Refusal& refusal) {
      if (refusal.result == ERROR_DATA_RELOAD) NoteToldToSignInAgain(peer, header);
      throw;
    }
    return Written(answer);
  }
  try {
    Sessions::CheckTicket(*this, header);
  } catch (const Refusal& refusal) {
    if (refusal.result == ERROR_EXPIRED_TICKET) NoteToldToSignInAgain(peer, header);
    throw;
  }
  // The account's first signed-in request from the address, for its share of the address's bounds.
  Host().Get<SignIns>().Note(header.userId, peer->Address());
  // A connection hears the pushes of its latest user only.
  std::erase_if(m_peers, [&](const auto& entry) { return entry.second.lock() == peer; });
  m_peers[header.userId] = peer;
  const std::string digest = DigestOf(request);
  std::string device = Sessions::DeviceMark(*this, header.userId);
  // Read alone, the answer given again is neither encoded to be compared nor read from the
  // database again while the store keeps it.
  if (const LastAnswer& last = m_store.Read<LastAnswer>(header.userId);
      last.requestDigest == digest && last.device == device) {
    return last.answer;
  }
  // Whatever a request reads of the account, a season that has begun since has reset it first.
  BringToSeason(AccountOf(header.userId));
  Rpc answer;
  command.run({*this, header, *peer, header.userId, mayWait}, *request.rpc, answer);
  // Replaced whole, the answer saved before is not encoded again to be compared.
  return m_store.Put<LastAnswer>(header.userId, {digest, Written(answer), std::move(device)})
      .answer;
}

void GameServer::Answer(WebSocketPeer& peer, const GamePacket& request, packet::Result result,
                        std::string_view rpc) {
  const int id = request.session->reqestId;
  if (m_log.size() == kLogLength) m_log.pop_front();
  const std::string_view command = Rpc::NameOf(request.rpc->CommandId());
  m_log.push_back(fmt::format("{} {} {}\n", id, command, EnumName(result)));
  if (!LosesAnswer(m_standin.GetFaults(), command)) {
    Send(peer, {.result = result, .reqestId = id}, rpc);
  }
}

void GameServer::Send(WebSocketPeer& peer, packet::Session header, std::string_view rpc) const {
  // The one game server names no member of a cluster: the client's error codes would otherwise
  // carry this machine's address behind the number ("8.127.0.0.1").
  header.unixTimeStamp = Now();
  peer.Send(SealWritten(Envelope(std::move(header), rpc)));
}

void GameServer::PushRpc(int userId, const Ptr<Rpc>& rpc) {
  m_store.AfterCommit([this, userId, rpc = VnxSerializer::DeepCopy(*rpc)] {
    const PeerPtr peer = IsOnline(userId) ? m_peers.at(userId).lock() : nullptr;
    if (peer) Send(*peer, {}, Written(*rpc));
  });
}

std::string GameServer::HostOf(int userId) const {
  const auto found = m_peers.find(userId);
  const PeerPtr peer = found == m_peers.end() ? nullptr : found->second.lock();
  return peer ? peer->Address() : std::string();
}

std::vector<int> GameServer::OnlineUserIds() const {
  std::vector<int> userIds;
  for (const auto& [userId, peer] : m_peers) userIds.push_back(userId);
  return userIds;
}

void GameServer::NoteToldToSignInAgain(const PeerPtr& peer, const packet::Session& header) {
  m_toldToSignIn[peer.get()] = {peer, header.userId, Sha256(header.ticket)};
}

bool GameServer::WasToldToSignInAgain(const WebSocketPeer& peer, int userId,
                                      const std::string& session) const {
  const auto told = m_toldToSignIn.find(&peer);
  return told != m_toldToSignIn.end() && told->second.userId == userId &&
         told->second.session == session && !told->second.peer.expired();
}

void GameServer::OnClosed(const PeerPtr& peer) {
  m_toldToSignIn.erase(peer.get());
  for (const int userId : OnlineUserIds()) {
    if (m_peers.at(userId).lock() != peer) continue;
    m_peers.erase(userId);
    m_store.Transaction([&] {
      // Until now the player was seen; see Account::Profile.
      if (HasAccount(userId)) AccountOf(userId).User().lastLogin = Now();
      m_disconnected.Emit(userId);
    });
  }
}

std::string GameServer::TakeCommandLog() {
  std::string text;
  for (const std::string& line : std::exchange(m_log, {})) text += line;
  return text;
}

}  // namespace varnex::standin
