#pragma once

// A hostile player against the real stand-in. The bed runs every server of the stand-in in this
// process, on a loopback address of its own, with a fresh data folder and a clock held at kStart;
// its raw clients speak the protocol over real sockets and send whatever they are given, headers
// included. Nothing steps unless a client waits, so a test reads the servers' state between steps.
//
//   HostileBed bed;
//   GameClient& mallory = bed.SignUp("Mallory");
//   GameClient& ann = bed.SignUp("Ann");
//   const auto opened = mallory.Ask(message::ReqCreateCustomRoomAsAudience{.stageId = 1});
//   ASSERT_EQ(opened.result, packet::Result::SUCCESS);
//   const int roomId = opened.message->roomId;
//   EXPECT_EQ(ann.Ask(message::ReqJoinCustomRoomAsAudience{.roomId = roomId}).result,
//             packet::Result::SUCCESS);
//   EXPECT_EQ(bed.Read([&] { return bed.Game().AccountOf(ann.UserId()).User().moneyCharge; }), 0);
//   bed.ExpectServing(ann);
//
// - Ask() sends a request and waits for its answer: its result, its message (null unless the
//   result is SUCCESS) and the size of its frame. Send() and AnswerTo() pipeline requests, and
//   SendPacket() sends an envelope exactly as built, such as one with another player's user id;
//   SendWritten() adds bytes after it.
//   A push arrives after the answer of the request that caused it: TakePushes<T>() takes all that
//   the server has sent so far, and AwaitPush<T>() waits for one that a step of the clock sends.
//   LargestFrame() is the largest frame received.
// - Sync() waits until the server has read all that the client sent before, such as requests
//   whose answers wait for the clock or the relay: nothing sent is known to be read before that.
// - Connect() opens one more connection in a player's name from another address, such as many of
//   one attacker's address.
// - JoinLobby() opens a lobby connection for a signed-up player; it speaks the same way, with the
//   lobby's messages. OpenDatagram() gives a UDP socket towards a port such as "lobby_room_port",
//   which sends sealed or raw bytes and keeps what comes back; it may send from another address of
//   this machine, as a stranger elsewhere would. Its Sync() waits in the same way.
// - RenewTicket() signs a player in again after the clock has jumped further than a ticket lasts.
// - Read() runs a function in a transaction of the game server's store; Control() sends a line to
//   the stand-in's control channel ("step 5", "fault ..."); Servers() reaches any service.
// - ExpectServing() checks that the stand-in still answers an honest client, which each attack
//   should end with.
// A test waits for an answer at most kPatience of the machine's time, and fails if none comes.

#include <algorithm>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/base/bytes.h"
#include "engine/base/enum.h"
#include "engine/base/files.h"
#include "protocol/lobbymessage/session.h"
#include "protocol/lobbypacket/lobby_packet.h"
#include "protocol/message/sign_in.h"
#include "protocol/packet/game_packet.h"
#include "protocol/packet/rpc.h"
#include "protocol/wire_frame.h"
#include "standin/game/game_server.h"
#include "standin/standin.h"

namespace varnex::standin::hostile {

class HostileBed;

// One WebSocket connection of a raw client, served by the bed's own loop.
class RawWebSocket {
 public:
  // Connected and upgraded when this returns; throws otherwise. From the address of the machine's
  // choice, or from the one given.
  RawWebSocket(HostileBed& bed, int port, const std::string& path, const std::string& from = "");
  ~RawWebSocket();
  RawWebSocket(const RawWebSocket&) = delete;
  RawWebSocket& operator=(const RawWebSocket&) = delete;

  void Send(Bytes frame);
  // What has arrived, oldest first. The caller takes what it reads.
  std::deque<Bytes>& Inbox();
  bool IsOpen() const;
  void Close();
  // Reads nothing more from the socket, whatever comes.
  void StopReading();

 private:
  class Stream;
  std::shared_ptr<Stream> m_stream;
};

// An answer as it arrived.
template <class Message, class Result>
struct Answer {
  Result result{};
  // Null unless the result is a success.
  Ptr<Message> message;
  // The sealed frame's size.
  size_t bytes = 0;
  // The server's clock as the header tells it.
  int unixTimeStamp = 0;
};

// A client of the game server (GameClient) or of a lobby server (LobbyClient) that sends what it is
// told, in the name of one account.
template <class Envelope>
class RawClient {
 public:
  using Session = typename decltype(Envelope::session)::element_type;
  using Rpc = typename decltype(Envelope::rpc)::element_type;
  using Result = decltype(Session::result);
  template <class Request>
  using AnswerOf = Answer<typename Rpc::template ResponseOf<Request>, Result>;

