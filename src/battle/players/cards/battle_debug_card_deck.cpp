/*
 * Hands out a configured set of card ids while its single instance exists, and zeros otherwise.
 */
#include "battle/players/cards/battle_debug_card_deck.h"

#include "engine/scene/schema.h"

namespace varnex {

void AcBattleDebugCardDeck::Describe(Schema<AcBattleDebugCardDeck>& schema) {
  schema.VARNEX_FIELD(m_slots);
}
VARNEX_COMPONENT(AcBattleDebugCardDeck);

void AcBattleDebugCardDeck::OnCreate() {
  Singleton::OnCreate();
  Destroy(this);
}

// A deck left at zeros counts as not set, just like an absent instance.
bool AcBattleDebugCardDeck::IsSetted() { return GetCardList() != AcCardUtility::CardIds{}; }

AcCardUtility::CardIds AcBattleDebugCardDeck::GetCardList() {
  return IsValid() ? Instance()->m_slots : AcCardUtility::CardIds{};
}

}  // namespace varnex
