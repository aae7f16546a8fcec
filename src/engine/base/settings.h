#pragma once

#include <string>
#include <string_view>

// Named settings such as "wire_key". Later sources win: config/settings.yaml (which lists them
// all), settings.yaml in the profile, the variable VARNEX_<NAME>, then Override(). Values may be
// secrets: never log one. Main thread only, so hand a worker a copy.
namespace varnex::Settings {

inline constexpr const char* kPortNames[] = {"game_port",       "lobby_port",
                                             "relay_port",      "second_relay_port",
                                             "lobby_room_port", "content_port"};

// These throw for a name that no source has.
std::string Text(std::string_view name);
int Int(std::string_view name);

// For command-line flags and tests.
void Override(std::string_view name, std::string value);

}  // namespace varnex::Settings
