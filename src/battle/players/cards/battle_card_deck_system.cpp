/*
 * Applies equip changes, cooldowns and skill queries to the cards of one deck. Slot numbers go
 * through SystemOf, which yields the battle state held by the card, or null; Systems gathers the
 * non-null ones for changes that touch the whole deck. No card state is kept here, so the deck
 * must outlive this object, and answers change as soon as the deck's cards do.
 */
#include "battle/players/cards/battle_card_deck_system.h"

#include "battle/players/cards/card_deck.h"

namespace varnex {

using AcGameDefine::CARD_DECK_SLOT_NUM;

AcBattleCardSystem* AcBattleCardDeckSystem::SystemOf(int slotNo) const {
  if (!AcGameDefine::IsRangeSlotNo(slotNo)) return nullptr;
  // The range check must come first, since at() throws outside the array. A card has no battle
  // system before its StartBattle, so null can mean a bad slot, an empty slot or a card that is
  // not in battle.
  const Ptr<AcCardReal>& card = m_cardDeckLink->CardRealList().at(slotNo);
  return card ? card->BattleCardSystem().get() : nullptr;
}

std::vector<AcBattleCardSystem*> AcBattleCardDeckSystem::Systems() const {
  std::vector<AcBattleCardSystem*> systems;
  for (int slotNo = 0; slotNo < CARD_DECK_SLOT_NUM; ++slotNo) {
    if (AcBattleCardSystem* system = SystemOf(slotNo)) systems.push_back(system);
  }
  return systems;
}

bool AcBattleCardDeckSystem::IsEmpty(int slotNo) const { return m_cardDeckLink->IsEmpty(slotNo); }

// Every frame for every player: the slots are walked without gathering them first.
void AcBattleCardDeckSystem::Update(float deltaTime) {
  for (int slotNo = 0; slotNo < CARD_DECK_SLOT_NUM; ++slotNo) {
    if (AcBattleCardSystem* system = SystemOf(slotNo)) system->Update(deltaTime);
  }
}

bool AcBattleCardDeckSystem::EquipCard(int slotNo, float ratio) {
  const AcBattleCardSystem* chosen = SystemOf(slotNo);
  if (!chosen) return false;
  // The chosen card gets the same cooldown as the rest. A longer one is kept: with an equip
  // cooldown of 2 s, a card with 5 s left stays at 5 s and one with 1 s left goes to 2 s.
  for (AcBattleCardSystem* system : Systems()) {
    system->EquipCard(AcBattleCardSystem::EquipTime(), system == chosen, ratio);
  }
  return true;
}

bool AcBattleCardDeckSystem::EquipCardFirst() {
  const std::vector<AcBattleCardSystem*> systems = Systems();
  for (AcBattleCardSystem* system : systems) system->SetIsEquip(system == systems.front());
  return !systems.empty();
}

Ptr<AcCardReal> AcBattleCardDeckSystem::GetEquipCardReal() const {
  for (const Ptr<AcCardReal>& card : m_cardDeckLink->CardRealList()) {
    if (card && card->UseBattleSystem() && card->BattleCardSystem()->IsEquip()) return card;
  }
  return nullptr;
}

int AcBattleCardDeckSystem::GetEquipCardSlotNo() const {
  // GetSlotNo gives -1 for a null card, so a result of 0 alone does not tell that slot 0 is
  // equipped.
  return std::max(m_cardDeckLink->GetSlotNo(GetEquipCardReal()), 0);
}

bool AcBattleCardDeckSystem::IsCoolDown(int slotNo) const {
  return GetCardSkillCoolDown(slotNo) > 0;
}

float AcBattleCardDeckSystem::GetCardSkillCoolDown(int slotNo) const {
  const AcBattleCardSystem* system = SystemOf(slotNo);
  return system ? system->GetCoolDownTime() : -1;
}

void AcBattleCardDeckSystem::SetCardSkillCoolDown(int slotNo, float seconds) {
  AcBattleCardSystem* system = SystemOf(slotNo);
  if (system && seconds >= 0) system->SetCoolDownTime(seconds);
}

void AcBattleCardDeckSystem::SetIsSkipCardSkillCoolDown(bool skip) {
  for (AcBattleCardSystem* system : Systems()) system->SetIsSkipSkillCoolDown(skip);
}

void AcBattleCardDeckSystem::ResetCooldDownAll() {
  for (AcBattleCardSystem* system : Systems()) system->ExitCoolDown();
}

std::vector<int> AcBattleCardDeckSystem::GetEnableSkillCardSlotNo(
    int shapeId, float range, bool isOverRange, const std::vector<int>& skillTypes) const {
  std::vector<int> slots;
  for (int slotNo = 0; slotNo < CARD_DECK_SLOT_NUM; ++slotNo) {
    const Ptr<AcCardReal> card = m_cardDeckLink->GetCardReal(slotNo);
    // The card test is needed because IsCoolDown also answers false for an empty slot, whose time
    // is -1.
    if (!card || IsCoolDown(slotNo)) continue;
    if (!card->IsSkillAreaShape(shapeId) || !card->IsSkillEnableRange(range, isOverRange)) continue;
    const auto has = [&](int skillType) { return card->HasSkillType(skillType); };
    if (skillTypes.empty() || std::ranges::any_of(skillTypes, has)) slots.push_back(slotNo);
  }
  return slots;
}

}  // namespace varnex
