/*
 * Runs lobby-room transports against the relay and checks delivery, seats, hosts, heartbeats and
 * numbering. A frame goes from a transport's Socket over the line to the relay, and the relay's
 * frames go over the same line into the inbox of the addressee's port, where the transport picks
 * them up on its next Update. Run moves one clock for all of them, so a test that calls the relay
 * directly must tick the line itself to see an answer. The last test needs none of this and feeds
 * the lobby facade by hand.
 */
#include <deque>

#include <gtest/gtest.h>

#include "engine/base/global.h"
#include "net/battle/battle_network_context.h"
#include "net/lobby/lobby_network_controller.h"
#include "net/lobby/lobby_room_transport.h"
#include "protocol/lobbybattle/session.h"
#include "protocol/lobbybattle/sync.h"
#include "protocol/wire_frame.h"
#include "standin/lobby/lobby_room_relay.h"
#include "standin/udp/faulty_line.h"
#include "support/base/logged_errors.h"

namespace varnex {
namespace {

using lobbydatagram::LbyGame;
using standin::Lounge;
using standin::PeerAddress;
using Status = common::LobbyPlayerStatus;

// A thirtieth has no exact binary form, so a Run may last a frame more than its seconds suggest.
constexpr float kFrame = 1.0f / 30;

// Lobby-room transports and the lobby-room relay in one process, over a line that can be made
// faulty. Members are seated on the lobby server's side directly.
class LobbyRoomBed : public testing::Test, public Owner {
 protected:
  // The received list fills through the subscription made in Join, and port is the number under
  // which the relay knows this client's socket.
  struct Client {
    LobbyRoomTransport network;
    std::vector<LbyGame> received;
    uint16_t port = 0;
  };

  LobbyRoomBed()
      : m_lounge(m_standin.Get<standin::Lounges>().Create(common::ChatType::CHAT_TYPE_PUBLIC, 1, 0,
                                                          "Test", "", 10, {}, 0)),
        m_relay(m_standin.Get<standin::Lounges>(), [this](const PeerAddress& to, const Bytes& f) {
          // Only the port picks the inbox; the host name plays no part. The frame is copied, as
          // the line may hand it over later.
          m_line.Carry([this, to, f] { m_inboxes[to.port].push_back(f); }, m_now);
        }) {
    // Sockets opened from here on belong to this bed, whatever host and port they are opened for.
    Global<UdpNetwork>().open = [this](const std::string&, int) {
      return std::make_unique<Socket>(*this);
    };
  }

  // Seats the user, opens its transport and sends the join request, without moving time: the
  // answer is taken in during a later Update. The reference stays valid as more users join,
  // because a map does not move its entries.
  Client& Join(int userId) {
    Seat(userId);
    Client& client = m_clients[userId];
    // Subscribed before Begin, so that nothing the transport receives is missed.
    client.network.Received().Subscribe(
        this, [&client](const LbyGame& datagram) { client.received.push_back(datagram); });
    // This works out the port that the Socket constructor is about to choose by the same sum, so
    // no inbox may be added before Begin opens the socket. The first client gets port 1, the
    // second port 2.
    client.port = static_cast<uint16_t>(m_inboxes.size() + 1);
    client.network.Begin(std::to_string(m_lounge.roomId), 0, userId, 1);
    // As the lobby server gives them: acknowledgements name no sender, so ids must not meet.
    client.network.InitSendPacketCount(0, userId << 20);
    client.network.Send(lobbybattle::UdpReqJoinChatRoom{}, 0);
    return client;
  }

  // Must come before the user's join and once per user, since every call adds another entry to the
  // order of arrival.
  void Seat(int userId) {
    m_lounge.members[userId] = {
        .userId = userId,
        .statusInfo = MakePtr<common::LobbyPlayerStatusInfo>(common::LobbyPlayerStatusInfo{
            .userId = userId, .status = Status::LOBBY_PLAYER_STATUS_JOIN})};
    m_lounge.arrivalOrder.push_back(userId);
    // The relay compares this host with the one a join comes from; Socket sends everything from
    // the same name.
    m_lounge.seatHosts[userId] = "client";
  }

