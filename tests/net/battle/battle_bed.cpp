/*
 * Runs several battle clients and their relay in one process on a simulated clock, so that a test
 * decides how time passes. A frame that a client sends crosses the shared line to the relay, and
 * what the relay sends crosses the same line into the inbox of the receiving port. The client
 * reads that inbox when the bed steps it. A room has to be open before anybody joins, and clients
 * take in replies only while frames are run.
 */
#include "net/battle/battle_bed.h"

#include "engine/base/global.h"
#include "engine/base/time.h"
#include "net/battle/battle_network_context.h"

namespace varnex {

TestClient::TestClient() {
  network.Rejoined().Subscribe(this, [this](int hostId) {
    ++relogins;
    StartReturn(hostId);
  });
  network.Received().Subscribe(this, [this](const datagram::GameData& datagram) {
    received.push_back(datagram);
    Handle(*datagram.data);
  });
}

void TestClient::Step(float seconds) {
  // A frozen client neither reads nor sends, while its inbox goes on filling; once thawed it finds
  // the waiting frames there.
  if (isFrozen) return;
  network.Update(seconds);
  // The request goes out again on each frame until resPlayerReturn clears isReturning, so one lost
  // on the line is made up for by the next.
  if (isReturning && !network.IsConnectionLost()) {
    network.Send(battle::ReqPlayerReturn{network.UserId()}, 0, network.HostUserId());
  }
}

void TestClient::Handle(const datagram::Data& data) {
  if (const auto& push = data.pshChangeHost) {
    // The host changes first, since the check below must see the new one: only the client that is
    // now host takes over the listed heroes.
    network.ChangeHostUser(push->hostId);
    if (network.IsHostUser()) cpuHeroes.insert(push->cpuUserIds.begin(), push->cpuUserIds.end());
    network.Send(battle::ReqChangeHostComplete{network.UserId(), push->hostId}, 0, push->hostId);
  } else if (data.pshPlayerTimeOut) {
    network.SendReqAltPlayer(data.pshPlayerTimeOut->userId);
    network.UnregistRealPlayer(data.pshPlayerTimeOut->userId);
    cpuHeroes.insert(data.pshPlayerTimeOut->userId);
  } else if (data.pshTimeOut && !network.IsDuringRelogin()) {
    network.OnPrepareRelogin();
    StartReturn(data.pshTimeOut->hostId);
  } else if (data.reqPlayerReturn) {
    network.SendResPlayerReturn(data.reqPlayerReturn->userId);
    network.RegistRealPlayer(data.reqPlayerReturn->userId);
    cpuHeroes.erase(data.reqPlayerReturn->userId);
  } else if (data.resPlayerReturn) {
    isReturning = false;
  }
}

void TestClient::StartReturn(int hostId) {
  network.ChangeHostUser(hostId);
  network.SetConnectionLost();
  network.OnStartRelogin();
  network.SendCache().Clear();
  isReturning = true;
}

class BattleBed::Socket final : public UdpSocket {
 public:
  explicit Socket(BattleBed& bed)
      : m_bed(bed), m_port(static_cast<uint16_t>(bed.m_inboxes.size() + 1)) {
    // Creating the inbox at once keeps ports distinct: the first socket gets 0 + 1 = 1, and the
    // next finds one inbox and gets 2.
    bed.m_inboxes[m_port];
  }

  void Send(std::span<const uint8_t> datagram) override {
    // The frame is copied because the caller's span may be gone when a delayed frame arrives. The
    // closure holds the bed and the port, not the socket, which may be replaced meanwhile.
    const auto arrive = [&bed = m_bed, port = m_port,
                         frame = Bytes(datagram.begin(), datagram.end())] {
      bed.m_relay.Receive({"client", port}, frame, bed.m_now);
    };
    m_bed.m_line.Carry(arrive, m_bed.m_now);
  }

  std::optional<Bytes> Receive() override {
    std::deque<Bytes>& inbox = m_bed.m_inboxes[m_port];
    if (inbox.empty()) return std::nullopt;
    Bytes frame = std::move(inbox.front());
    inbox.pop_front();
    return frame;
  }

  bool IsBroken() const override { return m_bed.m_brokenPorts.contains(m_port); }

 private:
  BattleBed& m_bed;
  uint16_t m_port;
};

BattleBed::BattleBed()
    : m_relay([this](const standin::PeerAddress& to, const Bytes& frame) {
        m_line.Carry([this, to, frame] { m_inboxes[to.port].push_back(frame); }, m_now);
      }) {
  Global<UdpNetwork>().open = [this](const std::string&, int) {
    return std::make_unique<Socket>(*this);
  };
  m_relay.Finished().Subscribe(
      this, [this](const standin::FinishedBattle& battle) { m_finished.push_back(battle); });
}

Ptr<structure::Player> BattleBed::PlayerOf(int userId) {
  const auto player = MakePtr<structure::Player>(
      structure::Player{.user = MakePtr<structure::User>(), .playerIndex = 1, .groupIndex = 1});
  player->user->userId = userId;
  player->isBot = userId == kBot;
  return player;
}

void BattleBed::OpenRoom(int humans) {
  m_humans = humans;
  standin::RoomPlan plan{.battleId = kBattleId, .hostId = 1, .audienceIds = {kSpectator}};
  for (int userId = 1; userId <= humans; ++userId) plan.players.push_back(PlayerOf(userId));
  m_relay.OpenRoom(plan);
}

// What the game server tells each player of its seat as the player announces the battle.
void BattleBed::PrepareSeat(int userId) {
  Global<BattleNetworkContext>().preparedSeat = {.battleId = kBattleId,
                                                 .token = m_relay.SeatTokenOf(kBattleId, userId)};
}

TestClient& BattleBed::Join(int userId) {
  AcNetworkManager& network = Client(userId).network;
  // The seat is one global slot that the next call overwrites, so it is filled right before the
  // battle begins.
  PrepareSeat(userId);
  network.BeginBattle({kBattleId, 1}, PlayerOf(userId), {PlayerOf(kBot)});
  for (int other = 1; other <= m_humans; ++other) network.RegistRealPlayer(other);
  return Client(userId);
}

TestClient& BattleBed::Spectate() {
  PrepareSeat(kSpectator);
  Client(kSpectator).network.BeginAudience({kBattleId, 1}, {.userId = kSpectator});
  return Client(kSpectator);
}

void BattleBed::StartBattle(int humans) {
  OpenRoom(humans);
  for (int userId = 1; userId <= humans; ++userId) {
    Join(userId).network.SetPlayerState(structure::HeaderPlayerState::IN_BATTLE);
  }
  Run(2);
}

void BattleBed::Run(float seconds, const std::function<void()>& eachFrame) {
  for (const double end = m_now + seconds; m_now < end;) {
    if (eachFrame) eachFrame();
    m_now += Time::kFrameSeconds;
    // The line goes first, so that frames due by now are with the relay or in an inbox before
    // relay and clients are stepped.
    m_line.Tick(m_now);
    m_relay.Tick(m_now);
    for (auto& [userId, client] : m_clients) client.Step(Time::kFrameSeconds);
  }
}

}  // namespace varnex
