/*
 * Drives the wire gear action through its whole course: a hold, the flight, the search for a
 * target, the dive, the strike and the landing. SetUp gives the own hero the action, Hold presses
 * the button for a time, and StepUntil waits for the animator state or the damage that marks the
 * next stage. The child objects HeroActionSearch and HeroActionAttack show from outside how far
 * the action has got. One test asks the action directly which targets it accepts, and another
 * hands the action to a bot.
 */
#include "action_fixture.h"
#include "battle/actions/charged/wire_gear_action.h"
#include "engine/anim/anim_name.h"
#include "engine/physics/collider.h"
#include "lobby/world/movable/lobby_movable_object.h"

namespace varnex {
namespace {

using namespace MASTER_CARD_ID;

// A ball of the lobby world, resting on the ground.
class Ball final : public AcLobbyMovableObject {
 public:
  bool IsGround() const override { return true; }
};

// Seconds of holding that are enough to start the flight; the 0.3 of the last test is not.
constexpr float kFullHold = 0.7f;

class WireGearTest : public ActionTest {
 protected:
  void SetUp() override {
    ActionTest::SetUp();
    StartFight(11);
    UseLeaperGraph();
    GiveAction(HR_ACTION42);
  }

  static bool IsIn(const char* state) { return Own().Hero()->IsName(AnimHash(state)); }

  // Null if the hero has no such child. The tests tell that apart from a child that is there but
  // inactive.
  static const SceneObject* AreaOf(const AcBattleHeroControl& hero, const char* name) {
    return hero.Object().FindChild(name);
  }

  // Whether the hero dives within the flight that the hold starts.
  static bool DivesAfterAFullHold() {
    Hold(kFullHold);
    return StepUntil([] { return IsIn("HeroActionDive"); }, 2);
  }

