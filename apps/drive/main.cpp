/*
 * Parses the command line into session options, then plays a script of commands against a session
 * and turns the outcome into an exit status. The session lives only inside the guarded block, so
 * it closes before the globals are reset. One flag gathers failure from two sides: the log
 * listener and the script's own result.
 */
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "drive/driver.h"
#include "drive/session.h"
#include "engine/base/global.h"
#include "engine/base/log.h"
#include "engine/scene/routine_refusal.h"

using namespace varnex;

int main(int argc, char** argv) {
  drive::Options options;
  std::string script;
  std::string clock;
  bool verbose = false;
  CLI::App app("Runs the game without a window, steered by a script. 'help' lists the commands.");
  app.add_option("script", script, "Commands (default: standard input)")->check(CLI::ExistingFile);
  app.add_option("--profile", options.profile, "Profile folder (default: a temporary one)");
  app.add_option("--server", options.server, "Server host (default: a private stand-in)");
  app.add_flag("--boot", options.boot, "Start in the developer launcher");
  app.add_option("--seed", options.seed, "Seed of the random source");
  app.add_option("--scene", options.scene, "Open only this scene, with no server");
  app.add_option("--clock", clock,
                 "Start the servers' clock at this time, such as \"2028-02-29 04:59\": the "
                 "private stand-in's (default: where the profile's last run stopped, or the "
                 "tests' instant), or with --scene the client's own (default: the tests' "
                 "instant); a --server keeps its own");
  app.add_flag("--verbose", verbose, "Print the whole log");
  app.set_version_flag("--version", VARNEX_VERSION);
  CLI11_PARSE(app, argc, argv);
  if (verbose) SetLogLevel(LogLevel::Debug);
  // Parsed before the session opens, so an unreadable time ends with status 2 and a failed script
  // with 1. Without --clock the option stays unset.
  if (!clock.empty()) {
    options.clock = drive::ServerClockSeconds(clock);
    if (!options.clock) {
      std::cerr << "--clock: not a date and time: " << clock << "\n";
      return 2;
    }
  }

  // Atomic, so the listener may clear it from whichever thread logs. Nothing sets it back to true.
  std::atomic<bool> passed = true;
  // A routine refused on an inactive object fails the run as an error does.
  const Subscription errors = ListenToLog([&](LogLevel level, std::string_view line) {
    if (level >= LogLevel::Error || IsRoutineRefusal(line)) passed = false;
  });
  // The listener already exists here and outlives the session, so errors logged while the session
  // opens or closes count too.
  Guarded("varnex-drive", [&] {
    const drive::Session session(options);
    std::ifstream file(script);
    // An empty path means standard input; the stream opened on it is then never read.
    if (!drive::RunScript(script.empty() ? std::cin : file, std::cout, !script.empty())) {
      passed = false;
    }
  });
  ResetGlobals();
  return passed ? 0 : 1;
}
