/*
 * Supplies the default answers to what the transport asks. The functions themselves are stored,
 * not their results, so settings and tunables are read again at each call, and an owner can
 * replace one entry without touching the others.
 */
#include "net/battle/battle_network_context.h"

#include "engine/base/math.h"
#include "engine/base/settings.h"
#include "masterdata/records/tunable.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"

namespace varnex {
namespace {

std::string ConfiguredAddress() {
  const std::string host = Settings::Text("host");
  return host.empty() ? "127.0.0.1" : host;
}

// Id 0 reads "relay_port"; any other id, 1 and 7 alike, reads "second_relay_port".
int ConfiguredPort(int battleServerId) {
  return Settings::Int(battleServerId == 0 ? "relay_port" : "second_relay_port");
}

PingParameters TunedPingParameters() {
  return {.isEnabled = TunableOf({"MATCHING_PING_PARAM", 1}) > 0,
          .count = ToInt(TunableOf({"MATCHING_PING_PARAM", 2})),
          .interval = TunableOf({"MATCHING_PING_PARAM", 3}),
          .waitTime = TunableOf({"MATCHING_PING_PARAM", 4}),
          .cacheLifetime = TunableOf({"MATCHING_PING_PARAM", 5})};
}

}  // namespace

BattleNetworkContext::BattleNetworkContext()
    : serverAddress(ConfiguredAddress),
      relayPort(ConfiguredPort),
      pingParameters(TunedPingParameters) {}

}  // namespace varnex
