#pragma once

#include "battle/rules/battle_types.h"
#include "battle/stage/walk_distance.h"

namespace varnex {

class SceneObject;

VARNEX_ENUM(EStageLandId, None = 0, A = 11, B, C, D, E);

// The questions that many bot tasks ask, besides the walks of walk_distance.h. Lists are emptied
// first, and keep the battle's order.
namespace AcAIUtility {

inline constexpr int kBaseCount = 5;

// Each team numbers the lands from its own side. Out of range gives none, or 0.
EStageLandId BaseNoToLandId(GroupArg groupId, int baseNo);
int LandIdToBaseNo(GroupArg groupId, EStageLandId landId);

// `angleDegree` is the cone's full opening.
bool IsInFrontRange(const SceneObject& source, const SceneObject& target, float range,
                    float angleDegree);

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
