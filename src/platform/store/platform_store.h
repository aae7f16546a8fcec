#pragma once

#include <string>

#include "engine/reactive/observable.h"

// The platform's store, which takes the cash payments of the shop. It hands back the receipt that
// the game server turns into the bought item. This build's store is the desktop one: it takes no
// real money, and every payment that the player confirms goes through.
namespace varnex::PlatformStore {

struct Payment {
  int purchaseId = 0;
  std::string itemId;
  int price = 0;
};

// Emits the receipt once the payment is taken; fails if the store refuses it.
Observable<std::string> Pay(const Payment& payment);

}  // namespace varnex::PlatformStore
