/*
 * Gives the game a phone's services through SDL: battery, clipboard, browser, toasts and rumble.
 * What the functions share sits in one process-wide Services object. HasDesktop guards the calls
 * that reach outside, so a run on the offscreen or dummy video driver works on that stored state
 * alone. A toast is not drawn here: ShowToast keeps a text and an end time, and whoever draws it
 * has to ask CurrentToast.
 */
#include "engine/device/device.h"

#include <cstdlib>

#include <SDL.h>
#include <unistd.h>

#include "engine/base/global.h"
#include "engine/base/strings.h"
#include "engine/base/time.h"

namespace varnex::Device {
namespace {

constexpr double kToastSeconds = 2.0;

struct Services {
  // Once SDL has shut its joystick subsystem down, the handle is no longer valid to close, hence
  // the check.
  ~Services() {
    if (controller && SDL_WasInit(SDL_INIT_JOYSTICK)) SDL_JoystickClose(controller);
  }

  // Written by each SetClipboard, but read back only where there is no desktop.
  std::string ownClipboard;
  Event<std::string> urlOpened;
  std::string toast;
  // A moment on the clock of Time::Real, not a duration.
  double toastEnd = 0.0;
  SDL_Joystick* controller = nullptr;
};

Services& State() { return Global<Services>(); }

bool IsWebAddress(const std::string& url) {
  const std::string lower = ToLower(url);
  // The bytes are compared as unsigned, since a signed char would make those of UTF-8 text
  // negative and so pass them for control characters.
  const bool hasControl = std::ranges::any_of(url, [](unsigned char c) { return c < ' '; });
  return !hasControl && (lower.starts_with("http://") || lower.starts_with("https://"));
}

// SDL hands an address to this program and calls it a success even where the program is missing.
bool HasUrlOpener() {
  constexpr std::string_view kOpener = "xdg-open";
  const char* path = std::getenv("PATH");
  // An unset PATH is treated as an empty one. Empty folders are skipped, as they would turn the
  // test into one for "/xdg-open".
  for (const std::string& folder : Split(path ? path : "", ':')) {
    if (!folder.empty() && access(fmt::format("{}/{}", folder, kOpener).c_str(), X_OK) == 0) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool HasDesktop() {
  const char* driver = SDL_GetCurrentVideoDriver();
  // The driver is null until SDL's video is started, which counts as no desktop.
  return driver && std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy";
}

Battery GetBattery() {
  int percent = -1;
  const SDL_PowerState power =
      HasDesktop() ? SDL_GetPowerInfo(nullptr, &percent) : SDL_POWERSTATE_NO_BATTERY;
  // The percentage stays at -1 if SDL cannot tell it or was not asked. The answer is then the
  // default Battery, with level -1 and state Unknown.
  if (percent < 0 || power == SDL_POWERSTATE_NO_BATTERY) return {};
  using enum Battery::State;
  const Battery::State state = power == SDL_POWERSTATE_CHARGING     ? Charging
                               : power == SDL_POWERSTATE_CHARGED    ? Full
                               : power == SDL_POWERSTATE_ON_BATTERY ? Discharging
                                                                    : Unknown;
  return {static_cast<float>(percent) / 100.0f, state};
}

std::string Clipboard() {
  if (!HasDesktop()) return State().ownClipboard;
  // SDL allocates the text, so SDL_free must release it. That happens after the returned string
  // has been made from it.
  const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

void SetClipboard(const std::string& text) {
  State().ownClipboard = text;
  if (HasDesktop()) SDL_SetClipboardText(text.c_str());
}

bool OpenUrl(const std::string& url) {
  if (!IsWebAddress(url)) return false;
  // Listeners hear of the address before the browser is tried, so also when that fails or there is
  // no desktop.
  UrlOpened().Emit(url);
  // SDL starts the opener with the address as its one argument; no command line is built.
  if (!HasDesktop() || (HasUrlOpener() && SDL_OpenURL(url.c_str()) == 0)) return true;
  ShowToast("No browser could be opened on this machine");
  return false;
}

Event<std::string>& UrlOpened() { return State().urlOpened; }

bool OpenApplicationSettings() {
  ShowToast("This computer keeps no permission settings for the game");
  return false;
}

void Share(const std::string& text) {
  SetClipboard(text);
  ShowToast("Copied to the clipboard");
}

void ShowToast(const std::string& text) {
  State().toast = text;
  // A toast shown at 10.0 ends at 12.0. The comparison in CurrentToast is strict, so at 12.0 it is
  // already gone.
  State().toastEnd = Time::Real() + kToastSeconds;
}

std::optional<std::string> CurrentToast() {
  return Time::Real() < State().toastEnd ? std::optional(State().toast) : std::nullopt;
}

namespace {

SDL_Joystick* OpenController() {
  // A reference, so that the handle opened below is kept for later calls. While it is null, each
  // call looks for a controller again.
  SDL_Joystick*& controller = State().controller;
  if (!HasDesktop()) return nullptr;
  if (!SDL_WasInit(SDL_INIT_JOYSTICK)) SDL_InitSubSystem(SDL_INIT_JOYSTICK);
  if (!controller && SDL_NumJoysticks() > 0) controller = SDL_JoystickOpen(0);
  return controller;
}

}  // namespace

bool CanVibrate() {
  SDL_Joystick* controller = OpenController();
  return controller && SDL_JoystickHasRumble(controller);
}

bool Vibrate(int milliseconds) {
  constexpr Uint16 kHalfStrength = 0x8000;
  // SDL takes the length as an unsigned number, so a negative one would become a very long rumble.
  if (milliseconds <= 0) return false;
  SDL_Joystick* controller = OpenController();
  return controller &&
         SDL_JoystickRumble(controller, kHalfStrength, kHalfStrength, milliseconds) == 0;
}

}  // namespace varnex::Device
