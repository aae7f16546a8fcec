#include "net/battle/battle_network_context.h"

#include "engine/base/math.h"
#include "engine/base/settings.h"
#include "masterdata/tunables/tunables_table.h"

namespace varnex {
namespace {

std::string ConfiguredAddress() {
  const std::string host = Settings::Text("host");
  return host.empty() ? "127.0.0.1" : host;
}

int ConfiguredPort(int battleServerId) {
  return Settings::Int(battleServerId == 0 ? "relay_port" : "second_relay_port");
}

PingParameters TunedPingParameters() {
  const AcMasterDataAllRecord tunable = AcMasterDataAll::GetOrZeros("MATCHING_PING_PARAM");
  return {.isEnabled = tunable.param1 > 0,
          .count = ToInt(tunable.param2),
          .interval = tunable.param3,
          .waitTime = tunable.param4,
          .cacheLifetime = tunable.param5};
}

}  // namespace

BattleNetworkContext::BattleNetworkContext()
    : serverAddress(ConfiguredAddress),
      relayPort(ConfiguredPort),
      pingParameters(TunedPingParameters) {}

}  // namespace varnex
