// Actions that choose a target and note it on the blackboard. They work during a card skill too.

#include "battle/ai/bot_task.h"
#include "battle/hero/components/ai_hooks.h"
#include "battle/rules/queries/hero_queries.h"

namespace varnex::bots {
namespace {

// A null target clears the link and fails, but SetTarget is skipped, so what it noted last stays
// on the board.
bool Remember(Bot& bot, AcBattleObject* target) {
  bot.board.TargetBattleObjectLink = target;
  if (target) bot.board.SetTarget(target->Position(), target);
  return target != nullptr;
}

template <Side kSide>
bool SetRandomBase(Bot& bot) {
  return Remember(bot, bot.board.GetLandPointRandom(bot.GroupOf(kSide)).Get());
}

bool SetEnemyAroundBase(Bot& bot) {
  // The first visible enemy found wins, in the order of the lands and then of the objects around
  // each. It need not be the nearest, and if there is none the blackboard is left as it was.
  for (const AcStageLand* land : bot.Lands(Side::Friend)) {
    for (AcBattleObject* object : AcBattleAIController::GetAroundAreaObjects(land->Position())) {
      const bool isEnemy =
          object && object->Type() == battle::TARGET_TYPE::PLAYER && object->GroupId() != bot.group;
      if (isEnemy && !object->IsInvisible()) return Remember(bot, object);
    }
  }
  return false;
}

bool SetEnemyNearest(Bot& bot) {
  const AcBattleObject* previous = bot.board.TargetBattleObjectLink;
  // The task replaces a target and does not find a first one: without a visible previous target it
  // fails.
  if (!previous || previous->IsInvisible()) return false;
  const Ptr<AcBattlePlayer> enemy = AcBattleUtility::GetHeroNearest(bot.hero, bot.group, true);
  // The checks come before Remember, so the previous target stays if no usable enemy is found.
  return enemy && enemy->IsHeroControllerLinked() && Remember(bot, enemy->HeroLink().Get());
}

void AddSetters() {
  AddTask("BtSetTargetBaseEnemyRandom", SetRandomBase<Side::Enemy>);
  AddTask("BtSetTargetBaseFreeRandom", SetRandomBase<Side::Free>);
  AddTask("BtSetTargetEnemyAroundBase", SetEnemyAroundBase);
  AddTask("BtSetTargetEnemyNearest", SetEnemyNearest);
}

const bool kRegistered = AddTaskGroups({AddSetters});

}  // namespace
}  // namespace varnex::bots