  RawClient(HostileBed& bed, int port, const std::string& path, int userId, std::string ticket,
            const std::string& from = "")
      : m_bed(bed),
        m_socket(bed, port, path, from),
        m_userId(userId),
        m_ticket(std::move(ticket)) {}

  int UserId() const { return m_userId; }
  const std::string& Ticket() const { return m_ticket; }
  void SetTicket(std::string ticket) { m_ticket = std::move(ticket); }
  // A header of this account for the next request id.
  Session NextSession() { return {.userId = m_userId, .ticket = m_ticket, .reqestId = ++m_lastId}; }

  template <class Request>
  AnswerOf<Request> Ask(Request request) {
    return AnswerTo<Request>(Send(std::move(request)));
  }

  // Gives the request id.
  template <class Request>
  int Send(Request request) {
    Envelope envelope{.session = MakePtr<Session>(NextSession()), .rpc = MakePtr<Rpc>()};
    envelope.rpc->Set(MakePtr<Request>(std::move(request)));
    SendPacket(envelope);
    return envelope.session->reqestId;
  }
  void SendPacket(const Envelope& envelope) { m_socket.Send(SealFrame(envelope)); }
  // Sends an envelope as written, with these bytes after it, such as a field of no known number.
  void SendWritten(const Envelope& envelope, const Bytes& after) {
    Bytes plain = VnxSerializer::Write(envelope);
    plain.insert(plain.end(), after.begin(), after.end());
    m_socket.Send(*LcAes::EncryptWithIV(plain));
  }

  // Fails the test if the connection ends or no answer comes.
  template <class Request>
  AnswerOf<Request> AnswerTo(int requestId);

  // The pushes of that message that the server has sent so far, oldest first; the others stay.
  template <class Message>
  std::vector<Ptr<Message>> TakePushes() {
    Sync();
    std::vector<Ptr<Message>> taken;
    std::erase_if(m_pushes, [&](const Ptr<Rpc>& push) {
      if (!push->template Has<Message>()) return false;
      taken.push_back(push->template Get<Message>());
      return true;
    });
    return taken;
  }

  // Waits until all that the server has sent this connection has arrived: a heartbeat's answer
  // leaves after what was sent before it.
  void Sync();

  // Waits for a push of that message unless one is here, and takes the oldest; for a push that no
  // request of this client causes, such as one that a step of the clock sends. Fails the test if
  // none comes.
  template <class Message>
  Ptr<Message> AwaitPush();

  bool IsOpen() const { return m_socket.IsOpen(); }
  void Close() { m_socket.Close(); }
  // From now on the client reads nothing, as a peer that never reads; it still sends.
  void StopReading() { m_socket.StopReading(); }
  size_t LargestFrame() const { return m_largestFrame; }

 private:
  struct Arrival {
    Ptr<Envelope> envelope;
    size_t bytes = 0;
  };

  // Sorts what has arrived into answers and pushes.
  void Collect() {
    std::deque<Bytes>& inbox = m_socket.Inbox();
    for (; !inbox.empty(); inbox.pop_front()) {
      m_largestFrame = std::max(m_largestFrame, inbox.front().size());
      Ptr<Envelope> envelope = OpenFrame<Envelope>(inbox.front());
      if (!envelope || !envelope->session || !envelope->rpc) {
        ADD_FAILURE() << "a frame that is no envelope of ours arrived";
        continue;
      }
      if (envelope->session->reqestId == 0) {
        m_pushes.push_back(envelope->rpc);
      } else {
        m_answers[envelope->session->reqestId] = {envelope, inbox.front().size()};
      }
    }
  }

  HostileBed& m_bed;
  RawWebSocket m_socket;
  int m_userId;
  std::string m_ticket;
  int m_lastId = 0;
  int m_lastHeartbeat = 0;
  std::map<int, Arrival> m_answers;
  std::vector<Ptr<Rpc>> m_pushes;
  size_t m_largestFrame = 0;
};

using GameClient = RawClient<packet::GamePacket>;
using LobbyClient = RawClient<lobbypacket::LobbyPacket>;

// A UDP socket of a raw client, towards the relay ("relay_port") or a lounge's relay
// ("lobby_room_port").
class RawDatagram {
 public:
  // From the bed's address, or from another one of this machine.
  RawDatagram(HostileBed& bed, const std::string& portName, const std::string& from = "");
  ~RawDatagram();
  RawDatagram(const RawDatagram&) = delete;
  RawDatagram& operator=(const RawDatagram&) = delete;

