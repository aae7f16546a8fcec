#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/ptr.h"
#include "protocol/fwd.h"

namespace varnex {

class AcNetworkManager;

// Measures how long datagrams take between the players of a battle, and reports that to the game
// server when the battle is over. The game uses Global<PacketArrivalTimeReportManager>().
class PacketArrivalTimeReportManager {
 public:
  PacketArrivalTimeReportManager();
  explicit PacketArrivalTimeReportManager(AcNetworkManager& network) : m_network(network) {}

  // Probes at once and then every five seconds, until the battle has ended or is offline.
  void StartObserve(int userId, const std::string& battleId);
  void ResponsePacket(int sender, const battle::MltCheckArrivalTime& probe);
  // Takes one answer of each player to each probe that this device sent; any other is dropped.
  void AddRecord(int sender, const battle::NtfReceiveArrivalTime& answer);

  void Update(float unscaledDeltaTime);

 private:
  // Milliseconds, one entry per answer; the relay list has two.
  struct Samples {
    int receiveCount = 0;
    // The counts of the probes answered.
    std::set<int> answered;
    std::vector<float> arrivalTimes;
    std::vector<float> processTimes;
    std::vector<float> relayTimes;
  };

  struct Statistics {
    std::string battleId;
    int sendCount = 0;
    int answerCount = 0;
    std::map<int, Samples> byUser;
  };

  void SendProbe();
  void SendReport() const;

  AcNetworkManager& m_network;
  Statistics m_statistics;
  float m_milliseconds = 0;
  int m_userId = 0;
  bool m_isObserving = false;
  float m_sinceProbe = 0;
};

}  // namespace varnex
