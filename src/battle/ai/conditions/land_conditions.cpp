// Conditions on who owns the lands and who stands in them.

#include "battle/ai/bot_task.h"

namespace varnex::bots {
namespace {

using enum Side;

// The owner is judged from the bot's side. A number without a land makes the Enemy, Free and
// Friend variants all fail, so one failing does not prove that another holds.
template <Side kOwner>
bool BaseIs(Bot& bot, Field<"BaseNo", int> baseNo) {
  const AcStageLand* land = bot.Base(baseNo);
  return land && bot.IsOn(kOwner, land->GroupId());
}

void AddOwners() {
  AddTask("BtCndBaseIsEnemy", BaseIs<Enemy>);
  AddTask("BtCndBaseIsFree", BaseIs<Free>);
  AddTask("BtCndBaseIsFriend", BaseIs<Friend>);
}

// A null from LandHolding means that the hero stands in no land of that owner.
bool StandsIn(const Bot& bot, Side owner) { return bot.LandHolding(&bot.hero, owner) != nullptr; }

// Without a target land both variants fail, so the "not in" condition is more than the negation of
// the other: it also needs a land to be outside of.
template <bool kIsIn>
bool InTargetArea(Bot& bot) {
  return bot.TargetLand() && bot.TargetLand()->IsIn(&bot.hero) == kIsIn;
}

void AddOwnPlace() {
  AddBaseTasks({"BtCndSelfInArea1st", "BtCndSelfInArea2nd", "BtCndSelfInArea3rd",
                "BtCndSelfInArea4th", "BtCndSelfInArea5th"},
               [](int baseNo) {
                 // The number is captured by value because the condition runs long after this
                 // function has returned. OwnBase can give null, hence the check before IsIn.
                 return [baseNo](Bot& bot) {
                   const AcStageLand* land = bot.OwnBase(baseNo);
                   return land && land->IsIn(&bot.hero);
                 };
               });
  AddTask("BtCndSelfInAreaEnemy", [](Bot& bot) { return StandsIn(bot, Enemy); });
  AddTask("BtCndSelfInAreaFriend", [](Bot& bot) { return StandsIn(bot, Friend); });
  // This and the next are plain negations, so they also hold when the hero stands in no land at
  // all.
  AddTask("BtCndSelfNotInAreaEnemy", [](Bot& bot) { return !StandsIn(bot, Enemy); });
  AddTask("BtCndSelfNotInAreaFriend", [](Bot& bot) { return !StandsIn(bot, Friend); });
  // Free lands are not asked about: a hero standing in one still passes if no friendly or enemy
  // land holds it.
  AddTask("BtCndSelfNotInArea",
          [](Bot& bot) { return !StandsIn(bot, Friend) && !StandsIn(bot, Enemy); });
  AddTask("BtCndSelfInTargetArea", InTargetArea<true>);
  AddTask("BtCndSelfNotInTargetArea", InTargetArea<false>);
  // One and the same land must meet both tests. Standing in a friendly land at full size does not
  // pass just because another one elsewhere can still grow.
  AddTask("BtCndSelfEnableAreaIncrease", [](Bot& bot) {
    return std::ranges::any_of(bot.Lands(Friend), [&](const AcStageLand* land) {
      return land->IsIn(&bot.hero) && !land->IsAreaSizeMax();
    });
  });
}

// Over all of one side's lands. The bot counts among its friends.
template <Side kOwner, Side kTeam>
bool HeadsInLands(Bot& bot, Count count) {
  // Members are counted, not lands, so the heads of several lands of kOwner add up.
  const auto standsThere = [&](const Ptr<AcBattlePlayer>& member) {
    return bot.LandHolding(member->HeroLink().Get(), kOwner) != nullptr;
  };
  // The count itself is enough: with a count of 2, two members pass. A count of 0 always passes.
  return std::ranges::count_if(bot.Living(kTeam), standsThere) >= count;
}

// In the land in which the bot stands.
template <Side kOwner, Side kTeam>
bool HeadsHere(Bot& bot, Count count) {
  const AcStageLand* land = bot.LandHolding(&bot.hero, kOwner);
  // The lambda uses land without a check. That holds because the return below tests land first and
  // does not run the count when it is null.
  const auto standsThere = [&](const Ptr<AcBattlePlayer>& member) {
    return land->IsIn(member->HeroLink().Get());
  };
  // Unlike in HeadsInLands, a count of 0 still needs the bot to stand in a land of kOwner.
  return land && std::ranges::count_if(bot.Living(kTeam), standsThere) >= count;
}

void AddHeadCounts() {
  // The first argument is the owner of the land, the second the team whose heads are counted.
  AddTask("BtCndInEnemyAreaEnemiesCountMore", HeadsInLands<Enemy, Enemy>);
  AddTask("BtCndInEnemyAreaFriendsCountMore", HeadsInLands<Enemy, Friend>);
  AddTask("BtCndInFriendAreaEnemiesCountMore", HeadsInLands<Friend, Enemy>);
  AddTask("BtCndInFriendAreaFriendsCountMore", HeadsInLands<Friend, Friend>);
  AddTask("BtCndInSameEnemyAreaEnemiesCountMore", HeadsHere<Enemy, Enemy>);
  AddTask("BtCndInSameEnemyAreaFriendsCountMore", HeadsHere<Enemy, Friend>);
  AddTask("BtCndInSameFriendAreaEnemiesCountMore", HeadsHere<Friend, Enemy>);
  AddTask("BtCndInSameFriendAreaFriendsCountMore", HeadsHere<Friend, Friend>);
}

const bool kRegistered = AddTaskGroups({AddOwners, AddOwnPlace, AddHeadCounts});

}  // namespace
}  // namespace varnex::bots
