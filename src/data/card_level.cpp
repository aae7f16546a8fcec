/*
 * Reads a held card's level from the experience table and uses it to decide whether the copies of
 * a UR exceed what its limit breaks take.
 */
#include "data/card_level.h"

#include "masterdata/card/card_exp_table.h"
#include "masterdata/card/card_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "protocol/structure/card.h"

namespace varnex {
namespace {

constexpr int kRarityUr = 4;

}  // namespace

CardLevelData CardLevelOf(const structure::CardInfo& card) {
  return AcMasterDataCardExp::GetLevelInfoByExp(card.cardId, card.count, card.exp, card.limitBreak);
}

bool IsTargetOfRecycleUR(const structure::CardInfo& card) {
  if (static_cast<int>(TunableOf({"UR_RECYCLE_AVAILABLE", 1})) != 1) return false;
  const auto master = AcMasterDataCard::GetRecordById(card.cardId);
  if (!master || master->star_max != kRarityUr) return false;
  const auto info = CardLevelOf(card);
  if (card.limitBreak < info.maxLimitBreak) return false;
  // The comparison is strict: if GetLimitBreakNum gives 10, a count of 10 is refused and 11 is the
  // first to pass.
  return AcMasterDataAll::GetLimitBreakNum(kRarityUr, AcMasterDataAll::GetLimitBreakMax()) <
         card.count;
}

}  // namespace varnex
