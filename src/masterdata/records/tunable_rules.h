#pragma once

#include <vector>

#include "masterdata/records/tunable.h"

namespace varnex {

// Rules that follow from the tunables, and on which the client and the servers must agree.

// The money that opens a time reward early, by "REWARD_DATA_OPEN_MONEY": the price of a minute in
// the first hours, the number of those hours, and the price of a minute after them.
int TimeRewardCost(const TunableReader& read, int seconds);

// From "ACCOUNT_FOLLOW_LIMIT" and "ACCOUNT_FOLLOW_UPGRADE".
int FollowLimit(const TunableReader& read, int followers);

// When a tournament's results are out, in Unix seconds: "COMPE_AGGREGATE_TIME" param1 minutes,
// fractions of a minute too, after the end of its battles. The minutes are summed in single
// precision and the instant cut to a whole second.
int TournamentResultTime(const TunableReader& read, int startTime, int termMinutes);

// Copies of a card unlock limit breaks, and each limit break raises the card's level cap.
// Arguments beyond the tables are taken as the nearest that they hold.
class CardLimits {
 public:
  explicit CardLimits(TunableReader read) : m_read(std::move(read)) {}

  int MaxLimitBreak() const;
  int LevelCap(int limitBreak) const;
  std::vector<int> Thresholds(int rarity) const;
  int CopiesFor(int rarity, int limitBreak) const;
  int LimitBreakOf(int rarity, int copies) const;
  // 0 if no cap is high enough.
  int LimitBreakForLevel(int level) const;

 private:
  TunableReader m_read;
};

}  // namespace varnex
