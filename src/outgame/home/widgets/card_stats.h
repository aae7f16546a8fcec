#pragma once

#include <array>

#include "masterdata/card/card_exp_table.h"
#include "masterdata/card/card_table.h"
#include "protocol/fwd.h"

// A card's level and stats as the player holds it.
namespace varnex::Main::Account::DeckEdit {

// A card that is not held counts as that many copies, with no experience and no limit break.
AcMasterDataCardExp::LevelData LevelOf(int cardId, int copiesWhenNotHeld);
// Zeros for a level that the card's table lacks.
AcMasterDataCard::CardParam ParamsAtLevel(int cardId, int level);
// A share of `whole`; nothing for a whole of zero or less.
float ShareOf(float value, float whole);
// A share of a tunable's parameter (1 to 3); nothing for a missing or zero maximum.
float ShareOf(float value, const char* tunable, int param);
// The four cards of a deck, slot by slot.
std::array<int, 4> CardsOf(const structure::DeckInfo& deck);
void SetCardAt(structure::DeckInfo& deck, int slot, int cardId);

}  // namespace varnex::Main::Account::DeckEdit
