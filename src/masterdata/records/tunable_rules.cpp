#include "masterdata/records/tunable_rules.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/base/math.h"
#include "masterdata/records/tunable.h"

namespace varnex {
namespace {

constexpr int kLastLevelCap = 6;
constexpr int kThresholdCount = 5;
constexpr int kMaxRarity = 9;

}  // namespace

std::array<float, 6> ParamsOf(const TunableRow& tunable) {
  return {tunable.param1, tunable.param2, tunable.param3,
          tunable.param4, tunable.param5, tunable.param6};
}

int TimeRewardCost(const TunableRow& prices, int seconds) {
  const float minutes = static_cast<float>(seconds) / 60;
  const float earlyMinutes = TunableParam(prices, 2) * 60;
  if (earlyMinutes >= minutes) return CeilToInt(minutes * TunableParam(prices, 1));
  return CeilToInt(TunableParam(prices, 1) * earlyMinutes +
                   (minutes - earlyMinutes) * TunableParam(prices, 3));
}

int FollowLimit(const TunableRow& limits, const TunableRow& upgrades, int followers) {
  const auto needed = ParamsOf(upgrades);
  size_t step = needed.size() - 1;
  while (step > 0 && static_cast<float>(followers) < needed[step]) --step;
  return ToInt(ParamsOf(limits)[step]);
}

int CardLimits::MaxLimitBreak() const {
  return ToInt(TunableParam(m_find("CARD_LIMIT_UNLOCK_LEVEL_INITIAL"), 2));
}

int CardLimits::LevelCap(int limitBreak) const {
  if (limitBreak <= 0) return ToInt(TunableParam(m_find("CARD_LIMIT_UNLOCK_LEVEL_INITIAL"), 1));
  return ToInt(
      ParamsOf(m_find("CARD_LIMIT_UNLOCK_LEVEL")).at(std::min(limitBreak, kLastLevelCap) - 1));
}

std::vector<int> CardLimits::Thresholds(int rarity) const {
  const auto params = ParamsOf(
      m_find(fmt::format("CARD_LIMIT_UNLOCK_NUM_R0{}", std::clamp(rarity, 1, kMaxRarity))));
  std::vector<int> thresholds;
  for (int i = 0; i < kThresholdCount; ++i) thresholds.push_back(ToInt(params.at(i)));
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
