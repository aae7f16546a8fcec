#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hero/skill/hero_skills.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/queries/land_queries.h"
#include "engine/base/random.h"
#include "support/battle/battle_fixture.h"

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
    EXPECT_NE(++stay.seconds, kStuckSeconds) << fmt::format(
        "hero {} is stuck at {} {} {} in {}, going for {}", hero.Id(), stay.place.x, stay.place.y,
        stay.place.z, hero.GetCurrentClipName(), control.BattlePlayer()->GetTargetBattleObjectId());
  }

 private:
  struct Stay {
    Vec3 place = kZero;
    int seconds = 0;
  };

  std::map<int, Stay> m_stays;
};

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
  StuckWatch watch;
  for (int second = 0; second < 240 && !AcBattleController::IsGameEnded(); ++second) {
    for (const AcBattleHeroControl* hero : AcBattleController::GetAllPlayer()) watch.Check(*hero);
    StepSeconds(1);
  }
  EXPECT_TRUE(AcBattleController::IsGameEnded());
  EXPECT_GE(Total(&AcBattlePlayerScore::CaptureCount), 3);
  EXPECT_GT(Total(&AcBattlePlayerScore::KillCount), 0);
  EXPECT_GT(Total(&AcBattlePlayerScore::CardSkillCount), 0);
}

INSTANTIATE_TEST_SUITE_P(Stages, BotBattleLong, ::testing::Values(1, 2, 3, 4));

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
  while (!AcBattleController::IsGameEnded()) {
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
      return Own().Hero()->IsMoving() || AcBattleController::IsGameEnded();
    };
    ASSERT_TRUE(StepUntil(walksAgain, 20)) << Own().Hero()->GetCurrentClipName();
  }
}

}  // namespace
}  // namespace varnex
