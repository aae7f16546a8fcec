#pragma once

#include "engine/base/event.h"

namespace varnex::Main::Sns {

// What the hub's panels tell of the counts behind the home's badges, as Global<HubCounts>(). The
// functions below raise these and update the home view when there is one.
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

void ReportMissions(int fresh, int achieved);
void ReportMissionsRead();
void ReportRewardBox(int count);
void ReportTimeRewards(bool isUpdateList);
void ReportTimeRewardTaken(int slot);

// The reward box's count as the home knows it; 0 before its first summary.
int RewardNum();
// Entries that came into the reward box, added to its count.
void AddRewardBoxEntries(int added);

}  // namespace varnex::Main::Sns
