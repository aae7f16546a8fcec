#pragma once

#include "protocol/battle/action.h"
#include "protocol/battle/game.h"
#include "protocol/battle/land.h"
#include "protocol/battle/session.h"
#include "protocol/battle/sync.h"
#include "protocol/datagram/game_data.h"
#include "protocol/datagram/header.h"
#include "protocol/datagram_body.h"

// What the battle transport and the relay both know about a battle datagram.
namespace varnex::datagram {

template <wire::Record Message>
Ptr<Data> MakeData(Message message) {
  return MakeBody<Data>(std::move(message));
}

// Whether a body may be shown to the battle: it holds the one message that its protocol id names,
// every float is finite, and no record that the handlers need is missing. Hits that cannot be
// applied are taken out of a damage list, so that the others still count.
bool Sanitize(Data& data);

}  // namespace varnex::datagram
