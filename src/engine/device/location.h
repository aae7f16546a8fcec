#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/event.h"

// Where the device is. A desktop has no receiver: the player gives the position in the game's
// settings, where a phone's own settings would switch location on, or else the setting
// `location` stands in for one. While neither holds one, the service counts as switched off by the
// user.
namespace varnex::LocationService {

enum class Status { Stopped, Running, Failed };

struct Position {
  double latitude = 0.0;
  double longitude = 0.0;
};

bool IsEnabledByUser();
void Start();
void Stop();
Status CurrentStatus();
// Zero until the service has run.
Position LastPosition();

// "latitude, longitude" in degrees, on the Earth.
std::optional<Position> ParsePosition(std::string_view text);
std::string FormatPosition(Position position);
// The position in force as the player would type it, empty while location is off.
std::string GivenPosition();
// Kept in the profile, over the setting; empty switches location off. False, with nothing kept,
// for a text that is not a position.
bool GivePosition(std::string_view text);
// Raised once a position is kept or location switched off, for whatever shows it.
Event<>& PositionGiven();

}  // namespace varnex::LocationService
