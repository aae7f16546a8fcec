/*
 * Tests the parts that live as long as the game does: scene changes behind a cover, the status
 * with its resolution, replays and rules, key repeat, the sleep lock and the frame rate score. The
 * fixture starts the game offline and loads the first of three small scenes, after which its tests
 * work on the shared manager and status instances. Time passes only through stepped frames, so a
 * state can be checked in the middle of a transition. The later tests use no fixture and feed
 * input or frame times directly.
 */
#include <gtest/gtest.h>

#include "app/config_param.h"
#include "app/entry_point.h"
#include "app/game_status.h"
#include "app/in_game_profiler.h"
#include "app/save/save.h"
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
#include "support/master_data.h"

namespace varnex {
namespace {

class ShellTest : public testing::Test {
 protected:
  void SetUp() override {
    EntryPoint::StartOffline();
    // The scenes have to be registered as text assets before the load below can find one by name.
    for (const char* name : {"A", "B", "C"}) {
      AddTextAsset(fmt::format("scenes/{}.scene.yaml", name), "children: [{name: Top}]");
    }
    Scenes::Load("A");
    StepFrames();
  }

  AcSceneManager& Manager() { return *AcSceneManager::Instance(); }
};

TEST_F(ShellTest, ChangesScenesBehindTheCoverWithOneStatus) {
  // Taken before the change and compared by pointer afterwards, which shows that the status
  // outlives the scene it was made in.
  const Ref<AcGameStatus> status = AcGameStatus::Instance();
  Manager().ChangeSceneWithCloseTransitionBlack("B");
  // Two frames are too few to close the cover, so the old scene must still be the active one.
  StepFrames(2);
  EXPECT_EQ(Scenes::Active().Name(), "A");
  StepSeconds(1);
  EXPECT_EQ(Scenes::Active().Name(), "B");
  EXPECT_EQ(Manager().GetPrevSceneName(), "A");
  EXPECT_TRUE(Manager().IsClosed());
  EXPECT_EQ(AcGameStatus::Instance().Get(), status.Get());

  bool opened = false;
  const auto wait = Manager().PlayOpenTransitionAsObservable().Subscribe([&] { opened = true; });
  // Subscribing alone must not signal; the signal comes when the opening has run its course.
  EXPECT_FALSE(opened);
  StepSeconds(1);
  EXPECT_TRUE(opened);
}

TEST_F(ShellTest, ALaterRequestWinsAndLoadsAtOnce) {
  Manager().ChangeSceneWithCloseTransitionBlack("B");
  Manager().ChangeSceneWithCloseTransitionWhite("C");
  // The second request arrives while the first is still closing the cover. It replaces the target
  // and loads without waiting for the cover, and the further second shows that B does not load
  // late.
  StepFrames();
  EXPECT_EQ(Scenes::Active().Name(), "C");
  StepSeconds(1);
  EXPECT_EQ(Scenes::Active().Name(), "C");
}

TEST_F(ShellTest, NeitherStoppedTimeNorABlackOutStrandsAChange) {
  for (const bool blackOut : {false, true}) {
    // Both passes begin from a black-out that is then opened, so the second does not depend on how
    // the first left the cover.
    Manager().SetStateBlackOut();
    Manager().PlayOpenTransition(false);
    // A transition counted in scaled time would never end at scale 0. The change must finish all
    // the same and leave the scale at 1.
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
    // The first pass plays the opening and the second sets the opened state directly. Either comes
    // two frames into the closing and must leave it running.
    atOnce ? Manager().SetStateOpened() : Manager().PlayOpenTransition();
    EXPECT_TRUE(Manager().IsClosing()) << next;
    StepSeconds(1);
    EXPECT_EQ(Scenes::Active().Name(), next);
    // Once the scene has loaded, the same request is honoured again.
    Manager().PlayOpenTransition();
    StepSeconds(1);
    EXPECT_TRUE(Manager().IsOpened()) << next;
  }
}

TEST_F(ShellTest, TheResolutionFollowsTheQualityLevel) {
  EXPECT_EQ(Screen::Size(), Vec2(540, 960));
  // Widths are parts of the start width of 1080: a quarter for level 1, half for 3, three quarters
  // for 5 and also for the unknown 9.
  for (const auto [level, width] : {std::pair(1, 270), {3, 540}, {5, 810}, {9, 810}}) {
    AcConfigParam::SetQualityLevel(level);
    AcGameStatus::SetResolution();
    EXPECT_EQ(Screen::Width(), width) << level;
  }
  // A factor given directly is not held to the three quarters that limit the levels.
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
  // The entry "long" is passed over because its third rule value, the battle time, is 9999. After
  // "c" the list wraps to "a", and an unknown id also starts at the first entry. An empty id gives
  // no next battle.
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
  // Clearing the home values after they were applied must not reach the applied rule, which would
  // read 0 here if both shared one array. The time of 90.9 reads as 90.
  AcGameStatus::ResetHomeCustomRule();
  EXPECT_EQ(status.customRule->battleTime(), 90);
  EXPECT_EQ(status.customRule->timeAfterConquered(), 2);
  AcGameStatus::ResetBattleCustomRule();
  EXPECT_EQ(status.customRule->battleTime(), 0);
  EXPECT_EQ(status.ServerAddress(), "127.0.0.1");
}

// The status fits the design picture of 640 x 960 into the screen it is made on, never finer than
// three quarters of it.
TEST_F(ShellTest, ANewStatusFitsTheDesignSizeIntoTheScreenAtMostAtThreeQuarters) {
  // The running status has to be gone first, or the one added below would be a duplicate and would
  // not set itself up.
  Destroy(&AcGameStatus::Instance()->Object());
  StepFrames();
  // The rate is the smaller of 640 / width and 960 / height, at most 0.75. For 1920 x 1080 that is
  // 640 / 1920, a third, giving 640 x 360. For 800 x 480 the smaller is 0.8, which is cut to 0.75
  // and gives 600 x 360.
  for (const auto& [screen, picture, rate] :
       {std::tuple(Vec2(1920, 1080), Vec2(640, 360), 1 / 3.0f),
        {Vec2(800, 480), Vec2(600, 360), 0.75f}}) {
    Screen::SetResolution(ToInt(screen.x), ToInt(screen.y));
    SceneObject& system = SceneObject::Create("System");
    const AcGameStatus& status = system.AddComponent<AcGameStatus>();
    EXPECT_EQ(Screen::Size(), picture) << screen.x;
    EXPECT_FLOAT_EQ(status.WidthRate, rate) << screen.x;
    EXPECT_FLOAT_EQ(status.HeightRate, rate) << screen.x;
    EXPECT_EQ(std::pair(status.ScreenWidth, status.ScreenHeight), std::pair(640, 960));
    EXPECT_EQ(status.StartScreenWidth, ToInt(screen.x));
    Destroy(&system);
    StepFrames();
  }
}

TEST_F(ShellTest, TheQualityLevelScalesTheStartSizeAndTheCapHoldsForAnyOtherLevel) {
  const AcGameStatus& status = *AcGameStatus::Instance();
  ASSERT_EQ(std::pair(status.StartScreenWidth, status.StartScreenHeight), std::pair(1080, 1920));
  // Levels 0 and 6 lie outside the known five and get the capped size. The rates are measured
  // against the start size, so level 1 gives 270 / 1080 = 0.25 for both sides.
  for (const auto& [level, picture] : {std::pair(1, Vec2(270, 480)),
                                       {2, Vec2(540, 960)},
                                       {3, Vec2(540, 960)},
                                       {4, Vec2(810, 1440)},
                                       {5, Vec2(810, 1440)},
                                       {0, Vec2(810, 1440)},
                                       {6, Vec2(810, 1440)}}) {
    AcConfigParam::SetQualityLevel(level);
    AcGameStatus::SetResolution();
    EXPECT_EQ(Screen::Size(), picture) << level;
    EXPECT_FLOAT_EQ(status.WidthRate, picture.x / 1080) << level;
    EXPECT_FLOAT_EQ(status.HeightRate, picture.y / 1920) << level;
  }
  // The quality level's own size stays, though the picture is capped.
  EXPECT_EQ(std::pair(status.ScreenWidth, status.ScreenHeight), std::pair(1080, 1920));

  AcGameStatus::ChangeResolution(0.5f);
  EXPECT_EQ(Screen::Size(), Vec2(540, 960));
  EXPECT_FLOAT_EQ(status.WidthRate, 0.5f);
  EXPECT_FLOAT_EQ(status.HeightRate, 0.5f);
  AcGameStatus::ChangeResolution(1.0f);
  EXPECT_EQ(Screen::Size(), Vec2(1080, 1920));
  EXPECT_FLOAT_EQ(status.HeightRate, 1);
}

TEST_F(ShellTest, TheNextReplayFollowsTheOneNamedAndACustomBattleOfTheStandardTimeCounts) {
  using Info = structure::BattleReplayInfo;
  // The second number is the longest battle time that still counts: 150 passes, while 150.5 and
  // 151 do not. The battle "c" has only two rule values, so it has no time to judge and is kept.
  SetTunable("BT_TIME_PARAM", {3, 150});
  AcGameStatus& status = *AcGameStatus::Instance();
  const auto custom = [](const char* id, std::vector<float> rules) {
    return MakePtr<Info>(Info{.battleId = id, .isCustom = true, .ruleValues = std::move(rules)});
  };
  status.AddReplayBattleInfo({MakePtr<Info>(Info{.battleId = "a"}), custom("b", {0, 0, 150}),
                              custom("over", {0, 0, 150.5f}), custom("c", {0, 9999})});
  // Asking from "over" leads to "a" and not to its neighbour "c": a battle that is passed over is
  // treated like an unknown id when named as the current one.
  for (const auto [current, next] : {std::pair("a", "b"), {"b", "c"}, {"c", "a"}, {"over", "a"}}) {
    ASSERT_TRUE(status.UpdateNextBattleInfo(current)) << current;
    EXPECT_EQ(status.replayGame->replayInfo->battleId, next) << current;
  }

  status.ClearReplayBattleInfo();
  status.AddReplayBattleInfo({custom("x", {0, 0, 151}), custom("y", {0, 0, 200})});
  const Ptr<AcGameStatus::ReplayGame> kept = status.replayGame;
  // With no battle left to offer, the call reports false and leaves the earlier replay in place.
  EXPECT_FALSE(status.UpdateNextBattleInfo("x"));
  EXPECT_EQ(status.replayGame, kept);
}

TEST_F(ShellTest, RuleValuesReadCutTowardZeroAndAnotherLengthReplacesTheValues) {
  CustomRule rule;
  std::vector<float> values(CustomRule::kLength);
  values[2] = 2.9f;
  values[0] = -2.9f;
  // A switch is on for a value other than zero, tested before cutting: -0.5 would become 0 as a
  // whole number, yet the switch reads true.
  values[10] = -0.5f;
  rule.Set(values);
  // Changed after Set to show that the rule holds its own copy.
  values[2] = 7;
  EXPECT_EQ(rule.battleTime(), 2);
  EXPECT_EQ(rule.cardLevelMin(), -2);
  EXPECT_TRUE(rule.isInvalidMedalEffect());
  // Four values replace the whole array, and the game speed is read from the last of them. Reset
  // then clears the values but keeps the length of four, and a switch beyond the end reads false.
  rule.Set(std::vector<float>{1, 2, 3, 4});
  EXPECT_EQ(rule.Values().size(), 4u);
  EXPECT_EQ(rule.gameSpeed(), 4);
  rule.Reset();
  EXPECT_EQ(rule.Values(), std::vector<float>(4));
  EXPECT_FALSE(rule.isInvalidMedalEffect());
}

TEST_F(ShellTest, TheVersionIsSplitOnceAndADuplicateStatusLeavesTheHostAlone) {
  AcGameStatus& status = *AcGameStatus::Instance();
  status.Version = "1.10.2";
  EXPECT_EQ(status.GetVersion(), (std::vector{1, 10, 2}));
  // The first call keeps its split result, so a later change of the text is not seen.
  status.Version = "2.0";
  EXPECT_EQ(status.GetVersion(), (std::vector{1, 10, 2}));

  AcGameStatus::SetServerAddress("10.0.0.7");
  // The duplicate must neither become the instance nor put the host name back.
  SceneObject::Create("Second").AddComponent<AcGameStatus>();
  StepFrames();
  EXPECT_EQ(AcGameStatus::Instance().Get(), &status);
  EXPECT_EQ(status.HostName, "10.0.0.7");
  EXPECT_EQ(Screen::TargetFrameRate(), 30);
}

TEST(KeyRepeatTest, AHeldKeyRepeatsAfterHalfASecondAndThenEveryThirdFrame) {
  InputFeed::KeyDown(Key::W);
  // With the first repeat at frame 15 the list is 0, 15, 18, 21, 24, 27, which makes the six
  // entries expected below.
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
  // One object lets go by being deactivated and the other by being destroyed. The screen may sleep
  // only after both.
  first.SetActive(false);
  EXPECT_TRUE(Screen::NeverSleeps());
  DestroyNow(&second);
  EXPECT_FALSE(Screen::NeverSleeps());
}

TEST(ProfilerTest, ScoresTheFrameRateWithoutPauses) {
  InGameProfiler& profiler = *InGameProfiler::Instance();
  EXPECT_EQ(profiler.GetLastPerformanceScore(), 0.5f);
  profiler.Begin();
  // 270 frames over 10 seconds are 27 a second, and 27 / 30 gives 0.9. Were the 60 second frame
  // counted, the score would fall to about 0.13.
  for (int i = 0; i < 270; ++i) RunFrame(1.0 / 27);
  Lifecycle::Get().paused.Emit(true);
  Lifecycle::Get().paused.Emit(false);
  // The clock learns of the pause only with the frame after it.
  RunFrame(60);
  profiler.End();
  EXPECT_NEAR(profiler.GetLastPerformanceScore(), 0.9f, 0.01f);
}

// A battle scores its frame rate against the target frame rate, at most 1, and 0 when no time was
// measured. Each score is kept in the save data.
TEST(ProfilerTest, TheScoreStopsAtOneAndIsSaved) {
  InGameProfiler& profiler = *InGameProfiler::Instance();
  // Runs one battle of evenly long frames. With 0 frames the loop body never runs, so the division
  // by the frame count is not reached.
  const auto measure = [&](int frames, double seconds) {
    profiler.Begin();
    for (int i = 0; i < frames; ++i) RunFrame(seconds / frames);
    profiler.End();
    return profiler.GetLastPerformanceScore();
  };
  Screen::SetTargetFrameRate(30);
  // 2430 frames in 90 seconds are 27 a second, or 0.9 of the target. The 60 a second of the next
  // battle would be 2 and is held at 1.
  EXPECT_NEAR(measure(2430, 90), 0.9f, 1e-4f);
  EXPECT_NEAR(AcSave::LoadPerformanceScore(), 0.9f, 1e-4f);
  EXPECT_EQ(measure(120, 2), 1);
  EXPECT_NEAR(measure(30, 2), 0.5f, 1e-4f);
  Screen::SetTargetFrameRate(60);
  // 30 frames a second scored 1 at the earlier target but only half at 60, so the target is read
  // anew for each battle.
  EXPECT_NEAR(measure(60, 2), 0.5f, 1e-4f);
  EXPECT_EQ(measure(0, 0), 0);
  EXPECT_EQ(AcSave::LoadPerformanceScore(), 0);
}

}  // namespace

}  // namespace varnex
