/*
 * Checks hero actions from the button to their effect on the fight. A table runs the sample
 * actions through a short, a broken and a full hold, and compares the set of outcomes seen with
 * the set expected. The tests after it take single rules: aiming, marks, growing areas, the
 * gatling's camera, and copies of heroes that are driven by reports from another device. For such
 * a copy the enemy's player is turned into another user, and the test plays the owner by calling
 * the sync methods. Two plain tests of geometry and of the work list need no battle.
 */
#include "action_fixture.h"
#include "battle/actions/action_geometry.h"
#include "battle/actions/hero_action_growth_range_buff_debuff_area.h"
#include "battle/actions/hero_action_teleport_attack_pursue.h"
#include "battle/actions/hero_action_work.h"
#include "battle/actions/thrown/detonatable_objects.h"
#include "battle/hero/hero_latches.h"
#include "battle/hero/motion/hero_forces.h"
#include "battle/hero/motion/hero_remote_sync.h"
#include "battle/hero/motion/steering.h"
#include "battle/presentation/camera/camera_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/camera/camera_steps.h"
#include "battle/rules/camera/player_camera.h"
#include "battle/rules/formulas/attack_power.h"
#include "battle/rules/formulas/buff_formulas.h"
#include "battle/skills/heroes/gatling/battle_skill_gatling_gun_holder.h"
#include "battle/skills/range/battle_skill_range.h"
#include "engine/physics/collider.h"
#include "engine/render/renderers/renderer.h"
#include "masterdata/hero/hero_camera_table.h"
#include "masterdata/records/vocabulary/hero_kinds.h"
#include "protocol/structure/sync_hero.h"
#include "support/master_data.h"

namespace varnex {
namespace {

using namespace MASTER_CARD_ID;
using namespace MASTER_HERO_ID;

// What an action can be seen to do.
enum Outcome {
  // Each outcome is a bit of its own, so they combine by OR: hurting and moving give 1 + 4 = 5.
  kNothing = 0,
  kHurts = 1,
  kHealsAlly = 2,
  kMoves = 4,
  kBuffsSelf = 8,
  kAfflicts = 16,
  kCleanses = 32,
  kGuards = 64,
  kSpeedsLand = 128,
  kDrawsIn = 256,
};

// One row of the table: which record to play, how to set the scene for it, and what must come of
// it.
struct ActionCase {
  const char* name;
  int recordId;
  // A hold that is long enough, and where the enemy stands.
  float seconds;
  float enemyDistance;
  // The whole set is compared for equality, so an outcome that is not listed here fails the row
  // just as a missing one does.
  int outcome;
  // How often the enemy loses HP; -1 for any number.
  int hits = 0;
  // Null loads no effects, and a hero id of 0 leaves the hero as StartFight made it.
  const char* pack = nullptr;
  int heroId = 0;
  bool leaps = false;
  // The buff or debuff that it gives, when it gives one.
  int effectId = 0;
};

// The values follow the order of the fields. Pull, for example, is held for 0.8 s with the enemy 8
// units away, must hurt it once and draw it in, and needs the pack sl00.
const ActionCase kCases[] = {
    {"Attack", HR_ACTION01, 0.6f, 3, kHurts, 1},
    {"Guard", HR_ACTION02, 0.5f, 3, kGuards, 0, "jt00"},
    {"AttackLarge", HR_ACTION03, 0.9f, 3, kHurts, 1},
    {"SetupObject", HR_ACTION04, 0.7f, 2, kHurts, 1, "cg00"},
    {"Blitz", HR_ACTION05, 0.8f, 3, kHurts, 1},
    {"ContinueHeal", HR_ACTION06, 1, 3, kHealsAlly, 0, "jn00", TK_JN00},
    {"Warp", HR_ACTION07, 0.9f, 7, kHurts | kMoves, 1, "nt00"},
    {"Upper", HR_ACTION08, 0.8f, 3, kHurts, 1},
    {"Respawn", HR_ACTION09, 2.1f, 3, kMoves},
    {"Grenade", HR_ACTION10, 0.6f, 6, kHurts, 1, "fg00", FG00},
    {"Bomb", HR_ACTION11, 0.9f, 3, kHurts, 1, "cg00"},
    {"BombOfTheLumberjack", HR_ACTION11, 0.9f, 3, kHurts, 1, "gs00", GS00},
    {"LandExpansion", HR_ACTION12, 0.5f, 3, kSpeedsLand, 0, "gd00"},
    {"Drain", HR_ACTION13, 1.4f, 3, kHurts, 2, "pg00"},
    {"EndHeal", HR_ACTION14, 1.6f, 3, kHealsAlly},
    {"Cleanse", HR_ACTION15, 0.9f, 3, kCleanses},
    {"Silent", HR_ACTION16, 0.6f, 3, kAfflicts, 0, "dv00", 0, false, SKILL_SILENT},
    {"EndSkill", HR_ACTION17, 1.3f, 3, kAfflicts, 0, nullptr, 0, false, SKILL_STAN},
    {"BuffNextOnce", HR_ACTION18, 1.1f, 3, kBuffsSelf, 0, nullptr, 0, false, SKILL_UP_ATTACK},
    {"BuffOnce", HR_ACTION19, 0.9f, 3, kBuffsSelf, 0, nullptr, 0, false, SKILL_UP_SPEED},
    {"Pull", HR_ACTION20, 0.8f, 8, kHurts | kDrawsIn, 1, "sl00"},
    {"RangeUpper", HR_ACTION21, 0.6f, 6.5f, kHurts, 1, "ig00"},
    {"InversePull", HR_ACTION22, 0.8f, 8, kHurts | kMoves, 1},
    {"MoveAttack", HR_ACTION23, 0.5f, 6, kHurts | kMoves, 1, nullptr, 0, true},
    {"JumpAttack", HR_ACTION24, 0.6f, 6.5f, kHurts | kMoves, 1, nullptr, 0, true},
    {"BlitzPullAndFinish", HR_ACTION25, 0.9f, 3, kHurts, -1},
    {"BlitzTransport", HR_ACTION26, 0.9f, 3, kHurts, 1},
    {"Move", HR_ACTION27, 0.4f, 8, kMoves, 0, nullptr, 0, true},
    {"SkillPowAndHeal", HR_ACTION29, 1.2f, 3, kHealsAlly},
    {"Gatling", HR_ACTION30, 1, 6, kHurts, -1, "gg00"},
    {"ContinueBuff", HR_ACTION32, 0.5f, 3, kBuffsSelf, 0, "rn00", RN00, false, SKILL_UP_ATTACK},
    {"ContinueBuffWithOwnSlot", HR_ACTION33, 0.6f, 3, kBuffsSelf | kAfflicts, 0, "ln00", LN00,
     false, SKILL_DOWN_SPEED},
    {"GrowingArea", HR_ACTION37, 2, 4, kAfflicts, 0, "dn00", 0, false, SKILL_SET_DOWN_SPEED},
    {"IceThrow", HR_ACTION40, 0.6f, 9, kHurts, 1, "ib00", IB00},
    {"WireGear", HR_ACTION42, 0.7f, 11, kHurts | kMoves, 1, nullptr, 0, true},
    {"StickyGrenade", HR_ACTION44, 0.5f, 6, kHurts | kAfflicts, 1, "nh00", NH00, false,
     SKILL_DOWN_SPEED},
};

// GoogleTest finds this by its name and uses it for the test names too, so a row's name must be
// unique and made of letters, digits or underscores.
void PrintTo(const ActionCase& action, std::ostream* out) { *out << action.name; }

class EveryAction : public ActionTest, public ::testing::WithParamInterface<ActionCase> {
 protected:
  // Sets the scene in the order that the action needs: pack, hero id and animation graph come
  // before GiveAction, which adopts the record on top of them.
  void Prepare() {
    const ActionCase& action = GetParam();
    StartFight(action.enemyDistance);
    if (action.pack) LoadPack(action.pack);
    if (action.heroId != 0) PoseAs(action.heroId);
    if (action.leaps) UseLeaperGraph();
    GiveAction(action.recordId);

    // The ally is silenced and brought down to 10 HP for every row, so that a cleanse and a heal
    // have something to work on, and so that a row which should do neither is caught if it does.
    AttackParam silence = AcBattleUtility::CreateSelfAttack(*Enemy().Hero());
    silence.AddParam(SKILL_SILENT, 60);
    silence.SetSkillRecordId(CS_AREA_SILENT00);
    AcBattleController::NotifyAttack(Enemy(), Ally().Hero(), silence);
    Ally().Hero()->SetHp(m_allyHp);
    StepFrames(2);
    // The marks are read last, after the setup has settled, so that nothing done above counts as
    // an outcome.
    m_start = Own().Position();
    m_enemyHp = Enemy().Hero()->Hp();
  }

