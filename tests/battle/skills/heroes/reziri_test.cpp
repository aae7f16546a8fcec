/*
 * Runs a duel whose own hero carries the passive that brings a companion, and checks that
 * companion through the control on its owner. The tests cover following, healing, joining the
 * special attack, hiding when the owner dies, and the shadow. The fixture lets two seconds pass
 * first, so the companion has had time to join its owner.
 */
#include "battle/hero/combat/hero_life.h"
#include "battle/hero/companion/battle_hero_reziri.h"
#include "battle/hero/companion/battle_hero_reziri_control.h"
#include "battle/presentation/hero/battle_hero_shadow.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/ui/graphics/image.h"
#include "hero_skill_fixture.h"

namespace varnex {
namespace {

class ReziriTest : public HeroSkillTest {
 protected:
  void SetUp() override {
    HeroSkillTest::SetUp();
    StartDuel({.hero = "si00", .parts = "body", .passiveId = MASTER_CARD_ID::HR_PASSIVE34}, 12);
    StepSeconds(2);
  }
  static AcBattleHeroReziri& Reziri() { return Own().ReziriControl->HeroReziri(); }
  static float Gap() { return Distance(Reziri().Position(), Own().Position()); }
};

TEST_F(ReziriTest, RejoinsAfterAWarpFollowsOnFootAndHeals) {
  // The duel began with a warp from the base.
  EXPECT_LT(Gap(), 3);
  EXPECT_TRUE(Reziri().IsIdle());

  // The companion is already idle here, so it must be seen walking first; a check for idle alone
  // would pass at once.
  Own().Object().SetPosition(Own().Position() + kForward * 9.0f);
  ASSERT_TRUE(StepUntil([] { return Reziri().IsMoving(); }, 1));
  ASSERT_TRUE(StepUntil([] { return Reziri().IsIdle(); }, 4));
  EXPECT_NEAR(Gap(), 2, 0.7f);

  Own().Hero()->SetHp(1);
  ASSERT_TRUE(StepUntil([] { return Own().Hero()->Hp() > 1; }, 2));
  // One heal is 2 percent of the maximum: with a maximum of 1000, 1 HP becomes 21. The wait stops
  // at the first rise, before a second heal can add to it.
  EXPECT_EQ(Own().Hero()->Hp(), 1 + ToInt(static_cast<float>(Own().Hero()->MaxHp()) * 0.02f));
}

TEST_F(ReziriTest, JoinsInTheHeroSkillAndVanishesWithItsOwner) {
  PlayerOf(Own()).AddSkillGauge(1000, 1000);
  ASSERT_TRUE(Own().Skills().SpecialAttack(0, kZero, kZero));
  StepSeconds(1);
  EXPECT_TRUE(Reziri().IsSpecialAttaking());
  EXPECT_LT(Gap(), 0.1f);
  StepSeconds(3);
  EXPECT_GT(Gap(), 0.7f);

  const auto isShown = [] { return Reziri().GetComponentInChildren<ModelRenderer>()->IsEnabled(); };
  Kill(Own());
  StepFrames(2);
  EXPECT_FALSE(isShown());
  ASSERT_TRUE(StepUntil(isShown));
  StepSeconds(2);
  EXPECT_LT(Gap(), 3);
}

// The companion has no HP of its own: its shadow does not take it for dead.
TEST_F(ReziriTest, ItsShadowLiesUnderIt) {
  SceneObject& shadow = SceneObject::Create("Shadow", &Reziri().Object());
  const UiImage& image = shadow.AddComponent<UiImage>();
  shadow.AddComponent<AcBattleHeroShadowReziri>().InitializeAsync(&Reziri());
  StepSeconds(1);
  EXPECT_TRUE(image.IsEnabled());
  EXPECT_NEAR(shadow.LocalPosition().z, 0, 0.01f);
}

}  // namespace
}  // namespace varnex
