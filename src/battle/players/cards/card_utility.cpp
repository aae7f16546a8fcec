/*
 * Turns card levels into growth ratios and builds card and deck records from ids, levels or other
 * records.
 */
#include "battle/players/cards/card_utility.h"

#include "masterdata/card/card_exp_table.h"
#include "masterdata/card/card_table.h"
#include "masterdata/hero/hero_level_table.h"
#include "protocol/structure/deck.h"

namespace varnex::AcCardUtility {
namespace {

float GrowthRatio(int curve, int level) {
  // The curve id selects from the hero level table, which serves cards as well. The level is
  // limited before the lookup and the ratio after it, so a table value outside 0 to 1 does not get
  // through.
  const int limited = AcGameDefine::GetLevelClamped(level);
  return Clamp01(AcMasterDataHeroLevel::GetRatioByIdLevel(curve, limited));
}

}  // namespace

float GetLevelGrowthRatioStatus(const Ptr<const AcMasterDataCardRecord>& card, int level) {
  return card ? GrowthRatio(card->level_growth, level) : 0;
}

float GetLevelGrowthRatioSkill(const Ptr<const AcMasterDataCardRecord>& card, int level) {
  return card ? GrowthRatio(card->skill_growth, level) : 0;
}

Ptr<structure::CardInfo> CreateCardInfo(int cardId, int exp, int count) {
  return MakePtr<structure::CardInfo>(
      structure::CardInfo{.cardId = cardId, .exp = exp, .count = count});
}

Ptr<structure::CardInfo> CreateCardInfoByLevel(int cardId, int level) {
  // Experience, copies and limit break are all filled in for the same level, since AcCardReal
  // works its level out from those three.
  const auto card = CreateCardInfo(cardId, AcMasterDataCardExp::GetExpByLevel(cardId, level),
                                   AcMasterDataCardExp::GetCardCountByLevel(cardId, level));
  card->limitBreak = AcMasterDataCardExp::GetLimitBreakLevel(cardId, level);
  return card;
}

CardInfos CardsOf(const Ptr<structure::BattleDeckInfo>& deck) {
  if (!deck) return {};
  return {deck->card1, deck->card2, deck->card3, deck->card4};
}

Ptr<structure::BattleDeckInfo> CreateBattleDeckInfo(const CardInfos& cards) {
  return MakePtr<structure::BattleDeckInfo>(structure::BattleDeckInfo{
      .card1 = cards[0], .card2 = cards[1], .card3 = cards[2], .card4 = cards[3]});
}

Ptr<structure::BattleDeckInfo> CreateBattleDeckInfo(const CardIds& cardIds) {
  CardInfos cards;
  // An id of 0 also gets a record, not an absent slot.
  std::ranges::transform(cardIds, cards.begin(), [](int id) { return CreateCardInfo(id, 0, 1); });
  return CreateBattleDeckInfo(cards);
}

}  // namespace varnex::AcCardUtility
