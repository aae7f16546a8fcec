#pragma once

#include <optional>

#include "engine/reactive/observe.h"

namespace varnex::Main::Windows {

// Reminds a prime member that the membership ends soon, or has ended.
// TODO(outgame/gacha): the windows, and when they are due.
class PrimeReminder {
 public:
  enum class Type { Extendable, Expired };

  // Which one must open now, if any.
  static std::optional<Type> IsNeedToOpen() { return std::nullopt; }
  // Emits whether the player chose to go to the shop.
  static Observable<bool> OpenAsObservable(Type type) { return Observe::Return(false); }
  // Lets both reminders come again, for a membership that has begun anew.
  static void ClearNotifiedFlag() {}
};

}  // namespace varnex::Main::Windows
