#include "net/battle/battle_network_context.h"

#include "engine/base/math.h"
#include "engine/base/settings.h"
#include "masterdata/records/tunable.h"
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
  return {.isEnabled = TunableParam(tunable, 1) > 0,
          .count = ToInt(TunableParam(tunable, 2)),
          .interval = TunableParam(tunable, 3),
          .waitTime = TunableParam(tunable, 4),
          .cacheLifetime = TunableParam(tunable, 5)};
}

}  // namespace

BattleNetworkContext::BattleNetworkContext()
    : serverAddress(ConfiguredAddress),
      relayPort(ConfiguredPort),
      pingParameters(TunedPingParameters) {}

}  // namespace varnex
