#pragma once

#include <string>

#include "engine/base/ptr.h"
#include "protocol/fwd.h"

// The pictures of a player's hero where a record says which costume it wears: the costume's own
// picture, as its battles and lounges show the hero. A hero that the tables lack is the fail-safe
// hero in its plain costume, as the lists show it.
namespace varnex::HeroInfoExt {

std::string WornPicture(int heroId, int costumeNo);
// An absent record is the fail-safe hero too.
std::string WornPicture(const Ptr<structure::HeroInfo>& hero);
// The player's own hero, in the costume that the cache of heroes holds for it; a hero not owned
// is its menu picture, as the lists of every hero show it.
std::string OwnWornPicture(int heroId);

}  // namespace varnex::HeroInfoExt
