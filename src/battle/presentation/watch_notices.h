#pragma once

#include "battle/rules/notice.h"

namespace varnex {

class AcBattleMinimap;

// What the HUD and the field tell and ask the watch overlays of a watched battle, which stand
// above them with the result pages and show and hide with the HUD.

struct WatchShown : Notice<bool> {};
struct WatchHidden : Notice<> {};
// The larger map of a watched battle, or null.
struct WatchZoomMap : NoticeQuestion<AcBattleMinimap*> {};
struct WatchedGroupId : NoticeQuestion<int> {};
// A group and the player's index in it.
struct WatchedPlayerPicked : Notice<int, int> {};
// "live", "player", "overhead" or "unknown"; null while nothing is watched.
struct WatchCameraModeName : NoticeQuestion<const char*> {};
// A replay's speed control, which a tap on the field opens and closes.
struct ReplaySpeedToggled : Notice<> {};
// An AR replay that shows the device's camera behind the field.
struct ShowsArCameraBackground : NoticeQuestion<bool> {};

}  // namespace varnex
