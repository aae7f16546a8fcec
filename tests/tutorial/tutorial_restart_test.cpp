#include <fstream>

#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "engine/base/paths.h"
#include "engine/io/child_process.h"

namespace varnex {
namespace {

constexpr const char* kFirstRun = "tests/scenarios/tutorial_first_run.drive";
constexpr const char* kLandLessonWindow = "wait TutorialWindowMid(Clone)/Frame/Buttons/Ok 120";

std::unique_ptr<ChildProcess> Launch(const TemporaryFolder& profile) {
  return std::make_unique<ChildProcess>(
      Paths::Programs() / "varnex-drive",
      std::vector<std::string>{"--profile", profile.Location().string(), "--seed", "3"});
}

// The lessons are recorded one by one, so a player who leaves in the middle of one comes back to
// that one: those before it pass at once.
TEST(TutorialRestart, ALessonLeftHalfWayIsTheFirstAgainLong) {
  TemporaryFolder profile;
  auto first = Launch(profile);
  std::ifstream script(kFirstRun);
  ASSERT_TRUE(script) << kFirstRun;
  for (std::string line; std::getline(script, line);) {
    if (line.empty() || line.front() == '#') continue;
    ASSERT_NO_THROW(first->Command(line)) << line;
    if (line == kLandLessonWindow) break;
  }
  first.reset();

  const auto again = Launch(profile);
  EXPECT_NO_THROW(again->Command("wait-scene Game 90"));
  EXPECT_NO_THROW(again->Command(kLandLessonWindow));
  EXPECT_NO_THROW(
      again->Command("expect TutorialWindowMid(Clone)/Frame/Header フラッグのチュートリアル"));
}

}  // namespace
}  // namespace varnex
