#pragma once

#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "protocol/structure/time_reward.h"

namespace varnex::Main::Sns {

// One chip slot, as the screens show it.
struct TimeRewardItem {
  // One for each record of the cache.
  static std::vector<TimeRewardItem> OfCachedSlots();

  int index = 0;
  bool isLocked = false;
  structure::TimeReward::State state{};
  DateTime startDate;
  DateTime openDate;
  structure::TimeReward::Type type{};
  structure::AttributeType attType{};
  structure::TimeReward::ObtainBy obtainBy{};
  std::string imagePath;
};

}  // namespace varnex::Main::Sns
