#pragma once

#include "engine/reactive/observable.h"
#include "outgame/windows/follow_window.h"

namespace varnex::Main::Windows {

// Which entry of the game server's answer a screen opens the follow window with.
enum class FriendDeckEntry {
  OfPlayer,          // the asked player's own entry
  OfPlayerWithDeck,  // the same, but only one that holds a deck
  First,             // the answer's first entry, as the screens that ask for one player take it
};

// Asks the game server for one player's deck, the one in use now when `currentDeck` is set. Gives
// the chosen entry, or nothing when the answer lacks it or the request fails, so that the window
// stays shut.
Observable<Ptr<structure::FriendDeckInfo>> RequestFriendDeck(
    int userId, bool currentDeck, FriendDeckEntry entry = FriendDeckEntry::OfPlayer);

// The window's context for an entry: the main action, the player shown, the entry's four cards and
// its favourite mark. The caller adds the flags of its own screen.
Ptr<FollowWindow::OpenContext> FollowContextOf(const structure::FriendDeckInfo& entry,
                                               FollowWindow::OpenContext::Type type,
                                               Ptr<structure::Profile> player);

// The main action for a player: taking back the follow where there is one.
FollowWindow::OpenContext::Type FollowActionFor(bool following);

}  // namespace varnex::Main::Windows
