/*
 * Hands the own deck's cards to the HUD's slots and passes equip, skill, cancel and block calls on
 * to them. SetDeck starts a routine that fills the slots, waits for their images and the hero
 * button's, and only then enables the slots that hold a card. Equip and cancel also arrive as
 * battle notices, registered at the end of the file. Equip, skill and cancel calls need a deck,
 * while the block calls need only the slots.
 */
#include "battle/hud/controls/battle_deck_card_manager.h"

#include "battle/hud/controls/battle_deck_hero_manager.h"
#include "battle/hud/controls/battle_gui_deck_card.h"
#include "battle/players/battle_player_manager.h"
#include "battle/players/cards/card_deck.h"
#include "battle/rules/battle_notices.h"
#include "engine/scene/schema.h"

namespace varnex {

void AcBattleDeckCardManager::Describe(Schema<AcBattleDeckCardManager>& schema) {
  schema.VARNEX_FIELD(m_deckCardList);
}
VARNEX_COMPONENT(AcBattleDeckCardManager);

std::vector<AcBattleGuiDeckCard*> AcBattleDeckCardManager::Slots() {
  if (!IsValid()) return {};
  std::vector<AcBattleGuiDeckCard*> slots;
  for (AcBattleGuiDeckCard* slot : Instance()->m_deckCardList) {
    if (slot) slots.push_back(slot);
  }
  return slots;
}

AcBattleGuiDeckCard* AcBattleDeckCardManager::SlotAt(int slotNo) {
  // The number is an index into the list: with four entries, 0 to 3 are looked up and -1 or 4 give
  // null. An unset entry gives null too, so callers test the result.
  if (!IsValid() || slotNo < 0 || slotNo >= std::ssize(Instance()->m_deckCardList)) return nullptr;
  return Instance()->m_deckCardList.at(slotNo);
}

bool AcBattleDeckCardManager::HasDeck() { return IsValid() && Instance()->m_cardDeckLink; }

bool AcBattleDeckCardManager::SetDeck(Ptr<AcCardDeck> deck) {
  if (!IsValid()) return false;
  Instance()->m_cardDeckLink = std::move(deck);
  // A null deck clears the link, starts nothing and makes the result false.
  if (HasDeck()) Instance()->StartRoutine(Instance()->StateSetup());
  return HasDeck();
}

Routine AcBattleDeckCardManager::StateSetup() {
  // The routine keeps its own pointer, so it works on one deck across its waits even if SetDeck
  // replaces the link meanwhile.
  const Ptr<AcCardDeck> deck = m_cardDeckLink;
  co_await NextFrame();
  const int groupId = AcBattlePlayerManager::GetBattlePlayerOwnerGroupId();
  for (AcBattleGuiDeckCard* slot : Slots()) slot->Setup(deck->GetCardReal(slot->SlotNo()), groupId);
  co_await Until(IsResourceLoadComplate, "the card slots' images");
  // The hero manager's routine waits for the card images in turn. Both wait for loaded images and
  // not for IsReady, or neither would ever finish.
  co_await Until(AcBattleDeckHeroManager::IsResourceLoadComplate, "the hero button's images");
  for (AcBattleGuiDeckCard* slot : Slots()) {
    if (!deck->IsEmpty(slot->SlotNo())) slot->SetIsEnable(true, false);
  }
  m_isReady = true;
}

bool AcBattleDeckCardManager::IsReady() { return IsValid() && Instance()->m_isReady; }

bool AcBattleDeckCardManager::IsResourceLoadComplate() {
  // With no slots at all this is true, so an empty list does not hold up the setup.
  return IsValid() &&
         std::ranges::all_of(Slots(), &AcBattleGuiDeckCard::IsCompleteResourceLoadCard);
}

void AcBattleDeckCardManager::EquipCard(int slotNo) {
  if (HasDeck() && SlotAt(slotNo)) SlotAt(slotNo)->EquipCard();
}

void AcBattleDeckCardManager::ExecCard(int slotNo) {
  if (HasDeck() && SlotAt(slotNo)) SlotAt(slotNo)->ExecCardSkill();
}

void AcBattleDeckCardManager::CancelCard(int slotNo) {
  if (HasDeck() && SlotAt(slotNo)) SlotAt(slotNo)->CancelCardSkill();
}

void AcBattleDeckCardManager::CancelCardAll() {
  if (!HasDeck()) return;
  for (AcBattleGuiDeckCard* slot : Slots()) slot->CancelCardSkill();
}

void AcBattleDeckCardManager::BlockCardEquip(bool block) {
  for (AcBattleGuiDeckCard* slot : Slots()) slot->BlockInputEquip(block);
}

void AcBattleDeckCardManager::BlockCardSkill(bool block, int slotNo) {
  for (AcBattleGuiDeckCard* slot : Slots()) {
    // A number outside the list makes SlotAt return null, which equals no slot here, so nothing is
    // blocked or released.
    if (slotNo < 0 || slot == SlotAt(slotNo)) slot->BlockInputSkill(block);
  }
}

void AcBattleDeckCardManager::ResetCardColor(int slotNo) {
  if (SlotAt(slotNo)) SlotAt(slotNo)->ResetCardColor();
}

namespace {

// Initialising this constant is what registers the handlers. The second is registered only if the
// first HearNotice returns true.
const bool kHearsNotices =
    HearNotice(&BattleNotices::ownCardEquipped,
               [](int slotNo) { AcBattleDeckCardManager::EquipCard(slotNo); }) &&
    HearNotice(&BattleNotices::ownCardCancelled,
               [](int slotNo) { AcBattleDeckCardManager::CancelCard(slotNo); });

}  // namespace

}  // namespace varnex
