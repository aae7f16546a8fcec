/*
 * Plays tutorials through the manager and checks what the player sees, whether the screens take
 * touch, and what is sent to the game server. The constructor first marks every tutorial as
 * finished, so a test that needs an unplayed one takes it back out of the shared game status with
 * Forget before starting it. Reading the server's command log also empties it, so tests read it
 * once to discard earlier requests and again to see their own.
 */
#include "tutorial/tutorial_manager.h"

#include "../outgame/windows/windows_fixture.h"
#include "app/game_status.h"
#include "core/time/game_timer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"

namespace varnex {
namespace {

using enum structure::TutorialId;
using testing::HasSubstr;
using testing::Not;

class TutorialManagerTest : public WindowsTest {
 protected:
  // With every tutorial played, as the driver's home has it.
  TutorialManagerTest() {
    // Built from the enum's own entries, so an id added there later also starts out finished and
    // opens no window in tests that do not ask for it.
    std::vector<structure::TutorialId> all;
    for (const EnumEntry& id : EnumEntries(structure::TutorialId())) {
      all.push_back(static_cast<structure::TutorialId>(id.value));
    }
    Await(AcTutorialManager::UpdateTutorialProgress(all));
  }

  // Asks whether the canvas takes the pointer, not whether it is drawn: a screen that is visible
  // but held counts as off.
  static bool IsMainUiOn() {
    return drive::RequireObject("Centor").RequireComponent<UiCanvas>().TakesPointer();
  }

