#pragma once

#include "protocol/fwd.h"
#include "standin/relay/roster.h"

namespace varnex::standin {

// Whether `sender` may pass this message to other peers. Entries about heroes that it does not
// drive are taken out, because after a hand-over they travel beside legitimate ones for a moment.
bool Authorize(const Roster& roster, const Peer& sender, datagram::GameData& datagram);

}  // namespace varnex::standin
