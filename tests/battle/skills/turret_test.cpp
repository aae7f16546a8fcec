#include "app/config_param.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/players/factory/battle_factory.h"
#include "battle/skills/range/battle_skill_range.h"
#include "battle/skills/range/battle_skill_turret_control.h"
#include "battle/skills/skill_fixture.h"
#include "core/time/game_timer.h"
#include "support/battle/battle_fixture.h"
#include "support/engine/frames.h"

namespace varnex {
namespace {

using namespace MASTER_CARD_ID;
using MASTER_HERO_ID::AREA_CIRCLE;
using MASTER_HERO_ID::AREA_SET_CIRCLE;

class TurretTest : public SkillTest {
 protected:
  void SetUp() override {
    SkillTest::SetUp();
    StartDuel();
    PlaceFacing(Own(), Enemy(), 5);
    AcBattleFactory::Instance()->LoadHeroEffect("re00", {});
    ASSERT_TRUE(StepUntil([] { return AcBattleFactory::Instance()->IsLoadEffect("re00"); }));
  }

  struct Children {
    int active = 0;
    int inactive = 0;
  };

  // The turret's children made from that effect.
  static Children Of(const SceneObject& turret, std::string_view effect) {
    Children children;
    for (const SceneObject* child : turret.Children()) {
      if (!child->Name().starts_with(effect)) continue;
      ++(child->IsActiveSelf() ? children.active : children.inactive);
    }
    return children;
  }

  static std::vector<Ref<SceneObject>> Made(const SceneObject& turret, std::string_view effect) {
    std::vector<Ref<SceneObject>> made;
    for (SceneObject* child : turret.Children()) {
      if (child->Name().starts_with(effect)) made.push_back(child);
    }
    return made;
  }

  static Ref<SceneObject> CastCarried() {
    Cast(MakeSkill({SKILL_HERO_TURRET_MOVE_MYSELF, 5, 1, 0.49f}, TARGET_NONE, AREA_CIRCLE, 10),
         Own());
    StepFrames();
    return FindComponent<AcBattleSkillTurretControl>()->Object();
  }
};

// The carried turret charges lights round itself, loads them and fires them. A finished charge and
// a spent light are put out, not taken away, and go only with the turret.
TEST_F(TurretTest, SpentLightsAndFinishedChargesStayPutOutUntilTheTurretGoes) {
  const Ref<SceneObject> turret = CastCarried();
  const Ref<AcBattleSkillRange> skill = FindComponent<AcBattleSkillRange>();
  StepSeconds(2);
  ASSERT_EQ(skill->TurretTarget(), Enemy().Hero().Get());

  const Children charges = Of(*turret, "fx_re00_special_05");
  const Children lights = Of(*turret, "fx_re00_special_09");
  EXPECT_GE(charges.inactive, 3) << "every loaded light was a charge first";
  EXPECT_GE(lights.inactive, 2) << "a shot every 0.49 s spends the lights";
  EXPECT_EQ(charges.active + lights.active, 7) << "the magazine of the default quality stays full";
  EXPECT_EQ(charges.inactive, lights.active + lights.inactive);

  ASSERT_TRUE(StepUntil([&] { return !skill; }, 5));
  EXPECT_FALSE(turret);
}

// Below the third quality level the magazine holds 3, from it 7.
TEST_F(TurretTest, TheMagazineFollowsTheQualityLevel) {
  const int usual = AcConfigParam::QualityLevel();
  for (const auto& [level, magazine] : {std::pair(2, 3), {3, 7}}) {
    SCOPED_TRACE(level);
    AcConfigParam::SetQualityLevel(level);
    const Ref<SceneObject> turret = CastCarried();
    StepSeconds(0.3f);
    EXPECT_EQ(Of(*turret, "fx_re00_special_05").active, magazine);
    const Ref<AcBattleSkillRange> skill = FindComponent<AcBattleSkillRange>();
    ASSERT_TRUE(StepUntil([&] { return !skill; }, 6));
  }
  AcConfigParam::SetQualityLevel(usual);
}

// Charges that finish together load from the last begun to the first, and the oldest loaded light
// is the first to fly.
TEST_F(TurretTest, ChargesFinishedTogetherLoadLastFirst) {
  const Ref<SceneObject> turret = CastCarried();
  ASSERT_TRUE(StepUntil([&] { return !Made(*turret, "fx_re00_special_09").empty(); }, 2));
  const auto charges = Made(*turret, "fx_re00_special_05");
  const auto lights = Made(*turret, "fx_re00_special_09");
  ASSERT_EQ(charges.size(), 7U);
  ASSERT_EQ(lights.size(), 7U);
  for (size_t i = 0; i < lights.size(); ++i) {
    EXPECT_EQ(lights[i]->Position(), charges[charges.size() - 1 - i]->Position()) << i;
  }
  ASSERT_TRUE(StepUntil([&] { return !lights.front()->IsActiveSelf(); }, 3));
  for (size_t i = 1; i < lights.size(); ++i) EXPECT_TRUE(lights[i]->IsActiveSelf()) << i;
}

// The fixed turret waits 45 frames, however long they are, and then queues its first damage record
// once a whole interval has passed with a target: at half speed the wait is as many frames and the
// interval twice as many.
TEST_F(TurretTest, TheFixedTurretWaitsItsFramesAndThenAnIntervalForItsFirstRecord) {
  AcBattleFactory::Instance()->LoadHeroEffect("fg00", {});
  ASSERT_TRUE(StepUntil([] { return AcBattleFactory::Instance()->IsLoadEffect("fg00"); }));
  for (const auto& [scale, frames] : {std::pair(1.0f, 45 + 15), {0.5f, 45 + 30}}) {
    SCOPED_TRACE(scale);
    AcGameTimer::Game().SetLocalTimeScale(scale);
    Cast(MakeSkill({SKILL_HERO_TURRET, 5, 1, 0.5f}, TARGET_NONE, AREA_SET_CIRCLE, 10), Own());
    int stepped = 0;
    while (stepped < 200 && Enemy().Hero()->GetDamageList().empty()) {
      StepFrames();
      ++stepped;
    }
    AcGameTimer::Game().SetLocalTimeScale(1);
    EXPECT_EQ(stepped, frames);
    const Ref<AcBattleSkillRange> skill = FindComponent<AcBattleSkillRange>();
    ASSERT_TRUE(StepUntil([&] { return !skill; }, 12));
  }
}

}  // namespace
}  // namespace varnex
