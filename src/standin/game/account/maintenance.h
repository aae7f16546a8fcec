#pragma once

namespace varnex::standin {

class GameServer;

// Whether the stand-in's clock lies inside the maintenance that the control channel announced.
// The sign-in and the home summary tell the players of it.
bool IsUnderMaintenance(GameServer& server);

}  // namespace varnex::standin
