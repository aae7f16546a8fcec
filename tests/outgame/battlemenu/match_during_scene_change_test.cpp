#include "app/game_status.h"
#include "app/scene_manager.h"
#include "data/observable_user_data.h"
#include "engine/scene/scene.h"
#include "outgame/battlemenu/matching/waiting_rank_match.h"
#include "outgame/home/main_control.h"
#include "outgame/home/main_view_args.h"
#include "protocol/structure/user.h"
#include "support/home_test.h"

namespace varnex::Main::Battle::Rank {
namespace {

// What else the screen cover may be doing when a rank match completes.
enum class Change { Covered, Uncovering, LeavingForAnotherBattle, UncoveredAgain, OpenedAtOnce };

struct Case {
  const char* name;
  Change change;
};

class MatchDuringSceneChangeTest : public HomeTest, public testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    Do({"home"});
    const auto& user = CacheData::ObservableUserData::User();
    Common::MainViewArgs& args = *Common::MainViewArgs::Instance();
    args.HeroId = user->mainHeroId;
    args.DeckIndex = user->mainDeckNo;
    args.RankMatchMode = Common::RankMatchMode::NORMAL;
    args.ArenaRoomMatch = false;
  }

  static AcSceneManager& Cover() { return *AcSceneManager::Instance(); }
  static std::string Scene() { return Scenes::Active().Name(); }

  // Frame by frame, so that the change starts between the match and its announcement.
  static void QueueUntilMatched() {
    drive::Execute("view WaitingRankMatch");
    ASSERT_TRUE(StepUntil(
        [] { return FindComponent<WaitingRankMatch>(Inactive::Include)->IsJoined(); }, 20));
    ASSERT_TRUE(StepUntil([] { return drive::Execute("standin queued").empty(); }, 70));
  }

  static void StartChangeBeforeTheAnnouncement(Change change) {
    switch (change) {
      case Change::Covered: return Cover().SetStateBlackOut();
      case Change::Uncovering: Cover().SetStateBlackOut(); return Cover().PlayOpenTransition();
      case Change::LeavingForAnotherBattle:
        return MainControl::Instance()->ChangeTutorialScene(false, false);
      default: return;
    }
  }

  // An error dialog uncovers the screen to be seen, whatever the cover was doing.
  static void InterruptTheChangeForTheBattle(Change change) {
    if (change != Change::UncoveredAgain && change != Change::OpenedAtOnce) return;
    ASSERT_TRUE(StepUntil([] { return AcGameStatus::Instance()->battleRoom != nullptr; }, 5));
    ASSERT_TRUE(Cover().IsClosing());
    if (change == Change::UncoveredAgain) return Cover().PlayOpenTransition();
    Cover().SetStateOpened();
  }
};

TEST_P(MatchDuringSceneChangeTest, TheBattleStillLoads) {
  AcGameStatus::Instance()->battleRoom = nullptr;
  QueueUntilMatched();
  StartChangeBeforeTheAnnouncement(GetParam().change);
  InterruptTheChangeForTheBattle(GetParam().change);
  EXPECT_TRUE(StepUntil([] { return Scene() == "Game"; }, 10))
      << "blocks " << Blocks() << " in " << View();
  EXPECT_EQ(AcGameStatus::Instance()->battleMode, AcGameStatus::EBattleMode::Multi);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, MatchDuringSceneChangeTest,
    testing::Values(Case{"Covered", Change::Covered}, Case{"Uncovering", Change::Uncovering},
                    Case{"LeavingForAnotherBattle", Change::LeavingForAnotherBattle},
                    Case{"UncoveredAgain", Change::UncoveredAgain},
                    Case{"OpenedAtOnce", Change::OpenedAtOnce}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace varnex::Main::Battle::Rank
