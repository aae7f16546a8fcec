// Conditions on what the bot is going for, and on what that hero is going for in turn.

#include "battle/ai/bot_task.h"
#include "battle/rules/queries/land_queries.h"
#include "battle/rules/queries/target_queries.h"

namespace varnex::bots {
namespace {

using enum Side;

// The object must be a land and fit the group. The enemy and friend conditions below pass the same
// group and differ in reverse alone.
bool IsLandOf(AcBattleObject* object, GroupArg group, bool reverse) {
  return AcBattleUtility::CheckTarget(object, battle::TARGET_TYPE::LAND, group, reverse) != nullptr;
}

// Asks the targeted land for one state and compares the answer with kHolds. Without a land as
// target both the true and the false variant fail, so "not capturing" still means that a land is
// targeted.
template <bool (AcStageLand::*kState)() const, bool kHolds>
bool LandState(Bot& bot) {
  const AcStageLand* land = bot.TargetLand();
  return land && (land->*kState)() == kHolds;
}

void AddLands() {
  AddTask("BtCndTargettingBase", [](Bot& bot) { return bot.TargetLand() != nullptr; });
  AddTask("BtCndTargettingBaseEnemy",
          [](Bot& bot, GroupId group) { return IsLandOf(bot.Target(), int{group}, true); });
  AddTask("BtCndTargettingBaseFriend",
          [](Bot& bot, GroupId group) { return IsLandOf(bot.Target(), int{group}, false); });
  // Free lands have a group of their own, so no group field and no reversal are needed.
  AddTask("BtCndTargettingBaseFree",
          [](Bot& bot) { return IsLandOf(bot.Target(), EGroupId::Free, false); });
  AddBaseTasks({"BtCndTargettingBase1st", "BtCndTargettingBase2nd", "BtCndTargettingBase3rd",
                "BtCndTargettingBase4th", "BtCndTargettingBase5th"},
               [](int baseNo) {
                 return [baseNo](Bot& bot) {
                   // The first check matters: with no target and no such base, two nulls would
                   // compare equal and the condition would hold.
                   return bot.Target() && bot.Target() == bot.OwnBase(baseNo);
                 };
               });
  AddTask("BtCndTargettingBaseCapturing", LandState<&AcStageLand::IsCapturingLand, true>);
  AddTask("BtCndTargettingBaseNotCapturing", LandState<&AcStageLand::IsCapturingLand, false>);
  AddTask("BtCndTargettingBaseGuarding", LandState<&AcStageLand::IsGuardingArea, true>);
  AddTask("BtCndTargettingBaseNotGuarding", LandState<&AcStageLand::IsGuardingArea, false>);
}

// Uses the bot's own group, while BtCndTargettingEnemy goes by the group passed to it.
bool TargetsFriend(Bot& bot) {
  const Ptr<AcBattlePlayer> other = bot.TargetPlayer();
  return other && other->IsGroupId(bot.group);
}

// The comparison becomes the reverse flag of IsInArea: Enemy gives true, Friend gives false. Free
// would act like Friend, so instantiate this with those two alone.
template <Side kOwner>
bool EnemyInArea(Bot& bot, GroupId group) {
  return bot.TargetEnemyOf(group) &&
         AcBattleUtility::IsInArea(bot.Target(), int{group}, kOwner == Enemy);
}

// The owner of the land is seen from the bot's side, and no group is passed in.
template <Side kOwner>
bool FriendInArea(Bot& bot) {
  return TargetsFriend(bot) && bot.LandHolding(bot.Target(), kOwner);
}

// As with the numbered bases, the target is checked first so that a missing target and a missing
// member do not count as a match.
template <Side kTeam>
bool TargetsMember(Bot& bot, No number) {
  return bot.TargetPlayer() && bot.TargetPlayer() == bot.Member(kTeam, number);
}

void AddHeroes() {
  AddTask("BtCndTargetting", [](Bot& bot) { return bot.Target() != nullptr; });
  AddTask("BtCndNotTargetting", [](Bot& bot) { return bot.Target() == nullptr; });
  AddTask("BtCndTargettingEnemy",
          [](Bot& bot, GroupId group) { return bot.TargetEnemyOf(group) != nullptr; });
  AddTask("BtCndTargettingFriend", TargetsFriend);
  AddTask("BtCndTargettingEnemyInEnemyArea", EnemyInArea<Enemy>);
  AddTask("BtCndTargettingEnemyInFriendArea", EnemyInArea<Friend>);
  AddTask("BtCndTargettingFriendInEnemyArea", FriendInArea<Enemy>);
  AddTask("BtCndTargettingFriendInFriendArea", FriendInArea<Friend>);
  AddTask("BtCndTargettingEnemyNo", TargetsMember<Enemy>);
  AddTask("BtCndTargettingFriendNo", TargetsMember<Friend>);
}

// Null has two meanings: the bot is not targeting a hero, or that hero has no target itself.
// Callers that must tell them apart have to ask for TargetPlayer as well.
AcBattleObject* TargetOfTarget(const Bot& bot) {
  const Ptr<AcBattlePlayer> other = bot.TargetPlayer();
  return other ? other->GetTargetBattleObject() : nullptr;
}

// GroupOf already gives the owner's group, so the land is asked for directly, with reverse off.
template <Side kOwner>
bool TargetGoesForLand(Bot& bot) {
  return IsLandOf(TargetOfTarget(bot), bot.GroupOf(kOwner), false);
}

template <Side kTeam>
bool TargetGoesForHero(Bot& bot) {
  const Ptr<AcBattlePlayer> other = PlayerOf(TargetOfTarget(bot));
  return other && bot.IsOn(kTeam, other->GroupId());
}

void AddTargetsOfTarget() {
  // No null check is needed, because the address of the bot's hero is never null.
  AddTask("BtCndTargettingTargetMe", [](Bot& bot) { return TargetOfTarget(bot) == &bot.hero; });
  // Needs a targeted hero, but also holds when that hero is going for nothing.
  AddTask("BtCndTargettingTargetNotMe",
          [](Bot& bot) { return bot.TargetPlayer() && TargetOfTarget(bot) != &bot.hero; });
  AddTask("BtCndTargettingTargetBaseEnemy", TargetGoesForLand<Enemy>);
  AddTask("BtCndTargettingTargetBaseFriend", TargetGoesForLand<Friend>);
  AddTask("BtCndTargettingTargetBaseFree", TargetGoesForLand<Free>);
  AddTask("BtCndTargettingTargetEnemy", TargetGoesForHero<Enemy>);
  AddTask("BtCndTargettingTargetFriend", TargetGoesForHero<Friend>);
}

const bool kRegistered = AddTaskGroups({AddLands, AddHeroes, AddTargetsOfTarget});

}  // namespace
}  // namespace varnex::bots
