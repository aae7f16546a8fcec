/*
 * Registers the menu component, whose whole behaviour stands in its header.
 */
#include "lobby/world/root/lobby_debug_menu.h"

#include "engine/scene/schema.h"

namespace varnex {

VARNEX_COMPONENT(AcLobbyDebugMenu);

}  // namespace varnex
