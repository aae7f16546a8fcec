#pragma once

#include <string>

#include "battle/rules/formulas/attack_power.h"
#include "battle/rules/formulas/buff_formulas.h"
#include "battle/rules/formulas/damage_formula.h"
#include "battle/rules/formulas/push_formulas.h"
#include "battle/rules/presentation/effect_utility.h"
#include "battle/rules/queries/hero_queries.h"
#include "battle/rules/queries/land_queries.h"
#include "battle/rules/queries/target_queries.h"
#include "battle/rules/queries/teams.h"

// All of the battle's formulas and queries, and the few chores that belong to none of them.
namespace varnex::AcBattleUtility {

bool IsBattleRunning();
bool IsBattleEnded();
bool IsTutorial();

int GetAiLevel(int userLevel);
// The stick is hidden while the AI plays the local hero.
void UpdateInputStickVisibleForAi();
void CloseChat();

// With `returnToLobby`, a battle that was entered from the lobby goes there instead of to "Main".
void ChangeSceneWithCloseTransition(const std::string& scene, bool showTips, bool returnToLobby);
void ChangeSceneWithCloseTransitionBlack(const std::string& scene, bool returnToLobby);
void ChangeSceneWithCloseTransitionWhite(const std::string& scene, bool returnToLobby);

}  // namespace varnex::AcBattleUtility
