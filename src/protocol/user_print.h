#pragma once

#include "engine/base/bytes.h"
#include "protocol/fwd.h"

// The digests of what a player holds, which go with a request that spends it, so that the server
// can tell that the client spent from what it holds.
namespace varnex::UserEx {

Bytes UserPrintForZudOzori(const structure::User& user);
Bytes UserPrintForHeroTicket(const structure::User& user, const structure::TicketInfo& ticket);

}  // namespace varnex::UserEx
