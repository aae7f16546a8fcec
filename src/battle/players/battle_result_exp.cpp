/*
 * Adds up the experience that a battle gives and converts between total experience and level. The
 * hero and card functions ignore their id and share one exponential curve.
 */
#include "battle/players/battle_result_exp.h"

#include <cmath>

#include "common/game_define.h"

namespace varnex::AcBattleResultExp {
namespace {

constexpr float kGrowthPerLevel = 1.7f;
constexpr float kBaseExp = 10;

int Threshold(int level) {
  if (level <= AcGameDefine::MIN_LEVEL) return 0;
  // Rounded down: above the minimum level, level 2 begins at 28 (28.9) and level 3 at 49 (49.13).
  return FloorToInt(std::pow(kGrowthPerLevel, static_cast<float>(level)) * kBaseExp);
}

int LevelOf(int64_t exp) {
  for (int level = AcGameDefine::MIN_LEVEL + 1; level < AcGameDefine::MAX_LEVEL; ++level) {
    // Reaching a threshold exactly is enough for its level, as only a greater one stops the
    // search.
    if (Threshold(level) > exp) return level - 1;
  }
  return AcGameDefine::MIN_LEVEL;
}

float SumOf(const std::vector<AcBattleResultExpDetail>& lines, EBattleExpType type) {
  float sum = 0;
  for (const AcBattleResultExpDetail& line : lines) {
    if (line.Type == type) sum += line.BaseValue;
  }
  return sum;
}

}  // namespace

int64_t CalcGetExp(std::vector<AcBattleResultExpDetail>& lines) {
  // Summed before the loop because a Scale line may stand ahead of an Add line. Scales add up and
  // do not compound: 100 and 50 with shares 0.1 and 0.2 give 150 + 0.3 * 150, about 195.
  const float add = SumOf(lines, EBattleExpType::Add);
  for (AcBattleResultExpDetail& line : lines) {
    if (line.Type == EBattleExpType::Add) line.CalcedValue = line.BaseValue;
    if (line.Type == EBattleExpType::Scale) line.CalcedValue = add * line.BaseValue;
  }
  return ToInt64(add + SumOf(lines, EBattleExpType::Scale) * add);
}

int64_t GetCurrentLevelNeedExpHero(int, int level) { return Threshold(level); }

int64_t GetCurrentLevelNeedExpCard(int, int level) { return Threshold(level); }

int GetLevelHero(int, int64_t exp) { return LevelOf(exp); }

int GetLevelCard(int, int64_t exp) { return LevelOf(exp); }

}  // namespace varnex::AcBattleResultExp
