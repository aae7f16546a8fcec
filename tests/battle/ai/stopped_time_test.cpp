#include <fmt/format.h>

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/players/battle_player_score.h"
#include "battle/rules/battle_flow.h"
#include "core/time/game_timer.h"
#include "engine/base/random.h"
#include "support/battle/battle_fixture.h"

namespace varnex {
namespace {

// What a hero is doing and what its bot asks of it. The hero's own rules may still begin a swing
// at a target already in reach on the stop's first frame, as they would for a player's hero, so the
// animator's state is left out; what it shows, and every skill, is not.
struct Doing {
  std::string clip;
  bool isInSkill = false;
  bool isInHeroSkill = false;
  bool isInHeroAction = false;
  const AcBattleObject* target = nullptr;
  Vec3 aim = kZero;
  int card = 0;
  bool isDashHeld = false;
  bool isPressHeld = false;
  int cardSkills = 0;
  int heroSkills = 0;

  bool operator==(const Doing&) const = default;
};

Doing DoingOf(const AcBattleHeroControl& control) {
  const AcBattleHero& hero = *control.Hero();
  const AcBattlePlayer& player = *control.BattlePlayer();
  return {.clip = hero.GetCurrentClipName(),
          .isInSkill = hero.IsSkillAttacking(),
          .isInHeroSkill = hero.IsSpecialAttaking(),
          .isInHeroAction = hero.IsHeroAction(),
          .target = control.TargetObj(),
          .aim = control.TargetPos(),
          .card = player.GetCurrentEquipCardSlotNo(),
          .isDashHeld = control.Latches().m_isInputDash,
          .isPressHeld = control.Latches().m_isHeroActionEnabled,
          .cardSkills = player.BattlePlayerScore()->CardSkillCount(),
          .heroSkills = player.BattlePlayerScore()->SpecialSkillCount()};
}

void PrintTo(const Doing& doing, std::ostream* out) {
  *out << fmt::format(
              "clip {}, in a skill {} {} {}, target {} at {} {}, card {}, dash {}, press {}, ",
              doing.clip, doing.isInSkill, doing.isInHeroSkill, doing.isInHeroAction,
              static_cast<const void*>(doing.target), doing.aim.x, doing.aim.z, doing.card,
              doing.isDashHeld, doing.isPressHeld)
       << fmt::format("skills {} {}", doing.cardSkills, doing.heroSkills);
}

std::vector<Doing> EveryHerosDoing() {
  std::vector<Doing> doings;
  for (const AcBattleHeroControl* hero : Flow().GetAllPlayer()) doings.push_back(DoingOf(*hero));
  return doings;
}

int CardSkillsOfAll() {
  int count = 0;
  for (const AcBattleHeroControl* hero : Flow().GetAllPlayer()) {
    count += hero->BattlePlayer()->BattlePlayerScore()->CardSkillCount();
  }
  return count;
}

using BotsUnderTheStop = BattleTest;

// Six bots, the own hero's on autoplay, stopped at forty moments of a fight, a few of the stops ten
// seconds long: under each, no bot turns, aims, holds a button or begins a skill; between them they
// play on. A bot used to go on under the stop and begin skills that then stood frozen there.
TEST_F(BotsUnderTheStop, TakeNoDecisionAndSendNoInputWhileTheBattlesTimeIsStopped) {
  constexpr int kStops = 40;
  Random::Seed(3);
  StartBattle({.seconds = 180, .allies = {{}, {}}, .enemies = {{}, {}, {}}}, Bots::On);
  AcBattlePlayerManager::SetIsEnableBattleHeroAiMyself(true);
  StepSeconds(8);
  const int skillsBefore = CardSkillsOfAll();
  for (int stop = 0; stop < kStops && !Flow().IsGameEnded(); ++stop) {
    StepFrames(7 + stop % 11);
    AcGameTimer::StopTime();
    const std::vector<Doing> before = EveryHerosDoing();
    StepFrames(stop % 8 == 7 ? 300 : 45);
    const std::vector<Doing> after = EveryHerosDoing();
    for (size_t hero = 0; hero < before.size(); ++hero) {
      // A blow dealt before the stop can land in its first frame: the hero it fells lets its
      // target go as it dies, and the one it staggers lets go of its held action, each by its own
      // rules; the one that dealt it is held to them all.
      const AcBattleHero& body = *Flow().GetAllPlayer().at(hero)->Hero();
      if (body.IsHpZero() || body.IsMidDamage()) continue;
      EXPECT_EQ(after.at(hero), before.at(hero)) << "stop " << stop << ", hero " << hero;
    }
    AcGameTimer::ResumeTime();
  }
  EXPECT_FALSE(Flow().IsGameEnded());
  EXPECT_GT(CardSkillsOfAll(), skillsBefore) << "the bots play on between the stops";
}

}  // namespace
}  // namespace varnex
