#pragma once

#include <string>
#include <string_view>

// Facts about the device, for graphics decisions and for support.
namespace varnex::SystemInfoEx {

inline constexpr int MinimumApiLevelForAndroid = 23;

std::string GetDeviceModelForInquiry();
bool IsHdrSupported();
// Whether the device is too old or too weak for any but the lowest graphics tier.
bool IsForceTier1Device();
bool IsForceTier1Device(int apiLevel, const std::string& graphicsDeviceName);
// 0 if the system's description names none.
int GetAndroidApiLevel();
int GetAndroidApiLevel(std::string_view operatingSystem);
// One line for each fact; the simple form is empty.
std::string Dump(bool isSimple);

}  // namespace varnex::SystemInfoEx
