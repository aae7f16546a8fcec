#pragma once

#include "outgame/home/hub_events.h"

namespace varnex::Main::Sns {

using Common::HubCounts;

// What the hub's panels tell of the counts behind the home's badges: each raises its event of
// Global<HubCounts>() and updates the home view when there is one.
void ReportMissions(int fresh, int achieved);
void ReportMissionsRead();
void ReportRewardBox(int count);
void ReportTimeRewards(bool isUpdateList);
void ReportTimeRewardTaken(int slot);

// The reward box's count as the home knows it; 0 before its first summary.
int RewardNum();
// Entries that came into the reward box, added to its count; the home view also adds those that
// the other tabs tell of by HubCounts::rewardBoxEntriesAdded.
void AddRewardBoxEntries(int added);

}  // namespace varnex::Main::Sns