  void Send(Bytes datagram);
  void SendSealed(std::span<const uint8_t> plain);
  // Waits until the server has read all that this socket sent before: it answers a datagram for
  // no room at once, in the order it reads them. That answer is taken; all else stays in the
  // inbox. Fails the test if none comes.
  void Sync();
  // What has arrived, oldest first.
  std::deque<Bytes>& Inbox();
  int LocalPort() const;

 private:
  class Socket;
  HostileBed& m_bed;
  std::string m_portName;
  std::shared_ptr<Socket> m_socket;
  int m_lastSync = 0;
};

class HostileBed {
 public:
  // 2026-06-15 12:00 on the servers' clock, a Monday without a season's end nearby.
  static constexpr double kStart = 1'781'496'000;
  static constexpr std::chrono::seconds kPatience{30};

  // On the packed content of this build unless another folder is given, such as a
  // ContentWithRows, and on a fresh data folder, or on a copy of the one given, such as the
  // accounts that an older stand-in left.
  explicit HostileBed(double start = kStart, Path content = {}, const Path& data = {});
  ~HostileBed();
  HostileBed(const HostileBed&) = delete;
  HostileBed& operator=(const HostileBed&) = delete;

  Standin& Servers() { return *m_servers; }
  GameServer& Game();
  const std::string& Address() const { return m_address; }

  // A new account with the starting hero, cards and items, its ticket live, on its own connection;
  // from the address that the machine chooses, or from another of this machine, as a player
  // elsewhere.
  GameClient& SignUp(const std::string& name, const std::string& from = "");
  // A connection in nobody's name, as a client has before it signs in; from the machine's address
  // or the one given.
  GameClient& Guest(const std::string& from = "");
  // Signs a new account up over such a connection, as the client does: the answer to its
  // ReqCreateUser. The account's member number is `member`.
  packet::Result SignUpAsGuest(GameClient& guest, const std::string& member,
                               const std::string& name);
  // A fresh ticket for the player, as signing in again gives, for one whose ticket a jump of the
  // clock let run out. The stand-in takes it for another device's.
  void RenewTicket(GameClient& player);
  // As the game's connection does on its own for a ticket that ran out: the account's member,
  // given to it first, on the developer's path, the user id in the header and no ticket. On the
  // connection that was told that the ticket had run out it is the same device that goes on.
  packet::Result AuthenticateAgain(GameClient& device, const std::string& member);
  // Ends every client and server and starts the servers again on the same data folder, at the
  // time that their clock had, as a stand-in run again on its data. The clients from before are
  // gone: SignIn() gives an account a connection again.
  void Restart();
  // A connection in the name of an account that exists, with a fresh ticket.
  GameClient& SignIn(int userId);
  // One more connection in the player's name and with its ticket, from another address of this
  // machine, as the player's own second device behind another router.
  GameClient& Connect(const GameClient& player, const std::string& from);
  // A connection to that lobby server in the name of the player; from the machine's address or the
  // one given.
  LobbyClient& JoinLobby(const GameClient& player, int serverId, const std::string& from = "");
  RawDatagram& OpenDatagram(const std::string& portName, const std::string& from = "");

  template <class Function>
  auto Read(Function read) {
    std::optional<decltype(read())> value;
    Game().GetStore().Transaction([&] { value.emplace(read()); });
    return std::move(*value);
  }
  std::string Control(const std::string& line);

  // Runs the servers and the clients until the condition holds; false if it does not in time.
  bool Until(const std::function<bool()>& condition);
  // An honest player asks for its own account, and is answered.
  void ExpectServing(GameClient& honest);

 private:
  // Runs what is ready, without waiting. Bytes still on their way over the loopback are not
  // ready: a test that has sent waits for the peer with its client's Sync() instead.
  void Settle();
  void CloseClients();

