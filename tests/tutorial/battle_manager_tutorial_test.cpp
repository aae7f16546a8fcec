#include <fstream>

#include "app/game_status.h"
#include "app/settings/config_menue_window.h"
#include "core/time/game_timer.h"
#include "support/home_test.h"
#include "support/monkey_rounds.h"
#include "support/signed_in_client.h"
#include "tutorial/tutorial_manager.h"

namespace varnex {
namespace {

using testing::HasSubstr;
using testing::Not;

class TutorialBattleTest : public HomeTest {
 protected:
  void EnterFromTheSettings() {
    Do({"home", "tap MenuButton", "wait BattleTutorial 10", "tap BattleTutorial/Go",
        "wait-scene Game 30", "wait TutorialWindowTop(Clone)/Frame/Buttons/Ok 60"});
  }

  void PlayFirstRun() {
    std::ifstream script("tests/scenarios/tutorial_first_run.drive");
    ASSERT_TRUE(script);
    for (std::string line; std::getline(script, line);) {
      if (!line.empty() && line.front() != '#') drive::Execute(line);
    }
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

// The settings' tutorial replays every lesson but records none: its data chip battle ends the game,
// which reports nothing for a player who has finished the lessons.
TEST_F(TutorialBattleTest, TheSettingsTutorialPlaysEveryLessonAndRecordsNoneLong) {
  Launch({.seed = 3});
  std::ifstream script("tests/scenarios/long_settings_tutorial.drive");
  ASSERT_TRUE(script);
  std::string sent;
  for (std::string line; std::getline(script, line);) {
    if (line.empty() || line.front() == '#') continue;
    drive::Execute(line);
    if (line == "wait-scene Game 30") Do({"standin commands"});
    if (line == "wait Exit 30") sent = drive::Execute("standin commands");
  }
  Do({"seconds 2"});
  EXPECT_THAT(sent, Not(HasSubstr("Tutorial")));
  EXPECT_EQ(View(), "SNSMenu");
}

// The paths by which the lessons and tours find the screens' controls.
TEST_F(TutorialBattleTest, TheLookupsFindTheirTargets) {
  Do({"home", "seconds 2"});
  for (const char* name : {"ButtonHome", "ButtonCard", "ButtonGacha", "ButtonHero"}) {
    EXPECT_TRUE(SceneObject::Find(
        std::string("MainUIRoot/Centor/Buttons/FooterRoot/Buttons/Buttons/") + name))
        << name;
  }
  EXPECT_TRUE(Await(AcTutorialManager::GetTimeRewardButton()));
  Do({"view MenuTimeReward"});
  EXPECT_TRUE(SceneObject::Find("MainUIRoot/Centor/SNSViewRoot/MenuTimeReward"));
  EXPECT_TRUE(Await(AcTutorialManager::GetCloseCommonButtonAsObservable()));

  Do({"view SNSMenu", "tap MenuButton", "wait BattleTutorial 10", "tap BattleTutorial/Go",
      "wait-scene Game 30", "wait TutorialWindowTop(Clone)/Frame/Buttons/Ok 60"});
  EXPECT_TRUE(AcTutorialManager::GetStickRect());
  EXPECT_TRUE(AcTutorialManager::GetPlayerLevelTrans());
}

// A new player's road, by its scenario: every lesson and tour is recorded once, the battle's end by
// its report, and the account holds both markers.
TEST_F(TutorialBattleTest, ANewPlayerIsTaughtEverythingOnceLong) {
  Launch({.seed = 3});
  PlayFirstRun();
  const std::string sent = drive::Execute("standin commands");
  const auto count = [&](std::string_view command) {
    int found = 0;
    for (size_t at = sent.find(command); at != std::string::npos; at = sent.find(command, at + 1)) {
      ++found;
    }
    return found;
  };
  // Lessons 10 to 90, tours 2001 to 2006, the end marker 3000 and tour 2999.
  EXPECT_EQ(count("reqSetTutorial SUCCESS"), 16);
  EXPECT_EQ(count("reqFinishTutorialBattle SUCCESS"), 1);
  const std::vector<int>& finished = AcGameStatus::Instance()->tutorials;
  for (const int id : {10, 20, 30, 50, 60, 70, 80, 90, 100, 1000, 2001, 2002, 2003, 2004, 2005,
                       2006, 2999, 3000}) {
    EXPECT_EQ(std::ranges::count(finished, id), 1) << id;
  }
}

// What the lessons and tours held and let go of leaves the home free: random gestures after the
// first run, off the header (whose settings would replay the tutorial battle, which has no way out
// but its lessons), and through any battle they begin, leave no input blocked once the last window
// is closed.
TEST_F(TutorialBattleTest, AfterTheFirstRunThreeThousandGesturesLeaveNoBlockHeldLong) {
  const auto monkey = [](int gestures) {
    return fmt::format("monkey {} MainUIRoot/Centor/Header", gestures);
  };
  Launch({.seed = 3});
  PlayFirstRun();
  // The battle menu's own fade is still under way as its first button shows.
  StepSeconds(2);
  ASSERT_EQ(Blocks(), 0) << View();
  Do({monkey(3000)});
  ASSERT_TRUE(ComeHomeAfterMonkey(monkey(100))) << View();
  EXPECT_EQ(Blocks(), 0) << View();
}

}  // namespace
}  // namespace varnex
