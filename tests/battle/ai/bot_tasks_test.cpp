/*
 * Tests the bots' behavior tree tasks one at a time by writing small trees as text, loading them
 * and ticking them by hand. Build points the shared board m_board at a hero and links it to the
 * new tree; the tree's answer, the hero's target and the tree's variables are then compared with
 * what the placement of heroes and lands calls for. Each task gets a fresh tree, but the heroes
 * and the board keep what earlier tasks did to them, so the order of calls within a test matters.
 * Other tests skip the trees and ask the bot's helpers, or the AI component that loads and runs
 * the real tree.
 */
#include "battle/ai/ai_utility.h"
#include "battle/ai/battle_ai_param.h"
#include "battle/ai/battle_hero_ai_bt.h"
#include "battle/ai/bot.h"
#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/players/battle_player.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/stage/land/stage_land.h"
#include "core/time/game_timer.h"
#include "engine/behavior/behavior_tree.h"
#include "engine/behavior/task_schema.h"
#include "support/battle/battle_fixture.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"

namespace varnex {
namespace {

using enum TaskStatus;

// The group ids as the trees hold them in GroupId: the own hero's side and the enemies' side.
constexpr int kBlue = 1;
constexpr int kRed = 2;
constexpr int kFireJab = 100001;
constexpr int kFireRing = 100002;
// The same id is written out as 110001 in the card test below.
constexpr int kWaterJet = 110001;
constexpr int kTreeGuard = 120002;

// Runs trees of a task or two on heroes whose own bots are off.
class BotTasks : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    // The order of the cards matters: the card test reads a cooldown by its place in the ally's
    // deck, where index 2 is kWaterJet.
    StartBattle({.allies = {{.cards = {kTreeGuard, kFireJab, kWaterJet, kFireRing}}, {}},
                 .enemies = {{.cards = {kFireJab, kFireRing, kWaterJet, kTreeGuard}}, {}}});
  }

  BehaviorTree& Build(AcBattleHeroControl* hero, const std::string& root) {
    // The number of trees built so far makes each path new within a test, so that no tree is
    // loaded from another one's text.
    const std::string path = fmt::format("trial{}", m_trees.size());
    // N, X and B are there for tasks to write their results to. The start value of -1 tells an
    // untouched number from a written 0.
    AddTextAsset(path + ".tree.yaml",
                 "variables: {BattleAiParamLink: ~, N: -1, X: -1, B: false}\nroot: " + root);
    BehaviorTree& tree = m_trees.emplace_back(*AssetLibrary::Load<TreeAsset>(path));
    // All trees share this board, so building a tree for another hero also redirects the trees
    // built before it.
    m_board->BattleHeroControlLink = hero;
    tree.Variables().Set(BtVarBattleAiParam::kVariable, m_board);
    tree.SetEnabled(true);
    return tree;
  }

  // Ticks once, so a task that answers Running counts as not done.
  bool Does(AcBattleHeroControl& hero, const std::string& task) {
    return Build(&hero, task).Tick() == Success;
  }

  // What the hero goes for after the task; null if it failed.
  AcBattleObject* Picks(AcBattleHeroControl& hero, const std::string& task) {
    return Does(hero, task) ? hero.TargetObj() : nullptr;
  }

  template <class T>
  T Output(const std::string& variable) {
    // Reads the tree built last. Another call to Does or Picks adds a tree with fresh variables,
    // so results must be read before it.
    return *m_trees.back().Variables().Cell<T>(variable);
  }

  void ExpectAnswers(AcBattleHeroControl& hero,
                     std::initializer_list<std::pair<const char*, bool>> cases) {
    // The cases run from top to bottom on the same hero, so a task that sets a target prepares the
    // conditions after it.
    for (const auto& [task, answer] : cases) EXPECT_EQ(Does(hero, task), answer) << task;
  }

