// An exchange answer that lacks the card's record: the test plays the server.

#include <gtest/gtest.h>

#include "data/observable_user_data.h"
#include "outgame/draw/menu_list_view.h"
#include "protocol/message/card.h"
#include "protocol/message/sign_in.h"
#include "protocol/packet/game_packet.h"
#include "protocol/structure/card.h"
#include "protocol/structure/user.h"
#include "support/scripted_server.h"

namespace varnex::Main::Vavuze {
namespace {

using CacheData::ObservableUserData;

// Seeds the cached user data with 10 battle experience and two copies of one card, then sends a
// real exchange request and answers it by hand. The checks compare the cache afterwards with those
// seeds.
class ExchangeAnswerTest : public ScriptedServer<packet::GamePacket> {
 protected:
  ExchangeAnswerTest() {
    ObservableUserData::SetUser(MakePtr<structure::User>(structure::User{.battleExp = 10}));
    ObservableUserData::Card().Put(
        MakePtr<structure::CardInfo>(structure::CardInfo{.cardId = 100001, .count = 2}));
  }
};

TEST_F(ExchangeAnswerTest, AnAnswerWithoutTheCardLeavesTheCardsAndTakesTheRest) {
  Hear(MenuListView::ObservableRequestExchange(100001));
  // The answer sets a ticket and a total but no card. The total replaces the seeded value: 10
  // becomes 50, not 60.
  const auto request =
      Answer({}, message::ResExchangeCard{.ticketInfo = MakePtr<structure::TicketInfo>(
                                              structure::TicketInfo{.id = 3, .count = 4}),
                                          .totalBattleExp = 50});
  ASSERT_EQ(request->rpc->Get<message::ReqExchangeCard>()->cardId, 100001);
  // Gives the client a few frames to take in the answer before its effects are checked.
  StepFrames(3);
  EXPECT_EQ(heard, std::vector<std::string>{"ok"});
  EXPECT_EQ(ObservableUserData::Card().Get(100001)->count, 2);
  EXPECT_EQ(ObservableUserData::User()->battleExp, 50);
  // The constructor puts in no ticket, so this count can only come from the answer.
  EXPECT_EQ(ObservableUserData::Ticket().Get(3)->count, 4);
}

}  // namespace
}  // namespace varnex::Main::Vavuze
