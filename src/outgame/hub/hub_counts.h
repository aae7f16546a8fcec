#pragma once

#include "engine/base/event.h"

namespace varnex::Main::Sns {

// How the hub's panels tell the home view that its badges and counters have changed, as
// Global<HubCounts>(). The home view subscribes; a panel raises them whether it is there or not.
struct HubCounts {
  // New missions, achieved missions.
  Event<int, int> missionsChanged;
  // The player has seen the mission list: only the achieved ones still count.
  Event<> missionsRead;
  // Entries waiting in the reward box.
  Event<int> rewardBoxChanged;
  // Chips have come or gone; true if the strip's list is to be built anew.
  Event<bool> timeRewardsChanged;
  // The chip of that slot has been opened.
  Event<int> timeRewardTaken;
};

// The reward box's count in the home summary that the caches hold; 0 without one.
int RewardNum();

}  // namespace varnex::Main::Sns
