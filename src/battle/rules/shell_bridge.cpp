#include "app/text/text_utility.h"
#include "battle/players/battle_player.h"
#include "battle/players/battle_player_manager.h"
#include "battle/rules/queries/teams.h"
#include "data/user_ex.h"
#include "engine/scene/schema.h"
#include "protocol/structure/player.h"

namespace varnex {
namespace {

// Answers what the services ask about the battle, if one is running. It is on the system object.
class BattleShellBridge final : public Component, public IBattleTextSource {
  // The account's own name, without the bot mark that the name plates add.
  std::string PlayerNameOf(int userId) const override {
    if (!AcBattlePlayerManager::IsValid()) return "";
    const Ptr<AcBattlePlayer> player = AcBattlePlayerManager::GetBattlePlayerByUserId(userId);
    const bool hasUser = player && player->PlayerInfoLink() && player->PlayerInfoLink()->user;
    return hasUser ? UserEx::Name(player->PlayerInfoLink()->user) : "";
  }

  bool IsOwnTeam(int groupId) const override {
    return AcBattlePlayerManager::IsValid() &&
           AcBattleUtility::GetTeamSide(groupId) == ETeamSide::Friend;
  }
};
VARNEX_COMPONENT(BattleShellBridge);

}  // namespace

}  // namespace varnex
