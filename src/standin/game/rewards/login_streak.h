#pragma once

#include "protocol/structure/reward.h"

namespace varnex::standin {

// The reward that a player has reserved for the next day's login; absent before the first choice.
// TODO(outgame/hub): the highlight grants it on a new day, and offers the row that follows.
struct LoginStreak {
  static constexpr const char* kKind = "login_streak";
  auto Fields() { return std::tie(reservation); }

  Ptr<structure::RewardLoginStraight> reservation;
};

}  // namespace varnex::standin
