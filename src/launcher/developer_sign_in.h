#pragma once

#include <string>

#include "engine/scene/routine.h"

namespace varnex::Boot {

// Signs the member in on the game server, making an account named "test" the first time, and
// makes it the current user. Throws when a request fails; the connection has shown why.
Routine SignInAsDeveloper(std::string sno, bool usesPlatform);

}  // namespace varnex::Boot
