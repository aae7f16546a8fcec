/*
 * Lets a rank match complete while the screen cover is busy with something else, and expects the
 * battle scene to load all the same. Each case queues, waits until the match is made, and then
 * disturbs the cover either before the client hears of the match or after the battle has begun to
 * close it. A further test looks at the drawing order while the battle loads. The order of the
 * steps is the point here, so the helpers wait on state and not on fixed times.
 */
#include <cstdlib>

#include <fmt/format.h>

#include "app/game_status.h"
#include "app/scene_manager.h"
#include "data/observable_user_data.h"
#include "engine/render/effects/screen_transition.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "minigame/mini_game_manager.h"
#include "outgame/battlemenu/matching/waiting_rank_match.h"
#include "outgame/home/main_control.h"
#include "outgame/home/main_view_args.h"
#include "protocol/structure/user.h"
#include "support/home_test.h"
#include "support/layout_checks.h"

namespace varnex::Main::Battle::Rank {
namespace {

// What else the screen cover may be doing when a rank match completes.
enum class Change { Covered, Uncovering, LeavingForAnotherBattle, UncoveredAgain, OpenedAtOnce };

// The name becomes part of the test's name, so it has to be unique and made of letters, digits or
// underscores.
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
    // An ASSERT in a helper returns from the helper alone; the test that called it goes on,
    // already marked as failed.
    ASSERT_TRUE(StepUntil(
        [] { return FindComponent<WaitingRankMatch>(Inactive::Include)->IsJoined(); }, 20));
    // An empty answer means that nobody is queued any more, so the match has been made. Having
    // seen the join first, it cannot be the emptiness from before the player queued.
    ASSERT_TRUE(StepUntil([] { return drive::Execute("standin queued").empty(); }, 70));
  }

  // Handles the three changes that come before the announcement; the other two fall through to the
  // default and are left to the next helper.
  static void StartChangeBeforeTheAnnouncement(Change change) {
    switch (change) {
      case Change::Covered: return Cover().SetStateBlackOut();
      // The cover is closed first, so that there is something to uncover when the transition
      // plays.
      case Change::Uncovering: Cover().SetStateBlackOut(); return Cover().PlayOpenTransition();
      case Change::LeavingForAnotherBattle:
        return MainControl::Instance()->ChangeTutorialScene(false, false);
      default: return;
    }
  }

  // An error dialog uncovers the screen to be seen, whatever the cover was doing.
  static void InterruptTheChangeForTheBattle(Change change) {
    if (change != Change::UncoveredAgain && change != Change::OpenedAtOnce) return;
    // The room is written once the battle has been prepared, so from here the closing cover
    // belongs to the battle and the interruption hits the right change.
    ASSERT_TRUE(StepUntil([] { return AcGameStatus::Instance()->battleRoom != nullptr; }, 5));
    ASSERT_TRUE(Cover().IsClosing());
    if (change == Change::UncoveredAgain) return Cover().PlayOpenTransition();
    // Opens with no transition, unlike the case above, where the cover plays its way open.
    Cover().SetStateOpened();
  }
};

TEST_P(MatchDuringSceneChangeTest, TheBattleStillLoads) {
  // The helper waits for a room that is not null, so one left from before would end that wait too
  // early.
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

// While the matched battle loads, the waiting console stays to be played, and the loading mark
// that the battle's start shows in the middle lies under it, not on its screen's words.
using MatchingConsoleTest = MatchDuringSceneChangeTest;

// The alias gives this plain test a suite name of its own, as googletest does not let TEST_F and
// TEST_P share one. It has no parameter, so GetParam must not be called here.
TEST_F(MatchingConsoleTest, TheLoadingMarkOfTheBattlesStartLiesUnderTheConsole) {
  AcGameStatus::Instance()->battleRoom = nullptr;
  QueueUntilMatched();
  SceneObject& mark = *Ref(LayoutChecks::At("ConnectionCanvas").FindChild("Loading"));
  SceneObject& console = *Ref(AcMiniGameManager::Instance()->Object().FindChild("Overlay/Body"));
  ASSERT_TRUE(StepUntil([&] { return Scene() == "Game" && mark.IsActive(); }, 10));
  ASSERT_TRUE(console.IsActive());
  StepSeconds(0.5);
  // Takes a picture for a person to look at when the variable names a folder; the checks do not
  // depend on it.
  if (const char* shots = std::getenv("VARNEX_SHOTS"))
    drive::Execute(fmt::format("shot {}/console_over_battle_load.png", shots));
  const auto order = [](SceneObject& object) {
    return object.GetComponentInParent<UiCanvas>()->SortingOrder();
  };
  // The two must overlap on the screen, or their order would say nothing. From the bottom up, the
  // order has to be cover, mark, console.
  EXPECT_TRUE(LayoutChecks::Meet(UiRect::Of(mark).ScreenRect(), UiRect::Of(console).ScreenRect()));
  EXPECT_LT(order(mark), order(console));
  // Over the cover still, which the battle's start closes.
  const std::optional<int> cover = ScreenTransition::ClosedCoverOrder();
  ASSERT_TRUE(cover.has_value());
  EXPECT_GT(order(mark), *cover);
}

}  // namespace
}  // namespace varnex::Main::Battle::Rank
