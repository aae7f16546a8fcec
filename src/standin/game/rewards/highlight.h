#pragma once

#include "protocol/message/highlight.h"
#include "standin/game/account.h"

namespace varnex::standin {

// How a feature such as the missions or the reward box adds its counts to the home hub's summary.
//   const bool kRegistered = OnHighlight(CountMissions);
bool OnHighlight(void (*fill)(const Account& account, message::ResGetHighlight& answer));

// The server day of a time, counted from 1970, which begins at the daily reset.
int ServerDayOf(GameServer& server, int unixSeconds);
// When the day after it begins, in unix seconds.
int NextResetAfter(GameServer& server, int unixSeconds);

}  // namespace varnex::standin
