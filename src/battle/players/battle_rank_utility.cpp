/*
 * Translates battle points into ranks and ranks into thresholds or letters. Two lists of
 * thresholds, one for rising and one for falling, sit in a shared global state. Each lookup of
 * points or thresholds first goes through _init, which fills both lists once the master data is
 * loaded. Until then the lookups work on an empty list.
 */
#include "battle/players/battle_rank_utility.h"

#include <array>
#include <vector>

#include "engine/base/global.h"
#include "engine/base/log.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"

namespace varnex::AcBattleRankUtility {
namespace {

using structure::BattleRank;

constexpr int kPerTunable = AcMasterDataAll::NUM_PARAMS;

// The thresholds, in rank order, as they were when the tunables first were ready.
struct Ladder {
  enum class EReadyState { None, Ready };

  EReadyState m_readyState = EReadyState::None;
  bool m_isReady = false;
  std::vector<int> m_rankUpPointList;
  std::vector<int> m_rankDownPointList;
};

Ladder& State() { return Global<Ladder>(); }

// Parameters 1 to 6 of the lower tunable, then of the upper one.
std::vector<int> Read(std::string_view lower, std::string_view upper) {
  std::vector<int> thresholds;
  // The lower tunable comes first so that a position in the list equals a rank: with six
  // parameters each, rank 7 is the upper tunable's parameter 2.
  for (const std::string_view key : {lower, upper}) {
    for (int param = 1; param <= kPerTunable; ++param) {
      thresholds.push_back(ToInt(TunableOf({key, param})));
    }
  }
  return thresholds;
}

// Returns a reference to a stored list, or to a static empty one, so nothing is copied per lookup.
const std::vector<int>& Thresholds(bool isUp) {
  static const std::vector<int> kNone;
  if (!_init()) return kNone;
  return isUp ? State().m_rankUpPointList : State().m_rankDownPointList;
}

int ThresholdOf(const std::vector<int>& thresholds, BattleRank rank) {
  if (thresholds.empty()) return 0;
  const int last = static_cast<int>(thresholds.size()) - 1;
  // A rank outside the list takes the nearest end: with 12 thresholds, rank 14 reads position 11.
  return thresholds.at(Clamp(static_cast<int>(rank), 0, last));
}

}  // namespace

bool _init() {
  Ladder& ladder = State();
  if (ladder.m_isReady) return true;
  if (!AcMasterDataAll::IsLoaded()) return false;
  ladder.m_rankUpPointList = Read("BATTLE_POINT_to_RANKUP00", "BATTLE_POINT_to_RANKUP01");
  ladder.m_rankDownPointList = Read("BATTLE_POINT_to_RANKDOWN00", "BATTLE_POINT_to_RANKDOWN01");
  ladder.m_readyState = Ladder::EReadyState::Ready;
  // Set only after both lists are filled, since later calls return early on it. A call made before
  // loading changes nothing and can be repeated.
  ladder.m_isReady = true;
  return true;
}

// Only looks; unlike _init it never starts the reading.
bool _isReady() { return State().m_isReady; }

BattleRank GetBattleRank(int battlePoint, bool isUp) {
  const std::vector<int>& thresholds = Thresholds(isUp);
  for (int rank = 0; rank < static_cast<int>(thresholds.size()); ++rank) {
    // The first threshold above the points decides, which relies on ascending thresholds. With
    // 100, 200 and 300, both 100 and 150 points give rank 1.
    if (thresholds.at(rank) > battlePoint) return static_cast<BattleRank>(rank);
  }
  return BattleRank::BATTLE_RANK_F;
}

int GetBattleRankUpPoint(BattleRank rank) { return ThresholdOf(Thresholds(true), rank); }

int GetBattleRankDownPoint(BattleRank rank) { return ThresholdOf(Thresholds(false), rank); }

std::string GetBattleRankAlphabet(BattleRank rank) {
  static constexpr std::array kLetters = {"F",  "E",  "D",  "C",  "B",  "A",  "S1", "S2",
                                          "S3", "S4", "S5", "S6", "S7", "S8", "S9"};
  // The unsigned cast turns a negative rank into a huge index, so one comparison covers both ends.
  const auto index = static_cast<size_t>(rank);
  if (index < kLetters.size()) return kLetters.at(index);
  LogWarning("invalid randk.");
  return kLetters.front();
}

}  // namespace varnex::AcBattleRankUtility