  // Edits only the list in memory and sends nothing. The list holds plain ints, hence the cast; an
  // id that is not in it leaves it unchanged.
  static void Forget(structure::TutorialId id) {
    std::erase(AcGameStatus::Instance()->tutorials, static_cast<int>(id));
  }
};

TEST_F(TutorialManagerTest, OnlyUnfinishedToursHoldTheMainUi) {
  AcTutorialManager::Instance()->PlayAllHomeTutorial();
  EXPECT_TRUE(IsMainUiOn());

  Forget(TUTORIAL_ID_HOME_00_PUSH_NOTIFICATION);
  AcTutorialManager::Instance()->PlayAllHomeTutorial();
  // No frame is stepped in between, so the hold must already be in place when the call returns.
  EXPECT_FALSE(IsMainUiOn());
  Do({"tap TutorialWindowMid(Clone)/Frame/Buttons/Ok"});
  EXPECT_TRUE(IsMainUiOn());
  EXPECT_TRUE(AcTutorialManager::IsFinished(TUTORIAL_ID_HOME_00_PUSH_NOTIFICATION));
}

TEST_F(TutorialManagerTest, AFailedTourGivesTheScreensBack) {
  Forget(TUTORIAL_ID_HOME_00_PUSH_NOTIFICATION);
  // Set before the tour starts, so that the tour's own request meets the error.
  client.Command("fault result ERROR_OUT_OF_TERM");
  AcTutorialManager::Instance()->PlayAllHomeTutorial();
  Do({"tap TutorialWindowMid(Clone)/Frame/Buttons/Ok"});
  EXPECT_TRUE(IsMainUiOn());
  EXPECT_FALSE(drive::FindObject("TutorialUIRoot"));
  EXPECT_FALSE(AcTutorialManager::IsFinished(TUTORIAL_ID_HOME_00_PUSH_NOTIFICATION));
}

// With no chip won in the tutorial the chip tour has nothing to show: it ends without a window,
// takes its touch block with it and is recorded, so that it is not offered again.
TEST_F(TutorialManagerTest, TheChipTourWithoutATutorialChipEndsAndIsRecorded) {
  Forget(TUTORIAL_ID_HOME_01_CHIP);
  client.Command("commands");
  AcTutorialManager::Instance()->PlayAllHomeTutorial();
  // The checks below look for things that are absent, so a window that opens late needs time to
  // appear.
  StepSeconds(1);
  EXPECT_FALSE(drive::FindObject("TutorialWindowMid(Clone)"));
  EXPECT_FALSE(drive::FindObject("TutorialUIRoot/Canvas/TutorialTouchBlock(Clone)"));
  EXPECT_TRUE(IsMainUiOn());
  EXPECT_TRUE(AcTutorialManager::IsFinished(TUTORIAL_ID_HOME_01_CHIP));
  EXPECT_THAT(client.Command("commands"), HasSubstr("reqSetTutorial"));
}

TEST_F(TutorialManagerTest, NothingIsSentWithoutNews) {
  client.Command("commands");
  // The constructor has already recorded both ids, so neither call has anything new to report.
  Await(AcTutorialManager::Instance()->PlayTutorialAsObservable(TUTORIAL_ID_DASH));
  Await(AcTutorialManager::UpdateTutorialProgress({TUTORIAL_SEQUENTIAL_ID_END}));
  EXPECT_THAT(client.Command("commands"), Not(HasSubstr("reqSetTutorial")));
}

// A window lesson holds time through its pages, each headed by its page mark; the back key closes
// none of them.
TEST_F(TutorialManagerTest, AWindowLessonHoldsTimeThroughItsPages) {
  constexpr const char* kPage = "TutorialWindowTop(Clone)";
  struct Case {
    structure::TutorialId id;
    const char* header;
    int pages;
  };
  for (const Case& c : {Case{TUTORIAL_ID_SPECIALATTACK, "Tutorial: the special gauge", 9},
                        Case{TUTORIAL_ID_DASHATTACK, "Tutorial: dash attacks", 5}}) {
    bool done = false;
    // These lessons are already finished, yet with both flags false they play again. Await would
    // not do here, as the lesson cannot end until the loop below has tapped its pages.
    const Subscription lesson = AcTutorialManager::Instance()
                                    ->PlayTutorialAsObservable(c.id, false, false)
                                    .Subscribe([] {}, [] {}, [&] { done = true; });
    for (int page = 1; page <= c.pages; ++page) {
      // Escape comes before the header is read: had it closed the page, the header would be
      // missing or carry the next number. On the third page of the first case it must read
      // "Tutorial: the special gauge(3/9)".
      Do({fmt::format("wait {}/Frame/Buttons/Ok 10", kPage), "key Escape", "seconds 1"});
      EXPECT_TRUE(AcGameTimer::IsStopTime());
      EXPECT_EQ(drive::RequireObject(fmt::format("{}/Frame/Header", kPage))
                    .RequireComponent<UiText>()
                    .Text(),
                fmt::format("{}({}/{})", c.header, page, c.pages));
      Do({fmt::format("tap {}/Frame/Buttons/Ok", kPage)});
    }
    StepSeconds(1);
    EXPECT_FALSE(AcGameTimer::IsStopTime()) << c.header;
    EXPECT_TRUE(done) << c.header;
  }
}

// A screen's own tutorial shows once per account; only the ones with a picture close by the back
// key, and the arena's has two pages. While a page is up, the screen behind takes no touch, on the
// page or beside it.
TEST_F(TutorialManagerTest, AFeatureTutorialShowsOnceAndOnlyThoseWithAPictureCloseByTheBackKey) {
  constexpr const char* kWindow = "TutorialWindowFull(Clone)";
  Spawn(
      "{canvas: 0, children: [{name: Behind, anchor: fill, box: white, components: [UiButton]}]}");
  int behindClicks = 0;
  const Ref<UiButton> behind = drive::RequireObject("Behind").RequireComponent<UiButton>();
  behind->Clicked().Subscribe(behind.Get(), [&] { ++behindClicks; });
  struct Case {
    structure::TutorialId id;
    int pages;
    bool backKeyCloses;
  };
  const Case cases[] = {{TUTORIAL_ID_HOME_COMPETITION, 1, true},
                        {TUTORIAL_ID_HOME_BATTLE_2ON2, 1, true},
                        {TUTORIAL_ID_HOME_MISSION, 1, false},
                        {TUTORIAL_ID_HOME_BATTLE_ARENA, 2, false}};
  for (const Case& c : cases) {
    Forget(c.id);
    bool done = false;
    const Subscription play = AcTutorialManager::Instance()
                                  ->PlayTutorialAsObservable(c.id, true, true)
                                  .Subscribe([] {}, [] {}, [&] { done = true; });
    for (int page = 0; page < c.pages; ++page) {
      Do({std::string("wait ") + kWindow + "/Frame/Buttons/Ok 10", "press 540 960", "release",
          "press 540 100", "release"});
      EXPECT_EQ(behindClicks, 0) << static_cast<int>(c.id);
      // Sent on every page. Where the key must not close, the tap that follows still needs this
      // page's OK, so the arena's two pages take two taps.
      Do({"key Escape"});
      if (!c.backKeyCloses) Do({std::string("tap ") + kWindow + "/Frame/Buttons/Ok"});
    }
    StepSeconds(1);
    // The same press that the page held back now reaches the button, which shows that the zero
    // counts above were not presses that missed it.
    Do({"press 540 960", "release"});
    // The exchange also sets the count back to zero for the next case.
    EXPECT_EQ(std::exchange(behindClicks, 0), 1) << static_cast<int>(c.id);
    EXPECT_TRUE(done) << static_cast<int>(c.id);
    EXPECT_TRUE(AcTutorialManager::IsFinished(c.id)) << static_cast<int>(c.id);
    EXPECT_FALSE(drive::FindObject(kWindow)) << static_cast<int>(c.id);
    client.Command("commands");
    // Nobody taps OK this time, so the wait ends only because a finished tutorial completes
    // without a window.
    Await(AcTutorialManager::Instance()->PlayTutorialAsObservable(c.id, true, true));
    EXPECT_FALSE(drive::FindObject(kWindow)) << static_cast<int>(c.id);
    EXPECT_THAT(client.Command("commands"), Not(HasSubstr("reqSetTutorial")));
  }
}

}  // namespace
}  // namespace varnex
