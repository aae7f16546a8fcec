#pragma once

#include "engine/scene/component.h"
#include "platform/qlm/configuration.h"

namespace varnex {

// What the native side is told about this game before anybody signs in.
struct QLMEnginePluginSetting {
  int gameNo = 0;
  std::string gameId = "GAME_ID";
  std::string gameVersion = "1.0.0";
  QLMLaunchingZoneType launchingZone = QLMLaunchingZoneType::ALPHA_KR;
  QLMLogLevelType logLevel = QLMLogLevelType::MIDDLE;
  QLMAndroidMarkets androidMarket = QLMAndroidMarkets::GOOGLE;
  QLMIOSMarkets iosMarket = QLMIOSMarkets::APPLE;
  QLMEngineMarkets engineMarket = QLMEngineMarkets::DESKTOP;
  bool isWebViewLogin = true;
};

namespace VL::Qlm {

// The settings in force.
struct QLMEnginePlugin {
  static constexpr char Version[] = "2.76.1";

  static QLMEnginePlugin& Get();

  QLMEnginePluginSetting settings;
  // The object that the native side sends its answers to.
  std::string ObjectName;
};

}  // namespace VL::Qlm

// The SDK's place in the scene. Its object receives the native side's answers for the whole run.
class QLMEnginePluginController final : public Component {
 public:
  static void Describe(Schema<QLMEnginePluginController>& schema);

  // The first one made, or null.
  static Ref<QLMEnginePluginController> Instance();

  // With the game's own settings.
  void Init();
  void Init(QLMEnginePluginSetting setting);

 private:
  void OnCreate() override;

  QLMIOSMarkets m_iosMarket = QLMIOSMarkets::APPLE;
  QLMEngineMarkets m_engineMarket = QLMEngineMarkets::DESKTOP;
};

}  // namespace varnex
