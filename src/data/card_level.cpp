#include "data/card_level.h"

#include "masterdata/card/card_exp_table.h"
#include "protocol/structure/card.h"

namespace varnex {

CardLevelData CardLevelOf(const structure::CardInfo& card) {
  return AcMasterDataCardExp::GetLevelInfoByExp(card.cardId, card.count, card.exp, card.limitBreak);
}

}  // namespace varnex
