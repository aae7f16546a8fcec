#pragma once

#include "battle/rules/object/movable_battle_object.h"

namespace varnex {

// An object of the lobby world that players push and strike about, such as a ball. The client that
// holds it moves it; hero actions strike it like a battle object of another group.
// TODO(lobby/world): the body, its owner's moves and their sync; this says only whether it rests.
class AcLobbyMovableObject : public AcMovableBattleObject {};

}  // namespace varnex
