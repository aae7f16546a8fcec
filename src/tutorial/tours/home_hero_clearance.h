#pragma once

namespace varnex {

class AcTutorialWindow;

// The home's hero faces the player from the middle of the screen, where a window stands by
// default, and a window over its face leaves only its hair and legs in sight, as if it stood with
// its back turned. While the home is the current view, the window's frame stands under the face,
// or over it where the screen has no room below.
void StandClearOfTheHomeHerosFace(AcTutorialWindow& window);

}  // namespace varnex
