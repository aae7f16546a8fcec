#pragma once

// What the player holds that the draws' prices and lists depend on.
namespace varnex::Main::Vavuze {

// The best battle rank that the player has reached; 0 before the user data is there.
int MostBattleRank();
// How many of that ticket the player holds; 0 for one never held.
int TicketsHeld(int ticketId);

}  // namespace varnex::Main::Vavuze
