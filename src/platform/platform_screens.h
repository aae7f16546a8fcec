#pragma once

#include <functional>
#include <string>

#include "engine/base/global.h"
#include "engine/reactive/observe.h"

namespace varnex {

// What the platform services need of the home screens, which fill it in while they exist.
struct PlatformScreens {
  using Prompt = std::function<Observable<>(const std::string& title, const std::string& message)>;

  static PlatformScreens& Get() { return Global<PlatformScreens>(); }

  // Raises or lowers one block on the views' input.
  std::function<void(bool)> setBlocking = [](bool) {};
  // Each shows a dialog, and emits when its one button is pressed.
  Prompt showInformation = [](auto&&...) { return Observe::Return(); };
  Prompt showResumeRetry = [](auto&&...) { return Observe::Never(); };
  // Shows the wait window for as long as it is subscribed, and emits if the player closes it.
  std::function<Observable<>()> showLocationWait = [] { return Observe::Never(); };
};

}  // namespace varnex
