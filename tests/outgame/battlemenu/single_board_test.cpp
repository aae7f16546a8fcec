#include <fstream>

#include "app/game_status.h"
#include "data/observable_user_data.h"
#include "engine/base/global.h"
#include "engine/device/game_services.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect.h"
#include "masterdata/single/single_tables.h"
#include "net/server/observable_socket.h"
#include "outgame/battlemenu/single/single_battle_view.h"
#include "outgame/home/home_transition_effect.h"
#include "outgame/home/windows_manager.h"
#include "protocol/message/battle_finish.h"
#include "protocol/message/sign_in.h"
#include "protocol/structure/user.h"
#include "support/home_test.h"
#include "support/master_data.h"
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

// The line's reward is paid on the server; the header shows the gems that its window names.
TEST_F(SingleBoardTest, TheGemsOfACompletedRowShowInTheHeaderWithItsRewardWindow) {
  const int before = ObservableUserData::User()->moneyFree;
  Win({0, 1, 2, 3});
  OpenBoard();
  ASSERT_TRUE(StepUntil([] { return Windows::WindowsManager::Instance()->IsActiveWindow(); }, 10));
  const auto paid = Await(ObservableSocket::Request(
      message::ReqUser{.userId = ObservableUserData::User()->userId, .currentFlg = true}));
  ASSERT_GT(paid->user->moneyFree, before);
  Do({"seconds 1"});
  EXPECT_EQ(ObservableUserData::User()->moneyFree, paid->user->moneyFree);
  EXPECT_THAT(drive::Execute("tree NotificationBar"),
              testing::HasSubstr(fmt::format("\"{}\"", paid->user->moneyFree)));
}

// Two wins that complete row 1 and column 2 at once: one report, the marks on both lines, then
// the row's light at its row and the column's at its column, and the rewards in line order.
TEST_F(SingleBoardTest, ARowAndAColumnCompletedTogetherLightBothAndPayInLineOrder) {
  Win({4, 5, 7, 10, 14});
  OpenBoard();
  Do({"seconds 6", "tap ButtonBack"});
  Win({6, 2});
  // As the finish report of those battles would.
  for (const int challengeNo : {6, 2})
    ObservableUserData::SetClearedSingleBattle(heroId, challengeNo);
  Do({"tap MenuSingle/Body/Heroes/Content/Row0/Tile"});
  std::vector<int> marked;
  ASSERT_TRUE(StepUntil(
      [&] {
        for (const auto& cell : Cells()) {
          if (cell.exeAnimBingo) marked.push_back(cell.challengeNo);
        }
        return !marked.empty();
      },
      10));
  EXPECT_EQ(marked, (std::vector<int>{2, 4, 5, 6, 7, 10, 14}));
  const auto lit = [](const char* name) -> SceneObject* {
    SceneObject* light = FindComponent<ChallengeList>(Inactive::Include)->Object().FindChild(name);
    return light && light->IsActive() ? light : nullptr;
  };
  ASSERT_TRUE(
      StepUntil([&] { return lit("HorizontalLight(Clone)") && lit("VerticalLight(Clone)"); }, 10));
  EXPECT_EQ(UiRect::Of(*lit("HorizontalLight(Clone)")).AnchoredPosition().y, -220);
  EXPECT_EQ(UiRect::Of(*lit("VerticalLight(Clone)")).AnchoredPosition().x, 660);
  ASSERT_TRUE(StepUntil([] { return Windows::WindowsManager::Instance()->IsActiveWindow(); }, 10));
  Do({"expect SimpleRewardGet/Contents/Window/RewardRoot/Reward/Name Card ticket",
      "tap SimpleRewardGet/Contents/Window/RewardRoot/Button/ButtonNext",
      "expect SimpleRewardGet/Contents/Window/RewardRoot/Reward/Name Free medals"});
  EXPECT_EQ(Cell(2).state, ChallengeState::COMPLETE);
  EXPECT_EQ(Cell(6).state, ChallengeState::COMPLETE);
}

// Back from a won challenge the home opens the board at once: the cell reported flashes and keeps
// its mark once the presentation is over, as when the board is opened from the menu.
TEST_F(SingleBoardTest, TheChallengeWonFlashesAndKeepsItsMarkOnTheWayBackFromItsBattle) {
  Win({0});
  ObservableUserData::SetClearedSingleBattle(heroId, 0);
  AcGameStatus& status = *AcGameStatus::Instance();
  status.singleGame = MakePtr<AcGameStatus::SingleGame>(heroId);
  status.menuDestination = AcGameStatus::EMenuDestination::Challenge;
  Scenes::Load("Main");
  EXPECT_TRUE(StepUntil([] { return !Cells().empty() && Cell(0).exeAnimFlash; }, 20)) << View();
  ASSERT_TRUE(StepUntil([] { return Blocks() == 0 && !Cell(0).exeAnimFlash; }, 10));
  StepSeconds(5);
  EXPECT_EQ(View(), "MenuSingleBoard");
  EXPECT_EQ(Cell(0).state, ChallengeState::COMPLETE);
  const SceneObject* clear = drive::FindObject("MenuSingleBoard/Board/Cell0/Clear");
  EXPECT_TRUE(clear && clear->IsActive()) << drive::Execute("tree MenuSingleBoard/Board/Cell0");
}