  // Frames until the tree gives another answer than `status`.
  static int FramesOf(BehaviorTree& tree, TaskStatus status) {
    // A result of 300 means that the tree never changed its answer; at 30 frames a second that is
    // ten seconds.
    int frames = 0;
    for (; frames < 300 && tree.Tick() == status; ++frames) StepFrames();
    return frames;
  }

  static AcStageLand* Land(int id) { return AcBattleController::GetLandPoint(id); }
  static AcBattleObject* BodyOf(AcBattleHeroControl& hero) { return hero.Hero().Get(); }

  Ptr<BtVarBattleAiParam> m_board = MakePtr<BtVarBattleAiParam>();
  // A deque leaves its elements where they are when it grows at the end, so the references that
  // Build hands out stay valid. A vector could move the trees away from under them.
  std::deque<BehaviorTree> m_trees;
};

// Most of this test passes by merely getting through: each task runs without a hero, then with a
// hero that targets an enemy, a land and nothing.
TEST_F(BotTasks, EveryTaskCanBeNamedAndRunWithOrWithoutAHero) {
  PlaceFacing(Ally(), Enemy(), 3);
  int count = 0;
  for (const std::string& name : RegisteredTaskNames()) {
    if (!name.starts_with("Bt")) continue;
    ++count;
    Build(nullptr, name).Tick();
    for (AcBattleObject* target : {BodyOf(Enemy()), static_cast<AcBattleObject*>(Land(13)), {}}) {
      // Set anew for each run, because the task before may have changed the target.
      Ally().SetTarget(Ally().Position(), target);
      Build(&Ally(), name).Tick();
    }
  }
  // Pins the number of registered tasks whose names start with Bt, so adding or removing one means
  // changing this number.
  EXPECT_EQ(count, 211);
  // Without a hero even a negated condition fails, while an action may report success.
  EXPECT_EQ(Build(nullptr, "BtCndNotTargetting").Tick(), Failure);
  EXPECT_EQ(Build(nullptr, "BtActTarget").Tick(), Success);
}

// The first base is land 11 for one team and land 15 for the other, so the enemy's second base is
// 15 - 1 = 14.
TEST_F(BotTasks, TeamsCountBasesFromTheirOwnSide) {
  EXPECT_EQ(Picks(Ally(), "BtActTargetBase1st"), Land(11));
  EXPECT_EQ(Picks(Enemy(), "BtActTargetBase1st"), Land(15));
  EXPECT_EQ(Picks(Enemy(), "{BtActTargetBase: {BaseIndex: 2}}"), Land(14));
  // The target is still land 14 from the line before, and it is reported as 2, in the enemy's own
  // count.
  EXPECT_TRUE(Does(Enemy(), "{BtActGetTargetInfo: {No: $N, IsBase: $B}}"));
  EXPECT_EQ(Output<int>("N"), 2);
  EXPECT_EQ(AcAIUtility::BaseNoToLandId(EGroupId::Free, 2), EStageLandId::D);

  // Land 12 is the ally's second base, so it now answers as a base of the enemy, and the free
  // second base is no longer to be had.
  Land(12)->CaptureLand(kRed);
  StepFrames(2);
  ExpectAnswers(Ally(), {{"{BtActTargetBase: {BaseIndex: 6}}", false},
                         {"BtActTargetBase", false},
                         {"BtActTargetBase2ndFree", false},
                         {"BtActTargetBaseEnemy1st", false},
                         {"BtActTargetBaseFriendNearest", false},
                         {"BtActTargetBaseEnemy2nd", true},
                         {"BtCndTargettingBase2nd", true},
                         {"{BtCndTargettingBaseEnemy: {GroupId: 1}}", true},
                         {"{BtCndBaseIsEnemy: {BaseNo: 2}}", true},
                         {"{BtCndScoreLose: {GroupId: 1}}", true},
                         {"{BtCndScoreLoseDiff: {GroupId: 1, Diff: -2}}", false},
                         {"{BtCndScoreWinDiff: {GroupId: 2, Diff: 0}}", true},
                         {"{BtCndScoreWin: {GroupId: 11}}", false},
                         {"BtCndGameTimeGEqual", true},
                         {"{BtCndLevelDiffUnder: {GroupId: 1, Diff: 2}}", false}});
}

