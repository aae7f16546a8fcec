/*
 * Answers level and experience questions by handing the loaded experience rows, the tunable limits
 * and a rarity to the shared CardLevels rules. Lookups by card id turn the id into a rarity first.
 * The two about limit breaks and card counts go to AcMasterDataAll instead and do not touch the
 * rows.
 */
#include "masterdata/card/card_exp_table.h"

#include "masterdata/card/card_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"

namespace varnex {
namespace {

int RarityOf(int cardId) {
  const auto card = AcMasterDataCard::GetRecordById(cardId);
  return card ? card->star_max : AcMasterDataCard::RARITY_N;
}

// Runs a question of the shared rules on the loaded tables.
template <class Ask>
auto WithLevels(int rarity, Ask ask) {
  // These pointers own nothing, and the limits are a local too, so ask must finish with its
  // CardLevels before it returns and hand back a plain value.
  std::vector<const CardExpRow*> levels;
  for (const auto& row : AcMasterDataCardExp::GetRecordList()) levels.push_back(row.get());
  const CardLimits limits(TunableOf);
  return ask(CardLevels(levels, limits, rarity));
}

}  // namespace

AcMasterDataCardExp::LevelData AcMasterDataCardExp::GetLevelInfoByExp(int cardId, int count,
                                                                      int exp,
                                                                      int currentLimitBreak) {
  LevelData data;
  // The overload reads nothing of the card but star_max, so a row with that one field set will do.
  GetLevelInfoByExp(data, CardRow{.star_max = RarityOf(cardId)}, count, exp, currentLimitBreak);
  return data;
}

void AcMasterDataCardExp::GetLevelInfoByExp(LevelData& res, const CardRow& card, int count, int exp,
                                            int currentLimitBreak) {
  // Saved first because the next statement overwrites the whole of res. With a count of 0, a res
  // at level 12 comes out at level 12 again, while its remaining fields take the new result.
  const LevelData before = res;
  res = WithLevels(card.star_max, [&](const CardLevels& levels) {
    return levels.Of(count, exp, currentLimitBreak);
  });
  if (count != 0) return;
  res.level = before.level;
  res.requireExp = before.requireExp;
  res.acquiredExp = before.acquiredExp;
}

int AcMasterDataCardExp::GetRequiredExpByLevel(int cardId, int level) {
  return WithLevels(RarityOf(cardId),
                    [&](const CardLevels& levels) { return levels.RequiredExpByLevel(level); });
}

int AcMasterDataCardExp::GetExpByLevel(int cardId, int level) {
  return WithLevels(RarityOf(cardId),
                    [&](const CardLevels& levels) { return levels.ExpByLevel(level); });
}

int AcMasterDataCardExp::GetLevelByExp(int cardId, int exp) {
  return WithLevels(RarityOf(cardId),
                    [&](const CardLevels& levels) { return levels.LevelByExp(exp); });
}

int AcMasterDataCardExp::GetLimitBreakLevel(int cardId, int level) {
  return AcMasterDataAll::GetLimitBreakLevel(RarityOf(cardId), level);
}

int AcMasterDataCardExp::GetCardCountByLevel(int cardId, int level) {
  return AcMasterDataAll::GetCardCountByLevel(RarityOf(cardId), level);
}

}  // namespace varnex
