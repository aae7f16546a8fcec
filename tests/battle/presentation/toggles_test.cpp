#include "battle/presentation/effects/toggles.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/config_param.h"
#include "core/time/game_timer.h"
#include "engine/io/screen.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"

namespace varnex {
namespace {

class TogglesTest : public ::testing::Test {
  void SetUp() override { Spawn("components: [AcGameTimer]"); }
};

float Width(const SceneObject& object) { return object.LocalScale().x; }

// Grown forward from the start it reaches the curve's end after its time and stays there; shrunk
// back from "the end" it starts one second in, whatever its time, and goes when it reaches 0.
TEST_F(TogglesTest, AScaleCurveGrowsOverItsTimeAndShrinksFromOneSecondIn) {
  SceneObject& bubble = Spawn(R"(
scale: 4
components: [{AcBattleFxScaleChangeForScript: {Time: 2, Curve: [[0, 0], [1, 1]]}}]
)");
  auto& curve = bubble.RequireComponent<AcBattleFxScaleChangeForScript>();
  curve.SetCurrentTime(1);
  EXPECT_FLOAT_EQ(Width(bubble), 2) << "half its time, half its size";
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(Width(bubble), 2) << "set, not started";

  bubble.SetActive(false);
  curve.Forward(true);
  EXPECT_TRUE(bubble.IsActive());
  StepSeconds(1.9f);
  EXPECT_LT(Width(bubble), 4);
  StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(Width(bubble), 4);
  StepSeconds(0.5f);
  EXPECT_FLOAT_EQ(Width(bubble), 4) << "stopped at its end";
  EXPECT_TRUE(bubble.IsActive());

  curve.Backward(true);
  StepFrames();
  EXPECT_LT(Width(bubble), 2);
  EXPECT_GT(Width(bubble), 1.9f);
  StepSeconds(0.8f);
  EXPECT_TRUE(bubble.IsActive());
  StepSeconds(0.3f);
  EXPECT_FALSE(bubble.IsActive());
  EXPECT_FLOAT_EQ(Width(bubble), 0);
}

// The first list shows from quality 1, the second from quality 3, at start and on every change.
TEST_F(TogglesTest, QualitySwitchesShowTheirListsFromLevelsOneAndThree) {
  AcConfigParam::SetQualityLevel(2);
  SceneObject& effect = Spawn(R"(
components: [{AcBattleFxQualityOnOff: {m_goListLv1: [Low], m_goListLv3: [High]}}]
children: [{name: Low}, {name: High}]
)");
  StepFrames();
  const auto shown = [&] {
    return std::pair{effect.FindChild("Low")->IsActiveSelf(),
                     effect.FindChild("High")->IsActiveSelf()};
  };
  EXPECT_EQ(shown(), std::pair(true, false)) << "at start, level 2";
  const std::pair<int, std::pair<bool, bool>> cases[] = {
      {3, {true, true}}, {0, {false, false}}, {1, {true, false}}, {5, {true, true}}};
  for (const auto& [level, expected] : cases) {
    AcConfigParam::SetQualityLevel(level);
    EXPECT_EQ(shown(), expected) << "level " << level;
  }
}

// With no eagle at work, a condition of value 0 shows its object and one of value 1 hides it; a
// switch set to play at start does so, one played by hand waits.
TEST_F(TogglesTest, AnEagleSwitchWithoutAnEagleShowsTheObjectsOfValueZero) {
  const auto spawn = [](const char* mode) -> SceneObject& {
    return Spawn(fmt::format(R"(
components:
  - AcBattleFxCustomOnOff:
      m_PlayMode: {}
      m_Conditions:
        - {{target: Zero, type: EagleCoopAttack, value: 0}}
        - {{target: One, type: EagleCoopSpecialSkill, value: 1}}
        - {{target: Untouched, type: None, value: 0}}
children: [{{name: Zero, active: false}}, {{name: One}}, {{name: Untouched, active: false}}]
)",
                             mode));
  };
  const auto states = [](const SceneObject& effect) {
    std::string all;
    for (const char* name : {"Zero", "One", "Untouched"})
      all += effect.FindChild(name)->IsActiveSelf() ? '1' : '0';
    return all;
  };
  SceneObject& atStart = spawn("Start");
  SceneObject& byHand = spawn("Manual");
  StepFrames();
  EXPECT_EQ(states(atStart), "100");
  EXPECT_EQ(states(byHand), "010") << "nothing until played";
  byHand.RequireComponent<AcBattleFxCustomOnOff>().Play();
  EXPECT_EQ(states(byHand), "100");
}

// A holder gives the template of a name, and nothing for a name it lacks.
TEST_F(TogglesTest, ATemplateHolderFindsItsTemplatesByName) {
  SceneObject& holder = Spawn(R"(
components: [{AcBattleFxTemplateHolder: {Items: {spark: Spark, smoke: Smoke}}}]
children: [{name: Spark}, {name: Smoke}]
)");
  const auto& templates = holder.RequireComponent<AcBattleFxTemplateHolder>();
  EXPECT_EQ(templates.GetTemplate("smoke"), holder.FindChild("Smoke"));
  EXPECT_EQ(templates.GetTemplate("spark"), holder.FindChild("Spark"));
  EXPECT_EQ(templates.GetTemplate("Spark"), nullptr);
  EXPECT_EQ(templates.GetTemplate(""), nullptr);
}

}  // namespace
}  // namespace varnex