TEST_F(BotTasks, MatesSpreadOverLandsAndAHeroIsNotMistakenForOne) {
  const std::string spread = "{BtActTargetBaseInRangeNotTargettedFree: {Range: 500}}";
  // An enemy bot has the id of the first land.
  AcBattleHeroControl& namesake = *Flow().GetPlayerHero(11);
  // The own hero targets a hero whose id equals that of land 11. If only ids were compared, land
  // 11 would seem taken and the ally would pass it over.
  Own().SetTarget(kZero, BodyOf(namesake));
  EXPECT_EQ(Picks(Ally(0), spread), Land(11));
  EXPECT_EQ(Picks(Ally(1), spread), Land(12));
  // The ally's own target counts as taken too: it already goes for land 12, so asking again moves
  // it on to 13.
  EXPECT_EQ(Picks(Ally(1), spread), Land(13));
  // A dead mate no longer holds its land, which frees land 11.
  Ally(0).Hero()->SetHp(0);
  EXPECT_EQ(Picks(Ally(1), spread), Land(11));
}

TEST_F(BotTasks, AConditionAsksWhoStandsInALandOrNearIt) {
  Place(Ally(), Land(13)->Position());
  // The enemy stands 4 from the middle of land A, so a range of 6 finds it and a range of 2 does
  // not.
  Place(Enemy(), Land(11)->Position() + kForward * 4.0f);
  StepFrames(2);
  // No tree is built here, so the board must be given its hero by hand before a bot is made on it.
  m_board->BattleHeroControlLink = &Ally();
  bots::Scratch scratch;
  const bots::Bot bot(*m_board, scratch);
  using enum EStageLandId;
  EXPECT_TRUE(bot.IsInStageLand(BodyOf(Ally()), C));
  EXPECT_FALSE(bot.IsInStageLand(BodyOf(Ally()), A));
  EXPECT_FALSE(bot.IsInStageLand(BodyOf(Ally()), None));
  EXPECT_FALSE(bot.IsInStageLand(nullptr, C));
  // Its own team, or with the reversal the other.
  EXPECT_TRUE(bot.IsInStageLandRangeHero(C, 2.5f, false));
  EXPECT_FALSE(bot.IsInStageLandRangeHero(C, 2.5f, true));
  EXPECT_TRUE(bot.IsInStageLandRangeHero(A, 6, true));
  EXPECT_FALSE(bot.IsInStageLandRangeHero(A, 2, true));
  // No land means no answer, however wide the range.
  EXPECT_FALSE(bot.IsInStageLandRangeHero(None, 1000, false));
  Enemy().Hero()->SetHp(0);
  EXPECT_FALSE(bot.IsInStageLandRangeHero(A, 6, true));
}

