#pragma once

#include <vector>

#include "engine/base/ptr.h"

namespace varnex {

class AcBattleCardSystem;
class AcCardDeck;
class AcCardReal;

// The deck-wide rules of a battle: exactly one card is equipped, and a change cools them all down.
// It lives inside its deck.
class AcBattleCardDeckSystem {
 public:
  explicit AcBattleCardDeckSystem(AcCardDeck& deck) : m_cardDeckLink(&deck) {}

  AcCardDeck* CardDeckLink() const { return m_cardDeckLink; }
  bool IsEmpty(int slotNo) const;
  void Update(float deltaTime);

  bool EquipCard(int slotNo, float ratio);
  // Starts no cooldown.
  bool EquipCardFirst();
  Ptr<AcCardReal> GetEquipCardReal() const;
  // 0 if no card is equipped.
  int GetEquipCardSlotNo() const;

  bool IsCoolDown(int slotNo) const;
  // -1 for an empty slot. The setters ignore a negative time.
  float GetCardSkillCoolDown(int slotNo) const;
  void SetCardSkillCoolDown(int slotNo, float seconds);
  void SyncCardSkillCoolDown(int slotNo, float seconds) { SetCardSkillCoolDown(slotNo, seconds); }
  void SetIsSkipCardSkillCoolDown(bool skip);
  void ResetCooldDownAll();

  // The slots that are ready and fit. An empty list of skill types allows any.
  std::vector<int> GetEnableSkillCardSlotNo(int shapeId, float range, bool isOverRange,
                                            const std::vector<int>& skillTypes) const;

 private:
  AcBattleCardSystem* SystemOf(int slotNo) const;
  std::vector<AcBattleCardSystem*> Systems() const;

  AcCardDeck* m_cardDeckLink;
};

}  // namespace varnex
