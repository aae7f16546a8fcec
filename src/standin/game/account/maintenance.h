#pragma once

#include "engine/base/ptr.h"

namespace varnex::structure {
struct MaintenanceData;
}  // namespace varnex::structure

namespace varnex::standin {

class GameServer;

// Whether the stand-in's clock lies inside the maintenance that the control channel announced.
// The sign-in and the home summary tell the players of it.
bool IsUnderMaintenance(GameServer& server);

// The announced maintenance while it is yet to end, as the tournament list tells of it; a window
// with its flag at 0 when none is.
Ptr<structure::MaintenanceData> PlannedMaintenance(GameServer& server);

}  // namespace varnex::standin