TEST_F(BotTasks, ChoosesAmongHeroesAndMeasuresThem) {
  PlaceFacing(Ally(), Enemy(1), 8);
  // The enemies stand 4 and 8 ahead. The weaker one is farther away, so a range of 9 picks it,
  // while a range of 6 leaves only the healthy one.
  Place(Enemy(0), Ally().Position() + kForward * 4.0f);
  Enemy(1).Hero()->SetHp(10);
  EXPECT_EQ(Picks(Ally(), "{BtActTargetEnemyInRangeLowestHP: {Range: 9}}"), BodyOf(Enemy(1)));
  EXPECT_EQ(Picks(Ally(), "BtActTargetTargetNearestEnemy"), BodyOf(Enemy(0)));
  EXPECT_EQ(Picks(Ally(), "{BtActTargetEnemyInRangeLowestHP: {Range: 6}}"), BodyOf(Enemy(0)));
  EXPECT_TRUE(Does(Ally(), "{BtActGetInRangeFriendsCountOfTarget: {Range: 5, Count: $N}}"));
  EXPECT_EQ(Output<int>("N"), 1);
  EXPECT_TRUE(Does(Ally(), "{BtActGetDistanceToTarget: {DistanceToTarget: $X}}"));
  EXPECT_NEAR(Output<float>("X"), 4, 0.2);
  // There are two enemies, so the third cannot be found. The task fails but still writes 0 over
  // the starting -1.
  EXPECT_FALSE(Does(Ally(), "{BtActGetEnemyInfo: {NoToGet: 3, CurrentHP: $X}}"));
  EXPECT_EQ(Output<float>("X"), 0);

  // Makes the ally the target of its own target, which the conditions about being targeted need.
  Enemy(0).SetTarget(Ally().Position(), BodyOf(Ally()));
  ExpectAnswers(Ally(), {{"{BtCndInRangeEnemy: {GroupId: 1, Range: 5}}", true},
                         {"{BtCndInRangeEnemy: {GroupId: 1, Range: 3}}", false},
                         {"{BtCndNotInRangeFriend: {Range: 2}}", true},
                         {"{BtCndInFrontRangeEnemy: {Range: 5, AngleDegree: 20}}", true},
                         {"{BtCndSelfTargettedInRange: {GroupId: 1, Range: 5}}", true},
                         {"BtCndTargettingTargetMe", true},
                         {"BtCndTargettingTargetFriend", true},
                         {"{BtCndTargettingEnemyNo: {No: 1}}", true},
                         {"{BtCndTargetLifeGEqual: {GroupId: 1, LifeRatio: 100}}", true},
                         {"{BtCndAttackingTargetLifeGEqual: {GroupId: 1, LifeRatio: 1}}", false},
                         {"BtActTargetTargetTarget", false},
                         {"{BtActTargetFriend: {No: 2}}", false}});

  // An invisible enemy is passed over: the nearest is now the one 8 away, and asking for the first
  // enemy by number fails.
  Enemy(0).Hero()->SetInvisible(true);
  EXPECT_EQ(Picks(Ally(), "BtActTargetEnemyNearest"), BodyOf(Enemy(1)));
  EXPECT_FALSE(Does(Ally(), "{BtActTargetEnemy: {No: 1}}"));
}

// The retreat's threshold, half the life, holds at exactly half: at or below it, at or above it.
TEST_F(BotTasks, ALifeThresholdHoldsAtItsOwnPercent) {
  // An odd maximum would have no exact half, and the checks at 50 percent would then test the
  // rounding instead.
  ASSERT_EQ(Ally().Hero()->MaxHp() % 2, 0);
  Ally().Hero()->SetHp(Ally().Hero()->MaxHp() / 2);
  ExpectAnswers(Ally(), {{"{BtCndSelfLifeLEqual: {LifeRatio: 50}}", true},
                         {"{BtCndSelfLifeLEqual: {LifeRatio: 49}}", false},
                         {"{BtCndSelfLifeGEqual: {LifeRatio: 50}}", true},
                         {"{BtCndSelfLifeGEqual: {LifeRatio: 51}}", false}});
}

TEST_F(BotTasks, PicksCardsByElementStateAndReach) {
  PlaceFacing(Ally(), Enemy(), 6);
  const AcBattlePlayer& player = PlayerOf(Ally());
  EXPECT_FALSE(Does(Ally(), "BtActEquipWin"));
  ASSERT_TRUE(Does(Ally(), "BtActTargetEnemyNearest"));
  EXPECT_TRUE(Does(Ally(), "{BtCndTargetAttributeLose: {GroupId: 1}}"));

  EXPECT_TRUE(Does(Ally(), "BtActSkillDamageQEqual"));
  // The task chose the water card and used it, as the cooldown of that slot shows.
  EXPECT_GT(player.GetCooldownTime(2), 0);
  // With the water card cooling down, no element that wins is left to equip, so BtActEquipWin
  // fails, while BtActEquipWinDraw settles for fire against fire.
  ExpectAnswers(Ally(), {{"BtActSkillDamageQEqual", false},
                         {"{BtActSkillByCardId: {CardId: 110001}}", false},
                         {"BtActSkillBySkillState", false},
                         {"BtActEquipWin", false},
                         {"BtActEquipWinDraw", true}});
  EXPECT_EQ(player.GetCurrentEquipAttribute(), EAttributeType::Fire);

  ASSERT_TRUE(StepUntil([] { return Ally().Hero()->IsSkillAttacking(); }, 2));
  // While the hero is in the middle of a skill, this targeting task and the long press are
  // refused.
  EXPECT_FALSE(Does(Ally(), "BtActTargetBase1st"));
  EXPECT_FALSE(Does(Ally(), "BtActLongPressStart"));
  EXPECT_EQ(Picks(Ally(), "BtSetTargetBaseFreeRandom"), m_board->TargetBattleObjectLink.Get());
}

