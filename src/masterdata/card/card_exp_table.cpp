#include "masterdata/card/card_exp_table.h"

#include "masterdata/card/card_table.h"
#include "masterdata/tunables/tunables_table.h"

namespace varnex {
namespace {

int RarityOf(int cardId) {
  const auto card = AcMasterDataCard::GetRecordById(cardId);
  return card ? card->star_max : AcMasterDataCard::RARITY_N;
}

void FillLevel(AcMasterDataCardExp::LevelData& data, int rarity, int exp) {
  const auto& levels = AcMasterDataCardExp::GetRecordList();
  for (size_t i = 1; i < levels.size(); ++i) {
    const int from = levels[i - 1]->Exp(rarity);
    const int to = levels[i]->Exp(rarity);
    const bool holdsExp = from <= exp && exp < to;
    if (!holdsExp && levels[i]->level != data.limitLevel) continue;
    data.level = holdsExp ? levels[i - 1]->level : data.limitLevel;
    data.requireExp = holdsExp ? to - from : 0;
    data.acquiredExp = holdsExp ? exp - from : 0;
    return;
  }
}

}  // namespace

AcMasterDataCardExp::LevelData AcMasterDataCardExp::GetLevelInfoByExp(int cardId, int count,
                                                                      int exp,
                                                                      int currentLimitBreak) {
  LevelData data;
  GetLevelInfoByExp(data, CardRow{.star_max = RarityOf(cardId)}, count, exp, currentLimitBreak);
  return data;
}

void AcMasterDataCardExp::GetLevelInfoByExp(LevelData& res, const CardRow& card, int count, int exp,
                                            int currentLimitBreak) {
  const int rarity = card.star_max;
  res.maxLimitBreak = AcMasterDataAll::GetLimitBreakMax();
  res.maxLevel = AcMasterDataAll::GetCardLevelMax();
  res.limitBreak = AcMasterDataAll::GetLimitBreak(rarity, count);
  res.acquiredCount = count;
  res.requireCount = currentLimitBreak >= res.maxLimitBreak
                         ? 0
                         : AcMasterDataAll::GetLimitBreakNum(rarity, currentLimitBreak + 1);
  res.limitLevel = AcMasterDataAll::GetCardLevelLimit(currentLimitBreak);
  if (count != 0) FillLevel(res, rarity, exp);
}

int AcMasterDataCardExp::GetRequiredExpByLevel(int cardId, int level) {
  const List& levels = Records();
  const int rarity = RarityOf(cardId);
  for (size_t i = 1; level >= 2 && i < levels.size(); ++i) {
    if (levels[i]->level == level) return levels[i]->Exp(rarity) - levels[i - 1]->Exp(rarity);
  }
  return 0;
}

int AcMasterDataCardExp::GetExpByLevel(int cardId, int level) {
  const RecordPtr row = level < 2 ? nullptr : records::First(Records(), &Record::level, level);
  return row ? row->Exp(RarityOf(cardId)) : 0;
}

int AcMasterDataCardExp::GetLevelByExp(int cardId, int exp) {
  const List& levels = Records();
  const int rarity = RarityOf(cardId);
  for (size_t i = 1; i < levels.size(); ++i) {
    if (levels[i - 1]->Exp(rarity) <= exp && exp < levels[i]->Exp(rarity))
      return levels[i - 1]->level;
  }
  return levels.empty() ? 1 : levels.back()->level;
}

int AcMasterDataCardExp::GetLimitBreakLevel(int cardId, int level) {
  return AcMasterDataAll::GetLimitBreakLevel(RarityOf(cardId), level);
}

int AcMasterDataCardExp::GetCardCountByLevel(int cardId, int level) {
  return AcMasterDataAll::GetCardCountByLevel(RarityOf(cardId), level);
}

}  // namespace varnex
