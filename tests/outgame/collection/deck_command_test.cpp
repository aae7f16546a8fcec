// The stand-in's deck saving, through the real wire.

#include <gtest/gtest.h>

#include "data/observable_user_data.h"
#include "protocol/message/deck.h"
#include "protocol/message/friend.h"
#include "protocol/message/sign_in.h"
#include "protocol/structure/card.h"
#include "protocol/structure/deck.h"
#include "protocol/structure/friend.h"
#include "protocol/structure/user.h"
#include "support/signed_in_client.h"

namespace varnex {
namespace {

using namespace message;
using packet::Result;

// The array's order is the slot order: cards[0] becomes card1 and cards[3] becomes card4.
structure::DeckInfo Deck(int index, std::array<int, 4> cards, int iconNo = 0) {
  return {.index = index,
          .iconNo = iconNo,
          .card1 = cards[0],
          .card2 = cards[1],
          .card3 = cards[2],
          .card4 = cards[3]};
}

TEST(DeckCommandTest, KeepsTheSentDecksAndNumbersAndRefusesWhatThePlayerCannotHave) {
  SignedInClient client;
  client.Command("grant 105");
  const std::array<int, 4> start{100001, 100002, 120001, 120002};
  // Differs from the other deck in its first card alone, so card1 tells which of the two came
  // back.
  const std::array<int, 4> withJet{110001, 100002, 120001, 120002};
  // Deck 2 is sent ahead of deck 1, yet the answer is expected in index order, with deck 1 first.
  const auto saved =
      client.Ask(ReqSetDeckList{.deck = {MakePtr<structure::DeckInfo>(Deck(2, start, 29)),
                                         MakePtr<structure::DeckInfo>(Deck(1, withJet, 5))},
                                .mainDeckNo = 2,
                                .friendDeckNo = 1});
  ASSERT_EQ(saved->deck.size(), 2u);
  EXPECT_EQ(saved->deck[0]->index, 1);
  EXPECT_EQ(saved->deck[0]->card1, 110001);
  const auto decks = client.Ask(ReqGetDeckList{})->deck;
  EXPECT_EQ(decks.at(1)->iconNo, 5);
  EXPECT_EQ(decks.at(2)->iconNo, 29);
  // Deck 0 was not in the request, so its icon stays 0.
  EXPECT_EQ(decks.at(0)->iconNo, 0);
  // Kept before Bob signs up, as his request for the lent deck names this player by id.
  const int ann = Main::CacheData::ObservableUserData::User()->userId;
  const auto user = client.Ask(ReqUser{.userId = ann})->user;
  EXPECT_EQ(user->mainDeckNo, 2);
  EXPECT_EQ(user->friendDeckNo, 1);
  // Others borrow the friend deck.
  client.SignUp("Bob");
  // The friend deck number is 1, so the lent deck must open with 110001, where deck 2 opens with
  // 100001.
  const auto lent = client.Ask(ReqGetFriendDeck{.followUserId = {ann}})->deckList;
  ASSERT_EQ(lent.size(), 1u);
  EXPECT_EQ(lent.front()->deckInfo->card1->cardId, 110001);
  client.SignIn("Ann");

  const std::array<int, 4> twice{100001, 100001, 120001, 120002};
  const std::array<int, 4> unheld{400001, 100002, 120001, 120002};
  // Each request breaks one rule: a card twice, a card not held, icon 30 where 29 was accepted
  // above, a deck index of 99, then a main and a friend deck number out of range.
  const ReqSetDeckList refused[] = {
      {.deck = {MakePtr<structure::DeckInfo>(Deck(0, twice))}},
      {.deck = {MakePtr<structure::DeckInfo>(Deck(0, unheld))}},
      {.deck = {MakePtr<structure::DeckInfo>(Deck(0, start, 30))}},
      {.deck = {MakePtr<structure::DeckInfo>(Deck(99, start))}},
      {.mainDeckNo = 9},
      {.friendDeckNo = -1},
  };
  for (const ReqSetDeckList& request : refused) {
    EXPECT_EQ(client.RefusalOf(request), Result::ERROR_BAD_PARAMERTER);
  }
  // A refused request leaves the stored deck alone: had the one with the unheld card been saved,
  // card1 would be 400001.
  EXPECT_EQ(client.Ask(ReqGetDeckList{})->deck.at(0)->card1, 100001);
}

}  // namespace
}  // namespace varnex
