/*
 * Gives passive and area-bound buff records to the own hero and its allies, then moves heroes
 * about and checks when a record is in force and how strong it is. StartWithPartner lays out the
 * battle, GivePassive attaches a record, and Near or Place changes the distances. The conditions
 * are worked out again as the battle steps, so a test has to move the heroes first, step frames
 * next and read IsEnable, Param or Factor last.
 */
#include "battle/players/battle_player.h"
#include "battle/rules/formulas/buff_formulas.h"
#include "battle/skills/buffs/battle_buff_debuff_area.h"
#include "battle/skills/buffs/battle_buff_debuff_manager.h"
#include "battle/skills/skill_fixture.h"
#include "battle/stage/land/stage_land.h"
#include "core/math/lc_interpolate.h"
#include "core/time/game_timer.h"
#include "masterdata/records/vocabulary/hero_kinds.h"

namespace varnex {
namespace {

using namespace MASTER_CARD_ID;
using Potency = EBuffDebuffPotencyType;

// The passive records that hold only while other heroes are near their caster.
class BuffConditionsTest : public SkillTest {
 protected:
  // The other heroes end up 11, 14, 17 and 20 ahead of the own hero, because the distance grows by
  // 3 before each placement. PlaceFacing must come first: Near measures along the own hero's
  // forward axis, which it settles.
  void StartWithPartner() {
    StartBattle({.allies = {{.heroId = MASTER_HERO_ID::GN_MG00}, {}}, .enemies = {{}, {}}});
    PlaceFacing(Own(), Enemy(), 12);
    Own().Latches().m_isAttackEnable = false;
    float distance = 8;
    for (AcBattleHeroControl* hero : Others()) {
      hero->Latches().m_isAttackEnable = false;
      Near(*hero, distance += 3);
    }
    StepFrames(5);
  }

  // The skill's first slot as a record on the own hero, given by `casterId`.
  static BuffDebuffPtr GivePassive(int skillId, int casterId) {
    const auto skill = MakePtr<AcSkillParamGrowth>();
    skill->SetParamAndCalcGrowth(AcMasterDataCardSkill::GetRecordById(skillId), 1,
                                 MASTER_HERO_ID::GROWTH_MEDIOCRE,
                                 AcSkillParamGrowth::Type::HeroPassive, skillId);
    BuffDebuffPtr entry = AcBattleUtility::CreateBattleObjectBuffDebuffFromSkill(
        0, skill, 0, casterId, EBuffDebuffArea::Personal, 0, nullptr, ESkillSourceType::Passive,
        Own());
    Own().Hero()->AddBuffDebuff(entry);
    return entry;
  }

  static std::vector<AcBattleHeroControl*> Others() {
    return {&Ally(0), &Ally(1), &Enemy(0), &Enemy(1)};
  }

