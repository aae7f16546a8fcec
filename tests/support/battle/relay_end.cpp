#include "support/battle/relay_end.h"

#include <chrono>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <thread>

#include "engine/base/time.h"
#include "net/battle/network_manager.h"
#include "protocol/battle/game.h"
#include "protocol/battle/land.h"
#include "protocol/battle_enums.h"
#include "protocol/structure/battle_game.h"
#include "protocol/structure/geometry.h"
#include "protocol/structure/player.h"
#include "protocol/structure/sync_land.h"
#include "protocol/structure/user.h"
#include "support/engine/frames.h"

namespace varnex {

namespace {

// A datagram crosses the loopback in its own time, however busy the machine is.
constexpr auto kPatience = std::chrono::seconds(30);
// From the join until the sample's standard clock has run out on the relay's: the countdown of
// 3 s, the clock of 180 s and a few seconds more.
constexpr float kStandardBattleSeconds = 3 + 180 + 3;

// Reads what the relay sends, moving no clock, until it has said what `isHeard` waits for; throws
// if it says nothing of the kind within the patience.
void AwaitRelay(AcNetworkManager& network, const std::function<bool()>& isHeard,
                const std::string& what) {
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (!isHeard()) {
    if (std::chrono::steady_clock::now() > deadline) {
      throw std::runtime_error("the relay did not answer " + what);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    network.Update(0);
  }
}

}  // namespace

RelayHostDevice::RelayHostDevice(const std::string& battleId, int hostId,
                                 std::function<void(const std::string&)> step)
    : m_network(std::make_unique<AcNetworkManager>()), m_hostId(hostId), m_step(std::move(step)) {
  AcNetworkManager& network = *m_network;
  m_heard = network.Received().Subscribe([this](const datagram::GameData& datagram) {
    m_hasJoined = m_hasJoined || datagram.data->resJoinGame;
    m_isEndHeard = m_isEndHeard || datagram.data->pshAllReceivedGameEnd;
    if (datagram.data->resCheckRoomAlive) ++m_beats;
  });
  const auto player = MakePtr<structure::Player>(
      structure::Player{.user = MakePtr<structure::User>(structure::User{.userId = hostId}),
                        .playerIndex = 1,
                        .groupId = 1,
                        .groupIndex = 1});
  network.BeginBattle({.battleId = battleId, .hostId = hostId}, player, {});
  AwaitRelay(network, [this] { return m_hasJoined; }, "the join");
  // It plays from here on, as the battle's clock runs.
  network.SetPlayerState(structure::HeaderPlayerState::IN_BATTLE);
}

RelayHostDevice::~RelayHostDevice() { m_network->Reset(); }

void RelayHostDevice::PlayFrames(float seconds) {
  const int frames = static_cast<int>(seconds / Time::kFrameSeconds);
  for (int frame = 0; frame < frames; ++frame) {
    StepFrames();
    m_network->Update(Time::kFrameSeconds);
  }
  m_played += static_cast<float>(frames) * Time::kFrameSeconds;
}

// Well within the five seconds of silence after which the relay times a loaded player out.
void RelayHostDevice::PlaySteps(int seconds) {
  constexpr int kPart = 4;
  for (int played = 0; played < seconds; played += kPart) {
    const int beats = m_beats;
    m_network->Send(battle::ReqCheckRoomAlive{});
    AwaitRelay(*m_network, [&] { return m_beats > beats; }, "a check that the room is alive");
    m_step("step " + std::to_string(std::min(kPart, seconds - played)));
  }
  m_played += static_cast<float>(std::max(seconds, 0));
}

void RelayHostDevice::End(const RelayEnd& end) {
  AcNetworkManager& network = *m_network;
  // The stages number their lands from 11; the relay counts only a stage's own.
  constexpr int kFirstLand = 11;
  const auto ownHero = [this] {
    return MakePtr<structure::Target>(
        structure::Target{.type = static_cast<int>(battle::TARGET_TYPE::PLAYER), .id = m_hostId});
  };
  for (int capture = 0; capture < end.captures; ++capture) {
    network.Send(battle::MltCaptureLand{.landId = kFirstLand, .from_id = ownHero()});
  }
  battle::MltSyncLand lands;
  int landId = kFirstLand - 1;
  for (const auto& [group, count] : {std::pair(1, end.blueLands), std::pair(2, end.redLands)}) {
    for (int land = 0; land < count; ++land) {
      lands.land.push_back(
          MakePtr<structure::LandInfo>(structure::LandInfo{.landId = ++landId, .groupId = group}));
    }
  }
  network.Send(lands);
  const float rest = kStandardBattleSeconds - m_played;
  if (rest > 0 && m_step) PlaySteps(static_cast<int>(std::ceil(rest)));
  if (rest > 0 && !m_step) PlayFrames(rest + Time::kFrameSeconds);
  if (end.capturedLand != 0) {
    network.Send(battle::MltCaptureLand{.landId = end.capturedLand, .from_id = ownHero()});
  }
  network.Send(battle::PshGameEnd{.winner = end.winner});
  // With nobody else on the relay, it tells the host at once that all have the end.
  AwaitRelay(network, [this] { return m_isEndHeard; }, "the end");
}

void EndRelayBattle(const std::string& battleId, int hostId, RelayEnd end) {
  RelayHostDevice device(battleId, hostId, {});
  // The battle lasts from when the relay has read the join to when it has read the end.
  device.PlayFrames(end.seconds);
  device.End(end);
}

}  // namespace varnex
