#include <gtest/gtest.h>

#include "drive/driver.h"
#include "engine/base/subscription.h"
#include "engine/base/time.h"
#include "net/server/observable_socket.h"
#include "support/engine/frames.h"
#include "support/own_tournament_room.h"

namespace varnex::Main::Competition {
namespace {

// The room asks for itself again, as the tournament may have moved on meanwhile.
class CompeRoomResyncTest : public OwnTournamentRoomTest {
 protected:
  // Seconds from now until the room's next request for itself reaches the stand-in, or none
  // within `within`.
  static std::optional<float> SecondsToTheNextAsk(float within) {
    drive::Execute("standin commands");
    const float from = Time::UnscaledNow();
    while (Time::UnscaledNow() - from < within) {
      StepFrames();
      if (CountOf(drive::Execute("standin commands"), "reqGetCompetitionInfo ") > 0)
        return Time::UnscaledNow() - from;
    }
    return std::nullopt;
  }
};

// Back from the background, the room waits "COMPE_REQUEST_WAIT_TIME" param1 seconds, 2 in the
// sample, before it asks.
TEST_F(CompeRoomResyncTest, BackFromTheBackgroundTheRoomAsksAgainAfterTwoSeconds) {
  OpenOwnRoom("Back Cup");
  StepSeconds(1);
  drive::Execute("suspend 1");
  const std::optional<float> asked = SecondsToTheNextAsk(5);
  ASSERT_TRUE(asked);
  EXPECT_GE(*asked, 2 - 0.001f);
  EXPECT_LE(*asked, 2 + 2 * Time::kFrameSeconds);
}

// When the connection to the game server is lost, the room waits param2 seconds, 3 in the sample,
// before it asks, which makes the connection anew; the question goes once the player is signed in
// again.
TEST_F(CompeRoomResyncTest, AfterALostConnectionTheRoomAsksAgainAfterThreeSeconds) {
  OpenOwnRoom("Lost Cup");
  StepSeconds(1);
  std::optional<float> lostAt;
  std::optional<float> backAt;
  const Subscription hearing =
      Network::WebSocket::ObservableSocket::OnConnect().Subscribe([&](bool connected) {
        if (!connected && !lostAt) lostAt = Time::UnscaledNow();
        if (connected && lostAt && !backAt) backAt = Time::UnscaledNow();
      });
  drive::Execute("standin kill");
  drive::Execute("standin start");
  ASSERT_TRUE(SecondsToTheNextAsk(6));
  ASSERT_TRUE(lostAt && backAt);
  EXPECT_GE(*backAt - *lostAt, 3 - 0.001f);
  EXPECT_LE(*backAt - *lostAt, 3 + 2 * Time::kFrameSeconds);
}

}  // namespace
}  // namespace varnex::Main::Competition
