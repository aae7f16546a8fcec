#pragma once

#include <cstdint>
#include <string>

#include "engine/base/subscription.h"

namespace varnex::drive {

struct Options {
  std::string profile;
  std::string server;
  // Opens only this scene, on the packed content and with no server.
  std::string scene;
  bool boot = false;
  uint64_t seed = 1;
};

// The client as the driver runs it, from launch to quit.
class Session : public Owner {
 public:
  explicit Session(const Options& options);
  ~Session();
};

}  // namespace varnex::drive
