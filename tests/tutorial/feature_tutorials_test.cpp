#include <algorithm>

#include "app/game_status.h"
#include "outgame/home/windows_manager.h"
#include "protocol/structure/tutorial.h"
#include "support/engine/frames.h"
#include "support/home_test.h"
#include "tutorial/widgets/tutorial_touch_block.h"

namespace varnex {
namespace {

class FeatureTutorialTest : public HomeTest {
 protected:
  // Shown or still to take touches.
  static bool HasTouchBlock() {
    return !FindComponents<AcTutorialTouchBlock>(Inactive::Include).empty();
  }
};

// The Rank match's first card waits for no window to be open, and then needs a moment to make its
// touch block. A tap on the battle menu's minigame banner in that moment opens the console, whose
// close button the Rank match's tap holds: the card puts the console away, and its OK is free.
TEST_F(FeatureTutorialTest, TheRankMatchsCardPutsAwayAConsoleOpenedInItsFirstMoment) {
  Do({"home", "tap ButtonBattle", "wait Rank/Random 60", "seconds 1"});
  std::erase(AcGameStatus::Instance()->tutorials,
             static_cast<int>(structure::TutorialId::TUTORIAL_ID_HOME_BATTLE_ARENA));
  drive::Execute("tap Rank/Random");
  StepFrames(1);
  ASSERT_FALSE(HasTouchBlock()) << "the card's block is not made yet";
  drive::Execute("tap BattleBanner/Root/Frame");
  for (int page = 0; page < 2; ++page) {
    Do({"wait TutorialWindowFull(Clone)/Frame/Buttons/Ok 10",
        "tap TutorialWindowFull(Clone)/Frame/Buttons/Ok"});
  }
  StepSeconds(1);
  EXPECT_FALSE(Main::Windows::WindowsManager::Instance()->IsActiveWindow());
  EXPECT_FALSE(drive::FindObject("TutorialWindowFull(Clone)"));
  EXPECT_FALSE(HasTouchBlock());
}

}  // namespace
}  // namespace varnex
