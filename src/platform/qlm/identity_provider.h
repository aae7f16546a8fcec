#pragma once

#include <string>
#include <vector>

#include "engine/reactive/observable.h"
#include "platform/qlm/core_types.h"

namespace varnex::Ulmar::Social {

// A social network's own sign-in on this device, which hands out a credential for the platform.
class IdentityProvider {
 public:
  struct Outcome {
    // An access token or a server authorisation code; empty on failure.
    std::string credential;
    bool isCancelled = false;
    std::string error;
  };

  // That of the platform the program was built for, or null if it has no adapter for the network.
  static IdentityProvider* Find(QLMCore::QLMLoginType network);

  virtual ~IdentityProvider() = default;

  // Signs the device's user in, unless that is done, and emits once.
  virtual Observable<Outcome> Authenticate(const std::vector<std::string>& permissions) = 0;
  virtual void Logout() = 0;
};

}  // namespace varnex::Ulmar::Social
