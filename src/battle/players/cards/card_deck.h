#pragma once

#include <array>
#include <functional>
#include <vector>

#include "battle/players/cards/battle_card_deck_system.h"
#include "battle/players/cards/card_real.h"
#include "common/game_define.h"

namespace varnex {

// A player's four cards, in slots 0 to 3. Slot 100 + n is the counter attack of the card in slot n.
// Any other slot is empty.
class AcCardDeck : public LcDisposable {
 public:
  using Cards = std::array<Ptr<AcCardReal>, AcGameDefine::CARD_DECK_SLOT_NUM>;

  AcCardDeck() = default;
  AcCardDeck(const AcCardDeck&) = delete;
  AcCardDeck& operator=(const AcCardDeck&) = delete;

  bool SetCardReal(int slotNo, Ptr<AcCardReal> card);
  // A counter-attack card is a new object each time.
  Ptr<AcCardReal> GetCardReal(int slotNo) const;
  // The test also sees empty slots.
  std::vector<Ptr<AcCardReal>> GetCardReal(
      const std::function<bool(const Ptr<AcCardReal>&)>& test) const;
  const Cards& CardRealList() const { return m_cardRealList; }
  // -1 if it is not in the deck.
  int GetSlotNo(const Ptr<AcCardReal>& card) const;
  bool IsEmpty(int slotNo) const { return !GetCardReal(slotNo); }
  int GetCardLevelTotal() const;

  EAttributeType GetCardAttribute(int slotNo) const;
  AcCardReal::SkillRecord GetSkillRecord(int slotNo) const;
  Ptr<AcSkillParamGrowth> GetSkillParamGrowth(int slotNo) const;
  bool HasSkillType(int slotNo, int skillType) const;
  bool IsSkillEnableRange(int slotNo, float range, bool isOverRange) const;
  bool IsSkillAreaShape(int slotNo, int shapeId) const;
  bool HasAttribute(EAttributeType attribute, bool checkCoolDown) const;
  // -1 if there is none.
  int GetAttributeSlotNo(EAttributeType attribute, bool checkCoolDown) const;

  bool StartBattle();
  bool ExitBattle();
  bool Rematch();
  // Absent outside a battle. Keep the deck, not this.
  const Ptr<AcBattleCardDeckSystem>& BattleCardDeckSystem() const { return m_battleCardDeckSystem; }
  bool IsEnableBattleSystem() const { return m_battleCardDeckSystem != nullptr; }
  bool UseBattleSystem() const { return IsEnableBattleSystem(); }
  void SetIsSkipCardSkillCoolDown(bool skip);

 protected:
  void _onDisposeManaged() override;

 private:
  Cards m_cardRealList;
  Ptr<AcBattleCardDeckSystem> m_battleCardDeckSystem;
};

}  // namespace varnex
