// Conditions on what lies within reach of the bot, of its target or of a base.

#include "battle/ai/bot_task.h"
#include "battle/rules/queries/teams.h"

namespace varnex::bots {
namespace {

using enum Side;
using AcBattleUtility::GetGroupIdInverse;

// Builds the opposite of a test and keeps its parameter list, so the negated condition takes the
// same fields. The result also holds when the test failed for want of something to test, such as
// nobody being near.
template <class... Fields>
auto Not(bool (*test)(Bot&, Fields...)) {
  return [test](Bot& bot, Fields... fields) { return !test(bot, fields...); };
}

// A null center gives false, which lets callers pass the bot's target or a numbered base without
// checking it first.
bool IsAnyoneNear(Bot& bot, const AcBattleObject* center, float range, const PlayerTest& test) {
  return center && bot.CountPlayersNear(center->Position(), range, test) > 0;
}

bool IsEnemyNear(Bot& bot, const AcBattleObject* center, float range) {
  return IsAnyoneNear(bot, center, range, [&](auto& other) { return bot.IsEnemy(other); });
}

bool IsMateNear(Bot& bot, const AcBattleObject* center, float range) {
  return IsAnyoneNear(bot, center, range, [&](auto& other) { return bot.IsMate(other); });
}

// Enemies are those of the group passed in, not of the bot's own side. The opposite group is
// worked out once, before the search.
bool InRangeEnemy(Bot& bot, GroupId group, Range range) {
  const int enemies = GetGroupIdInverse(group);
  return IsAnyoneNear(bot, &bot.hero, range, [&](auto& other) { return other.IsGroupId(enemies); });
}

bool InRangeFriend(Bot& bot, Range range) { return IsMateNear(bot, &bot.hero, range); }

// The same player must be in the opposite group, within range and have the bot as target. An enemy
// nearby that goes for someone else does not count.
bool TargettedInRange(Bot& bot, GroupId group, Range range) {
  return IsAnyoneNear(bot, &bot.hero, range, [&](const AcBattlePlayer& other) {
    return other.IsGroupId(GetGroupIdInverse(group)) && bot.IsTargetOf(other);
  });
}

// Makes a condition for one side and one fight test. Both are copied into the outer lambda, which
// outlives this call; the inner one may hold references because it is used up within the search.
auto InRangeFighting(Side side, PlayerTest fights) {
  return [=](Bot& bot, Range range) {
    return IsAnyoneNear(bot, &bot.hero, range, [&](const AcBattlePlayer& other) {
      // The bot is on its own Friend side and at the center of the search, so without the self
      // check its own fighting would satisfy the friend variants.
      return bot.IsOn(side, other.GroupId()) && !bot.IsSelf(other) && fights(other);
    });
  };
}

// In a straight line.
template <Side kTeam>
bool InFront(Bot& bot, Range range, Field<"AngleDegree", float> angle) {
  // Looks at the living members of the team and leaves out the bot, which is among its own
  // friends. Range and angle are both left to IsInFrontRange, measured from the bot's hero to the
  // other.
  return std::ranges::any_of(bot.Living(kTeam), [&](const Ptr<AcBattlePlayer>& other) {
    return !bot.IsSelf(*other) && AcAIUtility::IsInFrontRange(
                                      bot.hero.Object(), other->HeroLink()->Object(), range, angle);
  });
}

void AddHeroes() {
  AddTask("BtCndInRangeEnemy", InRangeEnemy);
  AddTask("BtCndNotInRangeEnemy", Not(InRangeEnemy));
  AddTask("BtCndInRangeFriend", InRangeFriend);
  AddTask("BtCndNotInRangeFriend", Not(InRangeFriend));
  AddTask("BtCndSelfTargettedInRange", TargettedInRange);
  AddTask("BtCndSelfNotTargettedInRange", Not(TargettedInRange));
  AddTask("BtCndInRangeAttackedEnemy", InRangeFighting(Enemy, AcAIUtility::IsPlayerAttacked));
  AddTask("BtCndInRangeAttackedFriend", InRangeFighting(Friend, AcAIUtility::IsPlayerAttacked));
  AddTask("BtCndInRangeAttackingEnemy", InRangeFighting(Enemy, &AcBattlePlayer::IsAnyAttacking));
  AddTask("BtCndInRangeAttackingFriend", InRangeFighting(Friend, &AcBattlePlayer::IsAnyAttacking));
  AddTask("BtCndInFrontRangeEnemy", InFront<Enemy>);
  AddTask("BtCndInFrontRangeFriend", InFront<Friend>);
  // The search is centered on the numbered base, not on the bot, so these can hold while the bot
  // is far away. A number without a base gives false.
  AddBaseTasks({"BtCndInRangeArea1stEnemy", "BtCndInRangeArea2ndEnemy", "BtCndInRangeArea3rdEnemy",
                "BtCndInRangeArea4thEnemy", "BtCndInRangeArea5thEnemy"},
               [](int baseNo) {
                 return [baseNo](Bot& bot, Range range) {
                   return IsEnemyNear(bot, bot.Base(baseNo), range);
                 };
               });
}

// The owner's group is derived from the bot's own side, so no group field is needed.
template <Side kOwner>
bool InRangeBase(Bot& bot, Range range) {
  return bot.IsLandNear(bot.Position(), range, bot.GroupOf(kOwner));
}

// The state to ask for is a member function given as template argument. Group and state must be
// met by the same land: a capturing land of another group beside an idle one of this group does
// not pass.
template <bool (AcStageLand::*kState)() const>
bool InRangeBaseThat(Bot& bot, GroupId group, Range range) {
  return std::ranges::any_of(bot.LandsNear(bot.Position(), range), [&](const AcStageLand* land) {
    return land->GroupId() == group && (land->*kState)();
  });
}

void AddLands() {
  AddTask("BtCndInRangeBaseEnemy", [](Bot& bot, GroupId group, Range range) {
    return bot.IsLandNear(bot.Position(), range, GetGroupIdInverse(group));
  });
  AddTask("BtCndInRangeBaseFriend", [](Bot& bot, GroupId group, Range range) {
    return bot.IsLandNear(bot.Position(), range, group);
  });
  // The group is accepted but ignored, and the work goes to the variant that takes a range alone.
  AddTask("BtCndInRangeBaseFree",
          [](Bot& bot, GroupId, Range range) { return InRangeBase<Free>(bot, range); });
  AddTask("BtCndInRangeBaseFriendCapturing", InRangeBaseThat<&AcStageLand::IsCapturingLand>);
  AddTask("BtCndInRangeBaseFriendGuarding", InRangeBaseThat<&AcStageLand::IsGuardingArea>);
  // These take no group, as InRangeBase works from the bot's side, whereas BtCndInRangeBaseEnemy
  // and BtCndInRangeBaseFriend follow the group passed to them. Do not count on the pairs being
  // opposites for another group.
  AddTask("BtCndNotInRangeBaseEnemy", Not(InRangeBase<Enemy>));
  AddTask("BtCndNotInRangeBaseFree", Not(InRangeBase<Free>));
  AddTask("BtCndNotInRangeBaseFriend", Not(InRangeBase<Friend>));
}

// A target that cannot be reached is neither in range nor out of it.
bool TargetInRange(Bot& bot, Range range) {
  return bot.Target() && bot.WalkWithin(bot.Position(), bot.Target()->Position(), range);
}

// Not written as a negation of TargetInRange, because a missing target would then pass. WalkTo may
// give no distance, and that fails too. A walk of exactly the range counts as out of range: 10
// with a range of 10 holds.
bool TargetNotInRange(Bot& bot, Range range) {
  const std::optional<float> walk = bot.Target() ? bot.WalkTo(*bot.Target()) : std::nullopt;
  return walk && *walk >= range;
}

// Measured around the target's position; where the bot itself stands plays no part.
template <Side kOwner>
bool BaseAroundTarget(Bot& bot, Range range) {
  return bot.Target() && bot.IsLandNear(bot.Target()->Position(), range, bot.GroupOf(kOwner));
}

void AddTarget() {
  AddTask("BtCndTargettingInRange", TargetInRange);
  AddTask("BtCndTargettingNotInRange", TargetNotInRange);
  AddTask("BtCndTargettingAroundBaseEnemy", BaseAroundTarget<Enemy>);
  AddTask("BtCndTargettingAroundBaseFriend", BaseAroundTarget<Friend>);
  // The target may be null here, since IsAnyoneNear answers false for a missing center.
  AddTask("BtCndTargettingAroundEnemy",
          [](Bot& bot, Range range) { return IsEnemyNear(bot, bot.Target(), range); });
  AddTask("BtCndTargettingAroundFriend",
          [](Bot& bot, Range range) { return IsMateNear(bot, bot.Target(), range); });
}

const bool kRegistered = AddTaskGroups({AddHeroes, AddLands, AddTarget});

}  // namespace
}  // namespace varnex::bots