  void Watch(float seconds) {
    // The condition notes what it sees and then yields false through the comma, so the stepping
    // runs for the whole time. Ending early would be the failure.
    EXPECT_FALSE(StepUntil([this] { return Observe(), false; }, seconds));
  }

  // Looks at the fight once per step and adds what it finds to m_seen. Bits are only ever added,
  // so an effect that lasts a moment still counts at the end.
  void Observe() {
    const auto note = [this](bool isSeen, Outcome outcome) { m_seen |= isSeen ? outcome : 0; };
    // Counts a hit whenever HP is lower than at the last look, and stores the new value: 100, 90,
    // 90, 70 makes 2 hits. Two blows between the same two looks count as one.
    m_hits += Enemy().Hero()->Hp() < std::exchange(m_enemyHp, Enemy().Hero()->Hp());
    note(m_hits > 0, kHurts);
    note(Ally().Hero()->Hp() > m_allyHp, kHealsAlly);
    // More than 3 units from the start, so that a small step or push is not taken for a move.
    note(Distance(Own().Position(), m_start) > 3, kMoves);
    // The effect id of a row belongs to the debuff when the action afflicts, and to the hero's own
    // buff otherwise. ContinueBuffWithOwnSlot does both: its hero needs only a buff of this
    // record, while the enemy must bear SKILL_DOWN_SPEED.
    const bool afflicts = (GetParam().outcome & kAfflicts) != 0;
    note(Bears(Own(), !afflicts), kBuffsSelf);
    note(Bears(Enemy(), afflicts), kAfflicts);
    // Prepare silenced the ally, so the silence being gone is the cleanse.
    note(!Ally().Hero()->IsSilentDebuff(), kCleanses);
    const AcHeroActionWork::List& works = Own().Hero()->HeroActionWorks();
    note(AcHeroActionWork::HasGuardLargeDamageWork(works) && GuardModifier(works) == 0.3f, kGuards);
    note(AcHeroActionWork::GetRatioForLandExpansion(works) == 2, kSpeedsLand);
    // Measured from where the hero started, not from where it is now, so a hero that dashes to its
    // enemy draws nobody in. For Pull at 8 units the enemy has to come nearer than 5.
    note(Distance(Enemy().Position(), m_start) < GetParam().enemyDistance - 3, kDrawsIn);
  }

  // Whether the hero has this action's buff, and its own effect if that is the one to check.
  static bool Bears(const AcBattleHeroControl& hero, bool withEffect) {
    const AcBattleHero& body = *hero.Hero();
    const int effectId = GetParam().effectId;
    // The skill id ties the buff to this action; one that came from elsewhere with the same effect
    // does not count.
    return body.HasBuffDebuffBySkillId(GetParam().recordId) &&
           (!withEffect || effectId == 0 || body.HasBuffDebuffByEffectId(effectId));
  }

  // Takes the first work in the list that modifies damage; without one the factor is 1, which
  // changes nothing.
  static float GuardModifier(const AcHeroActionWork::List& works) {
    for (const auto& work : works) {
      if (auto* modifier = dynamic_cast<const IHeroActionDamageModifierWork*>(work.get())) {
        return modifier->GetModifier();
      }
    }
    return 1;
  }

