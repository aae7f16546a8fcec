#pragma once

#include "protocol/structure/reward.h"
#include "standin/game/account.h"

namespace varnex::standin {

// What waits for a player to take it: ordinary entries, and those bound to a place.
struct RewardBoxEntries {
  static constexpr const char* kKind = "reward box";
  auto Fields() { return std::tie(entries); }

  // In the order in which they came; taken ones are kept as collected.
  std::vector<Ptr<structure::RewardBox>> entries;
};

// How long an entry waits before it is gone.
inline constexpr int kRewardBoxDays = 14;

// Puts a row of the reward table into the box.
void PutInRewardBox(const Account& account, int rewardId, int days = kRewardBoxDays);
// The levels above `levelBefore` up to the account's own, each of which has put its reward in the
// box (and its Prime reward, while the pass runs).
struct LevelRewards {
  std::vector<int> levels;
  int rewardCount = 0;
};
LevelRewards PayLevelRewards(const Account& account, int levelBefore);
// The ordinary entries that can still be taken, as the home's badge counts them.
int RewardBoxCount(const Account& account);

}  // namespace varnex::standin
