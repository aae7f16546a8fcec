#pragma once

#include <deque>

#include <gtest/gtest.h>

#include "net/battle/network_manager.h"
#include "standin/relay/relay.h"
#include "standin/udp/faulty_line.h"

namespace varnex {

// A transport with just enough of a battle on top to take part in takeovers and returns.
class TestClient : public Owner {
 public:
  TestClient();

  // The messages of one type that reached the battle, in order.
  template <class Message>
  std::vector<Message> Got(Ptr<Message> datagram::Data::* field) const {
    std::vector<Message> messages;
    for (const auto& datagram : received) {
      if (const auto& message = (*datagram.data).*field) messages.push_back(*message);
    }
    return messages;
  }

  void Step(float seconds);

  AcNetworkManager network;
  std::vector<datagram::GameData> received;
  std::set<int> cpuHeroes;
  int relogins = 0;
  bool isReturning = false;
  bool isFrozen = false;

 private:
  void Handle(const datagram::Data& data);
  void StartReturn(int hostId);
};

// Transports and a relay in one process, joined by a line that can be made faulty.
class BattleBed : public testing::Test, public Owner {
 protected:
  static constexpr const char* kBattleId = "battle-1";
  static constexpr int kBot = 100;
  static constexpr int kSpectator = 50;

  BattleBed();

  // Humans 1 to `humans`, of whom 1 hosts, and one bot.
  void OpenRoom(int humans);
  // What the game server tells the player of its seat as the player announces the battle, for
  // the next join of any client here.
  void PrepareSeat(int userId);
  TestClient& Join(int userId);
  TestClient& Spectate();
  // Opens the room, and has everybody join and start fighting.
  void StartBattle(int humans);
  TestClient& Client(int userId) { return m_clients[userId]; }

  // Calls `eachFrame` before every frame.
  void Run(float seconds, const std::function<void()>& eachFrame = {});

  static Ptr<structure::Player> PlayerOf(int userId);

  standin::Faults m_faults;
  standin::FaultyLine m_line{m_faults};
  standin::Relay m_relay;
  std::vector<standin::FinishedBattle> m_finished;
  double m_now = 0;
  // By port; the newest socket has the highest.
  std::map<int, std::deque<Bytes>> m_inboxes;
  std::set<int> m_brokenPorts;

 private:
  class Socket;

  std::map<int, TestClient> m_clients;
  int m_humans = 0;
};

}  // namespace varnex
