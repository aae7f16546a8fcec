#pragma once

#include "protocol/fwd.h"
#include "standin/relay/roster.h"

namespace varnex::standin {

// Whether `sender` may pass this message to other peers. Entries about heroes that it does not
// drive are taken out, because after a hand-over they travel beside legitimate ones for a moment.
// Without `checksHeroes`, a hero's messages pass whole from any peer, whoever they name.
bool Authorize(const Roster& roster, const Peer& sender, datagram::GameData& datagram,
               bool checksHeroes);

}  // namespace varnex::standin
