/*
 * Holds a player's cards by slot and answers questions about them, including the counter attacks
 * derived from them. Queries by slot number go through GetCardReal, so they take counter-attack
 * slots too, while GetSlotNo and GetAttributeSlotNo search the real slots alone. StartBattle
 * creates the battle state of the deck and its cards, and ExitBattle removes it.
 */
#include "battle/players/cards/card_deck.h"

#include "engine/base/log.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/records/vocabulary/skill_effect_ids.h"

namespace varnex {
namespace {

using AcGameDefine::CARD_DECK_SLOT_NUM;
using AcGameDefine::CARD_DECK_SLOT_NUM_EX_COUNTER_ATTACK;

Ptr<AcCardReal> CounterAttackOf(const Ptr<AcCardReal>& card) {
  // The card's own skill must have an effect of the counter-attack type, whose param3 is the id of
  // the skill to use. The first such effect decides: if its id has no record, later effects are
  // not tried.
  if (!card || !card->SkillParamGrowth()->IsValid()) return nullptr;
  for (const AcSkillParamGrowth::Parameter& effect : card->SkillParamGrowth()->Slots()) {
    if (effect.skillType != MASTER_CARD_ID::SKILL_COUNTER_ATTACK) continue;
    const int skillId = ToInt(effect.param3);
    if (const auto skill = AcMasterDataCardSkill::GetRecordById(skillId)) {
      // The new card shares the owner's info and record, so it has the same level, but carries the
      // other skill. StartBattle is not run on it, so it has no battle system.
      return MakePtr<AcCardReal>(card->CardInfoLink(), card->MdCardRecordLink(), skill);
    }
    LogError("invalid card id. {}", skillId);
    break;
  }
  return nullptr;
}

}  // namespace

bool AcCardDeck::SetCardReal(int slotNo, Ptr<AcCardReal> card) {
  if (!AcGameDefine::IsRangeSlotNo(slotNo)) return false;
  m_cardRealList.at(slotNo) = std::move(card);
  return true;
}

Ptr<AcCardReal> AcCardDeck::GetCardReal(int slotNo) const {
  const bool isCounter = slotNo >= CARD_DECK_SLOT_NUM_EX_COUNTER_ATTACK;
  // Slot 102 becomes index 2 and gives the counter attack of the card there. Slot 4 is below the
  // counter range, stays 4 and fails the range check.
  const int index = isCounter ? slotNo - CARD_DECK_SLOT_NUM_EX_COUNTER_ATTACK : slotNo;
  if (!AcGameDefine::IsRangeSlotNo(index)) return nullptr;
  return isCounter ? CounterAttackOf(m_cardRealList.at(index)) : m_cardRealList.at(index);
}

std::vector<Ptr<AcCardReal>> AcCardDeck::GetCardReal(
    const std::function<bool(const Ptr<AcCardReal>&)>& test) const {
  std::vector<Ptr<AcCardReal>> cards;
  std::ranges::copy_if(m_cardRealList, std::back_inserter(cards), test);
  return cards;
}

int AcCardDeck::GetSlotNo(const Ptr<AcCardReal>& card) const {
  for (int slotNo = 0; card && slotNo < CARD_DECK_SLOT_NUM; ++slotNo) {
    // Cards are compared as pointers, so a counter-attack card is not found, nor is another object
    // made from the same card info.
    if (m_cardRealList.at(slotNo) == card) return slotNo;
  }
  return -1;
}

int AcCardDeck::GetCardLevelTotal() const {
  int total = 0;
  for (const Ptr<AcCardReal>& card : m_cardRealList) total += card ? card->Level() : 0;
  return total;
}

EAttributeType AcCardDeck::GetCardAttribute(int slotNo) const {
  const Ptr<AcCardReal> card = GetCardReal(slotNo);
  return card ? card->GetAttributeType() : EAttributeType::None;
}

AcCardReal::SkillRecord AcCardDeck::GetSkillRecord(int slotNo) const {
  const Ptr<AcCardReal> card = GetCardReal(slotNo);
  return card ? card->MdCardSkillRecordLink() : nullptr;
}

Ptr<AcSkillParamGrowth> AcCardDeck::GetSkillParamGrowth(int slotNo) const {
  const Ptr<AcCardReal> card = GetCardReal(slotNo);
  return card ? card->SkillParamGrowth() : nullptr;
}

bool AcCardDeck::HasSkillType(int slotNo, int skillType) const {
  const Ptr<AcCardReal> card = GetCardReal(slotNo);
  return card && card->HasSkillType(skillType);
}

bool AcCardDeck::IsSkillEnableRange(int slotNo, float range, bool isOverRange) const {
  const Ptr<AcCardReal> card = GetCardReal(slotNo);
  return card && card->IsSkillEnableRange(range, isOverRange);
}

bool AcCardDeck::IsSkillAreaShape(int slotNo, int shapeId) const {
  const Ptr<AcCardReal> card = GetCardReal(slotNo);
  return card && card->IsSkillAreaShape(shapeId);
}

bool AcCardDeck::HasAttribute(EAttributeType attribute, bool checkCoolDown) const {
  return GetAttributeSlotNo(attribute, checkCoolDown) >= 0;
}

int AcCardDeck::GetAttributeSlotNo(EAttributeType attribute, bool checkCoolDown) const {
  for (int slotNo = 0; slotNo < CARD_DECK_SLOT_NUM; ++slotNo) {
    const Ptr<AcCardReal>& card = m_cardRealList.at(slotNo);
    if (!card || !card->IsAttribute(attribute)) continue;
    // Outside a battle no card counts as ready, so a search with checkCoolDown finds nothing
    // there, while one without it still can.
    const bool isReady = m_battleCardDeckSystem && !m_battleCardDeckSystem->IsCoolDown(slotNo);
    if (isReady || !checkCoolDown) return slotNo;
  }
  return -1;
}

bool AcCardDeck::StartBattle() {
  // A second start is refused, since new battle systems would drop the running cooldowns and use
  // counts.
  if (m_battleCardDeckSystem) return false;
  m_battleCardDeckSystem = MakePtr<AcBattleCardDeckSystem>(*this);
  for (const Ptr<AcCardReal>& card : m_cardRealList) {
    if (card) card->StartBattle();
  }
  return true;
}

bool AcCardDeck::ExitBattle() {
  if (!m_battleCardDeckSystem) return false;
  for (const Ptr<AcCardReal>& card : m_cardRealList) {
    if (card) card->ExitBattle();
  }
  m_battleCardDeckSystem = nullptr;
  return true;
}

bool AcCardDeck::Rematch() {
  return std::ranges::all_of(m_cardRealList,
                             [](const Ptr<AcCardReal>& card) { return !card || card->Rematch(); });
}

void AcCardDeck::SetIsSkipCardSkillCoolDown(bool skip) {
  if (m_battleCardDeckSystem) m_battleCardDeckSystem->SetIsSkipCardSkillCoolDown(skip);
}

void AcCardDeck::_onDisposeManaged() {
  m_battleCardDeckSystem = nullptr;
  m_cardRealList = {};
}

}  // namespace varnex
