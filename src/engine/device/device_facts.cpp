#include <cstdlib>
#include <fstream>
#include <random>

#include <SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include "engine/base/global.h"
#include "engine/base/math.h"
#include "engine/base/strings.h"
#include "engine/device/device.h"
#include "engine/device/save_store.h"

namespace varnex::Device {
namespace {

// The level of OpenGL ES 3, which is all that the renderer asks for.
constexpr int kShaderLevel = 35;

// What follows the colon in the first "name: value" line of a system file.
std::string ReadEntry(const char* file, std::string_view name) {
  std::ifstream stream(file);
  for (std::string line; std::getline(stream, line);) {
    if (line.starts_with(name)) return Trim(line.substr(line.find(':') + 1));
  }
  return "";
}

std::string ReadLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    if (locale && *locale) return Contains(locale, "_") ? Split(locale, '.').front() : "en_US";
  }
  return "en_US";
}

struct MachineFacts : Facts {
  MachineFacts() {
    utsname system{};
    uname(&system);
    model = fmt::format("Desktop {}", system.machine);
    operatingSystem = fmt::format("{} {}", system.sysname, system.release);
    processorType = ReadEntry("/proc/cpuinfo", "model name");
    processorMegahertz = ToInt(ParseDouble(ReadEntry("/proc/cpuinfo", "cpu MHz")).value_or(0));
    processorCount = SDL_GetCPUCount();
    systemMemoryMegabytes = SDL_GetSystemRAM();
    shaderLevel = kShaderLevel;
    language = ReadLanguage();
  }
};

}  // namespace

const Facts& GetFacts() { return Global<MachineFacts>(); }

std::string UniqueIdentifier() {
  constexpr std::string_view kEntry = "Device?tag=Identifier";
  if (!SaveStore::Exists(kEntry)) {
    // Not the game's random source: seeded runs must still be different devices.
    std::random_device entropy;
    SaveStore::Save(kEntry, fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(),
                                        entropy()));
  }
  return SaveStore::Load<std::string>(kEntry);
}

int64_t UsedMemoryBytes() {
  const std::string kilobytes = Split(ReadEntry("/proc/self/status", "VmRSS"), ' ').front();
  return ParseInt64(kilobytes).value_or(0) * 1024;
}

bool IsNetworkReachable() {
  ifaddrs* interfaces = nullptr;
  // A system that will not list them may still connect.
  if (getifaddrs(&interfaces) != 0) return true;
  bool isAnyUp = false;
  for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
    isAnyUp = isAnyUp || (entry->ifa_flags & IFF_UP) != 0;
  }
  freeifaddrs(interfaces);
  return isAnyUp;
}

}  // namespace varnex::Device
