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

class LoungeRetryTest : public HomeTest {
 protected:
  void SetUp() override { Do({"home", "standin grant 42", "lounge public", "seconds 2"}); }
};

bool IsLoungeBack() {
  return AcSceneManager::Instance()->IsOpened() && AcLobbyMain::IsValid() &&
         AcLobbyMain::Instance()->IsReadyLobbySystem;
}

// Unheard for over ten seconds, the member has gone from the lounge, and its line's Retry finds the
// seat lost. The rejoin that the lounge had begun is left unfinished: had it joined the datagram
// room from the socket of the lounge being left, the next lounge's socket would have been turned
// away until that one fell silent, five seconds more under the black.
TEST_F(LoungeRetryTest, ALineLostWithItsSeatEntersTheLoungeAgainUnderAShortCover) {
  Do({"tap LobbyGui/Tabs/Row/FixedPhrase", "standin fault silence",
      "tap LobbyGui/Tabs/Panels/FixedPhrase/List/Content/Phrase0/Button", "seconds 10",
      "wait \"Retry\" 5", "standin fault silence off", "standin commands"});
  const Ref<AcBattleManagerLobby> leaving = FindComponent<AcBattleManagerLobby>();
  drive::Execute("tap \"Retry\"");
  int covered = 0;
  bool isLeft = false;
  for (int frame = 0; frame < 600 && !(isLeft && IsLoungeBack()); ++frame) {
    StepFrames();
    isLeft |= !leaving;
    if (!AcSceneManager::Instance()->IsOpened()) ++covered;
  }
  ASSERT_TRUE(isLeft) << "the lounge was not entered again";
  ASSERT_TRUE(IsLoungeBack());
  // The close, the load, the join datagram's second and the open: 75 frames. 225 where the first
  // join datagrams of the new lounge were turned away.
  EXPECT_LE(covered, 90);
  const Ref<AcBattleManagerLobby> entered = FindComponent<AcBattleManagerLobby>();
  EXPECT_EQ(entered->ReJoinCount(), 0) << "its first join datagram was taken";
  // The line that the Retry sent again stands once in the lounge that comes back.
  EXPECT_EQ(CountOf(Do({"stats"}), "Hello!"), 2) << "one in each log";
}

}  // namespace
}  // namespace varnex
