#pragma once

#include <map>

#include "protocol/structure/reward.h"

namespace varnex::standin {

// A player's logins by server day, which begins at the daily reset. What the day's first summary
// grants is told in that summary only.
struct LoginStreak {
  static constexpr const char* kKind = "login_streak";
  auto Fields() {
    return std::tie(reservation, lastDay, firstDay, serialDays, serialFirstDays, streakDays);
  }

  // The reward reserved for the next day's login; absent before the first choice.
  Ptr<structure::RewardLoginStraight> reservation;
  // Server days, counted from 1970; 0 is never.
  int lastDay = 0;
  int firstDay = 0;
  // By login campaign: the days received, and the server day of the first of them.
  std::map<int, int> serialDays;
  std::map<int, int> serialFirstDays;
  // Days in a row, today included.
  int streakDays = 0;
};

}  // namespace varnex::standin
