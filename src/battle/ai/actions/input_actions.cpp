// Actions that work the dash and the long press, as a finger would.

#include "battle/ai/bot_task.h"
#include "battle/hero/motion/steering.h"
#include "engine/base/log.h"

namespace varnex::bots {
namespace {

// A link that is bound is all it asks for, and every task's is.
class BtActTarget final : public BotTask {
  // Only the link is looked at. Whether the bot has a target plays no part, in spite of the name.
  TaskStatus OnUpdate() override { return StatusOf(!BattleAiParamLink.IsNone()); }
  TaskStatus Evaluate(Bot&) override { return TaskStatus::Success; }
};
VARNEX_TASK(BtActTarget);

bool Dash(Bot& bot, bool isOn) {
  bot.control.SetIsInputDash(isOn);
  return true;
}

// Only the start of a press is subject to MayPress. Letting go is unconditional, so a press can be
// ended in whatever state the hero is.
bool Hold(Bot& bot, bool isHeld) {
  bot.control.SetIsHeroActionEnabled(isHeld);
  return true;
}

// A hero already in its hero action passes too, so a tree may repeat the start task while the
// press goes on.
bool MayPress(const AcBattleHero& hero) {
  return hero.IsIdle() || hero.IsMoving() || hero.IsDashing() || hero.IsAttacking() ||
         hero.IsHeroAction();
}

void AddMovement() {
  AddTask("BtActDash", [](Bot& bot) { return Dash(bot, true); });
  AddTask("BtActEndDash", [](Bot& bot) { return Dash(bot, false); });
  AddTask("BtActDashByFlag", [](Bot& bot, Field<"IsDash", bool> isOn) { return Dash(bot, isOn); });
  AddTask("BtActEndTarget", [](Bot& bot) {
    bot.SetTarget(nullptr);
    return true;
  });
  AddTask("BtActIdle", [](Bot& bot) {
    bot.control.SetTarget(kZero, nullptr);
    return true;
  });
}

void AddLongPress() {
  AddTask("BtActLongPressStart", [](Bot& bot) { return MayPress(bot.hero) && Hold(bot, true); });
  AddTask("BtActLongPressEnd", [](Bot& bot) { return Hold(bot, false); });
  AddTask("BtActLongPressReset", [](Bot& bot) {
    // The latch is what sets a reset apart from a plain end, which only lets go.
    bot.control.Latches().IsHeroActionForceCancelForAI = true;
    return Hold(bot, false);
  });
  AddTask("BtActLongPressLookAtCurrentTarget", [](Bot& bot) {
    // Having no target counts as success and is tested before MayPress, so a sequence goes on even
    // when the hero could not press.
    if (!bot.Target()) return true;
    if (!MayPress(bot.hero)) return false;
    const Vec3 offset = Flat(bot.Target()->Position() - bot.Position());
    // A zero offset has no direction to take a yaw from, so the hero keeps its heading.
    if (offset != kZero) bot.hero.MoveRotation(YawOf(offset));
    return true;
  });
}

void AddAids() {
  AddTask("BtActNop", [] { return true; });
  AddTask("BtActDebugLog", [](Bot& bot) {
    LogInfo("UserID : {}", bot.control.UserId());
    LogInfo("Name : {}", bot.player.GetName());
    return true;
  });
}

const bool kRegistered = AddTaskGroups({AddMovement, AddLongPress, AddAids});

}  // namespace
}  // namespace varnex::bots
