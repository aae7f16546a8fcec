#include "engine/base/subscription.h"
#include "outgame/windows/windows_manager.h"
#include "support/home_test.h"

namespace varnex {
namespace {

class BattleTabMonkeyLong : public HomeTest {};

// Random gestures over the Battle tab and whatever it opens, off the header and the footer (whose
// settings would replay the tutorial battle, which has no way out but its lessons), leave no input
// blocked once the screens have settled, but for a window that is still open; closed, it leaves
// none either.
TEST_F(BattleTabMonkeyLong, ThreeThousandGesturesLeaveNoBlockHeld) {
  constexpr int kMostWindows = 3;
  constexpr int kMostRounds = 60;
  const auto monkey = [](int gestures) {
    return fmt::format("monkey {} MainUIRoot/Centor/Header FooterRoot", gestures);
  };
  const auto scene = [] { return drive::GatherStats()["scene"].TextOr(""); };
  Do({"home", "tap ButtonBattle", "wait MenuListView 20", monkey(3000)});
  // A battle that the gestures began is played on by them, through its results, to the home.
  for (int round = 0; round < kMostRounds && scene() != "Main"; ++round) {
    Do({monkey(100)});
  }
  StepSeconds(5);
  ASSERT_EQ(scene(), "Main");
  for (int window = 0;
       window < kMostWindows && Main::Windows::WindowsManager::Instance()->IsActiveWindow();
       ++window) {
    Do({"key escape"});
    StepSeconds(2);
  }
  EXPECT_EQ(Blocks(), 0) << View();
}

}  // namespace
}  // namespace varnex
