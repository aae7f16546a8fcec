#pragma once

#include <string>
#include <string_view>

#include "platform/qlm/bridge/native_bridge.h"
#include "platform/qlm/log.h"

namespace varnex {

VARNEX_ENUM(QLMLaunchingZoneType, ALPHA_KR, ALPHA_JP, KAKAOGAME, REAL_JP, REAL_US, REAL_BRISEL,
            REAL_BRISEL_CN);
VARNEX_ENUM(QLMAndroidMarkets, GOOGLE, TSTORE, _360, BAIDU, XIAOMI, UC, BILIBILI, FLYME, _37,
            RAKUTEN, HUAWEI, OPPO, WANDOU, ANZHI, MERVO, MERVOCHANNEL, XINDONG, VIVO, AMAZON,
            ACFUN);
VARNEX_ENUM(QLMIOSMarkets, APPLE, _91);
VARNEX_ENUM(QLMEngineMarkets, DESKTOP, FACEBOOK);

// The native side's configuration.
namespace QLMConfiguration {

// An entry that is stored as it is given.
template <class T>
struct Entry {
  T Get() const { return QlmNativeBridge::Get<T>(key); }
  void Set(const T& value) const { QlmNativeBridge::Call(key, nullptr, value); }

  VL::Qlm::ConfigKey key;
};

inline constexpr Entry<std::string> MarketCode{VL::Qlm::ConfigKey::MarketCode};
inline constexpr Entry<int64_t> TimeoutTCP{VL::Qlm::ConfigKey::TimeoutTcp};
inline constexpr Entry<int64_t> TimeoutHTTP{VL::Qlm::ConfigKey::TimeoutHttp};
inline constexpr Entry<bool> UseUiForVersionCheck{VL::Qlm::ConfigKey::UseUiForVersionCheck};
inline constexpr Entry<bool> UseUiForMaintenance{VL::Qlm::ConfigKey::UseUiForMaintenance};
inline constexpr Entry<bool> UsePush{VL::Qlm::ConfigKey::UsePush};
inline constexpr Entry<bool> UseWebviewHardwareAcceleration{
    VL::Qlm::ConfigKey::UseWebviewHardwareAcceleration};

inline constexpr char KEY_STORE_ID[] = "QLM_PAYMENT_STORE_ID";
std::string GetConfigurationInfo(const std::string& key);
void SetConfigurationInfo(const std::string& key, const std::string& value);

// "REAL-BRISEL" gives REAL_BRISEL; an unknown text gives ALPHA_KR.
QLMLaunchingZoneType ConvertEngineLaunchingZone(std::string_view text);
QLMLaunchingZoneType LaunchingZone();
void SetLaunchingZone(QLMLaunchingZoneType zone);

QLMLogLevelType LogLevel();
void SetLogLevel(QLMLogLevelType level);

// Sets the market code and the store id.
void SetAndroidMarket(QLMAndroidMarkets market);

}  // namespace QLMConfiguration
}  // namespace varnex
