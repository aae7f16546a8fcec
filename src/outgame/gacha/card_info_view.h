#pragma once

#include "protocol/fwd.h"

namespace varnex::Main::Vavuze::CardGacha {

// The details of one card.
// TODO(outgame/gacha): the view, and the rule for recycling.
class CardInfoView {
 public:
  static bool IsTargetOfRecycleUR(const structure::CardInfo& card) { return false; }
};

}  // namespace varnex::Main::Vavuze::CardGacha
