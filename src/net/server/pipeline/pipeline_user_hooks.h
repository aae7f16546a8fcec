#pragma once

#include <functional>

#include "engine/base/ptr.h"
#include "protocol/fwd.h"

namespace varnex::Network::WebSocket {

// What the pipelines ask of the user data, as Global<PipelineUserHooks>(). The user data store
// fills it when it is made; until then there is no user and nothing to forget.
struct PipelineUserHooks {
  // The signed-in user, or null.
  std::function<Ptr<structure::User>()> user;
  // Forgets the user data when the server ends the session.
  std::function<void()> clear;
};

}  // namespace varnex::Network::WebSocket
