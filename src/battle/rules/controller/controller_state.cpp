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
  return IsGameStarted() && !IsGameEnded() && !IsGameExit();
}

bool AcBattleController::IsInputPenalty() { return InputPenaltyTimer() > 0; }

float AcBattleController::RuleTime() {
  const Ptr<structure::GameRule> rule = IfPresent(BattleManager(), &Manager::GameRule);
  return rule ? static_cast<float>(rule->time) : 0;
}

bool AcBattleController::IsFixHeroAnimationEventChangeState() {
  const Manager* manager = BattleManager();
  return !manager || manager->FixHeroAnimationEventChangeState();
}

float AcBattleController::GetLandCaptureRatio() {
  const Manager* manager = BattleManager();
  return manager ? manager->GetLandCaptureRatio() : 1;
}

bool AcBattleController::Is2on2Battle() {
  return IfPresent(BattleManager(), &Manager::Is2on2Battle);
}

bool AcBattleController::IsGameStarted() {
  return IfPresent(BattleManager(), &Manager::IsGameStarted);
}

bool AcBattleController::IsGameEnded() { return IfPresent(BattleManager(), &Manager::IsGameEnded); }

bool AcBattleController::IsGameExit() { return IfPresent(BattleManager(), &Manager::IsGameExit); }

bool AcBattleController::IsCountdown() { return IfPresent(BattleManager(), &Manager::IsCountdown); }

bool AcBattleController::IsTeamAppearance() {
  return IfPresent(BattleManager(), &Manager::IsTeamAppearance);
}

bool AcBattleController::IsSyncedGame() {
  return IfPresent(BattleManager(), &Manager::IsSyncedGame);
}

bool AcBattleController::IsReceivedGameEnd() {
  return IfPresent(BattleManager(), &Manager::IsReceivedGameEnd);
}

bool AcBattleController::IsGameResultCutting() {
  return IfPresent(BattleManager(), &Manager::IsGameResultCutting);
}

bool AcBattleController::IsChallengeSuccess() {
  return IfPresent(BattleManager(), &Manager::IsChallengeSuccess);
}

bool AcBattleController::NeedReportResult() {
  return IfPresent(BattleManager(), &Manager::NeedReportResult);
}

bool AcBattleController::BlockResetLargeDamageTrigger() {
  return IfPresent(BattleManager(), &Manager::BlockResetLargeDamageTrigger);
}

float AcBattleController::CountdownTimer() {
  return IfPresent(BattleManager(), &Manager::CountdownTimer);
}

float AcBattleController::GameTimer() { return IfPresent(BattleManager(), &Manager::GameTimer); }

float AcBattleController::InputPenaltyTimer() {
  return IfPresent(BattleManager(), &Manager::InputPenaltyTimer);
}

float AcBattleController::InputPenaltyLength() {
  return IfPresent(BattleManager(), &Manager::InputPenaltyLength);
}

float AcBattleController::TimeAfterConquered() {
  return IfPresent(BattleManager(), &Manager::TimeAfterConquered);
}

bool AcBattleController::IsGameResultCutEnded() {
  return IfPresent(BattleManager(), &Manager::IsGameResultCutEnd);
}

std::string AcBattleController::RuleText() {
  return IfPresent(BattleManager(), &Manager::RuleText);
}

std::vector<int> AcBattleController::ReadyPlayerId() {
  return IfPresent(BattleManager(), &Manager::ReadyPlayerId);
}

int AcBattleController::PrepareWaitPlayerNum() {
  return IfPresent(BattleManager(), &Manager::GetPrepareWaitPlayerNum);
}

int AcBattleController::FirstLandCaptureGroupId() {
  return IfPresent(BattleManager(), &Manager::FirstLandCaptureGroup);
}

Ptr<const SoundBgmRow> AcBattleController::GetBgmRecord() {
  return IfPresent(BattleManager(), &Manager::BgmRecord);
}

void AcBattleController::IncreaseResultStep() {
  IfPresent(BattleManager(), &Manager::IncreaseResultStep);
}

void AcBattleController::CloseChallengeStart() {
  IfPresent(BattleManager(), &Manager::CloseChallengeStart);
}

void AcBattleController::RequestPlayerSync() {
  IfPresent(BattleManager(), &Manager::RequestPlayerSync);
}

void AcBattleController::AddHeroActionCount() {
  IfPresent(BattleManager(), &Manager::AddHeroActionCount);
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
