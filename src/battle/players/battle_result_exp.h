#pragma once

#include <cstdint>
#include <vector>

namespace varnex {

enum class EBattleExpType { None, Add, Scale };

// One line of the experience that a battle gives.
struct AcBattleResultExpDetail {
  int Id = 0;
  EBattleExpType Type = EBattleExpType::None;
  float BaseValue = 0;
  float CalcedValue = 0;
};

// Experience and levels. All heroes and cards share one curve.
namespace AcBattleResultExp {

// The Add lines, raised by the shares of the Scale lines. Fills in each line's CalcedValue.
int64_t CalcGetExp(std::vector<AcBattleResultExpDetail>& lines);
// The total at which a level begins.
int64_t GetCurrentLevelNeedExpHero(int heroId, int level);
int64_t GetCurrentLevelNeedExpCard(int cardId, int level);
int GetLevelHero(int heroId, int64_t exp);
int GetLevelCard(int cardId, int64_t exp);

}  // namespace AcBattleResultExp
}  // namespace varnex
