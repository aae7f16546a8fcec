#pragma once

#include "standin/game/account.h"
#include "standin/hostile/hostile_bed.h"

namespace varnex::standin::hostile {

// The hero that the player's account plays first, as the stand-in holds it.
inline int MainHero(HostileBed& bed, const GameClient& player) {
  return bed.Read([&] { return bed.Game().AccountOf(player.UserId()).User().mainHeroId; });
}

}  // namespace varnex::standin::hostile
