#include "platform/qlm/service_properties.h"

#include "platform/qlm/bridge/native_bridge.h"

namespace varnex::QLMServiceProperties {

using QlmNativeBridge::Get;
using VL::Qlm::CoreGet;

void LoadServiceProperties(QLMCallback<> callback) {
  QlmNativeBridge::Call(VL::Qlm::CoreCall::LoadServiceProperties, callback);
}

QLMLaunchingState GetLaunchingState() {
  return static_cast<QLMLaunchingState>(Get<int>(CoreGet::LaunchingState));
}

bool HasQLMServiceProperties() { return Get<bool>(CoreGet::HasServiceProperties); }
Json GetLaunchingInfo() { return Json::Parse(Get(CoreGet::LaunchingInfo)); }
std::string GetWebURL(const std::string& webName) { return Get(CoreGet::WebUrl, webName); }
std::string GetServerAddress(QLMServerName server) { return Get(CoreGet::ServerAddress, server); }
int GetMaxRankingSize() { return Get<int>(CoreGet::MaxRankingSize); }

}  // namespace varnex::QLMServiceProperties
