#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "masterdata/records/rows/general_rows.h"

namespace varnex {

// Rules that follow from the tunables, and on which the client and the servers must agree.

std::array<float, 6> ParamsOf(const TunableRow& tunable);

// The money that opens a time reward early. `prices` is "REWARD_DATA_OPEN_MONEY": the price of a
// minute in the first hours, the number of those hours, and the price of a minute after them.
int TimeRewardCost(const TunableRow& prices, int seconds);

// From "ACCOUNT_FOLLOW_LIMIT" and "ACCOUNT_FOLLOW_UPGRADE".
int FollowLimit(const TunableRow& limits, const TunableRow& upgrades, int followers);

// Copies of a card unlock limit breaks, and each limit break raises the card's level cap.
// Arguments beyond the tables are taken as the nearest that they hold.
class CardLimits {
 public:
  using FindTunable = std::function<TunableRow(std::string_view key)>;

  explicit CardLimits(FindTunable findTunable) : m_find(std::move(findTunable)) {}

  int MaxLimitBreak() const;
  int LevelCap(int limitBreak) const;
  std::vector<int> Thresholds(int rarity) const;
  int CopiesFor(int rarity, int limitBreak) const;
  int LimitBreakOf(int rarity, int copies) const;
  // 0 if no cap is high enough.
  int LimitBreakForLevel(int level) const;

 private:
  FindTunable m_find;
};

}  // namespace varnex