  // In each frame the callback acts first, at the old time. Then the clock moves, the line hands
  // over what is due, the relay does its timed work, and the clients read their inboxes and send.
  void Run(float seconds, const std::function<void()>& eachFrame = {}) {
    for (float time = 0; time < seconds; time += kFrame) {
      if (eachFrame) eachFrame();
      m_now += kFrame;
      m_line.Tick(m_now);
      m_relay.Tick(m_now);
      for (auto& [userId, client] : m_clients) client.network.Update(kFrame);
    }
  }

  // The messages are copied out, so the result outlives a clearing of the received list. Each
  // datagram looked at must have a body.
  template <class Message>
  static std::vector<Message> Got(const Client& client,
                                  Ptr<Message> lobbydatagram::LbyData::* field) {
    std::vector<Message> messages;
    for (const LbyGame& datagram : client.received) {
      if (const auto& message = (*datagram.data).*field) messages.push_back(*message);
    }
    return messages;
  }

  // Sends a datagram as if it came from a client's address, bypassing its transport.
  void Forge(uint16_t port, LbyGame datagram) {
    // This also skips the line, so no fault can touch the datagram on its way in; the relay's
    // answer still travels over the line.
    m_relay.Receive({"client", port}, SealFrame(datagram), m_now);
  }

  // The order of these members matters: the lounge and the relay are built from m_standin, and the
  // line from m_faults.
  standin::Standin m_standin{{}};
  standin::Faults m_faults;
  standin::FaultyLine m_line{m_faults};
  Lounge& m_lounge;
  standin::LobbyRoomRelay m_relay;
  double m_now = 0;
  // Keyed by port. A forged port gets its inbox when the first answer to it is delivered.
  std::map<int, std::deque<Bytes>> m_inboxes;
  // Declared last and so destroyed first, while the line and the inboxes that the clients' sockets
  // refer to still exist.
  std::map<int, Client> m_clients;

 private:
  class Socket final : public UdpSocket {
   public:
    explicit Socket(LobbyRoomBed& bed)
        : m_bed(bed), m_port(static_cast<uint16_t>(bed.m_inboxes.size() + 1)) {
      // Creates the empty inbox at once. Without it the map would not grow, and the next socket
      // would take the same port.
      bed.m_inboxes[m_port];
    }

    void Send(std::span<const uint8_t> datagram) override {
      // The bytes are copied because the line may deliver them after the caller's span is gone.
      // The relay is given the time of delivery, not that of sending.
      m_bed.m_line.Carry(
          [&bed = m_bed, port = m_port, frame = Bytes(datagram.begin(), datagram.end())] {
            bed.m_relay.Receive({"client", port}, frame, bed.m_now);
          },
          m_bed.m_now);
    }

    std::optional<Bytes> Receive() override {
      std::deque<Bytes>& inbox = m_bed.m_inboxes[m_port];
      // One frame is handed out for each call, oldest first, until nothing is left.
      if (inbox.empty()) return std::nullopt;
      Bytes frame = std::move(inbox.front());
      inbox.pop_front();
      return frame;
    }

    bool IsBroken() const override { return false; }

