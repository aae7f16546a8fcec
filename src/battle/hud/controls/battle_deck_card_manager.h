#pragma once

#include <vector>

#include "core/singleton.h"

namespace varnex {

class AcBattleGuiDeckCard;
class AcCardDeck;

// Binds the own deck to the HUD's card slots, and lets the game work them as a finger would.
// Without one in the scene the operations do nothing.
class AcBattleDeckCardManager final : public Singleton<AcBattleDeckCardManager> {
 public:
  static void Describe(Schema<AcBattleDeckCardManager>& schema);

  static bool SetDeck(Ptr<AcCardDeck> deck);
  // Once the cards and the hero-skill button have their images.
  static bool IsReady();
  static bool IsResourceLoadComplate();
  static void EquipCard(int slotNo);
  static void ExecCard(int slotNo);
  static void CancelCard(int slotNo);
  static void CancelCardAll();
  static void BlockCardEquip(bool block);
  // A negative slot means all.
  static void BlockCardSkill(bool block, int slotNo = -1);
  static void ResetCardColor(int slotNo);

 private:
  static std::vector<AcBattleGuiDeckCard*> Slots();
  static AcBattleGuiDeckCard* SlotAt(int slotNo);
  static bool HasDeck();
  Routine StateSetup();

  std::vector<Ref<AcBattleGuiDeckCard>> m_deckCardList;
  bool m_isReady = false;
  Ptr<AcCardDeck> m_cardDeckLink;
};

}  // namespace varnex
