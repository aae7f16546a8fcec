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
    std::vector<structure::TutorialId> all;
    for (const EnumEntry& id : EnumEntries(structure::TutorialId())) {
      all.push_back(static_cast<structure::TutorialId>(id.value));
    }
    Await(AcTutorialManager::UpdateTutorialProgress(all));
  }

  static bool IsMainUiOn() {
    return drive::RequireObject("Centor").RequireComponent<UiCanvas>().TakesPointer();
  }

  static void Forget(structure::TutorialId id) {
    std::erase(AcGameStatus::Instance()->tutorials, static_cast<int>(id));
  }
};

TEST_F(TutorialManagerTest, OnlyUnfinishedToursHoldTheMainUi) {
  AcTutorialManager::Instance()->PlayAllHomeTutorial();
  EXPECT_TRUE(IsMainUiOn());

  Forget(TUTORIAL_ID_HOME_00_PUSH_NOTIFICATION);
  AcTutorialManager::Instance()->PlayAllHomeTutorial();
  EXPECT_FALSE(IsMainUiOn());
  Do({"tap TutorialWindowMid(Clone)/Frame/Buttons/Ok"});
  EXPECT_TRUE(IsMainUiOn());
  EXPECT_TRUE(AcTutorialManager::IsFinished(TUTORIAL_ID_HOME_00_PUSH_NOTIFICATION));
}

TEST_F(TutorialManagerTest, AFailedTourGivesTheScreensBack) {
  Forget(TUTORIAL_ID_HOME_00_PUSH_NOTIFICATION);
  client.Command("fault result ERROR_OUT_OF_TERM");
  AcTutorialManager::Instance()->PlayAllHomeTutorial();
  Do({"tap TutorialWindowMid(Clone)/Frame/Buttons/Ok"});
  EXPECT_TRUE(IsMainUiOn());
  EXPECT_FALSE(drive::FindObject("TutorialUIRoot"));
  EXPECT_FALSE(AcTutorialManager::IsFinished(TUTORIAL_ID_HOME_00_PUSH_NOTIFICATION));
}

TEST_F(TutorialManagerTest, NothingIsSentWithoutNews) {
  client.Command("commands");
  Await(AcTutorialManager::Instance()->PlayTutorialAsObservable(TUTORIAL_ID_DASH));
  Await(AcTutorialManager::UpdateTutorialProgress({TUTORIAL_SEQUENTIAL_ID_END}));
  EXPECT_THAT(client.Command("commands"), Not(HasSubstr("reqSetTutorial")));
}

TEST_F(TutorialManagerTest, AWindowLessonHoldsTimeThroughItsPages) {
  const Subscription lesson =
      AcTutorialManager::Instance()
          ->PlayTutorialAsObservable(TUTORIAL_ID_SPECIALATTACK, false, false)
          .Subscribe();
  for (int page = 1; page <= 9; ++page) {
    Do({"wait TutorialWindowTop(Clone)/Frame/Buttons/Ok 10"});
    EXPECT_TRUE(AcGameTimer::IsStopTime());
    EXPECT_EQ(drive::RequireObject("TutorialWindowTop(Clone)/Frame/Header")
                  .RequireComponent<UiText>()
                  .Text(),
              fmt::format("Tutorial: the special gauge({}/9)", page));
    Do({"tap TutorialWindowTop(Clone)/Frame/Buttons/Ok"});
  }
  StepSeconds(1);
  EXPECT_FALSE(AcGameTimer::IsStopTime());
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
      Do({"key Escape"});
      if (!c.backKeyCloses) Do({std::string("tap ") + kWindow + "/Frame/Buttons/Ok"});
    }
    StepSeconds(1);
    Do({"press 540 960", "release"});
    EXPECT_EQ(std::exchange(behindClicks, 0), 1) << static_cast<int>(c.id);
    EXPECT_TRUE(done) << static_cast<int>(c.id);
    EXPECT_TRUE(AcTutorialManager::IsFinished(c.id)) << static_cast<int>(c.id);
    EXPECT_FALSE(drive::FindObject(kWindow)) << static_cast<int>(c.id);
    client.Command("commands");
    Await(AcTutorialManager::Instance()->PlayTutorialAsObservable(c.id, true, true));
    EXPECT_FALSE(drive::FindObject(kWindow)) << static_cast<int>(c.id);
    EXPECT_THAT(client.Command("commands"), Not(HasSubstr("reqSetTutorial")));
  }
}

}  // namespace
}  // namespace varnex
