/*
 * Plays the two companions, a bird that hunts an enemy and trunks that guard an ally, from the
 * hold that sends them to their return to the owner. The start helpers put the parameter component
 * and its models on the hero before GiveAction, and hand back the companion or its control. Tests
 * then either hold the button, to go through charging and the choice of a target, or set the
 * target directly when only the flight matters. Being with a hero means being close on the ground
 * plane, whatever the height.
 */
#include "action_fixture.h"
#include "battle/actions/companions/eagle_intel.h"
#include "battle/actions/hero_action_eagle.h"
#include "battle/actions/hero_action_eagle_control.h"
#include "battle/actions/hero_action_trunk.h"
#include "battle/actions/hero_action_trunk_control.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/formulas/attack_power.h"
#include "engine/nav/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/prefab/prefab.h"
#include "masterdata/records/vocabulary/hero_kinds.h"
#include "protocol/structure/sync_hero.h"

namespace varnex {
namespace {

using namespace MASTER_CARD_ID;

class CompanionTest : public ActionTest {
 protected:
  static SceneObject& Model(const std::string& name) {
    return AssetLibrary::Load<Prefab>("Hero/companions/" + name)->Root();
  }

  static bool IsWith(const Component& companion, const AcBattleHeroControl& hero) {
    // The height is dropped before measuring, so a bird hovering well above its owner still counts
    // as with it if it is less than 1 unit away sideways.
    return Length(WithY(companion.Object().Position() - hero.Position(), 0)) < 1;
  }

  static void ExpectFollowsAndRejoins(const Component& companion) {
    const Vec3 start = Own().Position();
    Own().Hero()->Warp(start + kForward * 5.0f);
    // After the warp the companion has 2 seconds to catch up; after the placement back at the
    // start it must be there within one step.
    EXPECT_TRUE(StepUntil([&] { return IsWith(companion, Own()); }, 2));
    Place(Own(), start);
    StepFrames();
    EXPECT_TRUE(IsWith(companion, Own()));
  }

  AcHeroActionEagle& StartWithEagle() {
    StartFight(10);
    LoadPack("eg00");
    return GiveEagle(Own());
  }

  static AcHeroActionEagle& GiveEagle(AcBattleHeroControl& hero) {
    // The model has to be set before GiveAction, because the control that it makes is asked for
    // its bird straight away.
    hero.Object().AddComponent<AcHeroActionEagleControlParam>().m_PrefabEagle = Model("eagle");
    GiveAction(HR_ACTION31, hero);
    return *hero.Actions().ActionsOf<AcHeroActionEagleControl>().at(0)->Eagle();
  }

  // Steps until the condition holds, and fails if the bird is ever inside the box.
  static bool FliesOutsideUntil(const Component& eagle, const SceneObject& wall, Vec3 size,
                                const std::function<bool()>& until, float seconds) {
    return StepUntil(
        [&] {
          // The test is on the bird's centre against a box along the world axes, so it holds only
          // for walls that are not rotated.
          const Vec3 offset = eagle.Object().Position() - wall.Position();
          const bool inside = std::abs(offset.x) < size.x / 2 && std::abs(offset.y) < size.y / 2 &&
                              std::abs(offset.z) < size.z / 2;
          EXPECT_FALSE(inside) << "the eagle flew through the wall";
          // Stopping at the first frame inside reports one failure instead of one for each further
          // frame. The result is then true as well, so it is the expectation above that fails the
          // test.
          return inside || until();
        },
        seconds);
  }

