/*
 * Throws bombs and missiles straight from their Create functions, without playing the hero actions
 * that would throw them, and checks whom a blast hurts and when the object goes away. Most tests
 * call StartAround first, which sets the stage and m_spot, then load the effect pack, place heroes
 * by their distance from m_spot and step the battle. Damage is read from hit points or IsHurt, and
 * lifetime from whether the object can still be found. The last test needs no battle: it feeds
 * points to the static function that gives the direction of a push.
 */
#include "action_fixture.h"
#include "battle/actions/action_geometry.h"
#include "battle/actions/thrown/detonatable_objects.h"
#include "engine/physics/collider.h"

namespace varnex {
namespace {

using namespace MASTER_CARD_ID;
using battle::ATK_ATTR;

// Shared by MakeBlast and by the placements, so that "in range" and "out of range" move together
// when it changes.
constexpr float kRange = 3;

// Thrown things on their own, away from the actions that make them.
class ThrownObjectTest : public ActionTest {
 protected:
  // The own hero, an ally, and three enemies around the point 6 ahead of the own hero.
  void StartAround() {
    StartBattle({.allies = {{}}, .enemies = {{}, {}, {}}});
    PlaceFacing(Own(), Enemy(), 8);
    m_spot = Own().Position() + kForward * 6.0f;
    // With attacks off for all five heroes, a loss of hit points can be put down to the thrown
    // object.
    for (auto* hero : {&Own(), &Ally(), &Enemy(0), &Enemy(1), &Enemy(2)}) {
      hero->Latches().m_isAttackEnable = false;
    }
    StepFrames(5);
  }

  // Only the effect name and the delay vary; power and range stay the same, so a test can reason
  // about distance and time alone.
  static Blast MakeBlast(std::string fxName, float delay) {
    return {.power = 200,
            .attribute = ATK_ATTR::NONE,
            .range = kRange,
            .delay = delay,
            .effects = MakeEffectList({{SKILL_DAMAGE}}, HR_ACTION11),
            .fxName = std::move(fxName)};
  }

  // The box is 4 wide, 6 high and 0.5 thick. Its centre is raised by half its height so that it
  // stands on a's level, and it looks at b from that same height, which keeps it upright with its
  // thin side along the line from a to b.
  static SceneObject& WallBetween(Vec3 a, Vec3 b) {
    const Vec3 size{4, 6, 0.5f};
    SceneObject& wall = SceneObject::Create("Wall");
    wall.SetPosition(WithY((a + b) / 2.0f, a.y + size.y / 2));
    wall.LookAt(WithY(b, a.y + size.y / 2));
    wall.AddComponent<BoxCollider>().SetSize(size);
    return wall;
  }

  static int Hp(const AcBattleHeroControl& hero) { return hero.Hero()->Hp(); }

