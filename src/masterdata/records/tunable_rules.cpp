#include "masterdata/records/tunable_rules.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/base/math.h"

namespace varnex {
namespace {

constexpr int kLastLevelCap = 6;
constexpr int kThresholdCount = 5;
constexpr int kMaxRarity = 9;

}  // namespace

int TimeRewardCost(const TunableReader& read, int seconds) {
  const float minutes = static_cast<float>(seconds) / 60;
  const float earlyMinutes = read({"REWARD_DATA_OPEN_MONEY", 2}) * 60;
  const float earlyPrice = read({"REWARD_DATA_OPEN_MONEY", 1});
  if (earlyMinutes >= minutes) return CeilToInt(minutes * earlyPrice);
  return CeilToInt(earlyPrice * earlyMinutes +
                   (minutes - earlyMinutes) * read({"REWARD_DATA_OPEN_MONEY", 3}));
}

int FollowLimit(const TunableReader& read, int followers) {
  int param = kTunableParams;
  while (param > 1 && static_cast<float>(followers) < read({"ACCOUNT_FOLLOW_UPGRADE", param}))
    --param;
  return ToInt(read({"ACCOUNT_FOLLOW_LIMIT", param}));
}

int TournamentResultTime(const TunableReader& read, int startTime, int termMinutes) {
  const float minutes = static_cast<float>(termMinutes) + read({"COMPE_AGGREGATE_TIME", 1});
  return ToInt(static_cast<double>(startTime) + static_cast<double>(minutes) * 60);
}

int CardLimits::MaxLimitBreak() const {
  return ToInt(m_read({"CARD_LIMIT_UNLOCK_LEVEL_INITIAL", 2}));
}

int CardLimits::LevelCap(int limitBreak) const {
  if (limitBreak <= 0) return ToInt(m_read({"CARD_LIMIT_UNLOCK_LEVEL_INITIAL", 1}));
  return ToInt(m_read({"CARD_LIMIT_UNLOCK_LEVEL", std::min(limitBreak, kLastLevelCap)}));
}

std::vector<int> CardLimits::Thresholds(int rarity) const {
  const std::string key =
      fmt::format("CARD_LIMIT_UNLOCK_NUM_R0{}", std::clamp(rarity, 1, kMaxRarity));
  std::vector<int> thresholds;
  for (int param = 1; param <= kThresholdCount; ++param)
    thresholds.push_back(ToInt(m_read({key, param})));
  return thresholds;
}

int CardLimits::CopiesFor(int rarity, int limitBreak) const {
  return limitBreak <= 0 ? 0 : Thresholds(rarity).at(std::min(limitBreak, kThresholdCount) - 1);
}

int CardLimits::LimitBreakOf(int rarity, int copies) const {
  const std::vector<int> thresholds = Thresholds(rarity);
  const int highest = std::min(MaxLimitBreak(), kThresholdCount);
  int limitBreak = 0;
  while (limitBreak < highest && copies >= thresholds.at(limitBreak)) ++limitBreak;
  return limitBreak;
}

int CardLimits::LimitBreakForLevel(int level) const {
  for (int limitBreak = 0; limitBreak <= kLastLevelCap; ++limitBreak) {
    if (LevelCap(limitBreak) >= level) return limitBreak;
  }
  return 0;
}

}  // namespace varnex
