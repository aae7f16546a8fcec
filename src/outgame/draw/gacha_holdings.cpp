/*
 * Reads the player's rank and ticket counts from the cached user data at each call, turning a
 * missing record into 0 so that callers need no null check.
 */
#include "outgame/draw/gacha_holdings.h"

#include "data/observable_user_data.h"
#include "protocol/structure/card.h"
#include "protocol/structure/user.h"

namespace varnex::Main::Vavuze {

using CacheData::ObservableUserData;

int MostBattleRank() {
  const Ptr<structure::User>& user = ObservableUserData::User();
  return user ? static_cast<int>(user->mostBattleRank) : 0;
}

int TicketsHeld(int ticketId) {
  const Ptr<structure::TicketInfo> held = ObservableUserData::Ticket().Get(ticketId);
  return held ? held->count : 0;
}

}  // namespace varnex::Main::Vavuze
