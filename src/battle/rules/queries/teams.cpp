#include "battle/rules/queries/teams.h"

#include <array>
#include <optional>

#include "assets/presentation/ac_color_define.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/object/battle_object.h"
#include "engine/base/global.h"

namespace varnex::AcBattleUtility {
namespace {

// Whose side the battle is seen from: the local player's, or in a replay that of the player
// who recorded it, as in the battle itself.
int ViewerGroupId() {
  const int local = AcBattleController::GetLocalPlayerGroupId();
  if (local != 0 || !AcBattleController::IsReplay()) return local;
  return AcBattlePlayerManager::GetBattlePlayerOwnerGroupId();
}

// The icon colours of the named groups, kept with the colour table that they were read from, whose
// colours are set as it is made: the lands' icons and names ask for their owners' in every frame,
// and each asking looked the side up in the table by its name.
struct KeptIconColors {
  int table = 0;                               // The table's instance id; none is 0.
  std::array<std::optional<Color>, 3> colors;  // Blue, red, free.
};

Color IconColor(EGroupId group) {
  KeptIconColors& kept = Global<KeptIconColors>();
  const int table = AcColorDefine::IsValid() ? AcColorDefine::Instance()->InstanceId() : 0;
  if (kept.table != table) kept = {table, {}};
  std::optional<Color>& color = kept.colors[group == EGroupId::Blue  ? 0
                                            : group == EGroupId::Red ? 1
                                                                     : 2];
  if (!color) color = AcColorDefine::GetTeamSideColorIcon(group);
  return *color;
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
  return IconColor(isNamed ? static_cast<EGroupId>(group.id) : EGroupId::Red);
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