  // A negative distance puts the hero behind the own one. The spot is worked out at the call, so a
  // later move of the own hero does not take the others along.
  static void Near(AcBattleHeroControl& hero, float distance) {
    Place(hero, Own().Position() + Own().Object().Forward() * distance);
  }
};

}  // namespace

TEST_F(BuffConditionsTest, TheCrowdPassiveGrowsWithTheHeroesAroundItsCaster) {
  StartWithPartner();
  const BuffDebuffPtr crowd = GivePassive(HR_PASSIVE16, Own().UserId());
  StepFrames(2);
  // With the nearest hero 11 away the record is off and its strength is 1, which leaves a
  // multiplied value as it was.
  EXPECT_FALSE(crowd->IsEnable);
  EXPECT_EQ(crowd->Param(), 1);
  EXPECT_EQ(Factor(Own(), Potency::Attack), 1);

  const auto ease = LcInterpolate::Ease(LcInterpolate::EaseType::EaseOutQuad);
  int crowded = 0;
  for (AcBattleHeroControl* hero : Others()) {
    // Heroes go in turn to 2 ahead and 2 behind, while those not yet moved stay far off, so the
    // count near the caster rises by one per pass.
    Near(*hero, crowded % 2 == 0 ? 2.0f : -2.0f);
    StepFrames(2);
    ++crowded;
    EXPECT_TRUE(crowd->IsEnable) << crowded;
    // The arguments are the start, the span, the heroes near and the five that make a full crowd.
    // On a quadratic ease-out, one hero gives 1 - 0.8 * 0.8 = 0.36 of the span and four give 0.96.
    EXPECT_FLOAT_EQ(crowd->Param(),
                    ease(crowd->Param2(), crowd->Param3() - crowd->Param2(), crowded, 5));
  }
  EXPECT_GT(Factor(Own(), Potency::Attack), 1.25f);
}

// With all five others near, the crowd is full: the strength is the top one, whatever the curve.
TEST_F(BuffConditionsTest, AFullCrowdGivesTheTopStrength) {
  StartBattle({.allies = {{}, {}}, .enemies = {{}, {}, {}}});
  const BuffDebuffPtr crowd = GivePassive(HR_PASSIVE16, Own().UserId());
  float distance = -2;
  for (AcBattleHeroControl* hero : {&Ally(0), &Ally(1), &Enemy(0), &Enemy(1), &Enemy(2)}) {
    hero->Latches().m_isAttackEnable = false;
    // The five land at -1.2, -0.4, 0.4, 1.2 and 2 along the forward axis.
    Near(*hero, distance += 0.8f);
  }
  StepFrames(3);
  EXPECT_TRUE(crowd->IsEnable);
  // Were both ends of the range equal, the next check would hold for a crowd of any size.
  ASSERT_NE(crowd->Param2(), crowd->Param3());
  EXPECT_FLOAT_EQ(crowd->Param(), crowd->Param3());
}

// A record of a skill object's area stays in force for half a second after its hero has left the
// area, and a return within that time keeps it on.
TEST_F(BuffConditionsTest, AnAreaRecordOutlastsItsHerosLeavingByHalfASecond) {
  StartBattle({.enemies = {{}}});
  const auto skill = MakeSkill({SKILL_SET_UP_DEFENCE, 2, 2}, TARGET_FRIEND, 0, 2);
  SceneObject& zone = SceneObject::Create("Zone");
  const Vec3 inside = Own().Position() + Own().Object().Forward() * 4.0f;
  const Vec3 outside = inside + kRight * 8.0f;
  zone.SetPosition(inside);
  auto& area = AcBattleBuffDebuffArea::CreateUnder(zone, "Area", Own(), skill, skill->Slots()[0]);
  AcBattleBuffDebuffManager::ExecSkill(&Own(), skill, Own().Hero()->GroupId(), area, {}, false);
  const BuffDebuffPtr record = Own().Hero()->GetBuffDebuffList().back();
  ASSERT_EQ(record->LinkArea.Get(), &area);
  const auto now = [] { return AcGameTimer::Game().time(); };
  // Returns once OutsideDelay has started to count, so what follows is timed from the record
  // noticing the exit and not from the move itself.
  const auto leave = [&] {
    Place(Own(), outside);
    EXPECT_TRUE(StepUntil([&] { return record->OutsideDelay > 0; }, 1));
  };

  Place(Own(), inside);
  ASSERT_TRUE(StepUntil([&] { return record->IsEnable && record->IsEmitPopup; }, 1));
  leave();
  const float left = now();
  ASSERT_TRUE(StepUntil([&] { return !record->IsEnable; }, 1));
  EXPECT_NEAR(now() - left, 0.5f, 0.04f);
  EXPECT_FALSE(record->IsEmitPopup);

  // The same record comes on again, so running out its delay disabled it without ending it.
  Place(Own(), inside);
  ASSERT_TRUE(StepUntil([&] { return record->IsEnable; }, 1));
  leave();
  // An absence of 0.3 s is shorter than the half second. The full second after the return is
  // longer, so a delay that went on counting would have turned the record off before the check.
  StepSeconds(0.3f);
  Place(Own(), inside);
  StepSeconds(1);
  EXPECT_TRUE(record->IsEnable);
  EXPECT_EQ(record->OutsideDelay, 0);
}

TEST_F(BuffConditionsTest, APartnerPassiveHoldsNearThePartnerAndNeverForACasterWhoHasGone) {
  StartWithPartner();
  const BuffDebuffPtr own = GivePassive(HR_PASSIVE07, Own().UserId());
  // The two records differ only in their caster id, so once the partner is near, a difference in
  // IsEnable comes from the caster.
  const BuffDebuffPtr orphan = GivePassive(HR_PASSIVE07, 99999);
  StepFrames(2);
  EXPECT_FALSE(own->IsEnable);

  Near(Ally(0), 0.9f);
  StepFrames(2);
  EXPECT_TRUE(own->IsEnable);
  EXPECT_FALSE(orphan->IsEnable);
}

TEST_F(BuffConditionsTest, ARecordForAnEnemyLandHoldsOnlyWhileItsCasterStandsInThatLandToo) {
  StartWithPartner();
  const auto skill =
      MakeSkill({SKILL_UP_DEFENCE, -1, 2}, TARGET_FRIEND, MASTER_HERO_ID::AREA_ENEMY_TOUCH);
  AcBattleBuffDebuffManager::ExecSkill(&Own(), skill->SkillParamLink(), skill,
                                       ESkillSourceType::Passive);
  AcStageLand& land = *AcBattleController::GetAllLandPoint().front();
  const Vec3 inside = land.Position() + kRight * (land.MinAreaSize() * 0.5f);
  Place(Ally(1), inside);
  StepFrames(4);
  EXPECT_EQ(Factor(Ally(1), Potency::Defence), 1) << "the land is no one's";

  // Ally(1) already stands in the land, so after the capture by the enemy's group the caster's
  // place is the one condition left.
  land.CaptureLand(Enemy().Hero()->GroupId());
  StepFrames(4);
  EXPECT_EQ(Factor(Ally(1), Potency::Defence), 1) << "its caster is elsewhere";
  Place(Own(), inside + kForward * 1.0f);
  EXPECT_TRUE(StepUntil([] { return Factor(Ally(1), Potency::Defence) == 2; }, 1));
  EXPECT_EQ(Factor(Ally(0), Potency::Defence), 1) << "it stands outside";
}

}  // namespace varnex
