#include "platform/qlm/configuration.h"

#include "engine/base/strings.h"

namespace varnex::QLMConfiguration {
namespace {

using VL::Qlm::ConfigKey;

struct Store {
  const char* marketCode;
  const char* storeId;
};

// In the order of QLMAndroidMarkets.
constexpr Store kAndroidStores[] = {{"KG", "GG"}, {"KS", "TS"}, {"C3", "A1"}, {"CB", "A3"},
                                    {"CX", "A4"}, {"CU", "A2"}, {"CI", "A7"}, {"CF", "A8"},
                                    {"CA", "A9"}, {"JR", "RK"}, {"CH", "AA"}, {"CP", "AB"},
                                    {"CN", "AC"}, {"CZ", "AG"}, {"CK", "AH"}, {"CC", "AI"},
                                    {"CJ", "AJ"}, {"CV", "AF"}, {"UA", "AM"}, {"CM", "AK"}};

std::string TextOf(QLMLaunchingZoneType zone) { return ReplaceAll(EnumName(zone), "_", "-"); }

// The value itself if it has a name, otherwise the enumeration's first.
template <class Enum>
Enum Known(Enum value) {
  return ParseEnum<Enum>(EnumName(value)).value_or(Enum{});
}

}  // namespace

std::string GetConfigurationInfo(const std::string& key) {
  return VL::Qlm::NativeLibrary::Get().Read(ConfigKey::ConfigurationInfo, key);
}

void SetConfigurationInfo(const std::string& key, const std::string& value) {
  QlmNativeBridge::Call(ConfigKey::ConfigurationInfo, nullptr, key, value);
}

QLMLaunchingZoneType ConvertEngineLaunchingZone(std::string_view text) {
  for (const QLMLaunchingZoneType zone : EnumValues<QLMLaunchingZoneType>()) {
    if (TextOf(zone) == text) return zone;
  }
  return QLMLaunchingZoneType::ALPHA_KR;
}

QLMLaunchingZoneType LaunchingZone() {
  return ConvertEngineLaunchingZone(QlmNativeBridge::Get(ConfigKey::LaunchingZone));
}

void SetLaunchingZone(QLMLaunchingZoneType zone) {
  if (zone == QLMLaunchingZoneType::KAKAOGAME) {
    VL::Qlm::QLMLog::Warn("Use REAL_BRISEL zone instead of KAKAOGAME zone.");
    zone = QLMLaunchingZoneType::REAL_BRISEL;
  }
  QlmNativeBridge::Call(ConfigKey::LaunchingZone, nullptr, TextOf(Known(zone)));
}

QLMLogLevelType LogLevel() {
  return ParseEnum<QLMLogLevelType>(QlmNativeBridge::Get(ConfigKey::LogLevel))
      .value_or(QLMLogLevelType::NONE);
}

void SetLogLevel(QLMLogLevelType level) {
  QlmNativeBridge::Call(ConfigKey::LogLevel, nullptr, EnumName(Known(level)));
}

void SetAndroidMarket(QLMAndroidMarkets market) {
  const auto index = static_cast<size_t>(market);
  if (index >= std::size(kAndroidStores)) return;
  MarketCode.Set(kAndroidStores[index].marketCode);
  SetConfigurationInfo(KEY_STORE_ID, kAndroidStores[index].storeId);
}

}  // namespace varnex::QLMConfiguration
