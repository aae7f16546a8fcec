#pragma once

#include <string>

#include "engine/base/ptr.h"
#include "protocol/fwd.h"

// What is shown of a user record.
namespace varnex::UserEx {

// With banned words masked; empty for no user.
std::string Name(const Ptr<structure::User>& user);
// Empty for no user.
Ptr<structure::Profile> ToProfile(const Ptr<structure::User>& user);

}  // namespace varnex::UserEx
