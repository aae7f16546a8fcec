/*
 * Forwards the lounge's name plate calls to the battle's plate manager, adding the fixed group on
 * registration, and keeps no state of its own.
 */
#include "lobby/ui/lobby_gui_player_name_manager.h"

#include "battle/hud/plates/battle_gui_player_name_manager.h"
#include "engine/scene/schema.h"

namespace varnex {

VARNEX_COMPONENT(AcLobbyGuiPlayerNameManager);

// Every member is in group 1, so every plate shows as a friend's.
bool AcLobbyGuiPlayerNameManager::RegistBattlePlayer(const Ptr<AcBattlePlayer>& player) {
  return AcBattleGuiPlayerNameManager::RegistBattlePlayer(player, 1, 0);
}

void AcLobbyGuiPlayerNameManager::UnregistBattlePlayer(const Ptr<AcBattlePlayer>& player) {
  AcBattleGuiPlayerNameManager::UnregistBattlePlayer(player);
}

// Applies to the plates as a whole; ShowPlayerName and HidePlayerName have empty bodies and change
// nothing.
void AcLobbyGuiPlayerNameManager::SetIsShow(bool isShown) {
  AcBattleGuiPlayerNameManager::SetIsShow(isShown);
}

void AcLobbyGuiPlayerNameManager::StartVisible() { AcBattleGuiPlayerNameManager::StartVisible(); }

}  // namespace varnex
