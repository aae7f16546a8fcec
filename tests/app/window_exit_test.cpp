#include <chrono>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "engine/base/paths.h"
#include "net/standin_process.h"

// The game in a window of a display of its own, which ends whatever its servers and its display
// are doing, and saves on the way out.
namespace varnex {
namespace {

const Path kDisplayServer = "/usr/bin/Xvfb";

// A display server on the first free number from high up: people and programs that choose a
// number of their own choose low ones, and the lowest free one that the server would pick by
// itself could be the very one that another asks for while the test runs. A number in use makes
// the server end at once; it says the number once it serves it.
struct TestDisplay {
  static constexpr int kFirstNumber = 1000;
  static constexpr int kNumbersTried = 200;

  TestDisplay() {
    for (int number = kFirstNumber; number < kFirstNumber + kNumbersTried; ++number) {
      const std::string said = std::to_string(number);
      auto started = std::make_unique<ChildProcess>(
          kDisplayServer,
          std::vector<std::string>{":" + said, "-displayfd", "1", "-nolisten", "tcp"});
      if (started->ReadLine() != said) continue;
      server = std::move(started);
      name = ":" + said;
      return;
    }
    throw IoError("no display number was free for the display server");
  }

  std::unique_ptr<ChildProcess> server;
  std::string name;
};

// Waits as long as the program needs, however busy the machine; a hang fails by the test's own
// time-out.
void WaitUntil(const auto& done) {
  while (!done()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

std::string WaitForEnd(ChildProcess& program) {
  WaitUntil([&] { return program.Ended().has_value(); });
  return *program.Ended();
}

enum class Ending { Terminated, DisplayGone, DisplayGoneThenTerminated };

class WindowExitLong : public testing::TestWithParam<Ending> {};

TEST_P(WindowExitLong, EndsAndSavesWithItsServerGone) {
  if (!FileExists(kDisplayServer)) GTEST_SKIP() << "no display server to open a window on";
  TemporaryFolder folder;
  const Path profile = folder.Location() / "profile";
  auto display = std::make_unique<TestDisplay>();
  auto standin = std::make_unique<StandinProcess>(
      StandinProcess::Options{.data = folder.Location() / "servers"});
  setenv("DISPLAY", display->name.c_str(), 1);
  ChildProcess game(Paths::Programs() / "varnex",
                    {"--server", standin->Address(), "--profile", profile.string()});
  unsetenv("DISPLAY");

  // The tables come from the server once the window is open; the bundles' versions are written
  // on the way out.
  WaitUntil([&] { return FileExists(profile / "metadata.cbin") || game.Ended(); });
  ASSERT_EQ(game.Ended(), std::nullopt);
  standin.reset();
  const Path versions = profile / "crc_cache.bin";
  ASSERT_FALSE(FileExists(versions));

  const Ending ending = GetParam();
  if (ending != Ending::Terminated) display.reset();
  if (ending != Ending::DisplayGone) game.Signal(SIGTERM);
  EXPECT_EQ(WaitForEnd(game), ending == Ending::Terminated ? "exit status 0" : "exit status 1");
  EXPECT_TRUE(FileExists(versions)) << "the way out saved nothing";
}

INSTANTIATE_TEST_SUITE_P(Endings, WindowExitLong,
                         testing::Values(Ending::Terminated, Ending::DisplayGone,
                                         Ending::DisplayGoneThenTerminated));

// A window pointed at servers started by hand started none to type to: a command typed in its
// terminal is answered with that, where it once went unanswered.
TEST(TerminalLong, ALineTypedToAWindowThatStartedNoServerIsAnswered) {
  if (!FileExists(kDisplayServer)) GTEST_SKIP() << "no display server to open a window on";
  TemporaryFolder folder;
  TestDisplay display;
  StandinProcess standin(StandinProcess::Options{.data = folder.Location() / "servers"});
  setenv("DISPLAY", display.name.c_str(), 1);
  ChildProcess game(Paths::Programs() / "varnex", {"--server", standin.Address(), "--profile",
                                                   (folder.Location() / "p").string()});
  unsetenv("DISPLAY");

  ASSERT_TRUE(game.WriteLine("charge 3000"));
  std::optional<std::string> said;
  while ((said = game.ReadLine()) && !said->starts_with("error:")) {
  }
  EXPECT_EQ(said, "error: this window started no local server");
  game.Signal(SIGTERM);
  EXPECT_EQ(WaitForEnd(game), "exit status 0");
}

}  // namespace
}  // namespace varnex
