#pragma once

#include <string>

#include "engine/base/ptr.h"
#include "protocol/fwd.h"

// What a lounge member's record shows: the paths of its pictures and its name as the filter of
// forbidden words passes it.
namespace varnex::LobbyPlayer_Extensions {

std::string IconPath(const Ptr<common::LobbyPlayer>& member);
std::string HeroMenuPath(const Ptr<common::LobbyPlayer>& member);
std::string Name(const Ptr<common::LobbyPlayer>& member);

}  // namespace varnex::LobbyPlayer_Extensions
