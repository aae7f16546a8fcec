#include <chrono>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/observable_user_data.h"
#include "engine/base/files.h"
#include "engine/base/global.h"
#include "engine/base/settings.h"
#include "engine/io/udp_socket.h"
#include "engine/io/web_socket.h"
#include "net/server/observable_socket.h"
#include "protocol/battle/game.h"
#include "protocol/battle/session.h"
#include "protocol/battle_datagram.h"
#include "protocol/message/gacha.h"
#include "protocol/message/sign_in.h"
#include "protocol/structure/card.h"
#include "protocol/structure/user.h"
#include "protocol/user_print.h"
#include "protocol/wire_frame.h"
#include "support/base/logged_errors.h"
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

// A run whose profile cannot take the stand-in's clock, as on a full disk, ends with an error that
// says so, where the program ended itself at once.
TEST_F(PrivateStandinTest, AClockThatCannotBeKeptFailsTheRunThatEnds) {
  const TemporaryFolder profile;
  WriteFile(profile.Location() / "standin_clock" / "in_the_way", "");
  Launch({{.profile = profile.Location()}});
  Do({"frames 1"});
  Quit();
  EXPECT_EQ(TakeLoggedErrors("not kept for the next run"), 1);
  // The minute's clock, which the run tried to keep as it went, failed it already.
  EXPECT_GE(TakeLoggedErrors("standin_clock"), 1);
}

// The console's choice of the tutorials for new accounts outlasts a restart of the stand-in, as the
// game's Retry starts it again after it stopped during the sign-up: the account made after it
// begins past the tutorials, where it played them.
TEST_F(PrivateStandinTest, TheConsolesTutorialChoiceOutlastsARestart) {
  Do({"standin tutorials skip", "wait Agree 30", "standin kill", "wait DialogCanvas/CommonDialog 5",
      "tap Retry", "wait-gone DialogCanvas/CommonDialog 5", "tap Agree", "tap Cancel",
      "tap SignUp10/Random", "tap SignUp10/Submit", "wait SignUp20 20", "tap SignUp20/Start",
      "wait-scene Main 60"});
  EXPECT_THAT(Do({"standin finished"}), testing::HasSubstr("1001: 1000 "));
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

// The host's device on the relay, in the name of user 1.
class RelayDevice {
 public:
  explicit RelayDevice(std::string battleId)
      : m_socket(Global<UdpNetwork>().open(Settings::Text("host"), Settings::Int("relay_port"))),
        m_battleId(std::move(battleId)) {}

  template <class Message>
  void Say(Message message, structure::HeaderPlayerState state) {
    datagram::GameData datagram{
        .header = MakePtr<datagram::Header>(datagram::Header{.battleId = m_battleId,
                                                             .userId = 1,
                                                             .packetId = ++m_packetId,
                                                             .playerState = state,
                                                             .senderId = 1,
                                                             .localHostId = 1}),
        .data = datagram::MakeData(std::move(message))};
    m_socket->Send(SealFrame(datagram));
  }

  // Joins, and waits without moving any clock until the relay answers.
  void Join() {
    Say(battle::ReqJoinGame{.player = MakePtr<structure::Player>(structure::Player{
                                .user = MakePtr<structure::User>(structure::User{.userId = 1}),
                                .playerIndex = 1,
                                .groupId = 1,
                                .groupIndex = 1}),
                            .deviceToken = 11},
        structure::HeaderPlayerState::LOADING);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < deadline) {
      while (const auto frame = m_socket->Receive()) {
        const auto answer = OpenFrame<datagram::GameData>(*frame);
        if (answer && answer->data && answer->data->resJoinGame) return;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ADD_FAILURE() << "the relay did not answer the join";
  }

 private:
  std::unique_ptr<UdpSocket> m_socket;
  std::string m_battleId;
  int m_packetId = 0;
};

// A datagram that the client sent before a frame is taken at the time before it, however long it
// takes to reach the relay: the battle that it ends is recorded at the time of the end.
TEST(PrivateStandinDatagramTest, TheRelayTakesWhatCameBeforeAFrameAtItsTime) {
  drive::PrivateStandin standin(std::nullopt, StandinProcess::kTestStart);
  standin.Command("room d1 1 1:40 b11:40");
  RelayDevice host("d1");
  host.Join();
  standin.Command("fault transit 1");
  host.Say(battle::PshGameEnd{.winner = 1}, structure::HeaderPlayerState::IN_BATTLE);
  StepFrames(30);
  EXPECT_THAT(standin.Command("replays"),
              testing::HasSubstr(
                  fmt::format("d1 {} 1\n", static_cast<int64_t>(StandinProcess::kTestStart))));
}

}  // namespace
}  // namespace varnex
