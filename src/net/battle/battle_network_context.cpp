#include "net/battle/battle_network_context.h"

#include "engine/base/settings.h"

namespace varnex {
namespace {

std::string ConfiguredAddress() {
  const std::string host = Settings::Text("host");
  return host.empty() ? "127.0.0.1" : host;
}

int ConfiguredPort(int battleServerId) {
  return Settings::Int(battleServerId == 0 ? "relay_port" : "second_relay_port");
}

PingParameters TunedPingParameters() { return {}; }

}  // namespace

BattleNetworkContext::BattleNetworkContext()
    : serverAddress(ConfiguredAddress),
      relayPort(ConfiguredPort),
      pingParameters(TunedPingParameters) {}

}  // namespace varnex
