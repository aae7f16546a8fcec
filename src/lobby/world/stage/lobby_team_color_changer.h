#pragma once

#include "core/game_enums.h"

namespace varnex {

class ILobbyTeamColorChange;

// Recolours what follows a member's team colour when the member changes sides in the lounge:
// the items registered here and those that the scene holds.
namespace AcLobbyTeamColorChanger {

void Regist(ILobbyTeamColorChange& item);
void Unregist(ILobbyTeamColorChange& item);
void UnregistAll();
void ChangeTeamColor(EGroupId group, int userId);

}  // namespace AcLobbyTeamColorChanger
}  // namespace varnex
