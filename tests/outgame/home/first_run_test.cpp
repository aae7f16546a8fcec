#include <chrono>
#include <fstream>
#include <sstream>
#include <string_view>
#include <thread>

#include <gtest/gtest.h>

#include "engine/base/files.h"
#include "engine/base/paths.h"
#include "engine/io/child_process.h"

namespace varnex {
namespace {

// The first run's script, which this test plays whole in place of a scenario of its own.
constexpr const char* kFirstRun = "tests/scenarios/parts/first_run.drive";

std::unique_ptr<ChildProcess> Launch(const TemporaryFolder& profile,
                                     const std::vector<std::string>& flags = {}) {
  std::vector<std::string> arguments{"--profile", profile.Location().string()};
  arguments.insert(arguments.end(), flags.begin(), flags.end());
  return std::make_unique<ChildProcess>(Paths::Programs() / "varnex-drive", arguments);
}

// The flags that a scenario's "# flags:" line gives its run, such as the seed whose match is won.
std::vector<std::string> FlagsOf(const std::string& path) {
  constexpr std::string_view kFlags = "# flags:";
  std::ifstream script(path);
  std::vector<std::string> flags;
  for (std::string line; std::getline(script, line);) {
    if (!line.starts_with(kFlags)) continue;
    std::istringstream words(line.substr(kFlags.size()));
    for (std::string word; words >> word;) flags.push_back(word);
  }
  return flags;
}

// The whole first run, by its script, which ends as a scenario does: the program ends by itself at
// the script's end and has logged no error. Then the program again on the same profile.
TEST(FirstRun, ARestartGoesStraightHomeWithTheProgress) {
  TemporaryFolder profile;
  auto first = Launch(profile, FlagsOf(kFirstRun));
  std::ifstream script(kFirstRun);
  ASSERT_TRUE(script) << kFirstRun;
  for (std::string line; std::getline(script, line);) {
    if (line.empty() || line.front() == '#') continue;
    first->Command(line);
  }
  first->Command("wait Wallet/Energy 10");
  const std::vector<std::string> energy = first->Command("tree Wallet/Energy");
  first->EndInput();
  std::string said;
  while (const std::optional<std::string> line = first->ReadLine()) said += *line + "\n";
  // As long as the program takes to end, however busy the machine; a hang fails by the test's own
  // time-out.
  while (!first->Ended()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ(first->Ended(), "exit status 0") << said;
  first.reset();

  const auto again = Launch(profile);
  again->Command("wait ButtonHome 60");
  again->Command("expect NotificationBar Ann");
  again->Command("expect TimeReward/Used 1");
  const std::vector<std::string> countDown = again->Command("tree TimeReward/CountDown");
  ASSERT_FALSE(countDown.empty());
  EXPECT_NE(countDown.front().find("m "), std::string::npos) << countDown.front();
  EXPECT_EQ(again->Command("tree Wallet/Energy"), energy);
  const std::vector<std::string> stats = again->Command("stats");
  ASSERT_FALSE(stats.empty());
  EXPECT_NE(stats.front().find(R"("view":"SNSMenu")"), std::string::npos) << stats.front();
}

}  // namespace
}  // namespace varnex
