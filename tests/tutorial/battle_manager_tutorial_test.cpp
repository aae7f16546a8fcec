#include "app/settings/config_menue_window.h"
#include "core/time/game_timer.h"
#include "support/home_test.h"

namespace varnex {
namespace {

class TutorialBattleTest : public HomeTest {
 protected:
  void EnterFromTheSettings() {
    Do({"home", "tap MenuButton", "wait BattleTutorial 10", "tap BattleTutorial/Go",
        "wait-scene Game 30", "wait TutorialWindowTop(Clone)/Frame/Buttons/Ok 60"});
  }
};

// A lesson that freezes the clocks under its windows must not leave them frozen for the home.
TEST_F(TutorialBattleTest, LeavingByTheSettingsMenuLetsTimeRunAgain) {
  EnterFromTheSettings();
  AcGameTimer::StopTime();
  AcConfigMenueWindow::Open();
  Do({"tap Exit/Go", "wait-scene Main 30", "wait ButtonHome 60"});
  EXPECT_FALSE(AcGameTimer::IsStopTime());
  EXPECT_EQ(View(), "SNSMenu");
}

}  // namespace
}  // namespace varnex
