#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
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

void Play(ChildProcess& drive, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) ASSERT_NO_THROW(drive.Command(line)) << line;
}

// A screen that explains itself the first time it opens: how it is reached from the home, what its
// window says, and what shows once the window is closed.
struct Feature {
  std::vector<std::string> open;
  std::string header;
  int pages = 1;
  std::string screen;
  std::vector<std::string> leave;
};

const std::vector<std::string> kToBattleMenu = {"tap ButtonBattle", "wait Rank/Random 60"};
const std::vector<std::string> kLeaveToHome = {
    "tap MenuCloseButtons/OneHierarchy/ButtonClose/ButtonClose", "seconds 1", "tap ButtonHome",
    "wait LoungeLayout/Right/Mission/Face 30", "seconds 1"};
// The home's own panels close back onto the home.
const std::vector<std::string> kCloseToHome = {
    "tap MenuCloseButtons/OneHierarchy/ButtonClose/ButtonClose",
    "wait LoungeLayout/Right/Mission/Face 30", "seconds 1"};

std::vector<std::string> Then(std::vector<std::string> lines, const std::string& line) {
  lines.push_back(line);
  return lines;
}

const Feature kRankMatch{Then(kToBattleMenu, "tap Rank/Buttons/Random"), "Rank match", 2,
                         "WaitingRankMatch", kLeaveToHome};
const Feature kChallenges{Then(kToBattleMenu, "tap Single/Buttons/Challenges"), "Challenges", 1,
                          "MenuSingle", kLeaveToHome};
const Feature kRewardBox{
    {"tap LoungeLayout/Right/Present/Face"}, "Reward box", 1, "RewardBoxView", kCloseToHome};
const Feature kMissions{
    {"tap LoungeLayout/Right/Mission/Face"}, "Missions", 1, "MissionView", kCloseToHome};
const Feature kTwoOnTwo{Then(kToBattleMenu, "tap Enjoy2on2/Buttons/Random"), "2-on-2", 1,
                        "WaitingRankMatch", kLeaveToHome};

constexpr const char* kFeatureWindow = "TutorialWindowFull(Clone)";

// How many times the game server was told of a finished tutorial since the last look.
int RecordsSent(ChildProcess& drive) {
  int sent = 0;
  for (const std::string& line : drive.Command("standin commands")) {
    if (line.find("reqSetTutorial") != std::string::npos) ++sent;
  }
  return sent;
}

std::string Finished(ChildProcess& drive) {
  const std::vector<std::string> lines = drive.Command("standin finished");
  return lines.empty() ? "" : lines.front();
}

void OpenForTheFirstTime(ChildProcess& drive, const Feature& feature) {
  SCOPED_TRACE(feature.header);
  RecordsSent(drive);
  Play(drive, feature.open);
  const std::string frame = std::string(kFeatureWindow) + "/Frame";
  Play(drive, {"wait " + frame + "/Header 30", "expect " + frame + "/Header " + feature.header});
  for (int page = 0; page < feature.pages; ++page) {
    Play(drive, {"wait " + frame + "/Buttons/Ok 30", "seconds 0.5", "tap " + frame + "/Buttons/Ok",
                 "wait-gone " + frame + "/Buttons/Ok 30"});
  }
  Play(drive, {"wait " + feature.screen + " 30", "seconds 1"});
  EXPECT_EQ(RecordsSent(drive), 1);
  Play(drive, feature.leave);
}

// The window comes before the battle menu's entries go on and once the panels have loaded, so a
// second after the screen shows it would be there.
void OpenAgain(ChildProcess& drive, const Feature& feature) {
  SCOPED_TRACE(feature.header + ", again");
  RecordsSent(drive);
  Play(drive, feature.open);
  Play(drive, {"wait " + feature.screen + " 30", "seconds 1",
               "wait-gone " + std::string(kFeatureWindow) + " 0.1"});
  EXPECT_EQ(RecordsSent(drive), 0);
  Play(drive, feature.leave);
}

void ComeHome(ChildProcess& drive) {
  Play(drive, {"wait-scene Main 90", "wait LoungeLayout/Right/Mission/Face 60", "seconds 1"});
}

// The lessons are recorded one by one, so a player who leaves in the middle of one comes back to
// that one: those before it pass at once.
TEST(TutorialRestartLong, ALessonLeftHalfWayIsTheFirstAgain) {
  TemporaryFolder profile;
  auto first = Launch(profile);
  PlayUntil(*first, kLandLessonWindow);
  first.reset();

  const auto again = Launch(profile);
  EXPECT_NO_THROW(again->Command("wait-scene Game 90"));
  EXPECT_NO_THROW(again->Command(kLandLessonWindow));
  EXPECT_NO_THROW(again->Command("expect TutorialWindowMid(Clone)/Frame/Header Lands"));
}

// A tour is recorded as it begins, so one left half-way is not played again: the next home start
// goes on with the tour after it.
TEST(TutorialRestartLong, ATourLeftHalfWayIsNotPlayedAgain) {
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

// Rank match, challenges, the reward box, missions and, once its rank is reached, 2-on-2 each
// explain themselves the first time only, and still not after the game starts again: the game
// server keeps what has been shown, told of each once.
TEST(TutorialRestartLong, EachFeatureExplainsItselfOnce) {
  TemporaryFolder profile;
  auto first = Launch(profile);
  PlayUntil(*first, "wait Rank/Random 60");
  Play(*first, {"tap ButtonHome", "wait LoungeLayout/Right/Mission/Face 30", "seconds 1"});
  for (const Feature* feature : {&kRankMatch, &kChallenges, &kRewardBox, &kMissions}) {
    OpenForTheFirstTime(*first, *feature);
    OpenAgain(*first, *feature);
  }
  EXPECT_THAT(Finished(*first), testing::HasSubstr("3001 3002 3003 3004"));
  EXPECT_THAT(Finished(*first), testing::Not(testing::HasSubstr("3010")));
  // 2-on-2 opens at rank D, which the home reads when it starts.
  Play(*first, {"standin rank 2"});
  first.reset();

  auto again = Launch(profile);
  ComeHome(*again);
  OpenForTheFirstTime(*again, kTwoOnTwo);
  for (const Feature* feature : {&kTwoOnTwo, &kRankMatch, &kChallenges, &kRewardBox, &kMissions}) {
    OpenAgain(*again, *feature);
  }
  EXPECT_THAT(Finished(*again), testing::HasSubstr("3001 3002 3003 3004 3010"));
  again.reset();

  const auto third = Launch(profile);
  ComeHome(*third);
  OpenAgain(*third, kTwoOnTwo);
}

}  // namespace
}  // namespace varnex
