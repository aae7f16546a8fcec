#pragma once

#include <memory>
#include <optional>

#include "engine/io/child_process.h"
#include "engine/io/loopback.h"

namespace varnex {

// A varnex-standin that listens for as long as this object lives, and that the "host" setting
// points at. With no arguments it is a private one, for tests:
//   StandinProcess standin;
//   standin.Command("fault missing metadata.cbin");
class StandinProcess : public ChildProcess {
 public:
  struct Options {
    std::string address = PrivateLoopbackAddress();
    // Empty for a folder in the profile, and for this build's content.
    Path data;
    Path content;
    // Unix seconds at which its clock is held from the start, for a driver that steps it.
    std::optional<double> heldClock;
  };

  // What the windows on this machine start: all keep their accounts in one folder beside the
  // profiles, so each window plays on the same ones.
  static Options ForWindows(const std::string& address);

  StandinProcess();
  // Returns once the servers listen. Throws if they do not come up.
  explicit StandinProcess(const Options& options);

  // For a player who has set no host: points the setting at the servers of the windows' data when
  // they run, and otherwise starts them at 127.0.0.1, or at a free address of this machine when
  // another program holds a port there. Null when nothing was started.
  static std::unique_ptr<StandinProcess> StartIfNeeded();
  // The same at that address alone. Throws, naming the port, when another program, or a stand-in
  // of other data, holds one of the stand-in's ports there.
  static std::unique_ptr<StandinProcess> StartIfNeeded(const std::string& address);
  // Where the servers of the windows' data listen, when they run.
  static std::optional<std::string> RunningForWindows();

  // Whether a stand-in listens there.
  static bool Answers(const std::string& address);

  // Where the held clock of a test's stand-in starts, in Unix seconds, unless the test sets its
  // own: noon of Wednesday 10 June 2026 on the servers' clock (04:00 UTC). A run of up to twelve
  // hours meets neither the daily reset nor a change of date, and the calendar of the machine that
  // runs it plays no part.
  static constexpr double kTestStart = 1'781'064'000;

  const std::string& Address() const { return m_address; }

 private:
  static std::string FreeAddressForWindows();

  std::string m_address;
};

}  // namespace varnex