TEST_F(BotTasks, APursuitTurnsToTheNearestEnemyAfterFiveSeconds) {
  PlaceFacing(Ally(), Enemy(0), 8);
  // The pursued enemy goes straight onto the board, while the other enemy is the one placed 8 in
  // front.
  m_board->TargetBattleObjectLink = BodyOf(Enemy(1));
  BehaviorTree& watch = Build(&Ally(), "BtActWaitTargettingEnd");
  int frames = 0;
  TaskStatus status = Success;
  // The loop ticks the tree without stepping the battle, so time passes for the task by ticks
  // alone: 5 seconds at 30 a second make 150. The tick that fails is counted too.
  for (; frames < 300 && status == Success; ++frames) {
    EXPECT_EQ(m_board->TargetBattleObjectLink, BodyOf(Enemy(1)));
    status = watch.Tick();
  }
  EXPECT_EQ(status, Failure) << "the switch ends the pursuit";
  EXPECT_NEAR(frames, 150, 2);
  EXPECT_EQ(m_board->TargetBattleObjectLink, BodyOf(Enemy(0)));
  // The same tree goes on with the new target and fails again only when that enemy dies.
  EXPECT_EQ(watch.Tick(), Success);
  Enemy(0).Hero()->SetHp(0);
  EXPECT_EQ(watch.Tick(), Failure);
}

TEST_F(BotTasks, WaitsRunTheirTime) {
  PlaceFacing(Ally(), Enemy(), 8);
  // Left open on purpose: each use adds its range and the closing braces.
  const std::string search = "{BtActSearchingEnemyAndWait: {WaitTime: 1, IsTargetingEnemy: $B, ";
  // The enemy stands 8 away, outside the range of 7, so the task waits out its full second, which
  // is 30 frames. With a range of 9 it succeeds on the first tick.
  EXPECT_NEAR(FramesOf(Build(&Ally(), search + "Range: 7}}"), Running), 30, 1);
  EXPECT_FALSE(Output<bool>("B"));
  EXPECT_EQ(Picks(Ally(), search + "Range: 9}}"), BodyOf(Enemy()));

  // With game time stopped, a wait on scaled time would never end; this one still takes 2 seconds,
  // or 60 frames.
  AcTimer::StopTime();
  EXPECT_NEAR(FramesOf(Build(nullptr, "{WaitUnscaled: {waitTime: 2}}"), Running), 60, 1);
  // The timer is shared by the whole program, so a stop left on would reach the tests that run
  // after this one.
  AcTimer::ResumeTime();
}

TEST_F(BotTasks, ALookTurnsTheHeroAndGivesTheCameraBack) {
  PlaceFacing(Enemy(), Own(), 8);
  // Turns the own hero's back to the enemy, so that the look has half a turn to make.
  Own().Warp(Own().Position(), kNoRotation, true);
  Own().SetIsScriptControllableAI(true);
  Own().SetIsBattleHeroAiEnable(true);
  StepFrames(2);
  // Kept to compare afterwards: the look must hand back this very record.
  const CameraRecordPtr camera = AcBattleController::GetCurrentPlayerCameraParam();
  EXPECT_GT(FramesOf(Build(&Own(), "{BtActLookEnemy: {EnemyNo: 1}}"), Running), 1);
  EXPECT_LT(Angle(Own().Object().Forward(), kBack), 10);
  EXPECT_EQ(AcBattleController::GetCurrentPlayerCameraParam(), camera);
  EXPECT_FALSE(Does(Own(), "{BtActLookFriend: {FriendNo: 1}}"));
}