  // Without zero gravity the enemy would fall back to the ground before the dive reaches it.
  static void HoverEnemy(float height) {
    Place(Enemy(), Enemy().Position() + kUp * height);
    Enemy().Hero()->SetOverrodeGravity(kZero);
  }
};

TEST_F(WireGearTest, DivesOnAGroundedEnemyAheadAndStrikesItOnLanding) {
  const Vec3 start = Own().Position();
  ASSERT_TRUE(DivesAfterAFullHold());
  // The dive sets this mark, and it must be cleared again after the landing, or the hero would
  // keep ignoring position sync.
  EXPECT_TRUE(Own().Marks().IgnorePositionSync);
  EXPECT_TRUE(StepUntil([] { return IsHurt(Enemy()); }, 2));
  EXPECT_TRUE(StepUntil([] { return Own().Hero()->IsIdle(); }, 3));
  // The animator comes after the actions in a frame.
  StepFrames();
  EXPECT_GT(Distance(Own().Position(), start), 8);
  EXPECT_FALSE(Own().Hero()->IsOverrideGravity());
  EXPECT_FALSE(Own().Marks().IgnorePositionSync);
  EXPECT_FALSE(Own().Marks().IgnoreDischarge);
  // The search box is kept for the next flight, but off.
  const SceneObject* search = AreaOf(Own(), "HeroActionSearch");
  ASSERT_NE(search, nullptr);
  EXPECT_FALSE(search->IsActiveSelf());
  EXPECT_EQ(search->Layer(), LayerId::Attack);
  // Another action in its place takes the gear's areas away.
  GiveAction(HR_ACTION01);
  // The areas are looked for a frame after the change of action.
  StepFrames();
  EXPECT_EQ(AreaOf(Own(), "HeroActionSearch"), nullptr);
}

TEST_F(WireGearTest, StrikesAnEnemyInTheAirOnTheWayAndRecovers) {
  HoverEnemy(1.2f);
  ASSERT_TRUE(DivesAfterAFullHold());
  EXPECT_TRUE(StepUntil([] { return IsHurt(Enemy()); }, 1));
  EXPECT_TRUE(StepUntil([] { return IsIn("HeroActionRecover"); }, 2));
  const SceneObject* attack = AreaOf(Own(), "HeroActionAttack");
  ASSERT_NE(attack, nullptr);
  EXPECT_FALSE(attack->IsActiveSelf());
  // The first hit is already in this number, so an unchanged value two seconds later means that
  // the dive strikes once.
  const int hpAfterTheDive = Enemy().Hero()->Hp();
  StepSeconds(2);
  EXPECT_EQ(Enemy().Hero()->Hp(), hpAfterTheDive);
}

TEST_F(WireGearTest, DivesOnAMovableObjectOfAnotherGroup) {
  // Takes the enemy out of the way, so that the ball is what the dive goes for.
  Place(Enemy(), Enemy().Position() + kRight * 30.0f);
  SceneObject& object = SceneObject::Create("Ball");
  object.SetLayer(LayerId::MovableObj);
  object.SetPosition(Own().Position() + kForward * 11.0f);
  object.AddComponent<SphereCollider>().SetRadius(0.5f);
  object.AddComponent<Ball>().SetObjectInfo(battle::TARGET_TYPE::MOVABLEOBJECT, 1, 0, 0);
  EXPECT_TRUE(DivesAfterAFullHold());
  EXPECT_NE(AreaOf(Own(), "HeroActionSearch"), nullptr);
}

TEST_F(WireGearTest, FindsOnlyEnemiesNotAboveItAndInSight) {
  const auto gear = OwnAction<AcHeroActionWireGear>();
  // The Sratch tag asks whether the search may pick the hero, the Attack tag whether the strike
  // may hit it.
  const auto isFound = [&](const AcBattleHeroControl& hero) {
    return gear->IsValidAreaTarget(*hero.Hero(), HitAreaTag::Sratch);
  };
  EXPECT_TRUE(isFound(Enemy()));
  EXPECT_FALSE(isFound(Ally()));

  // Half a unit above the gear's owner is enough for the search to refuse the enemy, yet the
  // strike still accepts it. That is how an enemy in the air can be hit on the way.
  Place(Enemy(), Enemy().Position() + kUp * 0.5f);
  EXPECT_FALSE(isFound(Enemy()));
  EXPECT_TRUE(gear->IsValidAreaTarget(*Enemy().Hero(), HitAreaTag::Attack));
  // Back to its old height, so that the wall alone can explain the next refusal.
  Place(Enemy(), Enemy().Position() + kDown * 0.5f);

  SceneObject& wall = SceneObject::Create("Wall");
  // 2 high and centred 1 up, the wall reaches from the own hero's level to 2 above it, across the
  // line to the enemy.
  wall.SetPosition(Own().Position() + kForward * 5.0f + kUp);
  wall.AddComponent<BoxCollider>().SetSize({6, 2, 1});
  EXPECT_FALSE(isFound(Enemy()));
}

TEST_F(WireGearTest, ABotFliesWithoutSearching) {
  GiveAction(HR_ACTION42, Enemy());
  // Turned like the own hero and put 11 behind it, the bot has the own hero straight ahead, where
  // a search could find it.
  Enemy().Object().SetRotation(Own().Object().Rotation());
  Place(Enemy(), Own().Position() + kBack * 11.0f);
  // Presses and releases the bot's action by hand for the length of a full hold.
  Enemy().SetIsHeroActionEnabled(true);
  StepSeconds(kFullHold);
  Enemy().SetIsHeroActionEnabled(false);
  const float ground = Enemy().Position().y;
  float highest = ground;
  // The condition never holds on purpose: the comma expression records the highest point at each
  // check and then gives false, so the whole 3 seconds are watched.
  EXPECT_FALSE(
      StepUntil([&] { return highest = std::max(highest, Enemy().Position().y), false; }, 3));
  // Proves that the bot did fly, without which the checks below would pass for nothing.
  EXPECT_GT(highest, ground + 2);
  EXPECT_FALSE(IsHurt(Own()));
  EXPECT_EQ(AreaOf(Enemy(), "HeroActionSearch"), nullptr);
  EXPECT_FALSE(Enemy().Hero()->IsOverrideGravity());
}

TEST_F(WireGearTest, AShortHoldLeavesTheHeroOnTheGround) {
  const Vec3 start = Own().Position();
  Hold(0.3f);
  StepSeconds(1);
  EXPECT_LT(Distance(Own().Position(), start), 0.5f);
  EXPECT_FALSE(Own().Hero()->IsOverrideGravity());
  // The search area is not even made, since no flight began.
  EXPECT_EQ(AreaOf(Own(), "HeroActionSearch"), nullptr);
}

}  // namespace
}  // namespace varnex
