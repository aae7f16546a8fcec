#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "app/entry_point.h"

namespace varnex::drive {

class PrivateStandin;

struct Options : EntryPoint::Options {
  // Opens only this scene, on the packed content and with no server.
  std::string scene;
  uint64_t seed = 1;
  // Unix seconds at which the private stand-in's clock starts, in place of where the profile's last
  // run left it or the tests' instant. A run of one scene starts the servers' clock there, or at
  // the tests' instant.
  std::optional<double> clock;
};

// Unix seconds of a date and time of the servers' clock, such as "2028-02-29 04:59"; none for a
// text that is no date.
std::optional<double> ServerClockSeconds(std::string_view text);

// False for a run that opened one scene with no server.
bool HasGameServer();

// The client as the driver runs it, from launch to quit.
class Session {
 public:
  explicit Session(const Options& options);
  ~Session();

 private:
  std::unique_ptr<PrivateStandin> m_standin;
};

}  // namespace varnex::drive
