#pragma once

#include <gtest/gtest.h>

#include "battle/flow/offline/offline_battle.h"
#include "support/engine/frames.h"

namespace varnex {

class AcBattleHeroControl;
class AcBattleManagerBase;
class AcBattlePlayer;

// Plays the real scene "Game" on the packed content, without a server.
//
//   TEST_F(BattleTest, ASwingHurts) {
//     StartBattle({.enemies = {{.heroId = 40}}});
//     PlaceFacing(Own(), Enemy(), 1.5f);
//     ASSERT_TRUE(StepUntil([&] { return Enemy().Hero()->GetRatioHp() < 1; }));
//   }
class BattleTest : public ::testing::Test {
 protected:
  enum class Bots { Off, On };

  // Makes the tables ready before a battle, so that a test can look at them.
  void SetUp() override;
  // Returns once the game runs and the heroes can act; throws if it never does. With the bots off
  // every hero stands until the test steers it.
  void StartBattle(const OfflineBattle& battle, Bots bots = Bots::Off);
  // The second half of that, for a test that has begun the battle itself.
  static void AwaitStart(Bots bots = Bots::Off);

  static AcBattleManagerBase& Manager();
  static AcBattleHeroControl& Own();
  // In the order given to StartBattle. In a trial the dummies are the enemies.
  static AcBattleHeroControl& Ally(int index = 0);
  static AcBattleHeroControl& Enemy(int index = 0);
  static AcBattlePlayer& PlayerOf(const AcBattleHeroControl& hero);

  static void Place(AcBattleHeroControl& hero, const Vec3& position);
  // Puts both on open ground outside the respawn areas, that far apart and facing each other.
  static void PlaceFacing(AcBattleHeroControl& a, AcBattleHeroControl& b, float distance);
};

}  // namespace varnex
