// Saving the decks that the player edited.

#include <set>

#include "protocol/message/deck.h"
#include "standin/game/commands.h"

namespace varnex::standin {
namespace {

using namespace message;

// Replaces the contents of the decks that a player sends and notes which slots serve as main and
// friend deck. SetDecks checks the whole request first, each deck through CheckDeck, and writes to
// the account only once everything has passed, so a refused request leaves the decks as they were.
constexpr int kDeckIconCount = 30;

// Four different cards that the player holds, and an icon of the set.
void CheckDeck(const Account& me, const structure::DeckInfo& deck) {
  const Collection& owned = me.Owned();
  Require(deck.index >= 0 && deck.index < std::ssize(owned.decks));
  Require(deck.iconNo >= 0 && deck.iconNo < kDeckIconCount);
  const std::set<int> cards{deck.card1, deck.card2, deck.card3, deck.card4};
  // The set drops repeats: cards 5, 5, 7 and 9 leave three, so that deck is refused.
  Require(cards.size() == 4);
  for (const int cardId : cards) {
    const auto card = owned.cards.find(cardId);
    Require(card != owned.cards.end() && card->second->count > 0);
  }
}

void SetDecks(const Call& call, const ReqSetDeckList& request, ResSetDeckList& answer) {
  const Account me = call.Me();
  const int slots = me.DeckSlots();
  Require(request.mainDeckNo >= 0 && request.mainDeckNo < slots);
  Require(request.friendDeckNo >= 0 && request.friendDeckNo < slots);
  std::set<int> indexes;
  for (const Ptr<structure::DeckInfo>& deck : request.deck) {
    // insert reports false for an index already seen, so no deck may be sent twice.
    Require(deck != nullptr && indexes.insert(deck->index).second);
    CheckDeck(me, *deck);
  }
  for (const int index : indexes) {
    const auto sent = std::ranges::find(request.deck, index, &structure::DeckInfo::index);
    structure::DeckInfo& kept = *me.Owned().decks[index];
    kept.iconNo = (*sent)->iconNo;
    kept.card1 = (*sent)->card1;
    kept.card2 = (*sent)->card2;
    kept.card3 = (*sent)->card3;
    kept.card4 = (*sent)->card4;
    // With 5 slots, decks 0 to 4 are open and those from 5 on are locked.
    kept.isLock = index >= slots;
    answer.deck.push_back(MakePtr<structure::DeckInfo>(kept));
  }
  me.User().mainDeckNo = request.mainDeckNo;
  me.User().friendDeckNo = request.friendDeckNo;
}

const bool kRegistered = Handle(SetDecks);

}  // namespace
}  // namespace varnex::standin