  Ptr<AcHeroActionTrunkControl> StartWithTrunks() {
    StartFight(12);
    // StartFight leaves the ally 1.2 behind; a trunk could hardly be seen to leave its owner for
    // so near a hero. At 8 ahead, IsWith tells the two apart.
    Place(Ally(), Own().Position() + kForward * 8.0f);
    LoadPack("tm00");
    PoseAs(MASTER_HERO_ID::TM00);
    auto& param = Own().Object().AddComponent<AcHeroActionTrunkControlParam>();
    param.m_TemplateTrunk1 = param.m_TemplateTrunk2 = Model("trunk");
    GiveAction(HR_ACTION43);
    return OwnAction<AcHeroActionTrunkControl>();
  }
};

TEST_F(CompanionTest, TheEagleFollowsAttacksAndComesBack) {
  AcHeroActionEagle& eagle = StartWithEagle();
  ExpectFollowsAndRejoins(eagle);
  // Too short to charge, so the bird gets no enemy.
  Hold(0.1f);
  EXPECT_EQ(eagle.Enemy(), nullptr);

  Hold(0.6f);
  EXPECT_EQ(eagle.Enemy(), &Enemy());
  ASSERT_TRUE(StepUntil([] { return IsHurt(Enemy()); }, 2));
  // The first loss of HP is the dive. A further one below this mark shows that the bird stays and
  // keeps hurting its enemy.
  const int hpAfterDive = Enemy().Hero()->Hp();
  EXPECT_TRUE(StepUntil([&] { return Enemy().Hero()->Hp() < hpAfterDive; }, 2));
  EXPECT_TRUE(eagle.IsHarrying(*Enemy().Hero()));
  // Nothing is pressed here: the bird gives up its enemy and flies home by itself.
  EXPECT_TRUE(StepUntil([&] { return !eagle.Enemy() && IsWith(eagle, Own()); }, 6));

  // Taking the action away must remove the bird and its navigation agent too, or they would
  // outlive the control that owns them.
  GiveAction(HR_ACTION01);
  StepFrames();
  EXPECT_EQ(FindComponent<AcHeroActionEagle>(), nullptr);
  EXPECT_EQ(FindComponent<AcHeroActionEagle_FreeFlyNavAgent>(), nullptr);
}

// A charged release that finds nobody in range calls a hunting bird back, and turns the hero.
TEST_F(CompanionTest, AReleaseWithNobodyInRangeCallsTheEagleBack) {
  AcHeroActionEagle& eagle = StartWithEagle();
  Hold(0.6f);
  ASSERT_EQ(eagle.Enemy(), &Enemy());
  // The enemy was in range at 10 units and is out of range at 16, while the bird still has it as
  // its target.
  Place(Enemy(), Own().Position() + kForward * 16.0f);
  Press();
  StepSeconds(0.6f);
  LetGo();
  EXPECT_EQ(eagle.Enemy(), nullptr);
  EXPECT_TRUE(Own().Hero()->IsHeroActionAfter());
  // Lets the phase after the action run out, so that the last check can only see one begun by the
  // next hold.
  StepSeconds(1.5f);

  Hold(0.6f);
  EXPECT_EQ(eagle.Enemy(), nullptr) << "nobody to chase and nobody to call back";
  EXPECT_FALSE(Own().Hero()->IsHeroActionAfter());
}

// Hero 70 vanishes while it plays its action: the bird is not sent after it then.
TEST_F(CompanionTest, TheEagleIsNotSentAfterTheVanishingHeroDuringItsAction) {
  AcHeroActionEagle& eagle = StartWithEagle();
  PlayerOf(Enemy()).PlayerInfoLink()->heroInfo->heroId = MASTER_HERO_ID::AT_CG00;
  GiveAction(HR_ACTION01, Enemy());
  // The two holds overlap on purpose: the enemy releases first, and the owner's release then falls
  // into the phase after the enemy's action.
  Press();
  Enemy().SetIsHeroActionEnabled(true);
  StepSeconds(0.7f);
  Enemy().SetIsHeroActionEnabled(false);
  ASSERT_TRUE(StepUntil([] { return Enemy().Hero()->IsHeroActionAfter(); }, 1));
  StepFrames();
  LetGo();
  EXPECT_EQ(eagle.Enemy(), nullptr);

  // The same hero is a valid target again once its action is over, so the refusal hangs on the
  // action and not on the hero alone.
  ASSERT_TRUE(StepUntil([] { return !Enemy().Hero()->IsHeroActionAfter(); }, 3));
  Hold(0.6f);
  EXPECT_EQ(eagle.Enemy(), &Enemy());
}

TEST_F(CompanionTest, TheEagleGoesRoundAWallToItsEnemyAndBack) {
  AcHeroActionEagle& eagle = StartWithEagle();
  const Vec3 size{10, 5, 1};
  SceneObject& wall = SceneObject::Create("Wall");
  // The centre is raised by half the height, 2.5 of 5, so that the wall stands on the ground.
  wall.SetPosition(WithY(Own().Position() + kForward * 5.0f, Own().Position().y + size.y / 2));
  wall.AddComponent<BoxCollider>().SetSize(size);
  // The collider blocks sight and bodies, while the obstacle is what the navigation surface has to
  // route around.
  wall.AddComponent<NavObstacle>().SetSize(size);
  StepFrames(2);

  eagle.SetEnemy(&Enemy(), false);
  EXPECT_TRUE(FliesOutsideUntil(eagle, wall, size, [] { return IsHurt(Enemy()); }, 6));
  eagle.SetEnemy(nullptr, false);
  EXPECT_TRUE(FliesOutsideUntil(eagle, wall, size, [&] { return IsWith(eagle, Own()); }, 6));
}

// A wall of land points lets the bird fly straight; a real wall sends it up along the ground guide.
TEST_F(CompanionTest, TheEagleFliesStraightThroughLandPointsAndClimbsOverWalls) {
  AcHeroActionEagle& eagle = StartWithEagle();
  const auto& intel = eagle.Object().RequireComponent<AcHeroActionEagle_IntelFreeFly>();
  const Vec3 size{10, 12, 1};
  SceneObject& wall = SceneObject::Create("Wall");
  wall.SetPosition(WithY(Own().Position() + kForward * 5.0f, Own().Position().y + size.y / 2));
  wall.AddComponent<BoxCollider>().SetSize(size);
  // Only the tag differs between the two halves of the test; the collider stays where it is.
  wall.SetTag("LandPoint");
  StepFrames(2);

  eagle.SetEnemy(&Enemy(), false);
  ASSERT_TRUE(StepUntil([&] { return eagle.CurrentState() == AcHeroActionEagle::State::Move; }, 2));
  StepFrames();
  // Exact equality means no waypoint in between: the bird heads straight for its goal.
  EXPECT_EQ(intel.NextPoint(), intel.Distination());

  wall.SetTag("Untagged");
  StepFrames(2);
  EXPECT_NE(intel.NextPoint(), intel.Distination());
  EXPECT_LE(intel.NextPoint().y, 25) << "it climbs no higher than its ceiling";
}

TEST_F(CompanionTest, TwoEaglesOverOneEnemyTakeOppositeSidesAndEachRejoinsItsOwner) {
  AcHeroActionEagle& first = StartWithEagle();
  AcHeroActionEagle& second = GiveEagle(Ally());
  for (AcHeroActionEagle* eagle : {&first, &second}) eagle->SetEnemy(&Enemy(), false);
  const auto gap = [&] {
    return Length(WithY(first.Object().Position() - second.Object().Position(), 0));
  };
  ASSERT_TRUE(StepUntil([&] { return IsHurt(Enemy()); }, 4));
  StepSeconds(0.5f);
  EXPECT_EQ(first.Enemy(), &Enemy());
  EXPECT_EQ(second.Enemy(), &Enemy());
  // On opposite sides of a circle of radius 1.2 the birds are 2.4 apart; on the same side the gap
  // would be near 0.
  EXPECT_NEAR(gap(), 2.4f, 0.3f);

  for (AcHeroActionEagle* eagle : {&first, &second}) eagle->SetEnemy(nullptr, false);
  EXPECT_TRUE(StepUntil([&] { return IsWith(first, Own()) && IsWith(second, Ally()); }, 6));
  // Only the ally moves, so a bird that followed the wrong owner would show up in one of the two
  // checks.
  Ally().Hero()->Warp(Ally().Position() + kBack * 6.0f);
  EXPECT_TRUE(StepUntil([&] { return IsWith(second, Ally()); }, 2));
  EXPECT_TRUE(IsWith(first, Own()));
}

TEST_F(CompanionTest, ASnapshotGivesTheEagleItsEnemyAndMendsOnlyALargeDrift) {
  AcHeroActionEagle& eagle = StartWithEagle();
  const Vec3 reported = eagle.Object().Position();
  eagle.SetEnemy(&Enemy(), false);
  structure::SyncHeroInfo info;
  eagle.PrepareSync(info);
  // Cleared after the snapshot was taken, so the enemy found at the end can only have come from
  // ApplySync.
  eagle.SetEnemy(nullptr, false);
  for (const float drift : {3.0f, 20.0f}) {
    eagle.WarpFreeFly(reported + kUp * drift, kNoRotation);
    eagle.ApplySync(info);
    // A drift of 3 is left alone and stays 3; one of 20 is mended to 0. The 8 merely separates the
    // two cases.
    EXPECT_NEAR(Distance(eagle.Object().Position(), reported), drift < 8 ? drift : 0, 0.01f);
  }
  EXPECT_EQ(eagle.Enemy(), &Enemy());
}

TEST_F(CompanionTest, ATrunkGuardsAnAllyUntilItIsSpent) {
  const Ptr<AcHeroActionTrunkControl> control = StartWithTrunks();
  const AcHeroActionTrunk& left = *control->Trunks().at(0);
  ExpectFollowsAndRejoins(left);

  Hold(0.6f);
  ASSERT_TRUE(StepUntil([&] { return IsWith(left, Ally()); }, 2));
  EXPECT_TRUE(Ally().Hero()->HasBuffDebuffByEffectId(SKILL_PROTECTED));
  // The hit is aimed at the ally, yet it is the owner whose HP is checked: a guarded ally's damage
  // is passed on to the trunk's owner.
  AttackParam hit = AcBattleUtility::CreateSelfAttack(*Enemy().Hero());
  hit.power = 100;
  AcBattleController::NotifyAttack(Enemy(), Ally().Hero(), hit);
  StepFrames(3);
  EXPECT_TRUE(IsHurt(Own()));

  // Damage worth the owner's full HP uses the trunk up in one call, which sends it home to
  // recharge and ends the protection.
  control->ProtectedDamage(Ally().Hero(), Own().Hero()->MaxHp(), Enemy().UserId(), kZero);
  EXPECT_TRUE(StepUntil([&] { return IsWith(left, Own()); }, 2));
  EXPECT_TRUE(left.IsRecharge());
  EXPECT_FALSE(Ally().Hero()->HasBuffDebuffByEffectId(SKILL_PROTECTED));

  // The other one goes while the first recharges, and is recalled when its owner weakens.
  Hold(0.6f);
  ASSERT_TRUE(StepUntil([&] { return control->TargetOfTrunk(1) == Ally().Hero(); }, 2));
  // At 1 HP the owner calls the second trunk back although that one is not spent.
  Own().Hero()->SetHp(1);
  StepFrames(2);
  EXPECT_EQ(control->TargetOfTrunk(1), Own().Hero());
  EXPECT_EQ(control->GetRatioHp(), 0);
}

TEST_F(CompanionTest, ATrunkWhoseAllyDiesComesHomeWithoutRecharging) {
  const Ptr<AcHeroActionTrunkControl> control = StartWithTrunks();
  const AcHeroActionTrunk& left = *control->Trunks().at(0);
  Hold(0.6f);
  ASSERT_TRUE(StepUntil([&] { return IsWith(left, Ally()); }, 2));
  Ally().Hero()->SetHp(0);
  ASSERT_TRUE(StepUntil([] { return Ally().IsDead(); }, 2));
  StepFrames();
  // The target returns to the owner, as it does for a spent trunk, but no recharge begins because
  // the trunk was not used up.
  EXPECT_EQ(control->TargetOfTrunk(0), Own().Hero());
  EXPECT_FALSE(left.IsRecharge());
  EXPECT_TRUE(StepUntil([&] { return IsWith(left, Own()); }, 2));
}

TEST_F(CompanionTest, TrunksCircleOnOppositeSides) {
  const auto trunks = StartWithTrunks()->Trunks();
  for (AcHeroActionTrunk* trunk : trunks) trunk->SpecialSkill(1, 2);
  OwnAction<AcHeroActionTrunkControl>()->StartTrunkHeroSkillLoop();
  StepSeconds(0.3f);
  // The 4 units are twice the 2 given to SpecialSkill, as for two ends of one diameter.
  EXPECT_NEAR(Distance(trunks[0]->Object().Position(), trunks[1]->Object().Position()), 4, 0.01f);
  // Only the first trunk is ended, and one step is enough to bring it back.
  trunks[0]->SpecialSkillEnd();
  StepFrames();
  EXPECT_TRUE(IsWith(*trunks[0], Own()));
}

}  // namespace
}  // namespace varnex
