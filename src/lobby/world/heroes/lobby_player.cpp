/*
 * Gives a lounge member its own skill gauge at construction and keeps the lobby record beside the
 * battle player's info.
 */
#include "lobby/world/heroes/lobby_player.h"

namespace varnex {

AcLobbyPlayer::AcLobbyPlayer(int id) : AcBattlePlayer(id) {
  m_battlePlayerSkillGauge = MakePtr<AcLobbyPlayerSkillGauge>();
}

void AcLobbyPlayer::SetPlayerInfo(Ptr<common::LobbyPlayer> member, Ptr<structure::Player> info,
                                  EUserType userType) {
  AcBattlePlayer::SetPlayerInfo(std::move(info), userType);
  m_lobbyPlayer = std::move(member);
}

}  // namespace varnex
