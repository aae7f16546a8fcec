/*
 * Translates between base numbers and land ids, picks players and lands out of the battle's lists,
 * and answers short questions about heroes. The functions that fill a list share CollectPlayers
 * and CollectLands, which empty the caller's list and then add what passes a test, in the order of
 * the battle's own list. Nothing is remembered between calls, and the navigation searches use a
 * path object that the caller supplies.
 */
#include "battle/ai/ai_utility.h"

#include "battle/hero/body/battle_hero.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/queries/teams.h"
#include "battle/stage/land/stage_land.h"
#include "masterdata/hero/hero_camera_table.h"

namespace varnex::AcAIUtility {
namespace {

// The conversions below count steps between these two ids. They rely on the ids from A to E having
// no gaps and on kBaseCount being their number.
constexpr int kFirstLand = static_cast<int>(EStageLandId::A);
constexpr int kLastLand = static_cast<int>(EStageLandId::E);

template <class Test>
void CollectPlayers(BattlePlayerList& result, Test test) {
  // Earlier contents are dropped even if nothing passes, so a caller can reuse one list.
  result.clear();
  for (const Ptr<AcBattlePlayer>& player : AcBattlePlayerManager::BattlePlayerList()) {
    if (test(*player)) result.push_back(player);
  }
}

template <class Test>
void CollectLands(StageLandList& result, Test test) {
  result.clear();
  for (const Ref<AcStageLand>& land : AcBattleController::GetAllLandPoint()) {
    // A null land is skipped before the test, which may therefore take a reference.
    if (land && test(*land)) result.push_back(land);
  }
}

}  // namespace

// Blue counts forward from A and other groups count back from E, so base 1 lies at opposite ends
// for the two. Base 2 is one step after A for Blue and one step before E for the others.
EStageLandId BaseNoToLandId(GroupArg groupId, int baseNo) {
  if (baseNo < 1 || baseNo > kBaseCount) return EStageLandId::None;
  const int steps = baseNo - 1;
  return static_cast<EStageLandId>(groupId.Is(EGroupId::Blue) ? kFirstLand + steps
                                                              : kLastLand - steps);
}

// Undoes BaseNoToLandId when given the same group. An id outside A to E gives 0, which is not a
// valid base number.
int LandIdToBaseNo(GroupArg groupId, EStageLandId landId) {
  const int id = static_cast<int>(landId);
  if (id < kFirstLand || id > kLastLand) return 0;
  return 1 + (groupId.Is(EGroupId::Blue) ? id - kFirstLand : kLastLand - id);
}

bool IsInFrontRange(const SceneObject& source, const SceneObject& target, float range,
                    float angleDegree) {
  const Vec3 offset = target.Position() - source.Position();
  // The angle spans both sides of the forward direction, hence the half. For 90 degrees the dot
  // product must exceed cos(45), about 0.71, which admits targets less than 45 degrees to either
  // side.
  return SqrLength(offset) <= range * range &&
         Dot(source.Forward(), Normalize(offset)) > std::cos(angleDegree * kDegToRad * 0.5f);
}

void GetAlivePlayersInRangeNavMesh(Vec3 center, float range, NavPath& path,
                                   BattlePlayerList& resultPlayers, int areaMask) {
  CollectPlayers(resultPlayers, [&](const AcBattlePlayer& player) {
    float distance = 0;
    // The living test comes first because the hero's position is read right after it. The path is
    // reused for each player, so it describes no particular result afterwards.
    return IsPlayerAlive(player) && TryGetDistanceWithin(center, player.HeroLink()->Position(),
                                                         range, path, distance, areaMask, true);
  });
}

void GetPlayersByGroupId(GroupArg groupId, BattlePlayerList& resultPlayers) {
  CollectPlayers(resultPlayers,
                 [&](const AcBattlePlayer& player) { return player.IsGroupId(groupId.id); });
}

void GetAlivePlayersByGroupId(GroupArg groupId, BattlePlayerList& resultPlayers) {
  CollectPlayers(resultPlayers, [&](const AcBattlePlayer& player) {
    return player.IsGroupId(groupId.id) && IsPlayerAlive(player);
  });
}

Ptr<AcBattlePlayer> GetPlayerByIndexInTeam(int index, GroupArg groupId) {
  int place = 0;
  for (const Ptr<AcBattlePlayer>& player : AcBattlePlayerManager::BattlePlayerList()) {
    // The place advances only for members of the team, because && skips the increment for others.
    // An index that is negative or past the last member gives null.
    if (player->IsGroupId(groupId.id) && place++ == index) return player;
  }
  return nullptr;
}

bool IsPlayerAlive(const AcBattlePlayer& player) {
  // The link is tested before the hero is read through it.
  return player.IsHeroControllerLinked() && player.HeroLink()->Hp() > 0;
}

bool IsPlayerAttacked(const AcBattlePlayer& player) {
  const AcBattleObject* hero = player.HeroLink().Get();
  const int enemies = AcBattleUtility::GetGroupIdInverse(player.GroupId());
  const auto attacks = [&](const Ptr<AcBattlePlayer>& other) {
    return other->IsGroupId(enemies) && IsPlayerAlive(*other) && other->IsAnyAttacking() &&
           other->GetTargetBattleObject() == hero;
  };
  // Without the test for a hero, an attacker with no target would match a null hero and count as
  // attacking this player.
  return hero && std::ranges::any_of(AcBattlePlayerManager::BattlePlayerList(), attacks);
}

void GetLandsInRange(Vec3 center, float range, StageLandList& resultLands) {
  CollectLands(resultLands, [&](const AcStageLand& land) {
    // A land exactly at the range is included, and a difference in height counts toward the
    // distance.
    return SqrLength(land.Position() - center) <= range * range;
  });
}

void GetLandsInRangeNavMesh(Vec3 center, float range, NavPath& path, StageLandList& resultLands,
                            int areaMask, bool isAllowCompletePathOnly) {
  CollectLands(resultLands, [&](const AcStageLand& land) {
    float distance = 0;
    return TryGetDistanceWithin(center, land.Position(), range, path, distance, areaMask,
                                isAllowCompletePathOnly);
  });
}

void GetLandsByGroupId(GroupArg groupId, StageLandList& resultLands) {
  CollectLands(resultLands, [&](const AcStageLand& land) { return land.GroupId() == groupId.id; });
}

void CopyCameraParameter(const AcMasterDataHeroCameraRecord& source,
                         AcMasterDataHeroCameraRecord& target) {
  // The work is done on a copy, so the target's own hero_id and visible_ui_name can still be read
  // before it is overwritten. All other fields come from the source.
  AcMasterDataHeroCameraRecord copy = source;
  copy.hero_id = target.hero_id;
  copy.visible_ui_name = target.visible_ui_name;
  target = copy;
}

}  // namespace varnex::AcAIUtility
