#include "battle/players/battle_rank_utility.h"

#include <array>

#include "engine/base/log.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"

namespace varnex::AcBattleRankUtility {
namespace {

using structure::BattleRank;

constexpr int kPerTunable = AcMasterDataAll::NUM_PARAMS;
constexpr int kThresholdCount = 2 * kPerTunable;
using Thresholds = std::array<int, kThresholdCount>;

// Parameters 1 to 6 of the lower tunable, then of the upper one.
Thresholds Read(std::string_view lower, std::string_view upper) {
  Thresholds thresholds{};
  for (int param = 1; param <= kPerTunable; ++param) {
    thresholds.at(param - 1) = ToInt(TunableOf({lower, param}));
    thresholds.at(kPerTunable + param - 1) = ToInt(TunableOf({upper, param}));
  }
  return thresholds;
}

Thresholds RankUpPoints() { return Read("BATTLE_POINT_to_RANKUP00", "BATTLE_POINT_to_RANKUP01"); }

Thresholds RankDownPoints() {
  return Read("BATTLE_POINT_to_RANKDOWN00", "BATTLE_POINT_to_RANKDOWN01");
}

int ThresholdOf(const Thresholds& thresholds, BattleRank rank) {
  return thresholds.at(Clamp(static_cast<int>(rank), 0, kThresholdCount - 1));
}

}  // namespace

BattleRank GetBattleRank(int battlePoint, bool isUp) {
  const Thresholds thresholds = isUp ? RankUpPoints() : RankDownPoints();
  for (int rank = 0; rank < kThresholdCount; ++rank) {
    if (thresholds.at(rank) > battlePoint) return static_cast<BattleRank>(rank);
  }
  return BattleRank::BATTLE_RANK_F;
}

int GetBattleRankUpPoint(BattleRank rank) { return ThresholdOf(RankUpPoints(), rank); }

int GetBattleRankDownPoint(BattleRank rank) { return ThresholdOf(RankDownPoints(), rank); }

std::string GetBattleRankAlphabet(BattleRank rank) {
  static constexpr std::array kLetters = {"F",  "E",  "D",  "C",  "B",  "A",  "S1", "S2",
                                          "S3", "S4", "S5", "S6", "S7", "S8", "S9"};
  const auto index = static_cast<size_t>(rank);
  if (index < kLetters.size()) return kLetters.at(index);
  LogWarning("invalid randk.");
  return kLetters.front();
}

}  // namespace varnex::AcBattleRankUtility
