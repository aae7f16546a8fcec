#pragma once

namespace varnex {
class UiButton;
}  // namespace varnex

// The back key in a battle or a replay. It closes the dialog on top by its close button, or the
// settings menu, or else opens that menu by pressing the gear that shows it, when the player could
// tap that gear now. Each frame's key press is taken once, whichever gear asks first.
namespace varnex::BattleBackKey {

void Update(UiButton& gear);
// The same where no gear shows, as in the tutorial that the settings replay: the key opens the
// menu itself, whose exit is the way out.
void UpdateWithoutGear();

}  // namespace varnex::BattleBackKey
