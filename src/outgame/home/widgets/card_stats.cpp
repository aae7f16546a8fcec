/*
 * Turns card ids and deck records into the numbers that card views draw: a level, a row of stats,
 * a share of a maximum, the cards of the slots.
 */
#include "outgame/home/widgets/card_stats.h"

#include "data/card_level.h"
#include "data/observable_user_data.h"
#include "masterdata/tunables/tunable_figures.h"
#include "masterdata/tunables/tunables_table.h"
#include "protocol/structure/card.h"
#include "protocol/structure/deck.h"

namespace varnex::Main::Account::DeckEdit {

AcMasterDataCardExp::LevelData LevelOf(int cardId, int copiesWhenNotHeld) {
  const Ptr<structure::CardInfo> held = CacheData::ObservableUserData::Card().Get(cardId);
  if (!held) return AcMasterDataCardExp::GetLevelInfoByExp(cardId, copiesWhenNotHeld, 0, 0);
  return CardLevelOf(*held);
}

AcMasterDataCard::CardParam ParamsAtLevel(int cardId, int level) {
  const std::vector<AcMasterDataCard::CardParam> rows = AcMasterDataCard::GetParamById(cardId);
  // The level is the row's index, so ten rows answer levels 0 to 9.
  if (level < 0 || level >= std::ssize(rows)) return {};
  return rows[level];
}

// The test comes before the division: 30 of 120 gives 0.25, 30 of 0 gives 0.
float ShareOf(float value, float whole) { return whole > 0 ? value / whole : 0; }

float ShareOf(float value, const char* tunable, int param) {
  return ShareOf(value, TunableOf({tunable, param}));
}

std::array<int, 4> CardsOf(const structure::DeckInfo& deck) {
  return {deck.card1, deck.card2, deck.card3, deck.card4};
}

void SetCardAt(structure::DeckInfo& deck, int slot, int cardId) {
  // These point into the caller's deck, so the write lands there; at() throws for a slot outside 0
  // to 3.
  std::array<int32_t*, 4> slots{&deck.card1, &deck.card2, &deck.card3, &deck.card4};
  *slots.at(slot) = cardId;
}

}  // namespace varnex::Main::Account::DeckEdit
