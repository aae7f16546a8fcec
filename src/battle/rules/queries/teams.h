#pragma once

#include "battle/rules/battle_types.h"
#include "engine/base/color.h"

// Teams as the local player sees them.
namespace varnex::AcBattleUtility {

// Blue and red swap, free stays, and anything else gives none.
EGroupId GetGroupIdInverse(EGroupId group);
int GetGroupIdInverse(int group);
// The group that a query with a `reverse` flag is about.
int ResolveGroup(GroupArg group, bool reverse);
// Red for blue, and blue for any other.
int GetEnemyGroupId(int group);
bool IsGroupIdRedOrBlue(GroupArg group);

ETeamSide GetTeamSide(GroupArg group);
ETeamSide GetTeamSide(const AcBattleObject& object);
ETeamSide GetTeamSide(const AcBattlePlayer& player);
Color GetTeamColor(GroupArg group);
Color GetTeamColor(ETeamSide side);
Color GetTeamColor(const AcBattleObject& object);
Color GetTeamColor(const AcBattlePlayer& player);
Color GetTeamUINameColor(GroupArg group);
Color GetChatColor(EChatColor kind, float random);
Color GetChatOutlineColor(EChatColor kind, float random);

}  // namespace varnex::AcBattleUtility
