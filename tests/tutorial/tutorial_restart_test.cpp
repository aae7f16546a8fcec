#include <fstream>

#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "engine/base/paths.h"
#include "engine/io/child_process.h"

namespace varnex {
namespace {

constexpr const char* kFirstRun = "tests/scenarios/tutorial_first_run.drive";
constexpr const char* kLandLessonWindow = "wait TutorialWindowMid(Clone)/Frame/Buttons/Ok 120";
constexpr const char* kLevelUpTourTap = "tap ButtonCard";

std::unique_ptr<ChildProcess> Launch(const TemporaryFolder& profile) {
  return std::make_unique<ChildProcess>(
      Paths::Programs() / "varnex-drive",
      std::vector<std::string>{"--profile", profile.Location().string(), "--seed", "3"});
}

// Plays the first run up to the first line that is `last`, and that one too.
void PlayUntil(ChildProcess& drive, std::string_view last) {
  std::ifstream script(kFirstRun);
  ASSERT_TRUE(script) << kFirstRun;
  for (std::string line; std::getline(script, line);) {
    if (line.empty() || line.front() == '#') continue;
    ASSERT_NO_THROW(drive.Command(line)) << line;
    if (line == last) return;
  }
  FAIL() << "the first run has no line " << last;
}

// The lessons are recorded one by one, so a player who leaves in the middle of one comes back to
// that one: those before it pass at once.
TEST(TutorialRestart, ALessonLeftHalfWayIsTheFirstAgainLong) {
  TemporaryFolder profile;
  auto first = Launch(profile);
  PlayUntil(*first, kLandLessonWindow);
  first.reset();

  const auto again = Launch(profile);
  EXPECT_NO_THROW(again->Command("wait-scene Game 90"));
  EXPECT_NO_THROW(again->Command(kLandLessonWindow));
  EXPECT_NO_THROW(
      again->Command("expect TutorialWindowMid(Clone)/Frame/Header フラッグのチュートリアル"));
}

// A tour is recorded as it begins, so one left half-way is not played again: the next home start
// goes on with the tour after it.
TEST(TutorialRestart, ATourLeftHalfWayIsNotPlayedAgainLong) {
  TemporaryFolder profile;
  auto first = Launch(profile);
  PlayUntil(*first, kLevelUpTourTap);
  first.reset();

  const auto again = Launch(profile);
  EXPECT_NO_THROW(again->Command("wait-scene Main 90"));
  EXPECT_NO_THROW(again->Command("wait TutorialWindowMid(Clone)/Frame/Message 60"));
  EXPECT_NO_THROW(again->Command("seconds 1"));
  EXPECT_NO_THROW(again->Command(
      "expect TutorialWindowMid(Clone)/Frame/Message New cards come from the card draw."));
}

}  // namespace
}  // namespace varnex
