#pragma once

#include "engine/base/event.h"

namespace varnex::Main::Common {

// The counts behind the Home tab's badges, as Global<HubCounts>(): the hub's panels and the other
// tabs raise these, and the home view, which subscribes when it starts, redraws its badges.
struct HubCounts {
  // New missions, achieved missions.
  Event<int, int> missionsChanged;
  // The player has seen the mission list: only the achieved ones still count.
  Event<> missionsRead;
  // Entries waiting in the reward box.
  Event<int> rewardBoxChanged;
  // Entries that came into the reward box, added to its count.
  Event<int> rewardBoxEntriesAdded;
  // Chips have come or gone; true if the strip's list is to be built anew.
  Event<bool> timeRewardsChanged;
  // The chip of that slot has been opened.
  Event<int> timeRewardTaken;
};

}  // namespace varnex::Main::Common
