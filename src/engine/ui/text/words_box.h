#pragma once

#include "engine/base/geometry.h"

namespace varnex {

class UiText;

// The box round the words that a label shows, in pixels of the screen: narrower or lower than its
// rectangle where they do not fill it. Empty for a label without words.
Rect WordsScreenRect(UiText& label);

}  // namespace varnex
