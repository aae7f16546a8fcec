// Actions that measure the battle and write the results into the tree's variables.

#include "battle/ai/bot_task.h"
#include "battle/hero/skill/hero_action_driver.h"
#include "battle/players/battle_player_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "engine/nav/navigation.h"
#include "protocol/structure/battle_game.h"

namespace varnex::bots {
namespace {

using BaseNoToGet = Field<"BaseNoToGet", int>;
using DistanceToTarget = Field<"DistanceToTarget", float>;
using WalkingDistance = Field<"Distance", float>;

// Zeroes the outputs of a task that has nothing to report.
template <class... Outputs>
bool Fail(const Outputs&... outputs) {
  (outputs.Set({}), ...);
  // Set({}) gives each output the zero of its type, so values from an earlier run do not linger.
  // The false result lets a caller clear its outputs and fail in one statement.
  return false;
}

// Numbers start at 1. LandIdToBaseNo answers 0 for an id that is no land, and that 0 is refused
// here.
bool IsBaseNo(int baseNo) { return baseNo >= 1 && baseNo <= AcAIUtility::kBaseCount; }

// From 1 within its team; 0 if it is nobody's hero.
int NumberOf(const AcBattleObject& hero) {
  int number = 0;
  // The number is the hero's place among its teammates in the order of the player list. If two
  // teams alternate in the list, its fourth player is number 2 of the second team.
  // GetPlayerByIndexInTeam walks the same list but counts from 0, so its index is one less.
  for (const Ptr<AcBattlePlayer>& player : AcBattlePlayerManager::BattlePlayerList()) {
    if (!player->IsGroupId(hero.GroupId())) continue;
    ++number;
    if (player->Id() == hero.Id()) return number;
  }
  return 0;
}

// The two ways to fail differ: a number out of range leaves the outputs as they were, while a
// valid number without a land zeroes them.
bool GetBaseInfo(Bot& bot, BaseNoToGet baseNo, WalkingDistance distance,
                 Field<"IsFriendBase", bool> isFriend, Field<"IsEnemyBase", bool> isEnemy,
                 Field<"IsFreeBase", bool> isFree, Field<"IsCapturing", bool> isCapturing,
                 Field<"IsGuarding", bool> isGuarding, Field<"MaxAreaSize", float> maxSize,
                 Field<"CurrentAreaSize", float> size) {
  if (!IsBaseNo(baseNo)) return false;
  const AcStageLand* land = bot.Base(baseNo);
  if (!land)
    return Fail(distance, isFriend, isEnemy, isFree, isCapturing, isGuarding, maxSize, size);
  const GroupArg owner = land->GroupId();
  // When there is no way to the land the distance is written as 0 and the task still succeeds, so
  // 0 does not have to mean that the bot stands on the base.
  distance.Set(bot.WalkTo(*land).value_or(0));
  isFriend.Set(owner.id == bot.group);
  // An enemy is found by exclusion. A land whose group is None therefore gets false in all three
  // ownership outputs, unless that is the bot's own group.
  isEnemy.Set(owner.id != bot.group && !owner.Is(EGroupId::Free) && !owner.Is(EGroupId::None));
  isFree.Set(owner.Is(EGroupId::Free));
  isCapturing.Set(land->IsCapturing());
  isGuarding.Set(land->IsGuarding());
  maxSize.Set(land->MaxAreaSize());
  size.Set(land->AreaSize());
  return true;
}

// Some heroes of one team, and how near the nearest is.
struct Crowd {
  // The first distance is taken as it is, because nearest starts at 0 and std::min would never
  // rise above that. Adding 7, 4 and 9 gives a count of 3 and a nearest of 4.
  void Add(float distance) { nearest = count++ == 0 ? distance : std::min(nearest, distance); }

