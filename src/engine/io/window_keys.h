#pragma once

union SDL_Event;

namespace varnex {

// Feeds a keyboard event of the window's, a key, typed or composed text, to the input. The left
// and right Shift are one key, held while either is down; so are the two Ctrl.
void FeedKeyboardEvent(const SDL_Event& event);

}  // namespace varnex
