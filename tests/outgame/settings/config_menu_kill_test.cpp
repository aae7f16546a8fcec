#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/paths.h"
#include "engine/io/child_process.h"

// A whole client killed while the settings menu saves again and again.
namespace varnex {
namespace {

constexpr const char* kRows = "ConfigMenu/Menu/Panel/Rows/Content/Body/";
constexpr const char* kClose = "tap ConfigMenu/Menu/Panel/TitleBar/Close";
// The menu slides; a tap while it moves misses.
constexpr const char* kSettle = "seconds 0.5";

std::unique_ptr<ChildProcess> Client(const Path& profile) {
  return std::make_unique<ChildProcess>(Paths::Programs() / "varnex-drive",
                                        std::vector<std::string>{"--profile", profile.string()});
}

std::string Tap(const std::string& row) { return std::string("tap ") + kRows + row; }

// The value label of a row, as the menu shows it.
std::string Shown(ChildProcess& client, const std::string& row) {
  for (const std::string& line : client.Command(std::string("tree ") + kRows + row + "/Value")) {
    const size_t start = line.find('"');
    if (start != std::string::npos) return line.substr(start + 1, line.rfind('"') - start - 1);
  }
  return "";
}

TEST(SettingsThroughAKillLong, NothingSavedBeforeIsLost) {
  TemporaryFolder profile;
  auto client = Client(profile.Location());
  for (const std::string& line :
       {std::string("home"), std::string("tap MenuButton"), std::string(kSettle),
        Tap("Sound/Lines/BGM/Down"), Tap("Sound/Lines/BGM/Down"), std::string(kClose),
        std::string(kSettle)}) {
    client->Command(line);
  }
  // Each close writes every setting; the kill comes somewhere among them.
  constexpr int kRounds = 60;
  for (int i = 0; i < kRounds; ++i) {
    client->WriteLine("tap MenuButton");
    client->WriteLine(kSettle);
    client->WriteLine(
        Tap(i % 2 == 0 ? "Graphics/Lines/QualityLevel/Down" : "Graphics/Lines/QualityLevel/Up"));
    client->WriteLine(kClose);
    client->WriteLine(kSettle);
  }
  for (int answered = 0; answered < kRounds * 3;) {
    const auto line = client->ReadLine(10);
    ASSERT_TRUE(line);
    if (*line == "ok") ++answered;
  }
  client->Kill();

  client = Client(profile.Location());
  client->Command("home");
  client->Command("tap MenuButton");
  client->Command(kSettle);
  EXPECT_EQ(Shown(*client, "Sound/Lines/BGM"), "8");
  EXPECT_THAT(Shown(*client, "Graphics/Lines/QualityLevel"), testing::AnyOf("3", "4"));
}

}  // namespace
}  // namespace varnex
