#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "battle/rules/controller/if_present.h"
#include "battle/rules/object/battle_object.h"
#include "battle/skills/range/battle_skill_range.h"
#include "protocol/structure/battle_game.h"

// What the battle manager and the challenge panel answer.
namespace varnex {

using Manager = IBattleFlow;

bool AcBattleController::IsGameRunning() {
  const IBattleFlow& flow = Flow();
  return flow.IsGameStarted() && !flow.IsGameEnded() && !flow.IsGameExit();
}

bool AcBattleController::IsInputPenalty() { return Flow().InputPenaltyTimer() > 0; }

float AcBattleController::RuleTime() {
  const Ptr<structure::GameRule> rule = IfPresent(BattleManager(), &Manager::GameRule);
  return rule ? static_cast<float>(rule->time) : 0;
}

Ref<AcBattleObject> AcBattleController::GetSkillRangeObject(int objectId) {
  return IfPresent(BattleManager(), &Manager::GetSkillRangeObject, objectId);
}

bool AcBattleController::AddSkillRangeObject(const Ref<AcBattleSkillRange>& range) {
  return IfPresent(BattleManager(), &Manager::AddSkillRangeObject, range);
}

bool AcBattleController::RemoveSkillRangeObject(const Ref<AcBattleSkillRange>& range) {
  return BattleManager() && BattleManager()->RemoveSkillRangeObject(range.Get());
}

bool AcBattleController::RemoveSkillRangeObject(int objectId) {
  return BattleManager() && BattleManager()->RemoveSkillRangeObject(objectId);
}

Ref<AcBattleObject> AcBattleController::GetTargetObject(const Ptr<structure::Target>& target) {
  return BattleManager() ? BattleManager()->GetTargetObject(target) : nullptr;
}

Ref<AcBattleObject> AcBattleController::GetTargetObject(battle::TARGET_TYPE type, int id) {
  return BattleManager() ? BattleManager()->GetTargetObject(type, id) : nullptr;
}

void AcBattleController::AddLandExpand(Target object, float addSize) {
  if (IsManualPlayer(object)) BattleManager()->AddLandExpand(addSize);
}

}  // namespace varnex