  int count = 0;
  // Stays 0 until the first Add, so it has a meaning only when count is above 0.
  float nearest = 0;
};

bool GetBaseAroundInfo(Bot& bot, BaseNoToGet baseNo, Range range,
                       Field<"EnemyCount", int> enemyCount, Field<"FriendCount", int> friendCount,
                       Field<"DistanceToNearestEnemy", float> toEnemy,
                       Field<"DistanceToNearestFriend", float> toFriend) {
  if (!IsBaseNo(baseNo)) return false;
  const AcStageLand* land = bot.Base(baseNo);
  if (!land) return Fail(enemyCount, friendCount, toEnemy, toFriend);
  Crowd friends;
  Crowd enemies;
  for (const Ptr<AcBattlePlayer>& other : bot.PlayersNear(land->Position(), range)) {
    // This is the straight distance between the two positions, not the walking distance that
    // GetBaseInfo reports.
    const float distance = Distance(land->Position(), other->HeroLink()->Position());
    // The two tests are independent, so a player who passes neither is left out of both crowds.
    if (other->IsGroupId(bot.group)) friends.Add(distance);
    if (bot.IsEnemy(*other)) enemies.Add(distance);
  }
  enemyCount.Set(enemies.count);
  friendCount.Set(friends.count);
  // With nobody around, the distance is 0 and the task still succeeds. A tree has to check the
  // count first, or it would take an empty surrounding for an enemy on the spot.
  toEnemy.Set(enemies.nearest);
  toFriend.Set(friends.nearest);
  return true;
}

// One body serves both the enemy and the friend task; the side is fixed when the task is
// registered in AddFacts.
template <Side kSide>
bool GetMemberInfo(Bot& bot, Field<"NoToGet", int> number, Field<"CurrentHP", float> hp,
                   Field<"MaxHP", float> maxHp, WalkingDistance distance) {
  const Ptr<AcBattlePlayer> member = bot.Member(kSide, number);
  // A member without a hero is treated like a missing one, since everything below reads from the
  // hero.
  if (!member || !member->HeroLink()) return Fail(hp, maxHp, distance);
  const AcBattleHero& hero = *member->HeroLink();
  hp.Set(static_cast<float>(hero.Hp()));
  maxHp.Set(static_cast<float>(hero.MaxHp()));
  // As in GetBaseInfo, no way to the hero is reported as 0 with success.
  distance.Set(bot.WalkTo(hero).value_or(0));
  return true;
}

bool GetGameInfo(Bot& bot, Field<"StageId", int> stageId, Field<"MaxGameTime", float> maxTime,
                 Field<"CurrentGameTime", float> time, Field<"TotalBaseCount", int> bases,
                 Field<"FriendBaseCount", int> friendBases, Field<"EnemyBaseCount", int> enemyBases,
                 Field<"FriendKillCount", int> friendKills,
                 Field<"EnemyKillCount", int> enemyKills) {
  const Ref<IBattleFlow> manager = AcBattleController::BattleManager();
  stageId.Set(manager->GameRule()->stageId);
  maxTime.Set(manager->GameRule()->time);
  time.Set(Flow().GameTimer());
  bases.Set(static_cast<int>(bot.Lands(Side::Any).size()));
  friendBases.Set(AcBattleController::GetCapturedLandNum(bot.group));
  enemyBases.Set(AcBattleController::GetCapturedLandNum(bot.GroupOf(Side::Enemy)));
  // The kill counts are kept from the local player's point of view, so they are swapped for a bot
  // on the other team. With 7 kills for the local team and 3 for the other, such a bot gets 3 as
  // FriendKillCount and 7 as EnemyKillCount.
  const bool isLocalTeam = AcBattleController::GetLocalPlayerGroupId() == bot.group;
  friendKills.Set(isLocalTeam ? manager->killCountMyTeam() : manager->killCountOtherTeam());
  enemyKills.Set(isLocalTeam ? manager->killCountOtherTeam() : manager->killCountMyTeam());
  return true;
}

bool GetTargetInfo(Bot& bot, Field<"IsEnemy", bool> isEnemy, Field<"IsFriend", bool> isFriend,
                   Field<"IsBase", bool> isBase, No number) {
  const AcBattleObject* target = bot.Target();
  if (!target) return Fail(isEnemy, isFriend, isBase, number);
  isFriend.Set(bot.IsOn(Side::Friend, target->GroupId()));
  // This reads back the value set on the line before, so the order matters. It also keeps the two
  // outputs from being true together.
  isEnemy.Set(!isFriend && bot.IsOn(Side::Enemy, target->GroupId()));
  isBase.Set(target->Type() == battle::TARGET_TYPE::LAND);
  if (isBase) {
    // A land's object id doubles as its EStageLandId. The base number is counted from the bot's
    // own end, so the two teams get different numbers for the same land unless it lies in the
    // middle.
    number.Set(AcAIUtility::LandIdToBaseNo(bot.group, static_cast<EStageLandId>(target->Id())));
  } else {
    // A hero is numbered within its own team, whichever that is. A target that is neither land nor
    // player gets 0.
    number.Set(target->Type() == battle::TARGET_TYPE::PLAYER ? NumberOf(*target) : 0);
  }
  return true;
}

void AddFacts() {
  AddTask("BtActGetBaseInfo", GetBaseInfo);
  AddTask("BtActGetBaseAroundInfo", GetBaseAroundInfo);
  AddTask("BtActGetEnemyInfo", GetMemberInfo<Side::Enemy>);
  AddTask("BtActGetFriendInfo", GetMemberInfo<Side::Friend>);
  AddTask("BtActGetGameInfo", GetGameInfo);
  AddTask("BtActGetTargetInfo", GetTargetInfo);
  AddTask("BtActGetSelfNo", [](Bot& bot, No number) {
    const int found = NumberOf(bot.hero);
    // If the hero is not in the player list, the task fails and the old number stays, instead of
    // being zeroed as Fail would do.
    if (found > 0) number.Set(found);
    return found > 0;
  });
  AddTask("BtActGetLongPressInfo",
          [](Bot& bot, Field<"LongPressState", bool> isHeld, Field<"LongPressTime", float> time,
             Field<"IsChargeComplete", bool> isCharged) {
            isHeld.Set(bot.control.IsHeroActionEnabled());
            time.Set(bot.control.Actions().HeroActionLocalTotalElapsedTime());
            isCharged.Set(bot.control.Actions().IsHeroActionCharged());
            return true;
          });
}

void AddDistances() {
  AddTask("BtActGetDistanceToTarget", [](Bot& bot, DistanceToTarget distance) {
    // A missing target and a missing way end alike: the distance becomes 0 and the task fails.
    // GetBaseInfo, by contrast, succeeds without a way.
    const std::optional<float> walk = bot.Target() ? bot.WalkTo(*bot.Target()) : std::nullopt;
    distance.Set(walk.value_or(0));
    return walk.has_value();
  });
  // Over all kinds of ground. Without a way there the last distance stays.
  AddTask("BtActGetDistanceToTargetNavMesh", [](Bot& bot, DistanceToTarget distance) {
    if (!bot.Target()) return Fail(distance);
    NavPath path;
    Navigation::FindPath(bot.Position(), bot.Target()->Position(), kAllNavAreas, path);
    // An incomplete path ends short of the target, so its length would make the target seem nearer
    // than it is.
    if (path.status != NavPathStatus::Complete) return false;
    distance.Set(path.Length());
    return true;
  });
}

// Fails with a count of 0 only if there is no center. Finding nobody is a success, also with 0, so
// the result alone does not say whether anyone is near.
bool CountAround(Bot& bot, const AcBattleObject* center, Range range, Count count,
                 const PlayerTest& test) {
  if (!center) return Fail(count);
  count.Set(bot.CountPlayersNear(center->Position(), range, test));
  return true;
}

void AddCounts() {
  AddTask("BtActGetInRangeEnemiesCount", [](Bot& bot, Range range, Count count) {
    // Everyone outside the bot's group counts here, which is a wider test than the bot.IsEnemy
    // used in GetBaseAroundInfo.
    return CountAround(bot, &bot.hero, range, count,
                       [&](auto& other) { return !other.IsGroupId(bot.group); });
  });
  AddTask("BtActGetInRangeEnemiesCountOfTarget", [](Bot& bot, Range range, Count count) {
    return CountAround(bot, bot.Target(), range, count,
                       [&](auto& other) { return !other.IsGroupId(bot.group); });
  });
  AddTask("BtActGetInRangeFriendsCount", [](Bot& bot, Range range, Count count) {
    return CountAround(bot, &bot.hero, range, count,
                       [&](auto& other) { return bot.IsMate(other); });
  });
  // Unlike the last, this counts the bot too.
  AddTask("BtActGetInRangeFriendsCountOfTarget", [](Bot& bot, Range range, Count count) {
    return CountAround(bot, bot.Target(), range, count,
                       [&](auto& other) { return other.IsGroupId(bot.group); });
  });
  AddTask("BtActGetSameTargetFriendsCount", [](Bot& bot, Count count) {
    if (!bot.Target()) return Fail(count);
    const auto shares = [&](const Ptr<AcBattlePlayer>& mate) {
      // The bot trivially shares its own target, so it is left out; the result is the number of
      // other living teammates on it.
      return !bot.IsSelf(*mate) && mate->GetTargetBattleObject() == bot.Target();
    };
    count.Set(static_cast<int>(std::ranges::count_if(bot.Living(Side::Friend), shares)));
    return true;
  });
}

// Initializing this constant is what calls the three groups. A task has to be added in one of them
// to become known by its name.
const bool kRegistered = AddTaskGroups({AddFacts, AddDistances, AddCounts});

}  // namespace
}  // namespace varnex::bots
