#pragma once

#include "engine/reactive/observable.h"

namespace varnex::Main::Windows {

// Asks for a tournament room's password where it needs one, on the password pad, and checks it
// with the server: true once the player may go in, false when the pad was closed or left empty, or
// the server's refusal. The tournaments' list and the timeline's invitations ask it.
Observable<bool> EnterCompePassword(int roomId, bool isNeedPassword, bool isJoined);

}  // namespace varnex::Main::Windows
