#pragma once

#include <string>

namespace varnex {
class UiImage;
class UiRect;
}  // namespace varnex

namespace varnex::Main::Common {
class MainContentView;
}  // namespace varnex::Main::Common

namespace varnex::Main::Battle {

// The chip-slot checks between a battle entry and its next view. Rank battles may start without a
// free slot once the player agrees; enjoy battles may not.
namespace BattleMenuUtility {

// Shows the view, after asking when no slot is free.
void ConfirmTimeRewardSlot(Main::Common::MainContentView& next);
// Shows the view only when a slot is free; else the warning.
void WarnningTimeRewardSlot(Main::Common::MainContentView& next, bool is2on2);
// Loads a web picture into the image, sized to fit `layout`. An empty address hides the image; a
// failed load leaves it as it was.
void LoadWebTexture(const std::string& address, UiImage& image, const UiRect& layout);

}  // namespace BattleMenuUtility
}  // namespace varnex::Main::Battle
