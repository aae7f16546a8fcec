#include "battle/rules/queries/teams.h"

#include "assets/presentation/ac_color_define.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/object/battle_object.h"

namespace varnex::AcBattleUtility {
namespace {

// Whose side the battle is seen from: the local player's, or in a replay that of the player
// who recorded it, as in the battle itself.
int ViewerGroupId() {
  const int local = AcBattleController::GetLocalPlayerGroupId();
  if (local != 0 || !AcBattleController::IsReplay()) return local;
  return AcBattlePlayerManager::GetBattlePlayerOwnerGroupId();
}

}  // namespace

EGroupId GetGroupIdInverse(EGroupId group) {
  switch (group) {
    case EGroupId::Blue: return EGroupId::Red;
    case EGroupId::Red: return EGroupId::Blue;
    case EGroupId::Free: return EGroupId::Free;
    default: return EGroupId::None;
  }
}

int GetGroupIdInverse(int group) {
  return GroupArg(GetGroupIdInverse(static_cast<EGroupId>(group))).id;
}

int ResolveGroup(GroupArg group, bool reverse) {
  return reverse ? GetGroupIdInverse(group.id) : group.id;
}

int GetEnemyGroupId(int group) {
  return GroupArg(GroupArg(group).Is(EGroupId::Blue) ? EGroupId::Red : EGroupId::Blue).id;
}

bool IsGroupIdRedOrBlue(GroupArg group) {
  return group.Is(EGroupId::Blue) || group.Is(EGroupId::Red);
}

ETeamSide GetTeamSide(GroupArg group) {
  if (group.Is(EGroupId::None)) return ETeamSide::None;
  if (group.Is(EGroupId::Free)) return ETeamSide::Free;
  return group.id == ViewerGroupId() ? ETeamSide::Friend : ETeamSide::Enemy;
}

ETeamSide GetTeamSide(const AcBattleObject& object) { return GetTeamSide(object.GroupId()); }
ETeamSide GetTeamSide(const AcBattlePlayer& player) { return GetTeamSide(player.GroupId()); }

Color GetTeamColor(GroupArg group) {
  if (group.Is(EGroupId::None)) return kBlack;
  const bool isNamed = group.Is(EGroupId::Blue) || group.Is(EGroupId::Free);
  return AcColorDefine::GetTeamSideColorIcon(isNamed ? static_cast<EGroupId>(group.id)
                                                     : EGroupId::Red);
}

Color GetTeamColor(ETeamSide side) {
  if (side == ETeamSide::Free) return GetTeamColor(EGroupId::Free);
  const int own = ViewerGroupId();
  return side == ETeamSide::Enemy ? AcColorDefine::GetTeamSideColorFriendOrEnemyInverse(own)
                                  : GetTeamColor(own);
}

Color GetTeamColor(const AcBattleObject& object) { return GetTeamColor(object.GroupId()); }
Color GetTeamColor(const AcBattlePlayer& player) { return GetTeamColor(player.GroupId()); }
Color GetTeamUINameColor(GroupArg group) { return AcColorDefine::GetTeamUINameColor(group.id); }

Color GetChatColor(EChatColor kind, float random) {
  return AcColorDefine::GetChatMessageColor(kind, random);
}

Color GetChatOutlineColor(EChatColor kind, float random) {
  return AcColorDefine::GetChatMessageOutlineColor(kind, random);
}

}  // namespace varnex::AcBattleUtility
