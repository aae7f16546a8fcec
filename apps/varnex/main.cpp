#include <cstdio>
#include <random>

#include <CLI/CLI.hpp>
#include <unistd.h>

#include "app/entry_point.h"
#include "engine/base/files.h"
#include "engine/base/global.h"
#include "engine/base/paths.h"
#include "engine/base/random.h"
#include "engine/base/settings.h"
#include "engine/io/window.h"
#include "net/local_server.h"

using namespace varnex;

namespace {

// Two windows on one profile would be one player twice, each saving over the other.
FileLock HoldProfile() {
  std::optional<FileLock> lock = FileLock::TryTake(Paths::Profile() / "in_use.lock");
  if (lock) return std::move(*lock);
  throw IoError(
      fmt::format("the profile '{}' is open in another window; --profile NAME plays "
                  "as another player",
                  Paths::Profile().string()));
}

// Says which local server the game plays on, and again each time that Retry starts it anew. What
// the player types in the terminal, or what a pipe brings, then goes to the control channel of the
// one that this window started, between frames, and the answer is printed; a window that started
// none answers so, as it does when it plays on servers set by hand.
void ListenToTheTerminal() {
  if (LocalServer::CurrentOrigin() != LocalServer::Origin::None) {
    const auto tell = [](const std::string& line) {
      fmt::print("{}\n", line);
      if (LocalServer::CurrentOrigin() == LocalServer::Origin::ThisProgram &&
          isatty(STDIN_FILENO) != 0) {
        fmt::print("Type the local server's commands here; 'help' lists them.\n");
      }
      std::fflush(stdout);
    };
    tell(LocalServer::Announcement());
    LocalServer::TellRestarts(tell);
  }
  LocalServer::RelayLines(stdin, stdout).detach();
}

void Play(const EntryPoint::Options& options) {
  EntryPoint::Configure(options);
  const FileLock profile = HoldProfile();
  Window window("Varnex");
  LocalServer::StartIfNeeded();
  ListenToTheTerminal();
  Random::Seed(std::random_device()());
  EntryPoint::Start(options);
  window.Run();
  const std::optional<std::string> ended = LocalServer::Stopped();
  const bool lostOwn = ended && LocalServer::CurrentOrigin() == LocalServer::Origin::ThisProgram;
  LocalServer::Stop();
  if (window.LostDisplay()) throw IoError("the display went away; what the game keeps was saved");
  if (lostOwn)
    throw IoError(fmt::format("the local server stopped ({}) and was not started again", *ended));
}

}  // namespace

int main(int argc, char** argv) {
  EntryPoint::Options options{.profile = "default"};
  CLI::App app("Varnex: three-against-three battles for five lands.");
  app.add_option("--server", options.server, "Server host (default: the stand-in on this machine)");
  app.add_option("--profile", options.profile, "Name or folder of the profile")
      ->capture_default_str();
  app.add_flag("--boot", options.boot, "Start in the developer launcher");
  app.set_version_flag("--version", VARNEX_VERSION);
  CLI11_PARSE(app, argc, argv);

  int status = 0;
  try {
    Play(options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "varnex: {}\n", error.what());
    status = 1;
  }
  ResetGlobals();
  return status;
}
