#include <limits>
#include <tuple>

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/skill/hero_skills.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/queries/land_queries.h"
#include "engine/base/random.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/hero/hero_variation_table.h"
#include "support/battle/battle_fixture.h"
#include "support/battle/hero_bounds.h"

namespace varnex {
namespace {

constexpr int kStuckSeconds = 10;

// Notices a hero that neither gets anywhere nor has a reason to stay.
class StuckWatch {
 public:
  // Once a second.
  void Check(const AcBattleHeroControl& control) {
    constexpr float kProgress = 1.5f;
    const AcBattleHero& hero = *control.Hero();
    const bool guards =
        hero.IsIdle() && AcBattleUtility::IsInArea(control.Hero(), hero.GroupId(), false);
    const bool isBusy =
        guards || hero.IsHpZero() || hero.IsLandCapturing() || hero.IsAnyAttacking();
    Stay& stay = m_stays[hero.Id()];
    if (isBusy || Distance(stay.place, hero.Position()) > kProgress) stay = {hero.Position()};
    m_longest = std::max(m_longest, ++stay.seconds);
    EXPECT_NE(stay.seconds, kStuckSeconds) << fmt::format(
        "hero {} ({}) is stuck at {} {} {} in {}, going for {}", hero.Id(), control.HeroId(),
        stay.place.x, stay.place.y, stay.place.z, hero.GetCurrentClipName(),
        control.BattlePlayer()->GetTargetBattleObjectId());
  }
  // The longest that a hero has stood still for no reason, in whole seconds.
  int Longest() const { return m_longest; }

 private:
  struct Stay {
    Vec3 place = kZero;
    int seconds = 0;
  };