  // Starts the observation afresh. The enemy's HP is read again as well, or damage already done
  // would be counted at the next look.
  void Forget() {
    m_seen = kNothing;
    m_hits = 0;
    m_enemyHp = Enemy().Hero()->Hp();
  }

  // What an action must have given back when it is over: its works, the gravity, the marks, the
  // slides and its thrown objects. Anything left behind would leak into the next hold.
  static void ExpectAtRest() {
    EXPECT_FALSE(Own().HeroActions().at(0)->IsStarted());
    EXPECT_TRUE(Own().Hero()->IsIdle());
    EXPECT_TRUE(Own().Hero()->HeroActionWorks().empty());
    EXPECT_FALSE(Own().Hero()->IsOverrideGravity());
    EXPECT_FALSE(Own().Marks().IgnoreDischarge);
    EXPECT_TRUE(Own().Forces().MoveSlideInfos().empty());
    EXPECT_EQ(FindComponent<AcHeroActionDetonatableObject>(), nullptr);
  }

  // Serves both as the HP that Prepare gives the ally and as the mark that a heal has to exceed,
  // so the two cannot drift apart.
  const int m_allyHp = 10;
  Vec3 m_start;
  int m_enemyHp = 0;
  int m_hits = 0;
  int m_seen = kNothing;
};

TEST_P(EveryAction, ActsOnceAfterAFullHoldAndNotAfterAShortOrBrokenOne) {
  const ActionCase& action = GetParam();
  Prepare();
  // These act from the first frame of a hold, so only what follows it counts.
  const bool actsAtOnce =
      (action.outcome & (kGuards | kSpeedsLand)) != 0 || action.recordId == HR_ACTION30;
  // Far below the shortest hold in the table, 0.4 s, so no charged action can be ready.
  Hold(0.03f);
  if (actsAtOnce) Forget();
  Watch(1);
  EXPECT_EQ(m_seen, kNothing) << "after a short hold";
  ExpectAtRest();
  Press();
  Own().HeroActions().at(0)->SetInvalidHeroAction(true);
  // One step lets the effect of the first frame pass out of the observation before the watch on
  // the broken hold begins.
  if (actsAtOnce) StepFrames(), Forget();
  // Half a second beyond the full hold, so an action that went on charging in spite of the break
  // would show itself.
  Watch(action.seconds + 0.5f);
  Own().HeroActions().at(0)->SetInvalidHeroAction(false);
  EXPECT_EQ(m_seen, kNothing) << "after a broken hold";
  ExpectAtRest();

  const AcBattlePlayerScore& score = *PlayerOf(Own()).BattlePlayerScore();
  const int countBefore = score.HeroActionCount();
  Press();
  Watch(action.seconds);
  LetGo();
  // Long enough for what comes after the release: flights, fuses, repeated ticks and the return to
  // idle that ExpectAtRest asks for.
  Watch(6);
  // An upper bound only: a single hold may not be scored twice, whether or not this action is
  // scored at all.
  EXPECT_LE(score.HeroActionCount(), countBefore + 1);
  EXPECT_EQ(m_seen, action.outcome);
  // Drain must hurt exactly twice, for instance, while Gatling has -1 because its number of hits
  // is left open.
  if (action.hits >= 0) EXPECT_EQ(m_hits, action.hits);
  ExpectAtRest();
}

INSTANTIATE_TEST_SUITE_P(Table, EveryAction, ::testing::ValuesIn(kCases),
                         ::testing::PrintToStringParamName());

// The effects that end with the hero are taken only while they play.
TEST_F(ActionTest, AHeroKeepsOnlyItsPlayingEffectsToEndAtDeath) {
  StartBattle({.enemies = {{}}});
  SceneObject& idle = SceneObject::Create("Idle");
  idle.SetActive(false);
  SceneObject& playing = SceneObject::Create("Playing");
  Own().Actions().RegisterHeroRelatedEffect(&playing);
  // Registering the same effect again, or null, must do no harm when the effects are removed.
  Own().Actions().RegisterHeroRelatedEffect(&playing);
  Own().Actions().RegisterHeroRelatedEffect(nullptr);
  Own().Actions().RegisterHeroRelatedEffect(&idle);
  // Turned on only after it was registered, which is too late to make it one of the hero's
  // effects.
  idle.SetActive(true);
  Own().Actions().RemoveHeroRelatedEffects();
  EXPECT_FALSE(playing.IsActive());
  EXPECT_TRUE(idle.IsActive()) << "an effect that was off when it came is not the hero's";
}

// A sprinter holds no actions: the hold only sets the animator's flag, and counts as charged.
TEST_F(ActionTest, ASprintersHoldOnlyFlipsTheFlag) {
  StartBattle({.own = {.heroId = MASTER_HERO_ID::RB00}, .enemies = {{}}});
  EXPECT_TRUE(Own().HeroActions().empty());
  EXPECT_TRUE(Own().Actions().IsHeroActionCharged());
  EXPECT_FALSE(Own().Actions().InvalidHeroAction());
  // With no action to ask, the hero still has to answer these questions, and the elapsed time is
  // then 0.
  EXPECT_EQ(Own().Actions().HeroActionLocalTotalElapsedTime(), 0);
  Own().SetIsHeroActionEnabled(true);
  StepFrames(2);
  EXPECT_TRUE(Own().Hero()->bool_hero_action());
  Own().SetIsHeroActionEnabled(false);
  StepFrames(2);
  EXPECT_FALSE(Own().Hero()->bool_hero_action());
}

TEST_F(ActionTest, ActionsKeepTheNumberOfTheirSlotAndEmptySpansAreComplete) {
  StartFight(9);
  // The first slot holds a type that makes no action and the second a dash. The list therefore has
  // one entry, and that entry must still carry the number 2 of its slot rather than 1 for its
  // place in the list.
  AddRows<AcMasterDataCardSkill>(
      "id,area_param2,area_param3,skill_type1,skill_type2,skill_type2_param3\n"
      "9000,2,5,AS_END_THROW_FREEZE,AS_END_MOVE,0");
  UseLeaperGraph();
  GiveAction(9000);
  ASSERT_EQ(Own().HeroActions().size(), 1);
  EXPECT_EQ(Own().HeroActions().front()->ActionTypeNumber(), 2);

  const Vec3 start = Own().Position();
  // The row gives no charging span, so even 0.1 s is a complete hold, and the dash covers the 5
  // units of area_param3.
  Hold(0.1f);
  StepSeconds(2);
  EXPECT_NEAR(Own().Position().z - start.z, 5, 0.2f);
}

TEST_F(ActionTest, AThrowByAHeroWithNothingToThrowHurtsNobody) {
  StartFight(6);
  LoadPack("fg00");
  // The pack is there but the hero id is not changed to FG00, as the table's Grenade row does;
  // that is the only thing missing for the throw.
  GiveAction(HR_ACTION10);
  Hold(0.6f);
  StepSeconds(2);
  EXPECT_FALSE(IsHurt(Enemy()));
  EXPECT_EQ(FindComponent<AcHeroActionDetonatableObject>(), nullptr);
  EXPECT_TRUE(Own().Hero()->IsIdle());
}

TEST_F(ActionTest, TheLumberjacksTrapFacesTheWayItsHeroFaces) {
  StartFight(3);
  LoadPack("gs00");
  PoseAs(MASTER_HERO_ID::GS00);
  GiveAction(HR_ACTION11);
  Hold(0.9f);
  ASSERT_TRUE(StepUntil([] { return FindComponent<AcHeroActionBombObject>(); }, 2));
  const SceneObject& trap = FindComponent<AcHeroActionBombObject>()->Object();
  // A dot product above 0.95 allows about 18 degrees between the two directions.
  EXPECT_GT(Dot(trap.Forward(), Own().Object().Forward()), 0.95f);
}

TEST_F(ActionTest, AWireGearWithoutItsAttackRowsFliesButHitsNothing) {
  StartFight(11);
  // The row of the sample action under an id whose next two rows are missing.
  AddRows<AcMasterDataCardSkill>(
      "id,skill_state,area_shape,area_length_min,area_length_max,area_param2,area_param3,target,"
      "skill_type1,skill_type1_param1_min,skill_type1_param1_max,skill_type1_param2_min,"
      "skill_type1_param2_max,skill_type1_param3,skill_type1_param4,"
      "skill_type2,skill_type2_param1_min,skill_type2_param1_max,skill_type2_param2_min,"
      "skill_type2_param2_max,skill_type2_param3,skill_type2_param4,"
      "skill_type3,skill_type3_param1_min,skill_type3_param1_max,skill_type3_param2_min,"
      "skill_type3_param2_max,skill_type3_param3,skill_type3_param4\n"
      "9000,STATE_ACTION,AREA_SQUARE,22,22,5,5,TARGET_ENEMY,AS_WIRE_GEAR,0.6,0.6,15,15,35,0.35,"
      "0,5,5,8,8,1,-0.1,0,10,10,26,26,0.6,26");
  // Makes sure of the premise: if some other row took the id 9001, the flight might find an attack
  // and the test would prove nothing.
  ASSERT_EQ(AcMasterDataCardSkill::GetRecordById(9001), nullptr);
  UseLeaperGraph();
  GiveAction(9000);
  const Vec3 start = Own().Position();
  Hold(0.7f);
  StepSeconds(4);
  EXPECT_GT(Distance(Own().Position(), start), 3);
  EXPECT_FALSE(IsHurt(Enemy()));
  EXPECT_FALSE(Own().HeroActions().at(0)->IsStarted());
}

TEST_F(ActionTest, ABuffThatRepeatsWithoutAnIntervalHoldsAndLapsesAfterTheHold) {
  StartFight(3);
  AddRows<AcMasterDataCardSkill>(
      "id,skill_state,effect_type,area_shape,area_length_min,area_length_max,target,skill_type1,"
      "skill_type1_param1_min,skill_type1_param1_max,skill_type1_param2_min,"
      "skill_type1_param2_max,skill_type1_param3,skill_type2,skill_type2_param1_min,"
      "skill_type2_param1_max,skill_type2_param2_min,skill_type2_param2_max\n"
      "9100,STATE_ACTION,10,AREA_CIRCLE,5,5,TARGET_FRIEND,AS_CONTINUE_BUFF,0,0,0.2,0.2,0,"
      "SKILL_UP_ATTACK,1,1,1.3,1.3");
  GiveAction(9100);
  Press();
  StepSeconds(0.5f);
  // Half a second into the hold the ally still has the buff; after the release it must run out by
  // itself within 2 seconds.
  EXPECT_TRUE(Ally().Hero()->HasBuffDebuffBySkillId(9100));
  LetGo();
  EXPECT_TRUE(StepUntil([] { return !Ally().Hero()->HasBuffDebuffBySkillId(9100); }, 2));
}

// Its ticks overlap, and the buffs of one category do not add up.
TEST_F(ActionTest, ARallyRaisesAttackOnceHoweverLongItIsHeld) {
  StartFight(3);
  LoadPack("rn00");
  PoseAs(RN00);
  GiveAction(HR_ACTION32);
  // Runs a base of 1 through the attack buffs, so the result is the factor itself.
  const auto attack = [] {
    return AcBattleUtility::CalcBuffDebuffParam(1, Ally().Hero()->GetBuffDebuffList(),
                                                EBuffDebuffPotencyType::Attack);
  };
  Press();
  float most = 1;
  // Keeps the highest factor of the whole hold, since a sum that lasted a single frame would be
  // missed by one look at the end. Two buffs of 1.3 would show as 1.6 if added or 1.69 if
  // multiplied.
  EXPECT_FALSE(StepUntil([&] { return most = std::max(most, attack()), false; }, 2));
  LetGo();
  EXPECT_FLOAT_EQ(most, 1.3f);
}

TEST_F(ActionTest, AnAimedActionReleasesItselfAtItsLongestReach) {
  StartFight(14);
  UseLeaperGraph();
  GiveAction(HR_ACTION24);
  const Vec3 start = Own().Position();
  Press();
  // The button is still down here, so the action can only have been released by itself. The later
  // LetGo must not fire it again, which the count of 1 confirms.
  ASSERT_TRUE(StepUntil([] { return Own().Hero()->IsHeroActionAfter(); }, 2));
  LetGo();
  StepSeconds(3);
  EXPECT_NEAR(Own().Position().z - start.z, 12, 2);
  EXPECT_EQ(PlayerOf(Own()).BattlePlayerScore()->HeroActionCount(), 1);
}

// The arc takes the hero as far as the hold says: from 4 units at the 0.5 s charge to 12 at the
// 1.6 s maximum, where it lets go by itself.
TEST_F(ActionTest, AJumpLandsAsFarAheadAsItsHoldAimed) {
  for (const float hold : {0.6f, 1.2f, 3.0f}) {
    SCOPED_TRACE(hold);
    // A new battle for each hold, so the start, the facing and the HP do not depend on the jump
    // before.
    StartFight(20);
    UseLeaperGraph();
    GiveAction(HR_ACTION24);
    const Vec3 start = Own().Position();
    Press();
    const AcHeroAction& jump = *Own().HeroActions().at(0);
    // The second condition ends the wait for the 3 s hold, which never gets that far because the
    // jump lets go at its maximum.
    ASSERT_TRUE(StepUntil(
        [&] { return jump.LocalTotalElapsedTime() >= hold || Own().Hero()->IsHeroActionAfter(); },
        hold + 0.5f));
    // Uses the time that the action itself measured, as the wait ends on a whole frame and may run
    // a little past the hold; 1.6 caps it.
    const float held = std::min(jump.LocalTotalElapsedTime(), 1.6f);
    LetGo();
    // The hero is on the ground before the jump, so without waiting for it to leave, the wait for
    // the landing would end at once.
    ASSERT_TRUE(StepUntil([] { return !Own().Hero()->IsGround(); }, 1));
    ASSERT_TRUE(StepUntil([] { return Own().Hero()->IsGround(); }, 2));
    // For 1.2 s this gives 4 + 8 * 0.7 / 1.1, about 9.1 units; for 0.6 s about 4.7; and at the cap
    // of 1.6 s exactly 12.
    EXPECT_NEAR(Own().Position().z - start.z, 4 + 8 * (held - 0.5f) / 1.1f, 0.4f);
  }
}

TEST_F(ActionTest, ThePursuitMarksByPriorityAndWarpsBehindItsTarget) {
  StartFight(7);
  LoadPack("dq00");
  PoseAs(DQ00);
  GiveAction(HR_ACTION36);
  const auto pursuit = OwnAction<AcHeroActionTeleportAttackPursue>();
  // Offers a hero as the target and tells whether the pursuit holds that hero afterwards.
  const auto offer = [&](AcBattleHeroControl& hero, float distance, int skillIndex) {
    pursuit->SetTarget(&hero, CS_AREA_SILENT00, distance, {}, false, skillIndex);
    return pursuit->GetTarget() == hero.Hero();
  };
  // The skill index outranks the distance, and a shorter distance wins between equals. The ally at
  // 5 with index 2 stays against index 1 at distance 1 and against index 2 at distance 6, and
  // gives way to index 2 at distance 4.
  EXPECT_TRUE(offer(Ally(), 5, 2));
  EXPECT_FALSE(offer(Enemy(), 1, 1));
  EXPECT_FALSE(offer(Enemy(), 6, 2));
  EXPECT_TRUE(offer(Enemy(), 4, 2));

  Hold(0.6f);
  EXPECT_TRUE(StepUntil([] { return Own().Position().z > Enemy().Position().z; }, 1));

  // A copy's mark lapses together with the owner's.
  structure::SyncHeroInfo info;
  pursuit->PrepareSync(info);
  info.ombrisaTarget->targetElapsedTime = 4.5f;
  // The mark taken over is already 4.5 s old and still holds. After 0.7 s more, at about 5.2 s, it
  // has lapsed, so its age carries over instead of starting again.
  pursuit->ApplySync(info);
  EXPECT_NE(pursuit->GetTarget(), nullptr);
  StepSeconds(0.7f);
  EXPECT_EQ(pursuit->GetTarget(), nullptr);
}

TEST_F(ActionTest, AGrownAreaStaysUntilItsHeroHasBeenAwayForAWhile) {
  StartFight(12);
  LoadPack("dn00");
  GiveAction(HR_ACTION37);
  const auto growth = OwnAction<AcHeroActionGrowthRangeBuffDebuffArea>();
  // The second round goes back the other way and shows that a new area can be made and lost after
  // the first.
  for (const float step : {9.0f, -9.0f}) {
    // Charging takes 0.4 s and growth runs at 0.8 per second, so 1.25 s of growth bring the scale
    // from 1 to 2.
    Hold(1.65f);
    // While the hero stays where it made the area, 4 seconds do not remove it.
    StepSeconds(4);
    ASSERT_TRUE(growth->SkillRange());
    EXPECT_NEAR(growth->CurrentScale(), 2, 0.1f);
    Place(Own(), Own().Position() + kForward * step);
    StepSeconds(2.5f);
    EXPECT_TRUE(growth->SkillRange());
    EXPECT_TRUE(StepUntil([] { return !FindComponent<AcBattleSkillRange>(); }, 4));
  }
}

// Both pulls take the nearest enemy in plain sight: a nearer one behind a wall is passed over.
TEST_F(ActionTest, APullTakesTheNearestEnemyInSightAndPassesOverOneBehindAWall) {
  for (const int recordId : {HR_ACTION20, HR_ACTION22}) {
    SCOPED_TRACE(recordId);
    StartBattle({.enemies = {{}, {}}});
    LoadPack("sl00");
    AcBattleHeroControl& hidden = Enemy(0);
    AcBattleHeroControl& seen = Enemy(1);
    PlaceFacing(Own(), hidden, 8);
    for (auto* hero : {&Own(), &hidden, &seen}) hero->Latches().m_isAttackEnable = false;
    const Vec3 start = Own().Position();
    const Vec3 ahead = Own().Object().Forward();
    const Vec3 side = Normalize(Cross(kUp, ahead));
    // The hidden enemy is about 3.1 units away and the seen one about 6.1, on opposite sides, so
    // by distance alone the wrong one would be taken.
    Place(hidden, start + ahead * 3.0f + side * 0.8f);
    Place(seen, start + ahead * 6.0f - side * 0.8f);
    SceneObject& wall = SceneObject::Create("Wall");
    // Two units ahead, the line to the hidden enemy is 0.53 to the side and the wall covers 0.3 to
    // 0.9, so it is cut. The line to the other enemy is 0.27 to the opposite side there and passes
    // freely.
    wall.SetPosition(start + ahead * 2.0f + side * 0.6f + kUp * 1.5f);
    wall.SetRotation(LookRotation(ahead));
    wall.AddComponent<BoxCollider>().SetSize({0.6f, 3, 0.2f});
    GiveAction(recordId);
    StepFrames(3);

    Hold(0.8f);
    StepSeconds(2);
    EXPECT_FALSE(IsHurt(hidden));
    EXPECT_TRUE(IsHurt(seen));
    // One action draws the enemy to the hero, the other carries the hero to the enemy, so a
    // different one of the two has to have moved.
    if (recordId == HR_ACTION20) {
      EXPECT_LT(Distance(seen.Position(), start), 5);
    } else {
      EXPECT_GT(Distance(Own().Position(), start), 3);
    }
  }
}

// A hold too short to charge makes no area but takes away the one that the last hold left; an
// area let go half grown keeps its size.
TEST_F(ActionTest, AShortHoldClearsTheLastAreaAndAReleasedAreaStopsGrowing) {
  StartFight(12);
  LoadPack("dn00");
  GiveAction(HR_ACTION37);
  const auto growth = OwnAction<AcHeroActionGrowthRangeBuffDebuffArea>();
  Hold(1.65f);
  ASSERT_TRUE(growth->SkillRange());
  // Half of the 0.4 s that charging takes.
  Hold(0.2f);
  StepFrames(3);
  EXPECT_FALSE(growth->SkillRange());
  EXPECT_FALSE(FindComponent<AcBattleSkillRange>());

  // Charged after 0.4 s, then from 1 to 3 in 2.5 s.
  Hold(0.4f + 0.625f);
  ASSERT_TRUE(growth->SkillRange());
  const float scale = growth->CurrentScale();
  EXPECT_NEAR(scale, 1.5f, 0.06f);
  StepSeconds(1);
  // Exact equality is meant: the scale must not change at all after the release.
  EXPECT_EQ(growth->CurrentScale(), scale);
}

// The time away counts from the area's making: a hero that has just stayed away long enough to
// lose one area, and steps away from the next at once, has the whole time again.
TEST_F(ActionTest, ANewAreaGivesItsHeroTheWholeTimeAway) {
  StartFight(12);
  LoadPack("dn00");
  GiveAction(HR_ACTION37);
  const auto growth = OwnAction<AcHeroActionGrowthRangeBuffDebuffArea>();
  Hold(1);
  ASSERT_TRUE(growth->SkillRange());
  Place(Own(), Own().Position() + kForward * 9.0f);
  // Brings the time away to its limit, so a count that was carried over would take the next area
  // at once.
  ASSERT_TRUE(StepUntil([&] { return !growth->SkillRange(); }, 4));

  Press();
  // The area exists from the moment the hold is charged, before the button is let go, so the hero
  // can step away right at its making.
  ASSERT_TRUE(StepUntil([&] { return growth->SkillRange() != nullptr; }, 1));
  Place(Own(), Own().Position() + kBack * 9.0f);
  LetGo();
  // Still there after 2.5 s and gone within one more, the same span that the first area had.
  StepSeconds(2.5f);
  EXPECT_TRUE(growth->SkillRange());
  EXPECT_TRUE(StepUntil([&] { return !growth->SkillRange(); }, 1));
}

// A copy goes a twentieth of the way to the owner's scale each frame, ignores an older state and
// starts again from 1 for a new area.
TEST_F(ActionTest, ACopysAreaEasesTowardTheOwnersScaleAndIgnoresAnOlderState) {
  StartFight(6);
  AcBattleHeroControl& copy = Enemy();
  // Turns the enemy into another user's hero, which follows reports instead of its own button.
  PlayerOf(copy).SetPlayerInfo(PlayerOf(copy).PlayerInfoLink(), EUserType::Other);
  GiveAction(HR_ACTION37, copy);
  const auto growth = copy.Actions().ActionsOf<AcHeroActionGrowthRangeBuffDebuffArea>().at(0);
  // From 1 toward 2 the first step adds 1 / 20, giving 1.05, and the next adds 0.95 / 20, giving
  // 1.0975.
  growth->SyncGrowthSkill(2, 1, 0);
  StepFrames();
  EXPECT_FLOAT_EQ(growth->CurrentScale(), 1.05f);
  StepFrames();
  EXPECT_FLOAT_EQ(growth->CurrentScale(), 1.0975f);
  // The lower second argument marks the older state. The scale still heads for 2 and gains 0.9025
  // / 20; heading for 1.2 it would reach only about 1.1026.
  growth->SyncGrowthSkill(1.2f, 0, 0);
  StepFrames();
  EXPECT_FLOAT_EQ(growth->CurrentScale(), 1.142625f);
  // The changed last argument stands for a new area: the scale restarts at 1 and gains 0.5 / 20.
  growth->SyncGrowthSkill(1.5f, 1, 7);
  StepFrames();
  EXPECT_FLOAT_EQ(growth->CurrentScale(), 1.025f);
}

// The first-person guns go back to the body's own as soon as the camera leaves the hero.
TEST_F(ActionTest, TheGatlingShowsItsOwnGunsOnlyWhileTheCameraFollowsItsHero) {
  StartFight(6);
  LoadPack("gg00");
  GiveAction(HR_ACTION30);
  EXPECT_TRUE(Own().HeroActions().at(0)->IsChargeComplete()) << "before any hold";
  const auto& holder = Own()
                           .Object()
                           .FindDescendant("GatlingGun")
                           ->RequireComponent<AcBattleSkillGatlingGunHolder>();
  // First person needs both halves: the view guns exist and are active, and the body's renderer is
  // off. A missing gun or body counts as no.
  const auto firstPerson = [] {
    const SceneObject* gun =
        Own().Object().FindDescendant("fx_gg00_action_fps_view_object_left_00(Clone)");
    const auto* body = Own().Hero()->Model()->GetComponentInChildren<Renderer>();
    return gun && gun->IsActive() && body && !body->IsEnabled();
  };
  Press();
  ASSERT_TRUE(StepUntil([&] { return firstPerson(); }, 1));
  EXPECT_TRUE(holder.IsUpdateMuzzleFlashRotation);

  AcCameraManager& cameras = *AcBattleController::CameraManager();
  const Ref<SceneObject> allyBody = &Ally().Hero()->Object();
  // The button stays down while the camera moves to the ally, so the change of guns comes from the
  // camera and not from a release.
  cameras.SetPlayerCamera(allyBody, allyBody, nullptr);
  StepFrames(2);
  EXPECT_FALSE(firstPerson());
  EXPECT_FALSE(holder.IsUpdateMuzzleFlashRotation) << "the body's muzzles fire again";

  const Ref<SceneObject> ownBody = &Own().Hero()->Object();
  cameras.SetPlayerCamera(ownBody, ownBody, nullptr);
  StepFrames(2);
  // The same hold brings the first-person guns back; only the LetGo below puts them away for good.
  EXPECT_TRUE(firstPerson());
  LetGo();
  StepFrames();
  EXPECT_FALSE(firstPerson());
  EXPECT_FALSE(holder.IsUpdateMuzzleFlashRotation);
}

// Whoever's gunner starts a hold ends the finish camera at once, so the camera keeps its present
// record rather than going back to the one from before the kill; only the player's own counts.
TEST_F(ActionTest, AnyGunnersHoldEndsTheFinishCameraButOnlyThePlayersCounts) {
  StartFight(6);
  LoadPack("gg00");
  AcBattleHeroControl& gunner = Enemy();
  GiveAction(HR_ACTION30, gunner);
  AcPlayerCamera& camera = *PlayerRig();
  // A copy of the present record with an address of its own, so comparing pointers tells it from
  // the record before the kill although their contents are equal.
  const CameraRecordPtr finish = MakePtr<AcMasterDataHeroCameraRecord>(*camera.GetCameraParam());
  camera.SetFinishCameraParam(finish, 1);
  gunner.SetIsHeroActionEnabled(true);
  ASSERT_TRUE(StepUntil([&] { return gunner.HeroActions().at(0)->IsStarted(); }, 2));
  // Longer than the 1 given to the finish camera, so a finish that had not been ended would have
  // run out and put the old record back.
  StepSeconds(1.5f);
  EXPECT_EQ(camera.GetCameraParam(), finish) << "the record from before the kill came back";
  EXPECT_EQ(PlayerOf(gunner).BattlePlayerScore()->HeroActionCount(), 0);
}

// The copy of another device's dash runs it from the owner's start, wherever the copy stood, to the
// owner's end, and is not drawn toward a report of its place until it has landed.
TEST_F(ActionTest, ACopysDashRunsFromTheOwnersStartToItsEndUndrawnByReportsOnTheWay) {
  StartFight(8);
  AcBattleHeroControl& copy = Enemy();
  PlayerOf(copy).SetPlayerInfo(PlayerOf(copy).PlayerInfoLink(), EUserType::Other);
  // Set by hand because UseLeaperGraph serves only the own hero.
  copy.Hero()->animator()->SetGraph(AssetLibrary::Load<AnimGraph>("Hero/rig/leaper"));
  GiveAction(HR_ACTION27, copy);
  StepFrames(5);
  const AcHeroAction& dash = *copy.HeroActions().at(0);
  // Set 1.5 to the side of where the copy stands, so that a dash from its own place would differ
  // in x from one that begins at the owner's start.
  const Vec3 start = copy.Position() + kRight * 1.5f;
  const Vec3 end = start + kBack * 6.0f;
  copy.SyncHeroActionEnabled(true);
  ASSERT_TRUE(StepUntil([&] { return dash.IsStarted(); }, 2));
  StepSeconds(0.5f);
  // The release passes the copy's own place; the owner's start and end arrive with the skill sync
  // after it.
  copy.EndHeroAction(copy.Position(), end, 0.5f);
  copy.Actions().SendSkillSyncForHeroAction(dash.ActionTypeNumber(), start, end, 0, 0, 0, {});
  ASSERT_TRUE(StepUntil([&] { return copy.Hero()->IsHeroActionAfter(); }, 1));
  StepFrames();
  EXPECT_NEAR(copy.Position().x, start.x, 0.05f) << "it set off from the owner's start";
  EXPECT_LT(copy.Position().z, start.z + 0.05f);

  // Near enough to be slid toward rather than snapped onto.
  const Vec3 report = end + kLeft * 10.0f;
  copy.Remote().SetRemotePos(report, kZero, -1);
  // The mark is up while the dash lasts and falls at the landing. The x checked next is therefore
  // the one reached without any pull from the report 10 units to the left.
  ASSERT_TRUE(StepUntil([&] { return !copy.Marks().IgnorePositionSync; }, 2));
  EXPECT_NEAR(copy.Position().x, start.x, 0.05f) << "it drifted toward a report on the way";
  EXPECT_LT(Distance(Flat(copy.Position()), Flat(end)), 0.2f);
  StepSeconds(1);
  EXPECT_LT(copy.Position().x, start.x - 3) << "reports count again once it has landed";
}

// The copy of another device's gunner fires on this device's heroes for as long as its owner
// holds, and stops with the owner's release even when snapshots from before it still show the hold.
TEST_F(ActionTest, ACopysGatlingStopsWithItsOwnersReleaseUntilASnapshotShowsTheNextHold) {
  StartFight(6);
  LoadPack("gg00");
  AcBattleHeroControl& gunner = Enemy();
  PlayerOf(gunner).SetPlayerInfo(PlayerOf(gunner).PlayerInfoLink(), EUserType::Other);
  GiveAction(HR_ACTION30, gunner);
  const Ptr<AcHeroAction> guns = gunner.HeroActions().at(0);
  // Answers whether the hero was hurt since the last call and refills its HP, so one hit is not
  // reported twice.
  const auto isHit = [] {
    const bool hit = IsHurt(Own());
    Own().Hero()->SetHp(Own().Hero()->MaxHp());
    return hit;
  };
  const auto snapshotsSay = [&](bool isHeld, float seconds, bool untilHit) {
    // Repeats the same snapshot at every step, as a stream of them would. Without untilHit the
    // short circuit leaves isHit uncalled, so hits pile up for the check that follows.
    return StepUntil([&] { return gunner.SyncHeroActionEnabled(isHeld), untilHit && isHit(); },
                     seconds);
  };

  ASSERT_TRUE(snapshotsSay(true, 2, true)) << "the copy fires while its owner holds";
  gunner.EndHeroAction(gunner.Position(), Own().Position(), 1);
  StepFrames();
  // Throws away the damage done up to the release, so that only shots fired after it can fail the
  // next check.
  isHit();
  snapshotsSay(true, 1, false);
  EXPECT_FALSE(isHit()) << "a snapshot older than the release keeps the guns silent";
  EXPECT_FALSE(guns->IsStarted());
  EXPECT_FALSE(gunner.Hero()->IsHeroAction());

  // The snapshots have to show the button up once; only then does a held one mean a new hold
  // rather than the one already released.
  snapshotsSay(false, 0.2f, false);
  EXPECT_TRUE(snapshotsSay(true, 2, true)) << "the owner's next hold fires again";
}

// The release message fires a copy's charged action however its hold went on that device.
TEST_F(ActionTest, ACopysChargedActionFiresOnItsOwnersReleaseAndHoldsNoLonger) {
  StartFight(3);
  AcBattleHeroControl& copy = Enemy();
  PlayerOf(copy).SetPlayerInfo(PlayerOf(copy).PlayerInfoLink(), EUserType::Other);
  GiveAction(HR_ACTION01, copy);
  for (const bool cancelledFirst : {false, true}) {
    SCOPED_TRACE(cancelledFirst ? "the snapshots showed the hold over first" : "still held");
    // The hit of the first round would otherwise satisfy the second.
    Own().Hero()->SetHp(Own().Hero()->MaxHp());
    copy.SyncHeroActionEnabled(true);
    ASSERT_TRUE(StepUntil([&] { return copy.HeroActions().at(0)->IsStarted(); }, 1));
    StepSeconds(0.8f);
    // In the second round a snapshot ends the hold before the release message comes, and the
    // message must fire the action all the same.
    if (cancelledFirst) copy.SyncHeroActionEnabled(false);
    StepFrames();
    copy.EndHeroAction(copy.Position(), Own().Position(), 0.8f);
    EXPECT_TRUE(StepUntil([] { return IsHurt(Own()); }, 1.5f));
    EXPECT_FALSE(copy.IsHeroActionEnabled());
    // Reports the button as up, so that the next round's report counts as a new hold; the second
    // that follows lets the action finish.
    copy.SyncHeroActionEnabled(false);
    StepSeconds(1);
  }
}

TEST(ActionGeometry, PointsAtTheTargetOrAlongTheSourcesFacingWhenTheyMeet) {
  SceneObject& source = SceneObject::Create("source");
  source.SetPosition({1, 0, 1});
  // Facing left, away from the targets on the right, so the fallback to the facing cannot be
  // mistaken for an aim.
  source.SetRotation(LookRotation(kLeft));
  SceneObject& target = SceneObject::Create("target");
  struct Case {
    Vec3 target;
    Vec3 expected;
  };
  // The offset (3, 4, 0) has length 5 and gives (0.6, 0.8, 0), so height counts. At 0.002 apart
  // the direction is still the aim; at 0.0005 and at 0 it is the source's facing.
  const Case cases[] = {
      {{1, 0, 5}, kForward},    {{4, 4, 1}, {0.6f, 0.8f, 0}}, {{1.002f, 0, 1}, kRight},
      {{1.0005f, 0, 1}, kLeft}, {{1, 0, 1}, kLeft},
  };
  for (const Case& aim : cases) {
    target.SetPosition(aim.target);
    EXPECT_NEAR(Distance(GetDirection(source, target), aim.expected), 0, 1e-5f) << aim.target.x;
  }
}

TEST(HeroActionWork, TheFirstExpansionCountsAndOnlyAGuardSteadies) {
  AcHeroActionWork::List works;
  EXPECT_EQ(AcHeroActionWork::GetRatioForLandExpansion(works), 1);
  // The first ratio, 1.5, is expected rather than the larger 2 or a product of 3.
  works = {MakePtr<AcHeroActionLandExpansionWork>(1.5f), MakePtr<AcHeroActionLandExpansionWork>(2)};
  EXPECT_FALSE(AcHeroActionWork::HasGuardLargeDamageWork(works));
  // Put in front on purpose: the search for an expansion must pass over a work of another kind.
  works.insert(works.begin(), MakePtr<AcHeroActionGuardWork>(0.5f));
  EXPECT_EQ(AcHeroActionWork::GetRatioForLandExpansion(works), 1.5f);
  EXPECT_TRUE(AcHeroActionWork::HasGuardLargeDamageWork(works));
}

}  // namespace
}  // namespace varnex
