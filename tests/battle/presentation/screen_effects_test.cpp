/*
 * Drives the battle's time freeze and colour filters through the managers' static calls and reads
 * the outcome from the time scale and the grading effect. The fixture puts the timer, the effect
 * and both managers on one object; the tests then step time and look at the state around each
 * change. A freeze brings a colour filter of its own, so the first test covers both managers.
 */
#include <gtest/gtest.h>

#include "battle/presentation/battle_color_filter_manager.h"
#include "battle/presentation/battle_color_filter_request.h"
#include "battle/presentation/battle_time_scale_manager.h"
#include "core/time/game_timer.h"
#include "engine/base/time.h"
#include "engine/render/effects/image_effects.h"
#include "engine/render/texture.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"

namespace varnex {

namespace {

class ScreenEffectsTest : public ::testing::Test {
 protected:
  // The freeze's filter ignores the time scale, as it has to fade in while time all but stands
  // still.
  void SetUp() override {
    m_grading = Spawn(R"(
components:
  - AcGameTimer
  - ColorGradingEffect
  - AcBattleColorFilterManager: {m_colorEffect: .}
  - AcBattleTimeScaleManager:
      m_freezeTimeColorFilterParam: {ignore_time_scale: true, target_amount: 1, end_inter: 8}
)")
                    .GetComponent<ColorGradingEffect>();
    StepFrames();
  }

  // Gives each filter a texture of its own, so that blendLut tells which one is showing. The
  // frames stepped let the manager take the request before the next comes.
  static Ptr<BattleColorFilter> Request(BattleColorFilterPriority priority) {
    const auto filter =
        MakePtr<BattleColorFilter>(BattleColorFilter{.priority = priority,
                                                     .target_amount = 1,
                                                     .time = 10,
                                                     .end_inter = 8,
                                                     .blend_tex = Texture::RenderTarget(1, 1)});
    AcBattleColorFilterManager::Request(filter);
    StepFrames();
    return filter;
  }

  Ref<ColorGradingEffect> m_grading;
};

TEST_F(ScreenEffectsTest, AFreezeSlowsTintsAndRecovers) {
  using Manager = AcBattleTimeScaleManager;
  Manager::SetReplaySpeedRatio(2);
  Manager::RequestFreezeTime(8);
  StepSeconds(1.5f);
  EXPECT_TRUE(Manager::IsInFreezeTime());
  // The freeze runs at 1/256 of the replay ratio, here 2.
  EXPECT_FLOAT_EQ(Time::Scale(), 2.0f / 256);
  EXPECT_EQ(m_grading->blendAmount, 1);
  StepSeconds(3);
  // Of the 8 s, 4.5 have gone, and the 3.5 left are fewer than the closing phase's 4.67.
  EXPECT_TRUE(Manager::IsInFreezeProductionTime());

  Manager::RequestEndFreezeTime();
  StepSeconds(3);
  EXPECT_EQ(Time::Scale(), 2);
  EXPECT_EQ(m_grading->blendAmount, 0);
  Manager::SetReplaySpeedRatio(0.5f);
  EXPECT_EQ(Manager::GetCurrentTimeScale(), 0.5f);

  // With its object gone the timer's scale is 1 again, though the ratio was last set to 0.5.
  DestroyNow(&m_grading->Object());
  EXPECT_EQ(AcGameTimer::System().timeScale(), 1);
}

// The closing phase is a freeze's last 4.67 s.
constexpr float kClosingSeconds = 4.67f;

TEST_F(ScreenEffectsTest, AFreezeEntersItsClosingPhaseWithItsLastSeconds) {
  using Manager = AcBattleTimeScaleManager;
  constexpr float kFreeze = 10;
  Manager::RequestFreezeTime(kFreeze);
  // This steps 10 - 4.67 - 0.15 = 5.18 s and leaves 4.82, just before the phase; 0.3 s more leaves
  // 4.52, just inside it.
  StepSeconds(kFreeze - kClosingSeconds - 0.15f);
  EXPECT_TRUE(Manager::IsInFreezeActionTime()) << Manager::FreezeTimeTimer() << " s left";
  StepSeconds(0.3f);
  EXPECT_TRUE(Manager::IsInFreezeProductionTime()) << Manager::FreezeTimeTimer() << " s left";
}

// A caster cut off in the middle of its skill never asks for the end: the manager ends it once a
// closing phase's length has passed since the freeze ran out.
TEST_F(ScreenEffectsTest, AFreezeWhoseEndIsNeverAskedForEndsByItself) {
  using Manager = AcBattleTimeScaleManager;
  Manager::RequestFreezeTime(3);
  // The limit is 3 + 4.67 = 7.67 s: at 7.52 the freeze still holds, at 7.82 it is over.
  StepSeconds(3 + kClosingSeconds - 0.15f);
  EXPECT_TRUE(Manager::IsFreezeTime());
  StepSeconds(0.3f);
  EXPECT_FALSE(Manager::IsFreezeTime());
  StepSeconds(3);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ScreenEffectsTest, AMoreImportantFilterTakesOverAndALesserOneIsDropped) {
  const auto effect = Request(BattleColorFilterPriority::Effect);
  const auto death = Request(BattleColorFilterPriority::Dead);
  EXPECT_EQ(m_grading->blendLut, effect->blend_tex);
  StepSeconds(1.5f);
  EXPECT_EQ(m_grading->blendLut, death->blend_tex);

  Request(BattleColorFilterPriority::Effect);
  AcBattleColorFilterManager::Finish(death);
  StepSeconds(1.5f);
  // Had the lesser request been kept waiting, its texture would show now that the other has
  // finished.
  EXPECT_FALSE(m_grading->blendLut);
  EXPECT_EQ(m_grading->blendAmount, 0);
}

}  // namespace

}  // namespace varnex
