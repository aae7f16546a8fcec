/*
 * Turns the server's friend-deck answer into the context that the follow window opens with. The
 * entry emitted by RequestFriendDeck is the input of FollowContextOf, and FollowActionFor can
 * supply its type argument. Nothing is kept between these calls.
 */
#include "outgame/windows/follow_window_opening.h"

#include "net/server/observable_socket.h"
#include "protocol/message/friend.h"
#include "protocol/structure/friend.h"

namespace varnex::Main::Windows {
namespace {

Ptr<structure::FriendDeckInfo> EntryOf(const message::ResGetFriendDeck& answer, int userId,
                                       FriendDeckEntry entry) {
  // First ignores userId: if the answer lists players 7 and 9 in that order, asking for 9 still
  // gives 7's entry.
  if (entry == FriendDeckEntry::First) {
    return answer.deckList.empty() ? nullptr : answer.deckList.front();
  }
  Ptr<structure::FriendDeckInfo> own = FollowWindow::DeckOf(answer, userId);
  // A missing entry falls through and is returned as null too. With OfPlayer, an entry without a
  // deck passes.
  if (entry == FriendDeckEntry::OfPlayerWithDeck && own && !own->deckInfo) return nullptr;
  return own;
}

}  // namespace

// Where drops the null that EntryOf gives, so a subscriber can dereference the value. An error
// becomes a plain completion, so a caller must allow for no value at all.
Observable<Ptr<structure::FriendDeckInfo>> RequestFriendDeck(int userId, bool currentDeck,
                                                             FriendDeckEntry entry) {
  return Network::WebSocket::ObservableSocket::Request(
             message::ReqGetFriendDeck{.followUserId = {userId}, .currentFlg = currentDeck})
      .Select([userId, entry](const Ptr<message::ResGetFriendDeck>& answer) {
        return EntryOf(*answer, userId, entry);
      })
      .Where([](const Ptr<structure::FriendDeckInfo>& found) { return found != nullptr; })
      .CatchIgnore();
}

Ptr<FollowWindow::OpenContext> FollowContextOf(const structure::FriendDeckInfo& entry,
                                               FollowWindow::OpenContext::Type type,
                                               Ptr<structure::Profile> player) {
  return MakePtr<FollowWindow::OpenContext>(
      FollowWindow::OpenContext{.type = type,
                                .user2 = std::move(player),
                                .mainHero = entry.heroInfo,
                                .cardInfoList = FollowWindow::CardsOf(entry),
                                .isFollowingAndFavorite = entry.isFollowFavorite});
}

FollowWindow::OpenContext::Type FollowActionFor(bool following) {
  return following ? FollowWindow::OpenContext::Type::RemoveFollow
                   : FollowWindow::OpenContext::Type::Follow;
}

}  // namespace varnex::Main::Windows