  Vec3 m_spot;
};

}  // namespace

// Each hero covers one rule: enemy 0 is 2 from the spot in the open, enemy 1 is 2 away behind a
// wall, enemy 2 is 3 + 1.5 = 4.5 away, past the range of 3, and the ally is within range but on
// the thrower's side.
TEST_F(ThrownObjectTest, ABombHitsOnlyTheEnemiesInItsRangeThatItCanSee) {
  StartAround();
  LoadPack("cg00");
  const Vec3 left = Normalize(Cross(kUp, Own().Object().Forward()));
  Place(Enemy(0), m_spot + left * 2.0f);
  Place(Enemy(1), m_spot - left * 2.0f);
  Place(Enemy(2), m_spot + left * (kRange + 1.5f));
  Place(Ally(), m_spot + Own().Object().Forward() * 1.0f);
  WallBetween(m_spot, Enemy(1).Position());
  StepFrames(2);
  const int hp[] = {Hp(Enemy(0)), Hp(Enemy(1)), Hp(Enemy(2)), Hp(Ally())};

  AcHeroActionBombObject::Create("fx_cg00_passive_03", m_spot + kUp * 0.5f, m_spot + left, Own(),
                                 0.5f, MakeBlast("fx_cg00_passive_02", 0));
  ASSERT_TRUE(StepUntil([&] { return Hp(Enemy(0)) < hp[0]; }, 2));
  // Gives a late or second hit time to show before the others are checked.
  StepSeconds(0.5f);
  EXPECT_EQ(Hp(Enemy(1)), hp[1]) << "the wall hides it";
  EXPECT_EQ(Hp(Enemy(2)), hp[2]) << "it stands out of range";
  EXPECT_EQ(Hp(Ally()), hp[3]);
  EXPECT_FALSE(IsHurt(Own()));
  ASSERT_NE(FindComponent<AcHeroActionBombObject>(), nullptr) << "its blast plays out first";
  EXPECT_TRUE(StepUntil([] { return !FindComponent<AcHeroActionBombObject>(); }, 3));
}

// Fuse and delay add up: 0.6 + 0.5 = 1.1 seconds. Nothing may be hurt after 1 second, and the hit
// must come by 1.3, so skipping either wait fails the test.
TEST_F(ThrownObjectTest, ABombWaitsForItsFuseAndThenItsDelay) {
  StartAround();
  LoadPack("cg00");
  Place(Enemy(), m_spot + kForward * 1.0f);
  StepFrames(2);
  AcHeroActionBombObject::Create("fx_cg00_passive_03", m_spot + kUp * 0.5f, m_spot, Own(), 0.6f,
                                 MakeBlast("fx_cg00_passive_02", 0.5f));
  StepSeconds(1);
  EXPECT_FALSE(IsHurt(Enemy()));
  EXPECT_TRUE(StepUntil([] { return IsHurt(Enemy()); }, 0.3f));
}

TEST_F(ThrownObjectTest, AMissileBlastsWhereItLandsAndSparesThoseBeyondItsRange) {
  StartAround();
  LoadPack("fg00");
  Place(Enemy(0), m_spot + kForward * 1.0f);
  // 3 + 2 = 5 from the landing point, while enemy 0 stands 1 from it.
  Place(Enemy(1), m_spot + kForward * (kRange + 2.0f));
  StepFrames(2);
  const int far = Hp(Enemy(1));
  ASSERT_NE(AcHeroActionMissileObject::Create("fx_fg00_action_02", CenterOf(*Own().Hero()), m_spot,
                                              Own(), MakeBlast("fx_fg00_action_01", 0.1f)),
            nullptr);
  EXPECT_TRUE(StepUntil([] { return IsHurt(Enemy(0)); }, 3));
  EXPECT_EQ(Hp(Enemy(1)), far);
  // Unlike the bomb, the missile is already gone by the time its blast hurts someone.
  EXPECT_EQ(FindComponent<AcHeroActionMissileObject>(), nullptr);
}

TEST_F(ThrownObjectTest, AMissileThatTouchesNothingGoesOffWhereItIsAfterEightSeconds) {
  StartAround();
  LoadPack("fg00");
  // Far beyond the stage, so that it falls for ever.
  const Vec3 start = Own().Position() + kUp * 100.0f;
  auto* missile =
      AcHeroActionMissileObject::Create("fx_fg00_action_02", start, start + kForward * 2000.0f,
                                        Own(), MakeBlast("fx_fg00_action_01", 0.1f));
  ASSERT_NE(missile, nullptr);
  // The reference turns null once the object is destroyed, so it can be asked after the missile is
  // gone, where the plain pointer could not.
  const Ref<AcHeroActionMissileObject> flying = missile;
  // The checks bracket the eight seconds: still there at 7.8, gone by 8.3.
  StepSeconds(7.8f);
  EXPECT_TRUE(flying);
  EXPECT_TRUE(StepUntil([&] { return flying == nullptr; }, 0.5f));
}

TEST_F(ThrownObjectTest, AMissileWhoseThrowerIsGoneIsRemoved) {
  StartAround();
  LoadPack("fg00");
  // It starts 20 above the ally and aims 40 away, so that it is still in flight when its thrower
  // is destroyed.
  const Ref<AcHeroActionMissileObject> missile = AcHeroActionMissileObject::Create(
      "fx_fg00_action_02", CenterOf(*Ally().Hero()) + kUp * 20.0f,
      Ally().Position() + kBack * 40.0f, Ally(), MakeBlast("fx_fg00_action_01", 0.1f));
  ASSERT_TRUE(missile);
  Destroy(&Ally());
  EXPECT_TRUE(StepUntil([&] { return missile == nullptr; }, 0.5f));
}

TEST(DetonatableObject, PushesAwayUpForARisingAttackAndStraightUpFromClose) {
  const Vec3 source{1, 0, 1};
  struct Case {
    Vec3 target;
    ATK_ATTR attribute;
    Vec3 expected;
  };
  // A plain push follows the line from source to target, height included: (5, 4, 1) - (1, 0, 1) =
  // (4, 4, 0), which gives (1, 1, 0) normalized. A rising attack has 3 up for 1 along, even with
  // other flags set beside it. Targets 0.0005 away or at the source itself have no usable
  // direction and go straight up.
  const Case cases[] = {
      {{1, 0, 5}, ATK_ATTR::NONE, {0, 0, 1}},
      {{1, 0, 5}, ATK_ATTR::DAMAGE_RISING | ATK_ATTR::SKILL, Normalize(Vec3{0, 3, 1})},
      {{5, 4, 1}, ATK_ATTR::HERO_ACTION, Normalize(Vec3{1, 1, 0})},
      {{1.0005f, 0, 1}, ATK_ATTR::DAMAGE_RISING, kUp},
      {source, ATK_ATTR::NONE, kUp},
  };
  for (const Case& push : cases) {
    const Vec3 way =
        AcHeroActionDetonatableObject::GetPushDirection(source, push.target, push.attribute);
    EXPECT_NEAR(Distance(way, push.expected), 0, 1e-5f) << push.target.x << " " << push.target.z;
  }
}

}  // namespace varnex
