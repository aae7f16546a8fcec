#pragma once

namespace varnex::Main::Windows {

// Recommends the prime pass, with a button that opens the shop.
// TODO(outgame/gacha): the window itself; until then nothing opens.
class RecommendPrime {
 public:
  static void Open() {}
};

}  // namespace varnex::Main::Windows