// Back from a challenge, the home, the battle menu and the board open in turn under the home's
// full flash, and the board lifts it: the flash's rise and their fades, which nobody sees under
// the cover and the flash, take no time there.
TEST_F(SingleBoardTest, TheBoardComesBackFromItsBattleUnderAShortFlash) {
  std::ifstream script("tests/scenarios/battle_menu_single.drive");
  ASSERT_TRUE(script);
  const std::string close = "tap ChallengeResult(Clone)/Frame/Body/Object/Close";
  for (std::string line; std::getline(script, line) && line != close;) {
    if (!line.empty() && line.front() != '#' && line != "home Ann") drive::Execute(line);
  }
  drive::Execute(close);
  int covered = 0;
  int untilLifting = 0;
  bool wasUp = false;
  bool hasCovered = false;
  for (int frame = 0; frame < 900 && !(wasUp && !HomeTransitionEffect::Instance()->IsShown());
       ++frame) {
    StepFrames();
    if (!(hasCovered && !HomeTransitionEffect::Instance()->IsCovering())) ++untilLifting;
    if (!HomeTransitionEffect::IsValid() || View().empty()) continue;
    const HomeTransitionEffect& flash = *HomeTransitionEffect::Instance();
    wasUp = wasUp || flash.IsShown();
    hasCovered = hasCovered || flash.IsCovering();
    if (flash.IsCovering()) ++covered;
  }
  EXPECT_TRUE(wasUp);
  EXPECT_EQ(View(), "MenuSingleBoard");
  // Frames of 1/30 s; with the views' fades played under the flash, 33.
  EXPECT_LE(covered, 14);
  // From the tap to the frame that the flash begins to lift on the board: 41, where the flash's
  // rise over the closed cover, which nobody saw, held the board 50.
  EXPECT_LE(untilLifting, 43);
}

// The hero's achievement waits for the sixteenth win, and is reported each time the board appears.
TEST_F(SingleBoardTest, TheLastWinUnlocksTheHerosAchievementEachTimeTheBoardAppears) {
  std::vector<std::string> reported;
  GameServices& services = Global<GameServices>();
  services.reportProgress = [&](const std::string& id, double) { reported.push_back(id); };
  services.isSignedIn = true;
  Win({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
  OpenBoard();
  const auto leave = [this] {
    // Each showing here completes lines, whose rewards end the presentation.
    ASSERT_TRUE(
        StepUntil([] { return Windows::WindowsManager::Instance()->IsActiveWindow(); }, 10));
    Windows::WindowsManager::Instance()->CloseWindow();
    Do({"seconds 1", "tap ButtonBack"});
  };
  leave();
  EXPECT_TRUE(reported.empty());
  Win({15});
  ObservableUserData::SetClearedSingleBattle(heroId, 15);
  Do({"tap MenuSingle/Body/Heroes/Content/Row0/Tile", "wait MenuSingleBoard 20"});
  leave();
  Do({"tap MenuSingle/Body/Heroes/Content/Row0/Tile", "wait MenuSingleBoard 20"});
  // The four missions come first, then one for each hero 40, 50 and on.
  const std::string achievement = fmt::format("varnex.achievement{}", heroId / 10 + 1);
  EXPECT_EQ(reported, (std::vector<std::string>{achievement, achievement}));
}

// A hero without a board has no win: the cells that open after a win stay locked, the others are
// open. A line without its reward has no reward cell, and what follows moves up; a challenge
// without its record fails the board.
TEST_F(SingleBoardTest, AHeroWithoutABoardOpensOnlyWhatNeedsNoWinAndAMissingRewardLeavesNoCell) {
  OpenBoard();
  constexpr int kHero = 777;
  std::string challenges = "hero_id,challenge_no,open_type,open_param_1\n";
  for (int n = 0; n < 16; ++n) challenges += fmt::format("{},{},{},{}\n", kHero, n, n % 5, 0);
  SetRows<AcMasterDataSingleChallenge>(challenges);
  SetRows<AcMasterDataSingleBoardReward>(
      "hero_id,line_no,reward_id\n777,0,2\n777,2,3\n777,5,4\n40,1,9");
  EXPECT_TRUE(Board().SetData(kHero).empty());
  ASSERT_EQ(Cells().size(), 19u);
  for (const ChallengePanelItem& cell : Cells()) {
    if (cell.rightEnd || cell.bottomEnd) continue;
    const int openType = cell.challengeNo % 5;
    EXPECT_EQ(cell.isLock, openType == 2 || openType == 3) << cell.challengeNo;
    EXPECT_EQ(cell.state, ChallengeState::NONE);
  }
  EXPECT_TRUE(Cells()[4].rightEnd);
  EXPECT_EQ(Cells()[4].rewardId, 2);
  EXPECT_EQ(Cells()[9].challengeNo, 8);
  EXPECT_TRUE(Cells()[13].rightEnd);
  EXPECT_EQ(Cells()[13].rewardId, 3);
  EXPECT_TRUE(Cells()[18].bottomEnd);
  EXPECT_EQ(Cells()[18].rewardId, 4);

  SetRows<AcMasterDataSingleChallenge>("hero_id,challenge_no,open_type\n777,0,0");
  EXPECT_THROW(Board().SetData(kHero), std::runtime_error);
}

}  // namespace
}  // namespace varnex::Main::Battle::Single
