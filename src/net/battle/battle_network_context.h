#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/ptr.h"
#include "protocol/fwd.h"

namespace varnex {

// The tunable "MATCHING_PING_PARAM". Times are seconds.
struct PingParameters {
  bool isEnabled = false;
  int count = 0;
  float interval = 0;
  // How long the last ping may take.
  float waitTime = 0;
  float cacheLifetime = 0;
};

// What the battle transport needs from the rest of the client, as Global<BattleNetworkContext>().
// The defaults read the settings and the tunables table; each owner replaces its own entry.
struct BattleNetworkContext {
  BattleNetworkContext();

  // Empty while it is not known; the transport then asks again every second.
  std::function<std::string()> serverAddress;
  std::function<int(int battleServerId)> relayPort;
  std::function<PingParameters()> pingParameters;

  std::string appVersion;

  // What the game server told this player alone as it answered the announcement of that battle
  // (GamePipeline keeps it): the device shows it to the relay as it joins, to take its seat.
  struct PreparedSeat {
    std::string battleId;
    int64_t token = 0;
  };
  PreparedSeat preparedSeat;

  // ObservableSocketManager sets these two.
  std::function<void(bool isShown)> showLoading;
  std::function<void(const Ptr<message::ReqSendPacketArrivalTimeReport>&)> sendArrivalTimeReport;
};

}  // namespace varnex
