/*
 * Passes each change of the hub's counts on twice: first as an event of the global HubCounts, then
 * as a direct call on the home view if the scene holds one. Without a view only the event goes
 * out.
 */
#include "outgame/hub/hub_counts.h"

#include "data/observable_user_data.h"
#include "engine/base/global.h"
#include "outgame/hub/home/sns_home_view.h"
#include "protocol/message/highlight.h"

namespace varnex::Main::Sns {
namespace {

// Searches inactive objects too, so a hidden home still gets its counts.
SNSHomeView* Home() { return FindComponent<SNSHomeView>(Inactive::Include); }

}  // namespace

void ReportMissions(int fresh, int achieved) {
  Global<Common::HubCounts>().missionsChanged.Emit(fresh, achieved);
  if (SNSHomeView* home = Home()) home->UpdateMission(fresh, achieved);
}

void ReportMissionsRead() {
  Global<Common::HubCounts>().missionsRead.Emit();
  if (SNSHomeView* home = Home()) home->AlreadyReadMission();
}

void ReportRewardBox(int count) {
  Global<Common::HubCounts>().rewardBoxChanged.Emit(count);
  if (SNSHomeView* home = Home()) home->UpdateRewardBox(count);
}

void ReportTimeRewards(bool isUpdateList) {
  Global<Common::HubCounts>().timeRewardsChanged.Emit(isUpdateList);
  if (SNSHomeView* home = Home()) home->UpdateTimeReward(isUpdateList);
}

void ReportTimeRewardTaken(int slot) {
  Global<Common::HubCounts>().timeRewardTaken.Emit(slot);
  if (SNSHomeView* home = Home()) home->RemoveTimeRewardItemById(slot);
}

// Turns an increase into a total, since ReportRewardBox takes the whole count: with 3 known and 2
// added, it reports 5.
void AddRewardBoxEntries(int added) { ReportRewardBox(RewardNum() + added); }

int RewardNum() {
  // The view's count wins; the cached summary serves only while there is no view.
  if (const SNSHomeView* home = Home()) return home->RewardNum();
  const Ptr<message::ResGetHighlight>& highlight = CacheData::ObservableUserData::Highlight();
  return highlight ? highlight->rewardCnt : 0;
}

}  // namespace varnex::Main::Sns