   private:
    LobbyRoomBed& m_bed;
    uint16_t m_port;
  };
};

TEST_F(LobbyRoomBed, EachActionArrivesOnceAndInOrderOverABadLine) {
  for (int userId = 1; userId <= 3; ++userId) Join(userId);
  for (int userId = 1; userId <= 3; ++userId) {
    for (int other = 1; other <= 3; ++other) m_clients[userId].network.RegistRealPlayer(other);
  }
  // The joins settle on a clean line before the faults begin.
  Run(1);
  for (const char* fault : {"loss", "duplicate", "reorder"}) m_faults.Set(fault, "0.2");
  int next = 0;
  int frame = 0;
  std::map<int, std::vector<int>> expected;
  Run(20, [&] {
    // Every fifth frame gives six rounds a second, about 360 actions in 20 s from the three
    // senders.
    if (++frame % 5 != 0) return;
    for (int sender = 1; sender <= 3; ++sender) {
      m_clients[sender].network.Send(lobbybattle::UdpAction{.subId = ++next}, 0, true);
      for (int other = 1; other <= 3; ++other) {
        if (other != sender) expected[other].push_back(next);
      }
    }
  });
  // With the line clean again, five seconds are left for the resends still under way.
  for (const char* fault : {"loss", "duplicate", "reorder"}) m_faults.Clear(fault);
  Run(5);
  for (int userId = 1; userId <= 3; ++userId) {
    std::vector<int> seen;
    for (const auto& action : Got(m_clients[userId], &lobbydatagram::LbyData::udpAction)) {
      seen.push_back(action.subId);
    }
    // After sorting, only losses and repeats can show; the order of arrival is not compared.
    std::ranges::sort(seen);
    EXPECT_EQ(seen, expected[userId]) << "user " << userId;
    // Both sides must be finished: the relay has nothing left to deliver to this user, and the
    // user's transport nothing left to resend.
    EXPECT_EQ(m_relay.PendingFor(m_lounge.roomId, userId), 0U);
    EXPECT_EQ(m_clients[userId].network.CachedPacketCount(), 0U);
  }
}

TEST_F(LobbyRoomBed, JoinRequestCarriesTheCountersAsTheyStood) {
  Client& client = Join(1);
  client.network.InitSendPacketCount(10, 3);
  // The body names the counters from before this send, 10 and 3; the send itself then moves the
  // plain one to 11.
  client.network.Send(lobbybattle::UdpReqJoinChatRoom{.packetId = 10, .guaranteePacketId = 3});
  EXPECT_EQ(client.network.SendPacketCount(), 11);
  client.network.Send(lobbybattle::UdpAction{}, 0, true);
  EXPECT_EQ(client.network.SendGuaranteePacketCount(), 4);
  // Nothing to reach: guaranteed datagrams to everyone are the relay's to deliver.
  EXPECT_EQ(client.network.CachedPacketCount(), 0U);
  client.network.SetPause(true);
  client.network.Send(lobbybattle::UdpAction{}, 0, true);
  // A paused send uses up no number, so the next guaranteed datagram would not leave a gap.
  EXPECT_EQ(client.network.SendGuaranteePacketCount(), 4);
  // The first figure counts the datagrams sent: the join from Join, the second join request and
  // the action before the pause.
  EXPECT_EQ(client.network.UdpInfo()[0], 3);
}

// A datagram to another end point goes through a socket of its own, numbered like the rest, and
// only one to the server's end point puts the next heartbeat off.
TEST_F(LobbyRoomBed, ADatagramToAnotherEndPointLeavesTheHeartbeatDue) {
  std::vector<DatagramLink::EndPoint> opened;
  // The bed's own opener is kept and called by the new one, so the sockets still work while their
  // end points are noted.
  const auto open = Global<UdpNetwork>().open;
  Global<UdpNetwork>().open = [&opened, open](const std::string& host, int port) {
    opened.push_back({host, port});
    return open(host, port);
  };
  Client& client = Join(1);
  Run(2);
  ASSERT_EQ(opened.size(), 1U);
  const auto sent = [&] { return client.network.UdpInfo()[0]; };
  const auto heartbeat = [] {
    return MakeBody<lobbydatagram::LbyData>(lobbybattle::UdpHeartbeat{});
  };
  const int plain = client.network.SendPacketCount();

  const int64_t before = sent();
  client.network.SendPacket(heartbeat(), client.network.HostPoint(), false);
  // Just under the second after which a heartbeat falls due, so the datagram above is the only one
  // counted.
  Run(0.9f);
  EXPECT_EQ(sent(), before + 1) << "no heartbeat within a second of a datagram to the server";
  EXPECT_EQ(opened.size(), 1U);

  const DatagramLink::EndPoint elsewhere{"elsewhere", 9};
  client.network.SendPacket(heartbeat(), elsewhere, false);
  ASSERT_EQ(opened.size(), 2U);
  EXPECT_EQ(opened.back(), elsewhere);
  // This makes 1.2 s since the last datagram to the server, so the heartbeat has left. Had the one
  // sent elsewhere put it off, only 0.3 s would have counted.
  Run(0.3f);
  EXPECT_EQ(sent(), before + 3) << "the heartbeat still left on time";
  // All three share one numbering: the one to the server, the one elsewhere and the heartbeat.
  EXPECT_EQ(client.network.SendPacketCount(), plain + 3);
}

// Joining again keeps the socket while the server's end point stays, and follows it when it moves.
TEST_F(LobbyRoomBed, JoiningAgainFollowsTheServersEndPoint) {
  int opened = 0;
  const auto open = Global<UdpNetwork>().open;
  Global<UdpNetwork>().open = [&opened, open](const std::string& host, int port) {
    ++opened;
    return open(host, port);
  };
  Client& client = Join(1);
  Run(1);
  ASSERT_EQ(opened, 1);
  const DatagramLink::EndPoint first = client.network.HostPoint();
  const std::string roomId = std::to_string(m_lounge.roomId);
  // The same server address leads to the same end point, so no second socket is opened.
  client.network.Begin(roomId, 0, 1, 1);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(client.network.HostPoint(), first);

  Global<BattleNetworkContext>().serverAddress = [] { return std::string("elsewhere"); };
  client.network.Begin(roomId, 0, 1, 1);
  EXPECT_EQ(opened, 2);
  // Only the host of the end point moved; the port is as before.
  EXPECT_EQ(client.network.HostPoint(), (DatagramLink::EndPoint{"elsewhere", first.port}));
}

// The end-point form numbers and caches as the other: a guaranteed datagram for one member is
// kept for that member, and nothing is numbered or counted while the transport may not send.
TEST_F(LobbyRoomBed, TheEndPointFormCachesForItsMemberAndKeepsQuietWhenItMayNotSend) {
  Client& client = Join(1);
  Run(1);
  LobbyRoomTransport& network = client.network;
  const auto action = [] { return MakeBody<lobbydatagram::LbyData>(lobbybattle::UdpAction{}); };
  const DatagramLink::EndPoint server = network.HostPoint();
  const int guaranteed = network.SendGuaranteePacketCount();

  // No member is named, so there is nobody to resend to, though a guaranteed number is used all
  // the same.
  network.SendPacket(action(), server, true);
  EXPECT_EQ(network.CachedPacketCount(), 0U) << "nobody to reach";
  network.SendPacket(action(), server, true, 7);
  EXPECT_EQ(network.CachedPacketCount(), 1U);
  EXPECT_EQ(network.SendGuaranteePacketCount(), guaranteed + 2);

  const std::pair<const char*, std::function<void(bool)>> silences[] = {
      {"paused", [&](bool on) { network.SetPause(on); }},
      {"room lost", [&](bool on) { network.SetGameRoomLost(on); }},
  };
  // Each silence is lifted before the figures are read, and no frame runs in between, so a resend
  // of the cached datagram cannot blur the counts.
  for (const auto& [what, silence] : silences) {
    const int64_t sent = network.UdpInfo()[0];
    const int plain = network.SendPacketCount();
    silence(true);
    network.SendPacket(action(), server, true, 7);
    // One guaranteed and one plain datagram are tried, the second to another end point, so that
    // both counters and both ways out are covered.
    network.SendPacket(action(), DatagramLink::EndPoint{"elsewhere", 9}, false);
    silence(false);
    EXPECT_EQ(network.UdpInfo()[0], sent) << what;
    EXPECT_EQ(network.SendPacketCount(), plain) << what;
    EXPECT_EQ(network.SendGuaranteePacketCount(), guaranteed + 2) << what;
    EXPECT_EQ(network.CachedPacketCount(), 1U) << what;
  }
}

TEST_F(LobbyRoomBed, OnlyTheServerSpeaksOfHostsAndStrangersAreTurnedAway) {
  Client& first = Join(1);
  Client& second = Join(2);
  Run(1);
  EXPECT_EQ(m_lounge.udpHostUserId, 1);
  // A member cannot pose as the server to take the host role.
  second.network.Send(lobbybattle::UdpChangeHost{.hostId = 2});
  // This header names neither a user nor a sender, as one from the server would, but it comes from
  // a member's port.
  Forge(second.port,
        LbyGame{.header = MakePtr<lobbydatagram::Header>(
                    lobbydatagram::Header{.roomId = std::to_string(m_lounge.roomId)}),
                .data = MakeBody<lobbydatagram::LbyData>(lobbybattle::UdpChangeHost{.hostId = 2})});
  Run(1);
  // Being told of the host again is fine, as long as it is still user 1.
  for (const auto& change : Got(first, &lobbydatagram::LbyData::udpChangeHost)) {
    EXPECT_EQ(change.hostId, 1);
  }

  // An address that joined nothing hears that it is not joined; a gone room, that it is lost.
  Forge(99, LbyGame{.header = MakePtr<lobbydatagram::Header>(lobbydatagram::Header{
                        .roomId = std::to_string(m_lounge.roomId), .userId = 1, .senderId = 1}),
                    .data = MakeBody<lobbydatagram::LbyData>(lobbybattle::UdpAction{})});
  Forge(98, LbyGame{.header = MakePtr<lobbydatagram::Header>(
                        lobbydatagram::Header{.roomId = "77", .userId = 1, .senderId = 1}),
                    .data = MakeBody<lobbydatagram::LbyData>(lobbybattle::UdpHeartbeat{})});
  // The line is ticked alone, without Run, so the answers reach their inboxes while no client
  // sends anything.
  m_line.Tick(m_now);
  ASSERT_EQ(m_inboxes[99].size(), 1U);
  EXPECT_TRUE(OpenFrame<LbyGame>(m_inboxes[99].front())->data->udpNotJoined);
  ASSERT_EQ(m_inboxes[98].size(), 1U);
  EXPECT_TRUE(OpenFrame<LbyGame>(m_inboxes[98].front())->data->udpGameLost);
  // The stranger's action named user 1 as its sender, yet it was not passed on to the room.
  EXPECT_TRUE(Got(second, &lobbydatagram::LbyData::udpAction).empty());
}

// The join carries no secret, so a seat is taken only from the host of the member's lobby
// connection; a stranger's claim changes nothing, and the member's own join still holds.
TEST_F(LobbyRoomBed, AStrangerWithAMembersIdDoesNotTakeItsSeat) {
  // Only the seat is made, without a transport, so the test can send the join from any host it
  // likes.
  Seat(1);
  const auto join = [&](const std::string& host, uint16_t port) {
    m_relay.Receive(
        {host, port},
        SealFrame(
            LbyGame{.header = MakePtr<lobbydatagram::Header>(lobbydatagram::Header{
                        .roomId = std::to_string(m_lounge.roomId), .userId = 1, .senderId = 1}),
                    .data = MakeBody<lobbydatagram::LbyData>(lobbybattle::UdpReqJoinChatRoom{})}),
        m_now);
    m_line.Tick(m_now);
  };
  join("stranger", 50);
  ASSERT_EQ(m_inboxes[50].size(), 1U);
  EXPECT_TRUE(OpenFrame<LbyGame>(m_inboxes[50].front())->data->udpNotJoined);
  join("client", 51);
  ASSERT_FALSE(m_inboxes[51].empty());
  EXPECT_TRUE(OpenFrame<LbyGame>(m_inboxes[51].front())->data->udpResJoinChatRoom);
  // The seat stays with the member: the stranger is still turned away, the member heard.
  join("stranger", 50);
  // Nothing empties this inbox, so the newest answer is at the back.
  EXPECT_TRUE(OpenFrame<LbyGame>(m_inboxes[50].back())->data->udpNotJoined);
  EXPECT_EQ(m_lounge.udpHostUserId, 1);
}

TEST_F(LobbyRoomBed, ASilentHostHandsOver) {
  Join(1);
  Client& second = Join(2);
  Run(1);
  // A paused transport sends nothing, which makes the host look silent to the relay.
  m_clients[1].network.SetPause(true);
  Run(7);
  ASSERT_FALSE(Got(second, &lobbydatagram::LbyData::udpChangeHost).empty());
  // The last change counts, because an earlier one may have named user 1.
  EXPECT_EQ(Got(second, &lobbydatagram::LbyData::udpChangeHost).back().hostId, 2);
  EXPECT_EQ(m_lounge.udpHostUserId, 2);
}

// A repeat is dropped but acknowledged again; one for another member is acknowledged in its name.
TEST_F(LobbyRoomBed, RepeatsAreAcknowledgedButHandledOnce) {
  Client& client = Join(1);
  Run(0.1f);
  // The frames come from a user 5 who has no client here. They go straight into the inbox, past
  // the relay, so that the transport's own filter is what is tested.
  const auto guaranteed = [&](int packetId, int toId) {
    return SealFrame(LbyGame{
        .header = MakePtr<lobbydatagram::Header>(
            lobbydatagram::Header{.roomId = std::to_string(m_lounge.roomId),
                                  .userId = 5,
                                  .packetId = packetId,
                                  .toId = toId,
                                  .isGuarantee = true,
                                  .senderId = 5}),
        .data = MakeBody<lobbydatagram::LbyData>(lobbybattle::UdpAction{.subId = packetId})});
  };
  client.received.clear();
  for (const auto& frame : {guaranteed(7, 0), guaranteed(7, 0), guaranteed(8, 3)}) {
    m_inboxes[client.port].push_back(frame);
  }
  const int64_t sentBefore = client.network.UdpInfo()[0];
  client.network.Update(kFrame);
  // The second copy of 7 was dropped, and 8 is meant for member 3, so one action remains.
  EXPECT_EQ(Got(client, &lobbydatagram::LbyData::udpAction).size(), 1U);
  // Three acknowledgements left: two for packet 7 and one for packet 8. Too little time has passed
  // for a heartbeat to be among them.
  EXPECT_EQ(client.network.UdpInfo()[0] - sentBefore, 3);
}

// A datagram that does not decipher is logged and dropped, and the one behind it still arrives.
TEST_F(LobbyRoomBed, AnUndecipherableDatagramIsLoggedAndDropped) {
  Client& client = Join(1);
  Run(0.1f);
  client.received.clear();
  // The third figure counts datagrams taken from the socket, including those that turn out to be
  // unreadable.
  const int64_t receivedBefore = client.network.UdpInfo()[2];
  m_inboxes[client.port].push_back(Bytes(40, 0x5a));
  m_inboxes[client.port].push_back(SealFrame(
      LbyGame{.header = MakePtr<lobbydatagram::Header>(lobbydatagram::Header{
                  .roomId = std::to_string(m_lounge.roomId), .userId = 5, .senderId = 5}),
              .data = MakeBody<lobbydatagram::LbyData>(lobbybattle::UdpAction{.subId = 4})}));
  // A single Update reads both frames, so the bad one must not end the reading.
  client.network.Update(kFrame);
  EXPECT_EQ(TakeLoggedErrors("did not decipher"), 1);
  EXPECT_EQ(Got(client, &lobbydatagram::LbyData::udpAction).size(), 1U);
  EXPECT_EQ(client.network.UdpInfo()[2], receivedBefore + 2) << "both counted";
}

// While a replay or a spectator battle runs, the transport keeps no heartbeat going, and takes in
// a guaranteed datagram for another member, still acknowledging it in that member's name.
TEST_F(LobbyRoomBed, AReplayOrSpectatorBattleHoldsTheHeartbeatAndHearsForOthers) {
  Client& client = Join(1);
  bool isWatching = true;
  // The flag is captured by reference, so the test can end the watching later without setting a
  // new check.
  client.network.SetReplayOrSpectateCheck([&isWatching] { return isWatching; });
  Run(0.5f);
  const auto sent = [&] { return client.network.UdpInfo()[0]; };
  const auto forOther = [&](int packetId) {
    return SealFrame(LbyGame{
        .header = MakePtr<lobbydatagram::Header>(
            lobbydatagram::Header{.roomId = std::to_string(m_lounge.roomId),
                                  .userId = 5,
                                  .packetId = packetId,
                                  .toId = 3,
                                  .isGuarantee = true,
                                  .senderId = 5}),
        .data = MakeBody<lobbydatagram::LbyData>(lobbybattle::UdpAction{.subId = packetId})});
  };

  int64_t before = sent();
  // Three seconds would otherwise bring more than one heartbeat.
  Run(3);
  EXPECT_EQ(sent(), before) << "no heartbeat while watching";
  client.received.clear();
  m_inboxes[client.port].push_back(forOther(7));
  client.network.Update(kFrame);
  EXPECT_EQ(Got(client, &lobbydatagram::LbyData::udpAction).size(), 1U);
  EXPECT_EQ(sent(), before + 1) << "acknowledged";

  isWatching = false;
  client.received.clear();
  m_inboxes[client.port].push_back(forOther(8));
  client.network.Update(kFrame);
  // The same kind of datagram for member 3 is no longer taken in once the watching is over.
  EXPECT_TRUE(Got(client, &lobbydatagram::LbyData::udpAction).empty());
  // Read afresh because the acknowledgement of packet 8 has just been counted too.
  before = sent();
  Run(1.1f);
  EXPECT_EQ(sent(), before + 1) << "the heartbeat again, once a second";
}

}  // namespace

// Only the first message of a body is raised, under the header's user rather than its sender; a
// heartbeat raises nothing at all.
TEST(LobbyFacade, RaisesTheFirstMessageUnderTheHeadersUser) {
  namespace Facade = AcLobbyNetworkController;
  Owner owner;
  std::vector<std::string> raised;
  Facade::UdpChangeHostCallback().Subscribe(
      &owner, [&](int userId, const lobbybattle::UdpChangeHost& message) {
        raised.push_back("host " + std::to_string(userId) + " " + std::to_string(message.hostId));
      });
  Facade::UdpActionCallback().Subscribe(&owner, [&](int userId, const lobbybattle::UdpAction&) {
    raised.push_back("action " + std::to_string(userId));
  });
  Facade::UdpHeartbeatCallback().Subscribe(
      &owner, [&](int, const lobbybattle::UdpHeartbeat&) { raised.push_back("heartbeat"); });
  // The body holds two messages, and the change of host is the one raised. Its header keeps the
  // default user, hence "host 0 3".
  auto both = MakeBody<lobbydatagram::LbyData>(lobbybattle::UdpChangeHost{.hostId = 3});
  both->udpAction = MakePtr<lobbybattle::UdpAction>();
  Facade::ReceivePacket({.header = MakePtr<lobbydatagram::Header>(), .data = both});
  // User and sender differ, so the expected "action 4" shows which of them is passed on.
  Facade::ReceivePacket(
      {.header = MakePtr<lobbydatagram::Header>(lobbydatagram::Header{.userId = 4, .senderId = 9}),
       .data = MakeBody<lobbydatagram::LbyData>(lobbybattle::UdpAction{})});
  Facade::ReceivePacket({.header = MakePtr<lobbydatagram::Header>(),
                         .data = MakeBody<lobbydatagram::LbyData>(lobbybattle::UdpHeartbeat{})});
  // A datagram without a body must be accepted and raise nothing.
  Facade::ReceivePacket({.header = MakePtr<lobbydatagram::Header>()});
  EXPECT_EQ(raised, (std::vector<std::string>{"host 0 3", "action 4"}));
  Facade::ClearCallbacks();
  // The subscription to actions outlives ClearCallbacks.
  EXPECT_TRUE(Facade::UdpActionCallback().HasSubscribers());
}

}  // namespace varnex
