#pragma once

#include <string>
#include <string_view>

#include "engine/base/hash.h"
#include "engine/base/settings.h"

namespace varnex {

// What the desktop sign-in issues to a member, and what the game server expects in ReqAuth.
inline std::string PlatformTicketOf(std::string_view memberNumber) {
  return ToHex(HmacSha256(Settings::Text("platform_ticket_key"), memberNumber));
}

}  // namespace varnex
