/*
 * Binds each hero task to its tree's blackboard, and evaluates it on each update through a fresh
 * Bot.
 */
#include "battle/ai/bot_task.h"

namespace varnex::bots {

void BotTask::Describe(Schema<BotTask>& schema) { schema.VARNEX_FIELD(BattleAiParamLink); }

void BotTask::OnAwake(TreeVariables& variables) {
  if (!BattleAiParamLink.IsNone()) return;
  BattleAiParamLink.Bind(variables.Cell<Ptr<BtVarBattleAiParam>>(BtVarBattleAiParam::kVariable));
}

TaskStatus BotTask::OnUpdate() {
  const Ptr<BtVarBattleAiParam> board = BattleAiParamLink.Value();
  // Must come before the Bot, whose constructor dereferences the control, hero and player.
  if (!board || !board->IsValid()) return TaskStatus::Failure;
  Bot bot(*board, m_scratch);
  return Evaluate(bot);
}

bool AddTaskGroups(std::initializer_list<void (*)()> groups) {
  for (const auto add : groups) add();
  return true;
}

}  // namespace varnex::bots