TEST_F(BotTasks, TheTreeRunsOnlyForALivingBotThatNothingElseDrives) {
  const AcBattleHeroAIBt& ai = *Enemy().BattleHeroAIBt().As<AcBattleHeroAIBt>();
  ASSERT_TRUE(ai.IsReady());
  EXPECT_EQ(*ai.Tree()->Variables().Cell<int>("GroupId"), kRed);
  EXPECT_EQ(
      *Own().BattleHeroAIBt().As<AcBattleHeroAIBt>()->Tree()->Variables().Cell<int>("GroupId"),
      kBlue);

  // Both switches are on at first: the bot is enabled, but script control holds the tree back, so
  // no target appears within a second. Turning only script control off lets it choose one.
  Enemy().SetIsBattleHeroAiEnable(true);
  Enemy().SetIsScriptControllableAI(true);
  StepSeconds(1);
  EXPECT_FALSE(Enemy().TargetObj());
  Enemy().SetIsScriptControllableAI(false);
  StepSeconds(1);
  EXPECT_TRUE(Enemy().TargetObj());
  Enemy().Hero()->SetHp(0);
  // One frame after death the tree is off and the target is dropped.
  StepFrames();
  EXPECT_FALSE(ai.Tree()->IsEnabled());
  EXPECT_FALSE(Enemy().TargetObj());
}

TEST_F(BotTasks, ALoadClampsTheLevelAndALoadOnceReadyChangesNothing) {
  // Levels are held to 1 through 4: 0 becomes 1 and 7 becomes 4.
  for (const auto [level, written] : {std::pair{0, 1}, {7, 4}}) {
    // Each pass needs a new component, because one that is ready ignores further loads, as the
    // second Load shows with another group and level.
    auto& ai = Ally().Object().AddComponent<AcBattleHeroAIBt>();
    ai.Load("", false, kBlue, level);
    // The tree is not there at once after Load, so its variables may be read only after this wait.
    ASSERT_TRUE(StepUntil([&] { return ai.IsReady(); }, 5));
    ai.Load("", false, kRed, 2);
    StepFrames(2);
    EXPECT_EQ(*ai.Tree()->Variables().Cell<int>("I_AI_LEVEL"), written);
    EXPECT_EQ(*ai.Tree()->Variables().Cell<int>("GroupId"), kBlue);
  }
}

// The cone's angle is its whole opening, and its length is inclusive.
TEST_F(BotTasks, AFrontOfNinetyDegreesTakesFortyFourOffTheAxisButNotFortySix) {
  PlaceFacing(Ally(), Enemy(), 8);
  const SceneObject& eye = Ally().Object();
  const Vec3 side = Normalize(Cross(kUp, eye.Forward()));
  // An opening of 90 degrees reaches 45 to either side. Both points lie 5 away, inside the length
  // of 6, so the angle alone decides.
  for (const auto [degrees, isIn] : {std::pair{44.0f, true}, {46.0f, false}}) {
    const float angle = degrees * kDegToRad;
    Enemy().Object().SetPosition(eye.Position() +
                                 (eye.Forward() * std::cos(angle) + side * std::sin(angle)) * 5.0f);
    EXPECT_EQ(AcAIUtility::IsInFrontRange(eye, Enemy().Object(), 6, 90), isIn) << degrees;
  }
  Enemy().Object().SetPosition(eye.Position() + eye.Forward() * 4.0f);
  EXPECT_TRUE(AcAIUtility::IsInFrontRange(eye, Enemy().Object(), 4, 90));
  EXPECT_FALSE(AcAIUtility::IsInFrontRange(eye, Enemy().Object(), 3.99f, 90));
}

}  // namespace
}  // namespace varnex
