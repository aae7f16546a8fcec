#include "battle/players/battle_player_score.h"
#include "battle/players/stats/battle_hero_real.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/formulas/buff_formulas.h"
#include "battle/skills/heroes/battle_skill_air_drop_helper.h"
#include "battle/skills/heroes/battle_skill_davazoro_rocket_helper.h"
#include "battle/skills/heroes/battle_skill_freezing_area.h"
#include "battle/skills/heroes/battle_skill_pyrrin_explosion_hero.h"
#include "battle/skills/heroes/battle_skill_super_neet.h"
#include "battle/skills/heroes/gatling/battle_skill_gatling_gun_hero.h"
#include "battle/skills/heroes/gatling/battle_skill_gatling_gun_object.h"
#include "battle/skills/heroes/tesla/battle_skill_tesla_coil.h"
#include "battle/skills/heroes/tesla/battle_skill_tesla_coil_hero.h"
#include "battle/skills/range/battle_skill_range.h"
#include "battle/stage/land/stage_land.h"
#include "engine/nav/navigation.h"
#include "hero_skill_fixture.h"
#include "masterdata/card/card_skill_table.h"
#include "masterdata/records/vocabulary/hero_kinds.h"
#include "net/battle/network_utility.h"
#include "protocol/structure/hero_status.h"
#include "protocol/structure/sync_hero.h"

