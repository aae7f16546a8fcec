// A lounge line lost to a server that fell silent, and the Retry of the time-out's dialog: the
// seat went with the silence, so the lounge is entered again from the start, under a black cover.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/scene_manager.h"
#include "engine/scene/scene.h"
#include "lobby/world/flow/battle_manager_lobby.h"
#include "lobby/world/root/lobby_main.h"
#include "support/engine/frames.h"
#include "support/home_test.h"

namespace varnex {
namespace {

bool IsLoungeBack() {
  return AcSceneManager::Instance()->IsOpened() && AcLobbyMain::IsValid() &&
         AcLobbyMain::Instance()->IsReadyLobbySystem;
}

class LoungeRetryLong : public HomeTest {
 protected:
  void SetUp() override { Do({"home", "standin grant 42", "lounge public", "seconds 2"}); }

  // Says a phrase into a silent server, then taps the time-out's Retry once the server speaks
  // again, with its answers held back so long; gives the frames under the cover until the lounge
  // that is entered anew is ready.
  int RetryALostLine(const std::string& answersHeldBack) {
    Do({"tap LobbyGui/Tabs/Row/FixedPhrase", "standin fault silence",
        "tap LobbyGui/Tabs/Panels/FixedPhrase/List/Content/Phrase0/Button", "seconds 10",
        "wait \"Retry\" 5", "standin fault silence off", "standin fault delay " + answersHeldBack});
    const Ref<AcBattleManagerLobby> leaving = FindComponent<AcBattleManagerLobby>();
    drive::Execute("tap \"Retry\"");
    int covered = 0;
    bool isLeft = false;
    for (int frame = 0; frame < 900 && !(isLeft && IsLoungeBack()); ++frame) {
      StepFrames();
      isLeft |= !leaving;
      if (!AcSceneManager::Instance()->IsOpened()) ++covered;
    }
    EXPECT_TRUE(isLeft) << "the lounge was not entered again";
    EXPECT_TRUE(IsLoungeBack());
    return covered;
  }
};

// Unheard for over ten seconds, the member has gone from the lounge, and its line's Retry finds the
// seat lost. The rejoin that the lounge had begun is left unfinished: had it joined the datagram
// room from the socket of the lounge being left, the next lounge's socket would have been turned
// away until that one fell silent, five seconds more under the black.
TEST_F(LoungeRetryLong, ALineLostWithItsSeatEntersTheLoungeAgainUnderAShortCover) {
  const int covered = RetryALostLine("off");
  // The close, the load, the join datagram's second and the open: 75 frames. 225 where the first
  // join datagrams of the new lounge were turned away.
  EXPECT_LE(covered, 90);
  const Ref<AcBattleManagerLobby> entered = FindComponent<AcBattleManagerLobby>();
  EXPECT_EQ(entered->ReJoinCount(), 0) << "its first join datagram was taken";
  // The line that the Retry sent again stands once in the lounge that comes back.
  EXPECT_EQ(CountOf(Do({"stats"}), "Hello!"), 2) << "one in each log";
}

// With answers a few frames on their way, as over a real network, the lounge's rejoin waits for the
// socket's own to be answered: it queued its reserve behind it, the lost seat's answer cleared the
// queue, and the reserve's failure told the player that the connection was lost and sent it home
// from the lounge that came back.
TEST_F(LoungeRetryLong, ALostSeatFoundOnASlowLineSaysNothingOfALostConnection) {
  RetryALostLine("0.2");
  Do({"standin fault delay off", "seconds 1"});
  EXPECT_THAT(drive::Execute("tree CommonDialogs"),
              testing::Not(testing::HasSubstr("connection to the lounge")));
  EXPECT_EQ(drive::GatherStats()["scene"].TextOr(""), "Lobby");
}

}  // namespace
}  // namespace varnex
