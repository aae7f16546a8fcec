#pragma once

#include <functional>

#include "engine/base/event.h"
#include "engine/reactive/stream_error.h"

namespace varnex::Main::CacheData {

// How the user data store reaches the screens, as Global<UserDataHooks>().
struct UserDataHooks {
  // When a random mission was last changed, in Unix seconds, and how often on that day. The mission
  // panel keeps it.
  Event<int, int> missionChanged;

  Event<int> guildDissolved;

  // Tells the player of an error, then calls back. Unset, the error is passed on at once.
  std::function<void(const StreamError& error, std::function<void()> closed)> showError;
};

}  // namespace varnex::Main::CacheData
