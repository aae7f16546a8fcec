#pragma once

#include <array>

#include "common/game_define.h"
#include "engine/base/ptr.h"
#include "protocol/fwd.h"

namespace varnex {

struct AcMasterDataCardRecord;

// Growth of cards, and the making of card and deck records.
namespace AcCardUtility {

using CardIds = std::array<int, AcGameDefine::CARD_DECK_SLOT_NUM>;
using CardInfos = std::array<Ptr<structure::CardInfo>, AcGameDefine::CARD_DECK_SLOT_NUM>;

// 0 to 1; 0 without a record.
float GetLevelGrowthRatioStatus(const Ptr<const AcMasterDataCardRecord>& card, int level);
float GetLevelGrowthRatioSkill(const Ptr<const AcMasterDataCardRecord>& card, int level);

Ptr<structure::CardInfo> CreateCardInfo(int cardId, int exp, int count);
Ptr<structure::CardInfo> CreateCardInfoByLevel(int cardId, int level);

// In slot order; all absent for an absent deck.
CardInfos CardsOf(const Ptr<structure::BattleDeckInfo>& deck);
Ptr<structure::BattleDeckInfo> CreateBattleDeckInfo(const CardInfos& cards);
// Of single copies without experience.
Ptr<structure::BattleDeckInfo> CreateBattleDeckInfo(const CardIds& cardIds);

}  // namespace AcCardUtility
}  // namespace varnex