namespace varnex {
namespace {

using namespace MASTER_CARD_ID;
using Hero = AcBattleHeroControl;

bool Hurts(Hero&, Hero& enemy) { return enemy.Hero()->GetRatioHp() < 1; }
bool Kills(Hero&, Hero& enemy) { return enemy.Hero()->IsDeading(); }
bool Freezes(Hero&, Hero& enemy) { return enemy.Hero()->IsFreezeDebuff(); }
bool Arms(Hero& own, Hero&) {
  return own.Hero()->HasBuffDebuffByEffectId(SKILL_HERO_MODE_CHANGE_NH_BK);
}

struct Case {
  Kit kit;
  float distance;
  bool (*hasActed)(Hero& own, Hero& enemy);
  float lastingSeconds;
};

// Those in the battle that have a collider; idle pooled effects are inactive.
size_t CountLiveColliders() { return FindComponents<Collider>().size(); }

class HeroSkillCases : public HeroSkillTest, public ::testing::WithParamInterface<Case> {};

TEST_P(HeroSkillCases, ActsTwiceAndLeavesNothing) {
  const Case& skill = GetParam();
  StartDuel(skill.kit, skill.distance);
  const size_t colliders = CountLiveColliders();
  for (int use = 1; use <= 2; ++use) {
    SCOPED_TRACE(use);
    ASSERT_FALSE(skill.hasActed(Own(), Enemy()));
    PlayerOf(Own()).AddSkillGauge(1000, 1000);
    ASSERT_TRUE(Own().Skills().SpecialAttack(0, kZero, kZero));
    ASSERT_TRUE(StepUntil([&] { return skill.hasActed(Own(), Enemy()); }, 8));
    Place(Enemy(), AcBattleController::GetRespawnPoint(2, 1)->Position());
    StepSeconds(skill.lastingSeconds);
    EXPECT_EQ(CountLiveColliders(), colliders);
    Enemy().Hero()->ResetHp();
    // The sample hero has no passive that would put the crate's weapon away.
    Own().Hero()->Setparam_mode_change(0);
    PlaceFacing(Own(), Enemy(), skill.distance);
    StepSeconds(1);
  }
}

INSTANTIATE_TEST_SUITE_P(Kits, HeroSkillCases,
                         ::testing::Values(Case{{"gg00", SP_SKILL30}, 7, Hurts, 21},
                                           Case{{"ig00", SP_SKILL21, "events"}, 9, Freezes, 5},
                                           Case{{"ng00", SP_SKILL35, "events"}, 9, Hurts, 4},
                                           Case{{"la00", SP_SKILL45, "events"}, 10, Hurts, 5},
                                           Case{{"ib00", SP_SKILL40, "events"}, 1.5f, Freezes, 11},
                                           Case{{"nh00", SP_SKILL44, "body events"}, 9, Arms, 12},
                                           Case{
                                               {"dn00", SP_SKILL37, "graph events"}, 6, Kills, 16}),
                         [](const auto& info) { return info.param.kit.hero; });

TEST_F(HeroSkillTest, TheExplosionFallsOnTheSyncedLandAndCostsAllButOneHp) {
  StartDuel({"km00", SP_SKILL39, "events", HR_PASSIVE39}, 9);
  const AcStageLand& land = *AcBattleController::GetAllLandPoint().front();
  auto& skill = Own().Object().RequireComponent<AcBattleSkillPyrrinExplosionHero>();
  structure::SyncHeroInfo snapshot;
  snapshot.pyrrinExplosionStatus = MakePtr<structure::PyrrinExplosionStatus>();
  snapshot.pyrrinExplosionStatus->targetLandId = land.Id();
  skill.ApplySync(snapshot);
  skill.ApplySync({});
  for (int use = 1; use <= 2; ++use) {
    Enemy().Hero()->ResetHp();
    Place(Enemy(), land.Position() + kForward * 4.0f);
    skill.Invoke();
    EXPECT_EQ(Own().Hero()->Hp(), 1);
    StepSeconds(1.4f);
    EXPECT_FALSE(IsHurt(Enemy()));
    StepSeconds(0.3f);
    EXPECT_TRUE(IsHurt(Enemy()));
    StepSeconds(2);
  }
  Own().Hero()->ResetHp();
  UseSkill();
  EXPECT_EQ(Own().Hero()->Hp(), 1);
}

// A copy of the hero's coils on another hero, with the hero skill's figures as each device gives
// them to its copy of the hero.
AcBattleSkillTeslaCoilHero& CopyOfCoils(Hero& owner, Hero& holder) {
  const Ptr<AcSkillParamGrowth>& skill = owner.HeroReal().HeroSpecialParamGrowth();
  auto& copy = holder.Object().RequireComponent<AcBattleSkillTeslaCoilHero>();
  copy.SetParameters(skill->Skill01Param01(), skill->Skill01Param03(), skill->Skill01Param04(),
                     skill->AreaRange(), skill->SkillParamLink()->area_param2,
                     skill->SkillParamLink()->area_param3, skill);
  return copy;
}

TEST_F(HeroSkillTest, TwoCoilsRaiseAWallThatPushesAndIsWalkedRound) {
  StartDuel({"gb00", SP_SKILL14}, 12);
  const Vec3 start = Own().Position();
  const auto wall = [] { return FindComponent<AcBattleSkillTeslaCoilField>(); };
  UseSkill();
  EXPECT_FALSE(wall());
  Place(Own(), start + kForward * 6.0f);
  UseSkill();
  ASSERT_TRUE(StepUntil(wall, 1));
  StepFrames(3);

  for (const auto* top : FindComponents<AcBattleSkillTeslaCoilTop>()) {
    EXPECT_NEAR(top->Object().Position().y - start.y, 2.5f, 0.1f);
  }
  const Vec3 middle = start + kForward * 4.0f;
  NavPath path;
  ASSERT_TRUE(
      Navigation::FindPath(middle + kLeft * 1.5f, middle + kRight * 1.5f, kAllNavAreas, path));
  EXPECT_GT(path.Length(), 6);

  Place(Enemy(), middle + kRight * 0.2f);
  StepSeconds(1);
  EXPECT_TRUE(IsHurt(Enemy()));
  EXPECT_GT(Enemy().Position().x - middle.x, 0.7f);

  // A copy builds the same from a snapshot, and only once.
  structure::SyncHeroInfo snapshot;
  Own().GetComponent<AcBattleSkillTeslaCoilHero>()->PrepareSync(snapshot);
  AcBattleSkillTeslaCoilHero& copy = CopyOfCoils(Own(), Enemy());
  copy.ApplySync(snapshot);
  StepSeconds(1);
  EXPECT_EQ(FindComponents<AcBattleSkillTeslaCoilField>().size(), 2u);
  StepSeconds(11);
  copy.ApplySync(snapshot);
  StepSeconds(1);
  EXPECT_FALSE(wall());
  EXPECT_EQ(copy.CoilCount(), 1);
  EXPECT_EQ(FindComponents<AcBattleSkillTeslaCoil>().size(), 2u);
}

// Another device tells of 100 coils, a wall between each and the next and 50 more between the
// first two, each to stand for 1e30 s. The hero skill raises a wall for 10 s (SP_SKILL14), so a
// copy raises the two coils that a wall joins and one for each second that a wall stands, at one
// hero skill a second at the quickest: 12, with a wall between each and the next, and each wall
// falls after its 10 s.
TEST_F(HeroSkillTest, ACopyRaisesNoMoreCoilsAndWallsThanTheSkillCan) {
  constexpr int kTold = 100;
  constexpr int kMostCoils = 12;
  StartDuel({"gb00", SP_SKILL14}, 12);
  AcBattleSkillTeslaCoilHero& copy = CopyOfCoils(Own(), Enemy());
  const Vec3 start = Enemy().Position();
  structure::SyncHeroInfo snapshot;
  snapshot.teslaCoilSkillStatus = MakePtr<structure::TeslaCoilSkillStatus>();
  structure::TeslaCoilSkillStatus& status = *snapshot.teslaCoilSkillStatus;
  const auto wall = [&](int id, int from, int to) {
    status.fieldInfoList.push_back(
        MakePtr<structure::TeslaCoilFieldInfo>(structure::TeslaCoilFieldInfo{
            .id = id, .life = 1e30f, .startCoilId = from, .endCoilId = to}));
  };
  for (int coil = 1; coil <= kTold; ++coil) {
    const Vec3 at = start + kForward * (0.5f * static_cast<float>(coil));
    status.coilInfoList.push_back(MakePtr<structure::TeslaCoilInfo>(structure::TeslaCoilInfo{
        .id = coil, .position = AcNetworkUtility::ConvertVectorToPosition(at)}));
    if (coil > 1) wall(coil, coil - 1, coil);
  }
  for (int extra = 0; extra < kTold / 2; ++extra) wall(1000 + extra, 1, 2);
  copy.ApplySync(snapshot);
  StepSeconds(2);
  EXPECT_EQ(copy.CoilCount(), kMostCoils);
  EXPECT_EQ(FindComponents<AcBattleSkillTeslaCoilField>().size(), size_t{kMostCoils - 1});
  StepSeconds(10);
  EXPECT_TRUE(FindComponents<AcBattleSkillTeslaCoilField>().empty());
}

TEST_F(HeroSkillTest, AThirdGunRemovesTheFirst) {
  StartDuel({"gg00", SP_SKILL30}, 12);
  Own().Hero()->SetRotation(180.0f);
  auto& guns = Own().Object().RequireComponent<AcBattleSkillGatlingGunHero>();
  const auto ids = [] {
    std::vector<int> found;
    for (const auto* gun : FindComponents<AcBattleSkillGatlingGunObject>())
      found.push_back(gun->Id());
    return found;
  };
  for (int use = 0; use < 3; ++use) guns.CreateNewGatlingGunByLocalSkill();
  structure::SyncHeroInfo three;
  guns.PrepareSync(three);
  StepFrames(2);
  EXPECT_EQ(ids(), (std::vector{1, 2}));
  // Of a snapshot only the first two count.
  guns.ApplySync(three);
  EXPECT_EQ(ids(), (std::vector{1, 0}));
}

// A new crate ends the one before it; a snapshot without the crate's status keeps the target.
TEST_F(HeroSkillTest, ANewCrateEndsTheOldAndASnapshotWithoutStatusKeepsTheTarget) {
  StartDuel({"nh00", SP_SKILL44, "body events"}, 9);
  auto& helper = Own().Object().RequireComponent<AcBattleSkillAirDropHelper>();
  auto& first = SceneObject::Create("First").AddComponent<AcBattleSkillRange>();
  auto& second = SceneObject::Create("Second").AddComponent<AcBattleSkillRange>();
  helper.DestroyAirDrop();
  helper.SetAirDrop(&first);
  EXPECT_EQ(first.State(), AcBattleSkillRange::EState::None);
  helper.SetAirDrop(&second);
  EXPECT_EQ(first.State(), AcBattleSkillRange::EState::Ending);
  EXPECT_EQ(second.State(), AcBattleSkillRange::EState::None);
  helper.DestroyAirDrop();
  EXPECT_EQ(second.State(), AcBattleSkillRange::EState::Ending);

  AcBattleObject* const enemy = &*Enemy().Hero();
  helper.SetLastTarget(enemy);
  structure::SyncHeroInfo sent;
  helper.PrepareSync(sent);
  ASSERT_TRUE(sent.felmiraAirDropStatus);
  helper.SetLastTarget(nullptr);
  helper.ApplySync(sent);
  EXPECT_EQ(helper.LastTarget(), enemy);
  helper.ApplySync(structure::SyncHeroInfo{});
  EXPECT_EQ(helper.LastTarget(), enemy) << "a snapshot without the status changes nothing";
  structure::SyncHeroInfo untargeted;
  untargeted.felmiraAirDropStatus = MakePtr<structure::FelmiraAirDropStatus>();
  helper.ApplySync(untargeted);
  EXPECT_FALSE(helper.LastTarget());
}

// Where the hero is put once it has begun to pick up its crate, this far above the crate and this
// far aside, and in how many frames it then lets go; 0 for not at all.
struct CrateOffset {
  float above;
  float aside;
  int frames;
};

class CratePickUpTest : public HeroSkillTest, public testing::WithParamInterface<CrateOffset> {};

// The hero that walks onto its crate begins to pick it up, and lets go once it has been off the
// crate for four frames, or at once when it is a metre or more above it. Letting go ends the
// pick-up there and then, and the crate stays shut; a pick-up that goes on opens it and arms the
// hero.
TEST_P(CratePickUpTest, LetsGoFourFramesOffTheCrateOrAMetreAboveIt) {
  const auto [above, aside, frames] = GetParam();
  StartDuel({"nh00", SP_SKILL44, "body events"}, 9);
  const HeroMarks& marks = Own().Marks();
  UseSkill();
  AcBattleSkillRange* crate = nullptr;
  ASSERT_TRUE(StepUntil(
      [&] {
        for (AcBattleSkillRange* range : FindComponents<AcBattleSkillRange>()) {
          if (range->GetSkillType() == SKILL_HERO_AIRDROP) crate = range;
        }
        return crate && crate->State() == AcBattleSkillRange::EState::Emitting;
      },
      5));
  const Vec3 ground = crate->Object().Position();
  Place(Own(), ground);
  ASSERT_TRUE(StepUntil([&] { return marks.FelmiraAirDropGetting; }, 3));
  Place(Own(), ground + kUp * above + kRight * aside);
  for (int frame = 1; frame < frames; ++frame) {
    StepFrames();
    EXPECT_TRUE(marks.FelmiraAirDropGetting) << "frame " << frame;
  }
  StepFrames();
  const bool isCancelled = frames != 0;
  EXPECT_EQ(marks.FelmiraAirDropGetting, !isCancelled);
  EXPECT_EQ(Own().Hero()->bool_special_skill_cancel_nh(), isCancelled);
  const auto picksUp = [] { return Own().Hero()->IsSpecialAttackFelmiraAirDropGetting(); };
  if (isCancelled) {
    // Once the motion has faded in, which a cancel in its first frame waits for.
    EXPECT_TRUE(StepUntil([&] { return !picksUp(); }, 0.15f));
  } else {
    StepFrames();
    EXPECT_TRUE(picksUp());
  }
  // Past the moment at which the pick-up opens the crate, and the end of its motion.
  StepSeconds(0.7f);
  EXPECT_EQ(crate->State() == AcBattleSkillRange::EState::Emitting, isCancelled);
  EXPECT_EQ(Own().Hero()->param_mode_change() == 2, !isCancelled);
}

INSTANTIATE_TEST_SUITE_P(Offsets, CratePickUpTest,
                         testing::Values(CrateOffset{0, 6, 4}, CrateOffset{1.2f, 0, 1},
                                         CrateOffset{0.8f, 0, 0}),
                         [](const auto& info) {
                           return fmt::format("Above{}cmAside{}cm", ToInt(info.param.above * 100),
                                              ToInt(info.param.aside * 100));
                         });

// The freezing trail lays circles only: a skill of another shape is refused at set-up.
TEST_F(HeroSkillTest, TheFreezingTrailRefusesASkillThatIsNotACircle) {
  StartDuel({"ib00", SP_SKILL40, "events"}, 9);
  const Ptr<AcSkillParamGrowth>& trail = Own().HeroReal().HeroSpecialParamGrowth();
  ASSERT_EQ(trail->SkillParamLink()->area_shape, MASTER_HERO_ID::AREA_CIRCLE);
  Ptr<AcSkillParamGrowth> square;
  for (int slot = 0; slot < 4 && !square; ++slot) {
    const Ptr<AcSkillParamGrowth> card = PlayerOf(Own()).GetSkillParamGrowth(slot);
    if (card && card->SkillParamLink()->area_shape != MASTER_HERO_ID::AREA_CIRCLE) square = card;
  }
  ASSERT_TRUE(square);
  auto& area = SceneObject::Create("Trail").AddComponent<AcBattleSkillFreezingArea>();
  try {
    area.SetUp(Own(), square, 2, 0.5f, 1, 1);
    ADD_FAILURE() << "a skill of another shape was taken";
  } catch (const std::invalid_argument& refusal) {
    EXPECT_STREQ(refusal.what(), "Invalid area type.");
  }
}

// The end stops every hero where it stands and the results count what came before it. A hero
// skill that the end overtakes, so that its state begins only after the end, is called off: it
// neither counts nor leaves a gun.
TEST_F(HeroSkillTest, AHeroSkillThatBeginsAfterTheEndIsCalledOff) {
  StartDuel({"gg00", SP_SKILL30}, 12);
  const StageLandList lands = AcBattleController::GetAllLandPoint();
  for (size_t land = 0; land + 1 < lands.size(); ++land) {
    AcBattleController::NotifyCompleteCapture(lands[land], Own());
  }
  StepFrames();
  ASSERT_FALSE(Flow().IsGameEnded());
  PlayerOf(Own()).AddSkillGauge(1000, 1000);
  ASSERT_TRUE(Own().Skills().SpecialAttack(0, kZero, kZero));
  AcBattleController::NotifyCompleteCapture(lands.back(), Own());
  StepFrames();
  // The body has taken the skill in the frame of the end, and its first frame comes after.
  ASSERT_TRUE(Flow().IsGameEnded());
  ASSERT_TRUE(Own().Hero()->IsSpecialAttaking());
  const AcBattlePlayerScore& score = *PlayerOf(Own()).BattlePlayerScore();
  ASSERT_EQ(score.SpecialSkillCount(), 0);
  StepSeconds(4);
  EXPECT_EQ(score.SpecialSkillCount(), 0);
  EXPECT_TRUE(FindComponents<AcBattleSkillGatlingGunObject>().empty());
  EXPECT_FALSE(Own().Hero()->IsSpecialAttaking());
}

// A copy turns its barrel down toward a lower aim at 30 degrees a second and jumps up to a higher
// one at once.
TEST_F(HeroSkillTest, ACopysBarrelTurnsDownSlowlyAndUpAtOnce) {
  StartDuel({"gg00", SP_SKILL30}, 7);
  auto& guns = Own().Object().RequireComponent<AcBattleSkillGatlingGunHero>();
  guns.CreateNewGatlingGunByLocalSkill();
  StepFrames(2);
  auto& gun = *FindComponent<AcBattleSkillGatlingGunObject>();
  const SceneObject& barrel = *gun.Object().FindDescendant("Pitch");
  const auto pitch = [&] { return DeltaAngle(0, barrel.LocalEulerAngles().x); };
  ASSERT_EQ(gun.TargetAngle(), 0) << "on flat ground";
  structure::SyncHeroInfo snapshot;
  guns.PrepareSync(snapshot);
  structure::GatlingGunInfo& info = *snapshot.gatlingGunSkillStatus->gatlingGunInfoList.at(0);
  info.targetAngle = -30;
  gun.UpdateByRemoteInfo(info);
  StepSeconds(0.5f);
  EXPECT_NEAR(pitch(), -15, 0.5f);
  info.targetAngle = -5;
  gun.UpdateByRemoteInfo(info);
  StepFrames();
  EXPECT_NEAR(pitch(), -5, 0.01f);
}

TEST(GatlingGunContext, DamageFallsWithDistance) {
  const auto rate = [](float from, float to, float distance) {
    const AcBattleSkillGatlingGunContext context{.DamageReductionMinDistance = from,
                                                 .DamageReductionMaxDistance = to,
                                                 .DamageReductionValue = 0.5f};
    return context.DamageRateAt(distance);
  };
  EXPECT_EQ(rate(4, 8, 0), 1);
  EXPECT_EQ(rate(4, 8, 6), 0.75f);
  EXPECT_EQ(rate(4, 8, 9), 0.5f);
  EXPECT_EQ(rate(4, 0, 0), 0.5f);
  EXPECT_EQ(rate(9, 8, 7), 1);
}

TEST_F(HeroSkillTest, LevelsStopAtTheTopAndSurviveDeath) {
  StartDuel({"nt00", SP_SKILL07, "body"}, 12);
  auto& levels = Own().Object().RequireComponent<AcBattleSkillSuperNeet>();
  const auto buffs = [] { return Own().Hero()->GetBuffDebuffListBySkillId(SP_SKILL07).size(); };
  const Ptr<AcSkillParamGrowth> skill = PlayerOf(Own()).GetSpecialSkillParamGrowth();
  levels.AddNeetLevelFromSync(skill, skill->GetSkillParam(0));
  for (const int level : {1, 2, 3, 3}) {
    UseSkill();
    EXPECT_EQ(levels.GetNeetLevel(), level);
  }
  EXPECT_TRUE(SceneObject::Find("fx_nt00_level_03(Clone)"));
  EXPECT_FALSE(SceneObject::Find("fx_nt00_level_02(Clone)"));
  EXPECT_EQ(buffs(), 3u);
  Kill(Own());
  ASSERT_TRUE(StepUntil([] { return Own().Hero()->IsIdle(); }));
  EXPECT_EQ(buffs(), 3u);
}

TEST_F(HeroSkillTest, AFallenHerosBombRunsToAnEnemy) {
  StartDuel({"dn00", SP_SKILL_AT00, "", HR_PASSIVE37}, 12);
  Kill(Own());
  // The kill has raised its maximum.
  StepFrames(5);
  Enemy().Hero()->ResetHp();
  ASSERT_TRUE(StepUntil([] { return IsHurt(Enemy()); }, 6));
  StepSeconds(3);
  EXPECT_FALSE(FindComponent<AcBattleSkillRange>());
}

TEST_F(HeroSkillTest, AnAttackAuraRaisesAttackOnceHoweverOftenItTicks) {
  StartDuel({"rn00", SP_SKILL32}, 12);
  const auto attack = [] {
    return AcBattleUtility::CalcBuffDebuffParam(1, Own().Hero()->GetBuffDebuffList(),
                                                EBuffDebuffPotencyType::Attack);
  };
  const float before = attack();
  UseSkill();
  float most = before;
  EXPECT_FALSE(StepUntil([&] { return most = std::max(most, attack()), false; }, 3));
  EXPECT_FLOAT_EQ(most / before, 1.3f) << "the carrier's own ratio, once";
}

TEST_F(HeroSkillTest, TheRocketTakesTheNearestEnemyInSightNotOneBehindAWall) {
  StartDuel({"dn00", SP_SKILL37, "graph events"}, 6, 2);
  const Vec3 ahead = Own().Object().Forward();
  const Vec3 side = Normalize(Cross(kUp, ahead));
  Place(Enemy(0), Own().Position() + ahead * 2.5f);
  Place(Enemy(1), Own().Position() + ahead * 6.0f + side * 1.3f);
  SceneObject& wall = SceneObject::Create("Wall");
  wall.SetPosition(Own().Position() + ahead * 1.5f + kUp * 1.5f);
  wall.LookAt(wall.Position() + ahead);
  wall.AddComponent<BoxCollider>().SetSize({0.4f, 3, 0.2f});
  StepFrames(2);

  PlayerOf(Own()).AddSkillGauge(1000, 1000);
  ASSERT_TRUE(Own().Skills().SpecialAttack(0, kZero, kZero));
  EXPECT_TRUE(StepUntil([] { return Enemy(1).Hero()->IsDeading(); }, 8));
  EXPECT_FALSE(Enemy(0).Hero()->IsDeading());
}

// On a device that does not drive the caster, the victim's own device repeats the stun once both
// its own search and the owner's choice are in, in either order, and only if its search found it.
TEST_F(HeroSkillTest, AFarDeviceRepeatsTheRocketsStunOnlyIfItsOwnSearchFoundTheVictim) {
  StartDuel({"dn00", SP_SKILL37, "graph events"}, 4);
  AcBattleHeroControl& caster = Enemy();
  PlayerOf(caster).SetPlayerInfo(PlayerOf(caster).PlayerInfoLink(), EUserType::Other);
  auto& rocket = caster.Object().GetOrAddComponent<AcBattleSkillDavazoroRocketHelper>();
  const auto target = [&] {
    const std::string step[] = {"target"};
    rocket.SendCustom(step, {}, {});
  };
  const auto stunned = [] { return Own().IsDavazoroStun(); };
  const auto use = [&](bool isChoiceFirst) {
    rocket.SetUp(caster, PlayerOf(caster).GetSpecialSkillParamGrowth(), 4, 60);
    isChoiceFirst ? rocket.SyncHeroSkillTarget(Own().UserId(), 1) : target();
    StepFrames(2);
    EXPECT_FALSE(stunned());
    isChoiceFirst ? target() : rocket.SyncHeroSkillTarget(Own().UserId(), 1);
  };
  for (const bool isChoiceFirst : {true, false}) {
    SCOPED_TRACE(isChoiceFirst ? "the choice came first" : "the own search came first");
    use(isChoiceFirst);
    EXPECT_TRUE(StepUntil(stunned, 1));
    ASSERT_TRUE(StepUntil([&] { return !stunned(); }, 6));
    Own().Hero()->ResetHp();
  }
  Place(Own(), caster.Position() - caster.Object().Forward() * 4.0f);
  StepFrames(2);
  use(false);
  EXPECT_FALSE(StepUntil(stunned, 1)) << "the own search missed the victim behind the caster";
}

}  // namespace
}  // namespace varnex