  TemporaryFolder m_data;
  std::string m_address;
  std::unique_ptr<Standin> m_servers;
  std::vector<std::unique_ptr<GameClient>> m_gameClients;
  std::vector<std::unique_ptr<LobbyClient>> m_lobbyClients;
  std::vector<std::unique_ptr<RawDatagram>> m_datagrams;
};

// What `ask` costs an honest player, asked `times` times: the bytes that the store reads and
// writes for one, and the median time, which only tells.
struct Cost {
  int64_t bytes = 0;
  double milliseconds = 0;
};

template <class Ask>
Cost CostOf(HostileBed& bed, Ask ask, int times = 9) {
  const Store::Traffic before = bed.Game().GetStore().Counted();
  std::vector<double> spent;
  for (int time = 0; time < times; ++time) {
    const auto started = std::chrono::steady_clock::now();
    ask();
    spent.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started)
            .count());
  }
  const Store::Traffic after = bed.Game().GetStore().Counted();
  std::ranges::sort(spent);
  return {.bytes = (after.loaded - before.loaded + after.saved - before.saved) / times,
          .milliseconds = spent.at(times / 2)};
}

using Costs = std::map<std::string, Cost>;

// Each cost after the piles beside the one before: told, and held to twice the bytes.
void ExpectAtMostTwiceTheBytes(const Costs& fresh, const Costs& piled);

template <class Envelope>
template <class Request>
auto RawClient<Envelope>::AnswerTo(int requestId) -> AnswerOf<Request> {
  using Response = typename Rpc::template ResponseOf<Request>;
  const bool arrived = m_bed.Until([&] {
    Collect();
    return m_answers.contains(requestId) || !m_socket.IsOpen();
  });
  Collect();
  const auto found = m_answers.find(requestId);
  if (found == m_answers.end()) {
    ADD_FAILURE() << (arrived ? "the connection ended" : "no answer came") << " for request "
                  << requestId;
    return {.result = Result::ERROR_UNKOWN};
  }
  const Arrival arrival = std::move(found->second);
  m_answers.erase(found);
  const Session& header = *arrival.envelope->session;
  return {.result = header.result,
          .message = header.result == Result::SUCCESS
                         ? arrival.envelope->rpc->template Get<Response>()
                         : nullptr,
          .bytes = arrival.bytes,
          .unixTimeStamp = header.unixTimeStamp};
}

template <class Envelope>
void RawClient<Envelope>::Sync() {
  using Heartbeat = std::conditional_t<std::is_same_v<Envelope, packet::GamePacket>,
                                       message::ReqHeartbeat, lobbymessage::ReqHeartbeat>;
  using Beat = typename Rpc::template ResponseOf<Heartbeat>;
  Envelope envelope{.session = MakePtr<Session>(NextSession()), .rpc = MakePtr<Rpc>()};
  Heartbeat heartbeat{};
  if constexpr (requires { heartbeat.seqNo; }) heartbeat.seqNo = ++m_lastHeartbeat;
  envelope.rpc->Set(MakePtr<Heartbeat>(heartbeat));
  SendPacket(envelope);
  const int requestId = envelope.session->reqestId;
  const auto answered = [&] {
    Collect();
    if (m_answers.erase(requestId) > 0) return true;
    return std::erase_if(m_pushes, [&](const Ptr<Rpc>& push) {
             const Ptr<Beat> beat = push->template Get<Beat>();
             if (!beat) return false;
             if constexpr (requires { beat->seqNo; }) return beat->seqNo == m_lastHeartbeat;
             return true;
           }) > 0;
  };
  if (!m_bed.Until([&] { return answered() || !m_socket.IsOpen(); }) || !m_socket.IsOpen()) {
    ADD_FAILURE() << "the connection did not answer a heartbeat";
  }
}

template <class Envelope>
template <class Message>
Ptr<Message> RawClient<Envelope>::AwaitPush() {
  const auto found = [&] {
    Collect();
    return std::ranges::find_if(m_pushes,
                                [](const Ptr<Rpc>& push) { return push->template Has<Message>(); });
  };
  m_bed.Until([&] { return found() != m_pushes.end() || !m_socket.IsOpen(); });
  const auto push = found();
  if (push == m_pushes.end()) {
    ADD_FAILURE() << "no push " << Rpc::NameOf(Rpc::template kIdOf<Message>) << " came";
    return MakePtr<Message>();
  }
  Ptr<Message> message = (*push)->template Get<Message>();
  m_pushes.erase(push);
  return message;
}

}  // namespace varnex::standin::hostile

namespace varnex::packet {
inline void PrintTo(Result result, std::ostream* out) { *out << EnumName(result); }
}  // namespace varnex::packet

namespace varnex::lobbypacket {
inline void PrintTo(Result result, std::ostream* out) { *out << EnumName(result); }
}  // namespace varnex::lobbypacket
