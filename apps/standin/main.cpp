#include <CLI/CLI.hpp>

#include "engine/base/global.h"
#include "engine/base/listening_mark.h"
#include "engine/base/log.h"
#include "engine/base/paths.h"
#include "standin/standin.h"

using namespace varnex;

int main(int argc, char** argv) {
  standin::Options options{.data = Paths::UserData() / "standin",
                           .content = Paths::PackedContent()};
  CLI::App app("Stand-in game, lobby, relay and content servers. Type 'help' for commands.");
  app.add_option("--listen", options.listen, "Address to listen on")->capture_default_str();
  app.add_option("--data", options.data, "Folder for accounts and replays");
  app.add_option("--content", options.content, "Folder that varnex-pack wrote");
  app.add_option("--held-clock", options.heldClock,
                 "Hold the clock at these Unix seconds from the start; it moves by 'step' alone")
      // Dates are kept as 32-bit seconds, with room for the spans that the servers add.
      ->check(CLI::Range(0.0, static_cast<double>(standin::Clock::kLatestUnixSeconds)));
  app.set_version_flag("--version", VARNEX_VERSION);
  CLI11_PARSE(app, argc, argv);

  const bool served = Guarded("varnex-standin", [&] {
    std::filesystem::create_directories(options.data);
    standin::Standin servers(options);
    servers.StartServices();
    MarkListening(options.data, options.listen);
    // Printed only after the services have started and the mark is set, so a parent process can
    // wait for this line. The flush matters when output goes to a pipe, where the line would
    // otherwise sit in the buffer while the loop runs.
    fmt::print("ready\n");
    std::fflush(stdout);
    servers.Run();
    UnmarkListening(options.data);
  });
  ResetGlobals();
  return served ? 0 : 1;
}
