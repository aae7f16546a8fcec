#pragma once

#include <string>
#include <vector>

#include "battle/players/cards/card_utility.h"

namespace varnex {

// A battle that is made up on the spot rather than chosen in the menus, for tools and tests.
struct OfflineBattle {
  struct Fighter {
    int heroId = 40;
    // All 0 for the first test deck.
    AcCardUtility::CardIds cards{};
    int cardLevel = 1;
    int costumeNo = 0;
    int aiLevel = 2;
    // A tree under "Battle/AI/"; empty for the hero's own.
    std::string aiFile;
  };

  // A trial has its own stage and dummies, and reads only `own`.
  bool isTrial = false;
  int stageId = 1;
  int seconds = 180;
  Fighter own;
  // Up to two and three.
  std::vector<Fighter> allies;
  std::vector<Fighter> enemies;
  // The challenge: a MASTER_SINGLE_ID rule, its target and its skill state.
  int ruleId = 1;
  int ruleTarget = 0;
  int ruleSkillState = 0;
};

// Adds the battle's rows to the tables, which must be ready, and sets the game up for it. Without a
// signed-in user it makes one up. The result is not reported.
void PrepareOfflineBattle(const OfflineBattle& battle);
// That, and loads the battle scene at once.
void StartOfflineBattle(const OfflineBattle& battle);
// Ask every frame: closes the challenge panel when it has opened, and is true once the game runs.
bool PassBattleIntro();

}  // namespace varnex
