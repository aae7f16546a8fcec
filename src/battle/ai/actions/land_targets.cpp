// Actions that send the hero to a land.

#include "battle/ai/bot_task.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/queries/land_queries.h"
#include "engine/base/random.h"

namespace varnex::bots {
namespace {

using enum Side;

template <Side kOwner>
auto FixedBase(int baseNo) {
  // The number is captured by value because the returned task runs long after FixedBase has ended.
  // The owner is checked on each run, so a base that changes hands starts or stops matching.
  return [baseNo](Bot& bot) {
    AcStageLand* land = bot.OwnBase(baseNo);
    return land && bot.IsOn(kOwner, land->GroupId()) && bot.GoFor(land);
  };
}

void AddFixedBases() {
  // This one looks the number up with Base, while the numbered tasks below use OwnBase. It sets no
  // condition on the owner.
  AddTask("BtActTargetBase",
          [](Bot& bot, Field<"BaseIndex", int> baseNo) { return bot.GoFor(bot.Base(baseNo)); });
  AddBaseTasks({"BtActTargetBase1st", "BtActTargetBase2nd", "BtActTargetBase3rd",
                "BtActTargetBase4th", "BtActTargetBase5th"},
               FixedBase<Any>);
  AddBaseTasks({"BtActTargetBase1stFree", "BtActTargetBase2ndFree", "BtActTargetBase3rdFree",
                "BtActTargetBase4thFree", "BtActTargetBase5thFree"},
               FixedBase<Free>);
  AddBaseTasks({"BtActTargetBaseEnemy1st", "BtActTargetBaseEnemy2nd", "BtActTargetBaseEnemy3rd",
                "BtActTargetBaseEnemy4th", "BtActTargetBaseEnemy5th"},
               FixedBase<Enemy>);
}

// The cost of a land is what WalkToward gives, so nearest refers to the bot's walk. The tasks in
// AddByState may choose another land from the same spot.
template <Side kOwner>
bool Nearest(Bot& bot) {
  const auto walk = [&](const AcStageLand& land) { return bot.WalkToward(land); };
  return bot.GoFor(Cheapest(bot.Lands(kOwner), walk).Get());
}

template <Side kOwner>
bool AtRandom(Bot& bot) {
  const StageLandList& lands = bot.Lands(kOwner);
  // The empty list is ruled out first, since there would be nothing to pick from.
  return !lands.empty() && bot.GoFor(Random::Pick(lands).Get());
}

// The bot is one of the team, so it passes over the land that it is heading for.
template <Side kOwner>
bool NotTargetted(Bot& bot, Range range) {
  // The search ends at the first land that passes, in the order of LandsNear, which need not be
  // the nearest.
  return std::ranges::any_of(bot.LandsNear(bot.Position(), range), [&](AcStageLand* land) {
    const auto headsThere = [&](const Ptr<AcBattlePlayer>& member) {
      return member->GetTargetBattleObject() == land;
    };
    // GoFor stands last because it acts on the bot: it may run only once the owner fits and no
    // living teammate heads there. If it refuses, the search moves on to the next land, and the
    // task fails when none is left.
    return bot.IsOn(kOwner, land->GroupId()) &&
           std::ranges::none_of(bot.Living(Friend), headsThere) && bot.GoFor(land);
  });
}

void AddByOwner() {
  AddTask("BtActTargetBaseNearest", Nearest<Any>);
  AddTask("BtActTargetBaseEnemyNearest", Nearest<Enemy>);
  AddTask("BtActTargetBaseFreeNearest", Nearest<Free>);
  AddTask("BtActTargetBaseFriendNearest", Nearest<Friend>);
  AddTask("BtActTargetBaseRandom", AtRandom<Any>);
  AddTask("BtActTargetBaseEnemyRandom", AtRandom<Enemy>);
  AddTask("BtActTargetBaseFreeRandom", AtRandom<Free>);
  AddTask("BtActTargetBaseInRangeNotTargettedEnemy", NotTargetted<Enemy>);
  AddTask("BtActTargetBaseInRangeNotTargettedFree", NotTargetted<Free>);
  AddTask("BtActTargetBaseInRangeNotTargettedFriend", NotTargetted<Friend>);
}

// The owner is reduced to a yes or no for the enemy. A side other than Enemy would be searched as
// the bot's own, so only Enemy and Friend are useful here.
template <Side kOwner, bool kIsGuarded>
bool ByGuard(Bot& bot, Range range) {
  return bot.GoFor(AcBattleUtility::GetStageLandGuardingStateInRangeNearest(
      bot.Position(), range, bot.group, kOwner == Enemy, kIsGuarded));
}

// These measure in a straight line over the ground.
void AddByState() {
  AddTask("BtActTargetBaseEnemyGuarding", ByGuard<Enemy, true>);
  AddTask("BtActTargetBaseEnemyNotGuarding", ByGuard<Enemy, false>);
  AddTask("BtActTargetBaseFriendGuarding", ByGuard<Friend, true>);
  AddTask("BtActTargetBaseFriendNotGuarding", ByGuard<Friend, false>);
  AddTask("BtActTargetBaseFriendCapturing", [](Bot& bot, Range range) {
    // The last two arguments follow ByGuard: false for the bot's own side, true for the state that
    // is wanted.
    return bot.GoFor(AcBattleUtility::GetStageLandCapturingStateInRangeNearest(
        bot.Position(), range, bot.group, false, true));
  });
  AddTask("BtActTargetBaseInArea", [](Bot& bot) {
    // The candidates come from the area the hero has entered, so this task needs no Range.
    return bot.GoFor(AcBattleUtility::GetStageLandNearest(
        AcBattleController::GetEnteredBattleObjectArea(bot.hero), bot.Position()));
  });
}

const bool kRegistered = AddTaskGroups({AddFixedBases, AddByOwner, AddByState});

}  // namespace
}  // namespace varnex::bots
