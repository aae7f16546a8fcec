#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/event.h"
#include "engine/device/platform.h"

// What a phone does for its programs. A desktop does the nearest real thing or says that it cannot.
// A run without a window touches nothing outside itself. Main thread only.
namespace varnex::Device {

// Whether a real window system is in use.
bool HasDesktop();

// A number that the machine does not tell is 0.
struct Facts {
  std::string model;
  std::string operatingSystem;
  std::string processorType;
  int processorMegahertz = 0;
  int processorCount = 0;
  int systemMemoryMegabytes = 0;
  int graphicsMemoryMegabytes = 0;
  int shaderLevel = 0;
  bool supportsHdr = false;
  // As in "en_US" or "zh_TW".
  std::string language;
};
// The graphics device's name comes from Graphics::DeviceName().
const Facts& GetFacts();

// Random, and made once for each profile.
std::string UniqueIdentifier();
// The process's resident memory.
int64_t UsedMemoryBytes();
// Whether any network interface is up. The loopback counts, as the servers may be on this machine.
bool IsNetworkReachable();

struct Battery {
  enum class State { Unknown, Charging, Discharging, NotCharging, Full };
  // 0..1, or -1 where the machine reports none, as one without a battery does.
  float level = -1;
  State state = State::Unknown;
};
Battery GetBattery();

std::string Clipboard();
void SetClipboard(const std::string& text);

// Opens an http or https address in the browser. False for any other, or if that fails.
bool OpenUrl(const std::string& url);
// Tells of every address that OpenUrl accepts.
Event<std::string>& UrlOpened();

// Opens the system's page of this program's permissions. A desktop asks a program for none, so it
// says so in a toast and answers false.
bool OpenApplicationSettings();

// There are no phone applications here.
inline bool CanOpenApplication(std::string_view applicationId) { return false; }

// Puts the text on the clipboard, and says so in a toast.
void Share(const std::string& text);

// A short notice over everything else, which takes no touches. A new one replaces the old.
void ShowToast(const std::string& text);
// The notice that is up now.
std::optional<std::string> CurrentToast();

// Whether a game controller that can rumble is connected.
bool CanVibrate();
// Rumbles a game controller. False if there is none that can.
bool Vibrate(int milliseconds);

}  // namespace varnex::Device
