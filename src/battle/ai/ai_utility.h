#pragma once

#include "battle/rules/battle_types.h"
#include "engine/nav/nav_types.h"

namespace varnex {

class SceneObject;

VARNEX_ENUM(EStageLandId, None = 0, A = 11, B, C, D, E);

// The questions that many bot tasks ask. Lists are emptied first, and keep the battle's order.
namespace AcAIUtility {

inline constexpr int kBaseCount = 5;
// How far from the navigation mesh the ends of a walk may lie.
inline constexpr float kSampleRadius = 3;

// Each team numbers the lands from its own side. Out of range gives none, or 0.
EStageLandId BaseNoToLandId(GroupArg groupId, int baseNo);
int LandIdToBaseNo(GroupArg groupId, EStageLandId landId);

// `angleDegree` is the cone's full opening.
bool IsInFrontRange(const SceneObject& source, const SceneObject& target, float range,
                    float angleDegree);

// The length of a walk; 0 if there is none. One that stops short, if it is allowed, counts as a
// hundred times the straight line.
bool TryGetDistanceByNavMesh(Vec3 source, Vec3 target, NavPath& path, float& distance, int areaMask,
                             bool isAllowCompletePathOnly, float sampleRadius = kSampleRadius);
// The same where only a walk of at most `range` counts: false also for a longer one, which is not
// always measured then.
bool TryGetDistanceWithin(Vec3 source, Vec3 target, float range, NavPath& path, float& distance,
                          int areaMask, bool isAllowCompletePathOnly);

void GetAlivePlayersInRangeNavMesh(Vec3 center, float range, NavPath& path,
                                   BattlePlayerList& resultPlayers, int areaMask);
void GetPlayersByGroupId(GroupArg groupId, BattlePlayerList& resultPlayers);
void GetAlivePlayersByGroupId(GroupArg groupId, BattlePlayerList& resultPlayers);
// From 0. The dead keep their places.
Ptr<AcBattlePlayer> GetPlayerByIndexInTeam(int index, GroupArg groupId);
bool IsPlayerAlive(const AcBattlePlayer& player);
// Whether a living enemy is in an attack on this player's hero.
bool IsPlayerAttacked(const AcBattlePlayer& player);

void GetLandsInRange(Vec3 center, float range, StageLandList& resultLands);
void GetLandsInRangeNavMesh(Vec3 center, float range, NavPath& path, StageLandList& resultLands,
                            int areaMask, bool isAllowCompletePathOnly);
void GetLandsByGroupId(GroupArg groupId, StageLandList& resultLands);

// All but the hero and the name plates' switch.
void CopyCameraParameter(const AcMasterDataHeroCameraRecord& source,
                         AcMasterDataHeroCameraRecord& target);

}  // namespace AcAIUtility
}  // namespace varnex
