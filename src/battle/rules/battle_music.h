#pragma once

#include "engine/base/ptr.h"

namespace varnex {

struct SoundBgmRow;

// The music that anybody may play, also while broadcasting, and that a battle plays when its room
// names no song that the tables hold.
inline constexpr int kFreeBgmId = 90;

// The song that a room or rule names, or else the free music, with a warning that says which.
// Null only when the tables hold neither.
Ptr<const SoundBgmRow> BattleMusicOf(int bgmId);

}  // namespace varnex
