#include "battle/ai/ai_utility.h"

#include "battle/hero/body/battle_hero.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/queries/teams.h"
#include "battle/stage/land/stage_land.h"
#include "engine/base/bit_keys.h"
#include "engine/base/global.h"
#include "engine/base/time.h"
#include "engine/nav/navigation.h"
#include "masterdata/hero/hero_camera_table.h"

namespace varnex::AcAIUtility {
namespace {

constexpr int kFirstLand = static_cast<int>(EStageLandId::A);
constexpr int kLastLand = static_cast<int>(EStageLandId::E);
constexpr float kIncompletePathFactor = 100;

template <class Test>
void CollectPlayers(BattlePlayerList& result, Test test) {
  result.clear();
  for (const Ptr<AcBattlePlayer>& player : AcBattlePlayerManager::BattlePlayerList()) {
    if (test(*player)) result.push_back(player);
  }
}

template <class Test>
void CollectLands(StageLandList& result, Test test) {
  result.clear();
  for (const Ref<AcStageLand>& land : AcBattleController::GetAllLandPoint()) {
    if (land && test(*land)) result.push_back(land);
  }
}

struct WalkQuestion {
  Vec3 source;
  Vec3 target;
  int areaMask;
  float sampleRadius;
};

static_assert(sizeof(WalkQuestion) == 8 * sizeof(uint32_t), "no padding to compare");

// What was measured in this frame on the mesh as it is: the bots' trees ask for many walks
// several times, and for many from the same place.
class MeasuredWalks {
 public:
  // Not found and sought only up to `longest`: no walk that arrives is that short.
  struct Walk {
    bool found;
    NavPath path;
    float longest;
  };

  // Forgets what it knew once the frame or the mesh has changed.
  static MeasuredWalks& Now() {
    auto& walks = Global<MeasuredWalks>();
    if (walks.m_frame != Time::FrameCount() || walks.m_revision != Navigation::Revision()) {
      walks.m_walks.clear();
      walks.m_frame = Time::FrameCount();
      walks.m_revision = Navigation::Revision();
    }
    return walks;
  }

  AnswersByBits<WalkQuestion, Walk>& Walks() { return m_walks; }

 private:
  int m_frame = -1;
  int m_revision = -1;
  AnswersByBits<WalkQuestion, Walk> m_walks;
};

// The nearest point of the mesh, or the point itself if there is none.
Vec3 Sample(Vec3 point, float radius, int areaMask) {
  return Navigation::SamplePosition(point, radius, areaMask).value_or(point);
}

// The path between the nearest points of the mesh; false if there is none, or if none that
// arrives is at most `longest` long.
bool FindWalk(Vec3 source, Vec3 target, NavPath& path, int areaMask, float sampleRadius,
              float longest = kInfinity) {
  MeasuredWalks& measured = MeasuredWalks::Now();
  const auto [walk, isNew] = measured.Walks().try_emplace({source, target, areaMask, sampleRadius});
  if (isNew || (!walk->second.found && walk->second.longest < longest)) {
    const Vec3 from = Sample(source, sampleRadius, areaMask);
    const Vec3 to = Sample(target, sampleRadius, areaMask);
    walk->second.found = Navigation::FindPath(from, to, areaMask, walk->second.path, longest);
    walk->second.longest = longest;
  }
  path = walk->second.path;
  return walk->second.found;
}

// The length of a walk, as `TryGetDistanceByNavMesh` gives it, where one longer than `longest`
// may be given as none.
bool MeasureWalk(Vec3 source, Vec3 target, NavPath& path, float& distance, int areaMask,
                 bool isAllowCompletePathOnly, float sampleRadius, float longest) {
  distance = 0;
  const float stoppingShort = kIncompletePathFactor * Distance(source, target);
  // Only a path that arrives can be sought up to a length.
  const bool mayStopShort = !isAllowCompletePathOnly && stoppingShort <= longest;
  if (!FindWalk(source, target, path, areaMask, sampleRadius, mayStopShort ? kInfinity : longest)) {
    return false;
  }
  const bool isComplete = path.status == NavPathStatus::Complete;
  if (!isComplete && isAllowCompletePathOnly) return false;
  distance = isComplete ? path.Length() : stoppingShort;
  return true;
}

}  // namespace

EStageLandId BaseNoToLandId(GroupArg groupId, int baseNo) {
  if (baseNo < 1 || baseNo > kBaseCount) return EStageLandId::None;
  const int steps = baseNo - 1;
  return static_cast<EStageLandId>(groupId.Is(EGroupId::Blue) ? kFirstLand + steps
                                                              : kLastLand - steps);
}

int LandIdToBaseNo(GroupArg groupId, EStageLandId landId) {
  const int id = static_cast<int>(landId);
  if (id < kFirstLand || id > kLastLand) return 0;
  return 1 + (groupId.Is(EGroupId::Blue) ? id - kFirstLand : kLastLand - id);
}

bool IsInFrontRange(const SceneObject& source, const SceneObject& target, float range,
                    float angleDegree) {
  const Vec3 offset = target.Position() - source.Position();
  return SqrLength(offset) <= range * range &&
         Dot(source.Forward(), Normalize(offset)) > std::cos(angleDegree * kDegToRad * 0.5f);
}

bool TryGetDistanceByNavMesh(Vec3 source, Vec3 target, NavPath& path, float& distance, int areaMask,
                             bool isAllowCompletePathOnly, float sampleRadius) {
  return MeasureWalk(source, target, path, distance, areaMask, isAllowCompletePathOnly,
                     sampleRadius, kInfinity);
}

bool TryGetDistanceWithin(Vec3 source, Vec3 target, float range, NavPath& path, float& distance,
                          int areaMask, bool isAllowCompletePathOnly) {
  return MeasureWalk(source, target, path, distance, areaMask, isAllowCompletePathOnly,
                     kSampleRadius, range) &&
         distance <= range;
}

void GetAlivePlayersInRangeNavMesh(Vec3 center, float range, NavPath& path,
                                   BattlePlayerList& resultPlayers, int areaMask) {
  CollectPlayers(resultPlayers, [&](const AcBattlePlayer& player) {
    float distance = 0;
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
    if (player->IsGroupId(groupId.id) && place++ == index) return player;
  }
  return nullptr;
}

bool IsPlayerAlive(const AcBattlePlayer& player) {
  return player.IsHeroControllerLinked() && player.HeroLink()->Hp() > 0;
}

bool IsPlayerAttacked(const AcBattlePlayer& player) {
  const AcBattleObject* hero = player.HeroLink().Get();
  const int enemies = AcBattleUtility::GetGroupIdInverse(player.GroupId());
  const auto attacks = [&](const Ptr<AcBattlePlayer>& other) {
    return other->IsGroupId(enemies) && IsPlayerAlive(*other) && other->IsAnyAttacking() &&
           other->GetTargetBattleObject() == hero;
  };
  return hero && std::ranges::any_of(AcBattlePlayerManager::BattlePlayerList(), attacks);
}

void GetLandsInRange(Vec3 center, float range, StageLandList& resultLands) {
  CollectLands(resultLands, [&](const AcStageLand& land) {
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
  AcMasterDataHeroCameraRecord copy = source;
  copy.hero_id = target.hero_id;
  copy.visible_ui_name = target.visible_ui_name;
  target = copy;
}

}  // namespace varnex::AcAIUtility
