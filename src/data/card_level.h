#pragma once

#include "masterdata/records/card_levels.h"
#include "protocol/fwd.h"

namespace varnex {

// A held card's level, its progress and its limit breaks, from its copies, experience and the
// limit break it has taken.
CardLevelData CardLevelOf(const structure::CardInfo& card);

// Whether the card page offers to exchange the card's surplus copies, as it does for a UR at its
// last limit break.
bool IsTargetOfRecycleUR(const structure::CardInfo& card);

}  // namespace varnex
