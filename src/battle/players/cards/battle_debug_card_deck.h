#pragma once

#include "battle/players/cards/card_utility.h"
#include "core/singleton.h"

namespace varnex {

// A developer's deck for the players that come without one. It removes itself when it is created,
// so it takes effect only in a build without that step.
class AcBattleDebugCardDeck final : public Singleton<AcBattleDebugCardDeck> {
 public:
  static void Describe(Schema<AcBattleDebugCardDeck>& schema);

  static bool IsSetted();
  static AcCardUtility::CardIds GetCardList();

  void OnCreate() override;

 private:
  AcCardUtility::CardIds m_slots{};
};

}  // namespace varnex
