#pragma once

#include <optional>

#include "battle/players/cards/card_utility.h"
#include "engine/base/random.h"

// The test decks, for players that come without one. At present all of them are the same.
namespace varnex::AcGomiMockDeckTable {

inline constexpr int kDeckCount = 8;
inline constexpr AcCardUtility::CardIds kDeck = {100001, 100002, 120001, 120002};

inline int GetIdRandom() { return Random::Range(0, kDeckCount); }

inline std::optional<AcCardUtility::CardIds> GetByIndex(int index) {
  if (index < 0 || index >= kDeckCount) return std::nullopt;
  return kDeck;
}

inline AcCardUtility::CardIds GetRandom() { return GetByIndex(GetIdRandom()).value_or(kDeck); }

}  // namespace varnex::AcGomiMockDeckTable
