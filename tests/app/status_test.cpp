#include <gtest/gtest.h>

#include "app/config_param.h"
#include "app/entry_point.h"
#include "app/game_status.h"
#include "app/in_game_profiler.h"
#include "app/scene_manager.h"
#include "app/suppress_sleep_timeout.h"
#include "core/app.h"
#include "engine/io/input.h"
#include "engine/io/screen.h"
#include "engine/reactive/observe.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "protocol/structure/replay_list.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"

namespace varnex {
namespace {

class ShellTest : public testing::Test {
 protected:
  void SetUp() override {
    EntryPoint::StartOffline();
    for (const char* name : {"A", "B", "C"}) {
      AddTextAsset(fmt::format("scenes/{}.scene.yaml", name), "children: [{name: Top}]");
    }
    Scenes::Load("A");
    StepFrames();
  }

  AcSceneManager& Manager() { return *AcSceneManager::Instance(); }
};

TEST_F(ShellTest, ChangesScenesBehindTheCoverWithOneStatus) {
  const Ref<AcGameStatus> status = AcGameStatus::Instance();
  Manager().ChangeSceneWithCloseTransitionBlack("B");
  StepFrames(2);
  EXPECT_EQ(Scenes::Active().Name(), "A");
  StepSeconds(1);
  EXPECT_EQ(Scenes::Active().Name(), "B");
  EXPECT_EQ(Manager().GetPrevSceneName(), "A");
  EXPECT_TRUE(Manager().IsClosed());
  EXPECT_EQ(AcGameStatus::Instance().Get(), status.Get());

  bool opened = false;
  const auto wait = Manager().PlayOpenTransitionAsObservable().Subscribe([&] { opened = true; });
  EXPECT_FALSE(opened);
  StepSeconds(1);
  EXPECT_TRUE(opened);
}

TEST_F(ShellTest, ALaterRequestWinsAndLoadsAtOnce) {
  Manager().ChangeSceneWithCloseTransitionBlack("B");
  Manager().ChangeSceneWithCloseTransitionWhite("C");
  StepFrames();
  EXPECT_EQ(Scenes::Active().Name(), "C");
  StepSeconds(1);
  EXPECT_EQ(Scenes::Active().Name(), "C");
}

TEST_F(ShellTest, NeitherStoppedTimeNorABlackOutStrandsAChange) {
  for (const bool blackOut : {false, true}) {
    Manager().SetStateBlackOut();
    Manager().PlayOpenTransition(false);
    Time::SetScale(0);
    Manager().ChangeSceneWithCloseTransitionBlack(blackOut ? "C" : "B");
    if (blackOut) Manager().SetStateBlackOut();
    StepSeconds(1);
    EXPECT_EQ(Scenes::Active().Name(), blackOut ? "C" : "B");
    EXPECT_EQ(Time::Scale(), 1);
  }
}

// Whatever asks to uncover the old scene meanwhile, the change that is closing the cover goes on.
TEST_F(ShellTest, AnUncoverDuringAChangeLeavesTheChangeToLoad) {
  for (const bool atOnce : {false, true}) {
    const std::string next = atOnce ? "C" : "B";
    Manager().ChangeSceneWithCloseTransitionBlack(next);
    StepFrames(2);
    atOnce ? Manager().SetStateOpened() : Manager().PlayOpenTransition();
    EXPECT_TRUE(Manager().IsClosing()) << next;
    StepSeconds(1);
    EXPECT_EQ(Scenes::Active().Name(), next);
    Manager().PlayOpenTransition();
    StepSeconds(1);
    EXPECT_TRUE(Manager().IsOpened()) << next;
  }
}

TEST_F(ShellTest, TheResolutionFollowsTheQualityLevel) {
  EXPECT_EQ(Screen::Size(), Vec2(540, 960));
  for (const auto [level, width] : {std::pair(1, 270), {3, 540}, {5, 810}, {9, 810}}) {
    AcConfigParam::SetQualityLevel(level);
    AcGameStatus::SetResolution();
    EXPECT_EQ(Screen::Width(), width) << level;
  }
  AcGameStatus::ChangeResolution(1.0f);
  EXPECT_EQ(Screen::Width(), 1080);
}

TEST_F(ShellTest, TheNextReplayWrapsAndSkipsOverlongCustomBattles) {
  using Info = structure::BattleReplayInfo;
  AcGameStatus& status = *AcGameStatus::Instance();
  status.AddReplayBattleInfo(
      {MakePtr<Info>(Info{.battleId = "a"}),
       MakePtr<Info>(Info{.battleId = "long", .isCustom = true, .ruleValues = {0, 0, 9999}}),
       MakePtr<Info>(Info{.battleId = "c", .isCustom = true})});
  for (const auto [current, next] : {std::pair("a", "c"), {"c", "a"}, {"unknown", "a"}}) {
    ASSERT_TRUE(status.UpdateNextBattleInfo(current));
    EXPECT_EQ(status.replayGame->replayInfo->battleId, next);
  }
  EXPECT_FALSE(status.UpdateNextBattleInfo(""));
}

TEST_F(ShellTest, RulesAreCopiedWhenApplied) {
  AcGameStatus& status = *AcGameStatus::Instance();
  status.customRuleValue[2] = 90.9f;
  status.customRuleValue[29] = 2;
  AcGameStatus::ApplyCustomRule();
  AcGameStatus::ResetHomeCustomRule();
  EXPECT_EQ(status.customRule->battleTime(), 90);
  EXPECT_EQ(status.customRule->timeAfterConquered(), 2);
  AcGameStatus::ResetBattleCustomRule();
  EXPECT_EQ(status.customRule->battleTime(), 0);
  EXPECT_EQ(status.ServerAddress(), "127.0.0.1");
}

TEST(KeyRepeatTest, AHeldKeyRepeatsAfterHalfASecondAndThenEveryThirdFrame) {
  InputFeed::KeyDown(Key::W);
  std::vector<int> repeats;
  for (int frame = 0; frame < 30; ++frame) {
    StepFrames();
    if (App::Input::GetKeyRepeat(Key::W)) repeats.push_back(frame);
    // Another key held meanwhile takes nothing from the first.
    EXPECT_FALSE(frame > 0 && App::Input::GetKeyRepeat(Key::A));
    if (frame == 0) InputFeed::KeyDown(Key::A);
  }
  // Half a second is 15 frames, give or take the rounding of the frame time.
  ASSERT_EQ(repeats.size(), 6u);
  EXPECT_EQ(repeats[0], 0);
  EXPECT_NEAR(repeats[1], 15, 1);
  for (size_t i = 2; i < repeats.size(); ++i) EXPECT_EQ(repeats[i] - repeats[i - 1], 3);
}

TEST(SleepTest, TheScreenSleepsWhenTheLastObjectLetsGo) {
  SceneObject& first = Spawn("components: [SuppressSleepTimeout]");
  SceneObject& second = Spawn("components: [SuppressSleepTimeout]");
  first.SetActive(false);
  EXPECT_TRUE(Screen::NeverSleeps());
  DestroyNow(&second);
  EXPECT_FALSE(Screen::NeverSleeps());
}

TEST(ProfilerTest, ScoresTheFrameRateWithoutPauses) {
  InGameProfiler& profiler = *InGameProfiler::Instance();
  EXPECT_EQ(profiler.GetLastPerformanceScore(), 0.5f);
  profiler.Begin();
  for (int i = 0; i < 270; ++i) RunFrame(1.0 / 27);
  Lifecycle::Get().paused.Emit(true);
  Lifecycle::Get().paused.Emit(false);
  // The clock learns of the pause only with the frame after it.
  RunFrame(60);
  profiler.End();
  EXPECT_NEAR(profiler.GetLastPerformanceScore(), 0.9f, 0.01f);
}

}  // namespace

}  // namespace varnex
