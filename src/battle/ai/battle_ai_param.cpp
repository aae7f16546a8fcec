/*
 * Links a tree's tasks to one hero's controller, and answers with null, false or no action once
 * that link is gone.
 */
#include "battle/ai/battle_ai_param.h"

#include "battle/hero/battle_hero_control.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/players/battle_player.h"
#include "battle/rules/queries/land_queries.h"

namespace varnex {

bool BtVarBattleAiParam::IsValid() const {
  // Bot's constructor dereferences all three, so BotTask checks this before it makes one.
  const AcBattleHeroControl* control = BattleHeroControlLink;
  return control && control->Hero() && control->BattlePlayer();
}

bool BtVarBattleAiParam::IsOwner() const {
  const AcBattleHeroControl* control = BattleHeroControlLink;
  return control && control->BattlePlayer() && control->BattlePlayer()->IsOwner();
}

void BtVarBattleAiParam::Clear() {
  // The tree's variables share this object, so emptying it makes IsValid false for every holder.
  BattleHeroControlLink = nullptr;
  TargetBattleObjectLink = nullptr;
}

Ref<AcStageLand> BtVarBattleAiParam::GetLandPointRandom(GroupArg group) const {
  if (!BattleHeroControlLink) return nullptr;
  return AcBattleUtility::GetStageLandRandom(group, false);
}

Ref<AcStageLand> BtVarBattleAiParam::GetLandPointNearest(GroupArg group) const {
  if (!BattleHeroControlLink) return nullptr;
  return AcBattleUtility::GetStageLandNearest(BattleHeroControlLink->Hero(), group, false);
}

void BtVarBattleAiParam::SetTarget(Vec3 position, AcBattleObject* target) const {
  // Reaches the controller only; TargetBattleObjectLink keeps its value.
  if (BattleHeroControlLink) BattleHeroControlLink->SetTarget(position, target);
}

}  // namespace varnex