  std::map<int, Stay> m_stays;
  int m_longest = 0;
};

// Plays until the end or the time runs out, watching every hero once a second.
int WatchUntilEnd(int seconds) {
  StuckWatch watch;
  for (int second = 0; second < seconds && !Flow().IsGameEnded(); ++second) {
    for (const AcBattleHeroControl* hero : Flow().GetAllPlayer()) watch.Check(*hero);
    StepSeconds(1);
  }
  return watch.Longest();
}

int Total(int (AcBattlePlayerScore::*count)() const) {
  int total = 0;
  for (const Ptr<AcBattlePlayer>& player : AcBattlePlayerManager::BattlePlayerList()) {
    total += (*player->BattlePlayerScore().*count)();
  }
  return total;
}

class BotBattleLong : public BattleTest, public ::testing::WithParamInterface<int> {
 protected:
  void StartSixBots(int stageId, int seconds) {
    StartBattle({.stageId = stageId,
                 .seconds = seconds,
                 .allies = {{.aiLevel = 1}, {.aiLevel = 3}},
                 .enemies = {{.aiLevel = 2}, {.aiLevel = 2}, {.aiLevel = 4}}},
                Bots::On);
    AcBattlePlayerManager::SetIsEnableBattleHeroAiMyself(true);
  }
};

TEST_P(BotBattleLong, SixBotsPlayToTheEndAndNoneGetsStuck) {
  Random::Seed(GetParam());
  StartSixBots(GetParam(), 180);
  WatchUntilEnd(240);
  EXPECT_TRUE(Flow().IsGameEnded());
  EXPECT_GE(Total(&AcBattlePlayerScore::CaptureCount), 3);
  EXPECT_GT(Total(&AcBattlePlayerScore::KillCount), 0);
  EXPECT_GT(Total(&AcBattlePlayerScore::CardSkillCount), 0);
}

INSTANTIATE_TEST_SUITE_P(Stages, BotBattleLong, ::testing::Values(1, 2, 3, 4));

// The heroes that a player can choose, in the order of their ids.
std::vector<int> Roster() {
  std::vector<int> roster;
  for (const auto& hero : AcMasterDataHero::GetRecordList()) {
    if (!AcMasterDataHeroVariation::GetVariationList(hero->id).empty()) roster.push_back(hero->id);
  }
  std::ranges::sort(roster);
  return roster;
}

class RosterBots : public BattleTest {
 protected:
  // Six heroes of the roster picked by the seed, so that sprinters, tanks and gunners meet, all
  // of them bots.
  void StartRosterBots(int stageId, int seed, int seconds) {
    const std::vector<int> roster = Roster();
    const auto heroAt = [&](int offset) {
      return roster.at(static_cast<size_t>(seed * 5 + offset * 7) % roster.size());
    };
    Random::Seed(seed);
    StartBattle(
        {.stageId = stageId,
         .seconds = seconds,
         .own = {.heroId = heroAt(0)},
         .allies = {{.heroId = heroAt(1), .aiLevel = 1}, {.heroId = heroAt(2), .aiLevel = 3}},
         .enemies = {{.heroId = heroAt(3)},
                     {.heroId = heroAt(4)},
                     {.heroId = heroAt(5), .aiLevel = 4}}},
        Bots::On);
    AcBattlePlayerManager::SetIsEnableBattleHeroAiMyself(true);
  }
};

class StuckTest : public RosterBots, public ::testing::WithParamInterface<int> {};

// A short battle of mixed heroes on each stage.
TEST_P(StuckTest, MixedBotsKeepMoving) {
  StartRosterBots(GetParam(), GetParam(), 40);
  WatchUntilEnd(40);
}

INSTANTIATE_TEST_SUITE_P(Stages, StuckTest, ::testing::Values(1, 2, 3, 4));

class StuckSurveyLong : public RosterBots,
                        public ::testing::WithParamInterface<std::tuple<int, int>> {};

// Whole battles on each stage with seven sets of heroes, which between them hold the roster.
TEST_P(StuckSurveyLong, NoBotStandsStillForTenSeconds) {
  const auto [stage, seed] = GetParam();
  StartRosterBots(stage, seed, 180);
  const int longest = WatchUntilEnd(240);
  EXPECT_TRUE(Flow().IsGameEnded());
  RecordProperty("longest_stand_still", longest);
  std::printf("stage %d seed %d: longest stand-still %d s\n", stage, seed, longest);
}

INSTANTIATE_TEST_SUITE_P(StagesAndRosters, StuckSurveyLong,
                         ::testing::Combine(::testing::Range(1, 5), ::testing::Range(0, 7)));

class ThrownHeroes : public RosterBots,
                     public ::testing::WithParamInterface<std::tuple<int, int>> {};

// Six bots of the roster throw each other about: a hero in the air never hangs head down, and one
// thrown up by a blow leans back no more than it can be seen the right way up from behind, its
// head under its plate. The flight lay the hero back past level, and from the camera behind it
// the own hero was drawn upside down for all of it.
TEST_P(ThrownHeroes, KeepTheirHeadsOverTheirHipsInTheAir) {
  // Degrees from upright: what a thrown hero leans at most, with a flinch on it; and where its head
  // would lie below its hips.
  constexpr float kMostLeanWhenThrown = 70;
  constexpr float kLevel = 90;
  const auto [stage, seed] = GetParam();
  StartRosterBots(stage, seed, 60);
  int thrownFrames = 0;
  float mostLean = 0;
  float mostLeanThrown = 0;
  float leastHeadroomThrown = std::numeric_limits<float>::max();
  while (!Flow().IsGameEnded()) {
    StepFrames(1);
    for (const AcBattleHeroControl* hero : Flow().GetAllPlayer()) {
      const AcBattleHero& body = *hero->Hero();
      if (!body.Model() || !body.Model()->IsActive() || body.IsGround()) continue;
      const FigureStance stance = StanceOf(body);
      mostLean = std::max(mostLean, stance.lean);
      if (!body.IsUpperDamage()) continue;
      ++thrownFrames;
      mostLeanThrown = std::max(mostLeanThrown, stance.lean);
      leastHeadroomThrown = std::min(leastHeadroomThrown, stance.headUnderPlate);
    }
  }
  EXPECT_LT(mostLean, kLevel);
  EXPECT_LE(mostLeanThrown, kMostLeanWhenThrown);
  EXPECT_GT(leastHeadroomThrown, 0);
  EXPECT_GT(thrownFrames, 0) << "a hero is thrown up";
}

// Rosters in which heroes are thrown up, on each stage.
INSTANTIATE_TEST_SUITE_P(StagesAndRosters, ThrownHeroes,
                         ::testing::Values(std::tuple(1, 2), std::tuple(2, 2), std::tuple(3, 2),
                                           std::tuple(4, 2)));

void MashButtons() {
  const int dial = Random::Range(0, 360);
  const Vec3 direction = FromEuler(0, static_cast<float>(dial), 0) * kForward;
  const int slot = Random::Range(0, 4);
  AcBattleHeroControl& own = *AcBattleController::GetManualPlayer();
  switch (Random::Range(0, 10)) {
    case 0: own.SkillAttack(slot, 0, false); break;
    case 1: own.Skills().PrepareSkill(slot); break;
    case 2: own.Skills().AbortSkillAll(); break;
    case 3: own.Skills().SpecialAttack(0, kZero, kZero); break;
    case 4: own.SetIsHeroActionEnabled(!own.IsHeroActionEnabled()); break;
    case 5: AcBattleController::OnInputStick(kZero, false, 0); break;
    default: AcBattleController::OnInputStick(direction, slot == 0, dial);
  }
}

using RandomInputLong = BattleTest;

TEST_F(RandomInputLong, NeverJamsTheOwnHeroAmongBots) {
  StartBattle({.allies = {{}, {}}, .enemies = {{}, {}, {}}}, Bots::On);
  while (!Flow().IsGameEnded()) {
    // It is thrown among the enemies, so that hits and deaths mix with the input.
    if (!Own().Hero()->IsHpZero()) Place(Own(), Enemy().Position() + kUp * 0.1f);
    for (int press = 0; press < 40; ++press) {
      MashButtons();
      StepFrames(Random::Range(1, 12));
    }
    Own().Skills().AbortSkillAll();
    Own().SetIsHeroActionEnabled(false);
    const auto walksAgain = [] {
      AcBattleController::OnInputStick(Normalize(WithY(-Own().Position(), 0)), false, 0);
      return Own().Hero()->IsMoving() || Flow().IsGameEnded();
    };
    ASSERT_TRUE(StepUntil(walksAgain, 20)) << Own().Hero()->GetCurrentClipName();
  }
}

}  // namespace
}  // namespace varnex
