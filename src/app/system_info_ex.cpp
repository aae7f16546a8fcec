/*
 * Answers questions about the device from the engine's facts: whether it must take the lowest
 * graphics tier, whether HDR may be used, which Android API level it runs, and a text dump of it
 * all. The overloads without arguments read the current device and pass its values to those that
 * take them, which depend on their arguments alone.
 */
#include "app/system_info_ex.h"

#include <map>

#include "core/app.h"
#include "engine/base/strings.h"
#include "engine/device/device.h"
#include "engine/render/graphics.h"

namespace varnex::SystemInfoEx {
namespace {

// Matched as parts of the device name, so a longer name such as "Mali-T760 MP8" counts too.
constexpr std::array kWeakGraphicsDevices = {"Mali-T622", "Mali-T624", "Mali-T628",
                                             "Mali-T678", "Mali-T720", "Mali-T760"};

// The map sorts by name, which fixes the order of the lines in Dump.
std::map<std::string, std::string> NamedFacts() {
  const Device::Facts& facts = Device::GetFacts();
  return {{"deviceModel", facts.model},
          {"graphicsDeviceName", Graphics::DeviceName()},
          {"graphicsMemorySize", std::to_string(facts.graphicsMemoryMegabytes)},
          {"graphicsShaderLevel", std::to_string(facts.shaderLevel)},
          {"operatingSystem", facts.operatingSystem},
          {"processorCount", std::to_string(facts.processorCount)},
          {"processorFrequency", std::to_string(facts.processorMegahertz)},
          {"processorType", facts.processorType},
          {"systemMemorySize", std::to_string(facts.systemMemoryMegabytes)}};
}

}  // namespace

std::string GetDeviceModelForInquiry() { return Device::GetFacts().model; }

// A device forced to the lowest tier gets no HDR even if its hardware supports it.
bool IsHdrSupported() { return Device::GetFacts().supportsHdr && !IsForceTier1Device(); }

bool IsForceTier1Device() {
  return IsForceTier1Device(GetAndroidApiLevel(), Graphics::DeviceName());
}

bool IsForceTier1Device(int apiLevel, const std::string& graphicsDeviceName) {
  const auto isThisDevice = [&](const char* name) { return Contains(graphicsDeviceName, name); };
  // One condition is enough: level 22 is forced with any graphics device, level 30 only with a
  // listed one. A description without a level yields 0 and so is forced as well.
  return apiLevel < MinimumApiLevelForAndroid ||
         std::ranges::any_of(kWeakGraphicsDevices, isThisDevice);
}

int GetAndroidApiLevel() { return GetAndroidApiLevel(Device::GetFacts().operatingSystem); }

// The number after the last "API-" that has one.
int GetAndroidApiLevel(std::string_view operatingSystem) {
  const std::vector<std::string> parts = Split(operatingSystem, "API-");
  // Runs from the last part down to part 1; part 0 stands before the first "API-" and cannot hold
  // the number. "Android OS 13 / API-33 (X)" splits into two parts, and the second gives "33".
  for (size_t i = parts.size(); i-- > 1;) {
    const std::string digits = parts[i].substr(0, parts[i].find_first_not_of("0123456789"));
    if (!digits.empty()) return ParseInt(digits).value_or(0);
  }
  return 0;
}

std::string Dump(bool isSimple) {
  if (isSimple) return {};
  const auto facts = NamedFacts();
  size_t width = 0;
  // Only fact names set the width, here 19 for "graphicsShaderLevel". The longer label "supported
  // render texture" is not cut but pushes its colon to the right.
  for (const auto& [name, value] : facts) width = std::max(width, name.size());

  std::string text;
  const auto addLine = [&](std::string_view label, std::string_view value) {
    text += fmt::format("{:>{}} : {}\n", label, width, value);
  };
  for (const auto& [name, value] : facts) addLine(name, value);
  addLine("supported render texture", "RGBA8, Depth");
  addLine("supported texture", "RGBA8");
  addLine("engine version", AcVersion::Text());
  return text;
}

}  // namespace varnex::SystemInfoEx
