#include "data/observable_user_data.h"
#include "engine/base/settings.h"
#include "engine/io/web_socket.h"
#include "net/server/observable_socket.h"
#include "protocol/message/gacha.h"
#include "protocol/message/sign_in.h"
#include "protocol/structure/card.h"
#include "protocol/structure/user.h"
#include "protocol/user_print.h"
#include "support/home_test.h"
#include "support/signed_in_client.h"

namespace varnex {
namespace {

constexpr int kStandardGacha = 2;  // 10 for 270

class PrivateStandinTest : public HomeTest {
 protected:
  // Ten cards drawn by a new player in a fresh run with that seed, as card id and copies.
  std::vector<std::pair<int, int>> TenDrawnCards(uint64_t seed) {
    drive::Options options;
    options.seed = seed;
    Launch(options);
    Do({"home Ann", "standin grant 5", "standin grant 5", "standin grant 5"});
    using Network::WebSocket::ObservableSocket;
    const int userId = Main::CacheData::ObservableUserData::User()->userId;
    const Ptr<structure::User> me =
        Await(ObservableSocket::Request(message::ReqUser{.userId = userId, .currentFlg = true}))
            ->user;
    const auto drawn = Await(ObservableSocket::Request(
        message::ReqPlayCardGacha{.gachaId = kStandardGacha,
                                  .pattern = 1,
                                  .playNum = 10,
                                  .cost = 270,
                                  .userPrint = UserEx::UserPrintForZudOzori(*me)}));
    std::vector<std::pair<int, int>> cards;
    for (const auto& card : drawn->forEffect) cards.emplace_back(card->cardId, card->count);
    Quit();
    return cards;
  }
};

// The game server's draws come from the run's seed, so that a seeded run repeats exactly.
TEST_F(PrivateStandinTest, ARunWithTheSameSeedDrawsTheSameCards) {
  const auto first = TenDrawnCards(5);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(TenDrawnCards(5), first);
}

// However busy the machine, a killed stand-in's links are broken for the client by the next frame.
TEST(PrivateStandinKillTest, TheClientHearsInTheNextFrameThatItsLinksBroke) {
  SignedInClient client;
  const std::string host = Settings::Text("host");
  EXPECT_GE(WebSocketLinksOpen(host), 1);
  client.Kill();
  EXPECT_EQ(WebSocketLinksOpen(host), 0);
  StepFrames();
  EXPECT_FALSE(Network::WebSocket::ObservableSocket::SendHeartbeat(1));
  client.Start();
}

}  // namespace
}  // namespace varnex
