#include "data/observable_user_data.h"
#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "net/server/observable_socket.h"
#include "outgame/battlemenu/single/single_battle_view.h"
#include "outgame/home/windows_manager.h"
#include "protocol/message/battle_finish.h"
#include "protocol/structure/user.h"
#include "support/home_test.h"
#include "support/signed_in_client.h"

namespace varnex::Main::Battle::Single {
namespace {

using CacheData::ObservableUserData;
using Network::WebSocket::ObservableSocket;

class SingleBoardTest : public HomeTest {
 protected:
  SingleBoardTest() {
    Do({"home"});
    heroId = ObservableUserData::User()->mainHeroId;
  }

  void Win(const std::vector<int>& challenges) const {
    for (const int challengeNo : challenges) {
      Await(ObservableSocket::Request(
          message::ReqFinishSingleBattle{.result = common::BattleResult::BATTLE_RESULT_WIN,
                                         .heroId = heroId,
                                         .challengeNo = challengeNo,
                                         .isChallengeSuccess = true}));
    }
  }

  void OpenBoard() {
    Do({"tap ButtonBattle", "wait MenuListView 20", "tap Challenges", "wait MenuSingle 20",
        "tap MenuSingle/Body/Heroes/Content/Row0/Tile", "wait MenuSingleBoard 20"});
  }

  static SingleBattleView& Board() { return *FindComponent<SingleBattleView>(Inactive::Include); }
  static const std::vector<ChallengePanelItem>& Cells() {
    return FindComponent<ChallengeList>(Inactive::Include)->DataSource();
  }
  static const ChallengePanelItem& Cell(int challengeNo) {
    return *std::ranges::find_if(Cells(), [=](const ChallengePanelItem& item) {
      return !item.rightEnd && !item.bottomEnd && item.challengeNo == challengeNo;
    });
  }
  static bool TitleShows() {
    const SceneObject* title = Board().Object().FindDescendant("Title01");
    return title && title->IsActive();
  }

  int heroId = 0;
};

TEST_F(SingleBoardTest, WinsOpenTheirNeighboursWithoutWrappingRound) {
  Win({3});
  OpenBoard();
  EXPECT_FALSE(Cell(0).isLock);  // opens at once
  EXPECT_TRUE(Cell(1).isLock);
  EXPECT_FALSE(Cell(2).isLock);  // beside 3
  EXPECT_FALSE(Cell(7).isLock);  // below 3
  EXPECT_TRUE(Cell(4).isLock);   // 3 is the row above's last cell, not a neighbour
  // Each row ends with its reward, and a row of the four column rewards follows.
  ASSERT_EQ(Cells().size(), 24u);
  EXPECT_TRUE(Cells()[4].rightEnd);
  EXPECT_TRUE(Cells()[20].bottomEnd);
}

TEST_F(SingleBoardTest, ACompletedRowShowsTheBingoAndPaysOnce) {
  Win({4, 5, 6, 7});
  OpenBoard();
  EXPECT_TRUE(StepUntil(TitleShows, 10));
  EXPECT_TRUE(StepUntil([] { return Windows::WindowsManager::Instance()->IsActiveWindow(); }, 10));
  EXPECT_EQ(Cell(5).state, ChallengeState::COMPLETE);
  EXPECT_THAT(drive::Execute("standin commands"), testing::HasSubstr("reqFinishHeroChallenge"));

  // The cache knows them as reported, and the server pays no line twice.
  Windows::WindowsManager::Instance()->CloseWindow();
  Do({"seconds 1", "tap ButtonBack", "tap MenuSingle/Body/Heroes/Content/Row0/Tile",
      "wait MenuSingleBoard 20", "seconds 2"});
  EXPECT_EQ(Blocks(), 0);
  EXPECT_THAT(drive::Execute("standin commands"),
              testing::Not(testing::HasSubstr("reqFinishHeroChallenge")));
  EXPECT_FALSE(TitleShows());
  const auto again = Await(ObservableSocket::Request(
      message::ReqFinishHeroChallenge{.heroId = heroId, .challengeNo = {4, 5, 6, 7}}));
  EXPECT_TRUE(again->challengeLineNo.empty());
}

}  // namespace
}  // namespace varnex::Main::Battle::Single
