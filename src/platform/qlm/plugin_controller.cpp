#include "platform/qlm/plugin_controller.h"

#include "core/app.h"
#include "engine/base/global.h"
#include "engine/scene/frame.h"
#include "engine/scene/schema.h"
#include "platform/qlm/bridge/callback_manager.h"
#include "platform/qlm/core.h"

namespace varnex {
namespace {

constexpr int kGameNo = 30303;
constexpr char kGameId[] = "VARNEX";
constexpr char kVersionSuffix[] = "_MC";

}  // namespace

VL::Qlm::QLMEnginePlugin& VL::Qlm::QLMEnginePlugin::Get() { return Global<QLMEnginePlugin>(); }

void QLMEnginePluginController::Describe(Schema<QLMEnginePluginController>& schema) {
  schema.VARNEX_FIELD(m_iosMarket);
  schema.VARNEX_FIELD(m_engineMarket);
}
VARNEX_COMPONENT(QLMEnginePluginController);

Ref<QLMEnginePluginController> QLMEnginePluginController::Instance() {
  return FindComponent<QLMEnginePluginController>();
}

void QLMEnginePluginController::OnCreate() {
  if (Instance() != this) return;
  VL::Qlm::QLMEnginePlugin::Get().ObjectName = Object().Name();
  Lifecycle::Get().paused.Subscribe(this, [](bool paused) {
    if (paused && QLMCore::IsLoggedIn())
      QlmNativeBridge::Call(VL::Qlm::CoreCall::PauseNotice, nullptr);
  });
}

void QLMEnginePluginController::Init() {
  Init({.gameNo = kGameNo,
        .gameId = kGameId,
        .gameVersion = AcVersion::Text(),
        .launchingZone = QLMLaunchingZoneType::REAL_BRISEL,
        .logLevel = QLMLogLevelType::LOW,
        .androidMarket = QLMAndroidMarkets::MERVO,
        .iosMarket = m_iosMarket,
        .engineMarket = m_engineMarket,
        .isWebViewLogin = false});
}

void QLMEnginePluginController::Init(QLMEnginePluginSetting setting) {
  setting.gameVersion += kVersionSuffix;
  VL::Qlm::QLMEnginePlugin::Get().settings = std::move(setting);
  Object().GetOrAddComponent<VL::Qlm::QLMCallbackManager>();
}

}  // namespace varnex
