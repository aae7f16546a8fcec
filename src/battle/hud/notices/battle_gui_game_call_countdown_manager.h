#pragma once

namespace varnex {

struct Rect;

// Whether the rectangle of the screen meets the round of the last seconds' big digits while they
// count down. Words of the world that lie there would be read through the digits, and give way.
bool MeetsTheLastSecondsDigits(const Rect& screenRect);

}  // namespace varnex
