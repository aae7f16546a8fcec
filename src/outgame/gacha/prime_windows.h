#pragma once

namespace varnex::Main::Windows {

// Recommends the prime pass, with a button that opens the shop.
// TODO(outgame/gacha): the window itself; until then nothing opens.
class RecommendPrime {
 public:
  static void Open() {}
};

}  // namespace varnex::Main::Windows

namespace varnex::Main::Windows {

// Reminds a member that the prime pass is about to end, or has ended, once each.
// TODO(outgame/gacha): the window, and the saved flags that this clears.
class PrimeReminder {
 public:
  static void ClearNotifiedFlag() {}
};

}  // namespace varnex::Main::Windows
