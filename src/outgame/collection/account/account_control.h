#pragma once

namespace varnex::Main::Account {

// The account screen of the home.
// TODO(outgame/collection): the screen, and its phrase slot view that the settings menu opens.
class AccountControl final {
 public:
  static void PhraseSlotView() {}
};

}  // namespace varnex::Main::Account
