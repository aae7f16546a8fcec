// Actions that send the hero after another, or after what another is going for.

#include "battle/ai/bot_task.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/queries/target_queries.h"

namespace varnex::bots {
namespace {

using enum Side;
using AcAIUtility::IsPlayerAlive;
using AcAIUtility::IsPlayerAttacked;

bool IsVisible(const AcBattlePlayer& player) { return IsValidTarget(player.HeroLink().Get()); }

bool IsVisiblyAttacking(const AcBattlePlayer& player) {
  return IsVisible(player) && player.IsAnyAttacking();
}

bool IsVisiblyAttacked(const AcBattlePlayer& player) {
  return IsVisible(player) && IsPlayerAttacked(player);
}

// Takes the result of a lookup unchecked, as a null member fails before it is dereferenced. The
// bot is not its own mate.
bool IsLivingMate(const Bot& bot, const Ptr<AcBattlePlayer>& member) {
  return member && !bot.IsSelf(*member) && IsPlayerAlive(*member);
}

void AddBySlot() {
  AddTask("BtActTargetEnemy", [](Bot& bot, No number) {
    const Ptr<AcBattlePlayer> enemy = bot.Member(Enemy, number);
    return enemy && IsVisible(*enemy) && bot.GoFor(enemy);
  });
  AddTask("BtActTargetFriend", [](Bot& bot, No number) {
    const Ptr<AcBattlePlayer> mate = bot.Member(Friend, number);
    return IsLivingMate(bot, mate) && bot.GoFor(mate);
  });
  AddTask("BtActTargetTargetOfFriend1st", [](Bot& bot, Field<"firstFriendIndex", int> index) {
    const Ptr<AcBattlePlayer> mate = AcAIUtility::GetPlayerByIndexInTeam(index, bot.group);
    // The bot goes for what the mate is after, and not for the mate.
    return IsLivingMate(bot, mate) && bot.GoFor(mate->GetTargetBattleObject());
  });
  AddTask("BtActTargetTargetTarget", [](Bot& bot) {
    const Ptr<AcBattlePlayer> other = bot.TargetPlayer();
    AcBattleObject* theirs = other ? other->GetTargetBattleObject() : nullptr;
    // If the bot goes for an enemy that goes for a land, it now turns to that land. If the enemy
    // is after the bot itself, there is nothing to follow and the task fails.
    if (!theirs || theirs == &bot.hero) return false;
    // Apart from lands, only objects that belong to a player are followed.
    return (theirs->Type() == battle::TARGET_TYPE::LAND || PlayerOf(theirs)) && bot.GoFor(theirs);
  });
}

// Goes for the living hero, other than the bot, that passes the test and is the shortest walk away.
bool NearestOnFoot(Bot& bot, Side side, Vec3 from, float range, const PlayerTest& test) {
  // An empty result takes a player out of the running; a number is the cost that Cheapest
  // compares. The bot has to be left out because it is among its own living friends and would win
  // with a walk of 0. The test comes first, so walks are worked out only for those that pass it.
  return bot.GoFor(Cheapest(bot.Living(side), [&](const AcBattlePlayer& other) {
    const bool qualifies = !bot.IsSelf(other) && test(other);
    return qualifies ? bot.WalkWithin(from, other.HeroLink()->Position(), range) : std::nullopt;
  }));
}

auto Anywhere(Side side, PlayerTest test) {
  // The task runs long after this function has returned, so the side and the test are captured by
  // copy. The bot's position is read anew on each run.
  return [=](Bot& bot) { return NearestOnFoot(bot, side, bot.Position(), kLargestFloat, test); };
}

auto InRange(Side side, PlayerTest test) {
  return
      [=](Bot& bot, Range range) { return NearestOnFoot(bot, side, bot.Position(), range, test); };
}

// Of equally weak ones, the nearer.
bool Weakest(Bot& bot, Range range) {
  using Rank = std::optional<std::pair<int, float>>;
  // Pairs compare by their first value and then by their second. An enemy with 120 HP at a walk of
  // 9 ranks before one with 300 HP at 2, but after another with 120 HP at 4.
  return bot.GoFor(Cheapest(bot.Living(Enemy), [&](const AcBattlePlayer& enemy) {
    const auto walk = IsVisible(enemy)
                          ? bot.WalkWithin(bot.Position(), enemy.HeroLink()->Position(), range)
                          : std::nullopt;
    return walk ? Rank({enemy.HeroLink()->Hp(), *walk}) : std::nullopt;
  }));
}

void AddByWalk() {
  AddTask("BtActTargetEnemyNearest", Anywhere(Enemy, IsVisible));
  AddTask("BtActTargetEnemyAttackingNearest", Anywhere(Enemy, IsVisiblyAttacking));
  AddTask("BtActTargetFriendNearest", Anywhere(Friend, IsPlayerAlive));
  AddTask("BtActTargetAttackerNearest", [](Bot& bot) {
    // Attacking is not enough: the enemy must also have this bot as its target.
    return NearestOnFoot(bot, Enemy, bot.Position(), kLargestFloat, [&](auto& enemy) {
      return IsVisiblyAttacking(enemy) && bot.IsTargetOf(enemy);
    });
  });
  AddTask("BtActTargetTargetNearestEnemy", [](Bot& bot) {
    const AcBattleObject* target = bot.Target();
    // The walk starts at the bot's target and not at the bot. The target is left out, since it
    // would otherwise be its own nearest enemy.
    return target && NearestOnFoot(bot, Enemy, target->Position(), kLargestFloat,
                                   [&](auto& enemy) { return enemy.HeroLink().Get() != target; });
  });
  AddTask("BtActTargetEnemyInRangeLowestHP", Weakest);
  AddTask("BtActTargetEnemyInRangeAttackedNearest", InRange(Enemy, IsVisiblyAttacked));
  AddTask("BtActTargetEnemyInRangeAttackingNearest", InRange(Enemy, IsVisiblyAttacking));
  AddTask("BtActTargetFriendInRangeAttackedNearest", InRange(Friend, IsVisiblyAttacked));
  // A friend only has to be attacking, while the enemy version also asks for visibility.
  AddTask("BtActTargetFriendInRangeAttackingNearest",
          InRange(Friend, &AcBattlePlayer::IsAnyAttacking));
}

// Ranks by straight distance over the ground, without a range limit, so an enemy just behind a
// wall can win here though the walk to it is long. Squared values are enough for comparing, as
// they keep the order: 3 and 4 become 9 and 16.
bool NearestEnemyOverGround(Bot& bot, const PlayerTest& test) {
  return bot.GoFor(
      Cheapest(bot.Living(Enemy), [&](const AcBattlePlayer& enemy) -> std::optional<float> {
        if (!IsVisible(enemy) || !test(enemy)) return std::nullopt;
        return AcBattleUtility::SqrPlanarDistance(bot.Position(), enemy.HeroLink()->Position());
      }));
}

void AddByGroundDistance() {
  AddTask("BtActTargetEnemySameArea", [](Bot& bot) {
    // Looked up once for all enemies. Sharing one of these lands is enough; if the bot stands in
    // none, the list is empty and no enemy qualifies.
    const StageLandList lands = AcBattleController::GetEnteredBattleObjectArea(bot.hero);
    return NearestEnemyOverGround(bot, [&](const AcBattlePlayer& enemy) {
      return std::ranges::any_of(
          lands, [&](const AcStageLand* land) { return land->IsIn(enemy.HeroLink().Get()); });
    });
  });
  AddTask("BtActTargetEnemyTargetMe", [](Bot& bot) {
    return NearestEnemyOverGround(bot, [&](auto& enemy) { return bot.IsTargetOf(enemy); });
  });
}

// Static initialization hands over the three groups, which makes their tasks known by name.
const bool kRegistered = AddTaskGroups({AddBySlot, AddByWalk, AddByGroundDistance});

}  // namespace
}  // namespace varnex::bots
