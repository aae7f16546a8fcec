/*
 * Runs file writes, locks, name checks and layered settings. The disk cases work in a
 * TemporaryFolder of their own, and a refusal shows up as an IoError, an empty optional or false,
 * depending on the call.
 */
#include "engine/base/files.h"

#include <gtest/gtest.h>

#include "engine/base/paths.h"
#include "engine/base/settings.h"

namespace varnex {
namespace {

TEST(Files, WritesLeaveNothingBesideTheFile) {
  const TemporaryFolder folder;
  WriteFile(folder / "a/b.txt", "old");
  EXPECT_TRUE(WriteFileIfChanged(folder / "a/b.txt", "new"));
  EXPECT_FALSE(WriteFileIfChanged(folder / "a/b.txt", "new"));
  EXPECT_THROW(WriteFile(folder / "a", "onto a folder"), IoError);
  EXPECT_THROW(ReadFile(folder / "a"), IoError);
  // Neither the finished writes nor the refused one may leave a helper file, so the listing holds
  // the target alone.
  EXPECT_EQ(ListFiles(folder.Location()), std::vector<std::string>{"a/b.txt"});
  EXPECT_EQ(ReadFile(folder / "a/b.txt"), "new");
}

TEST(Files, ALockHasOneHolderAtATime) {
  const TemporaryFolder folder;
  std::optional<FileLock> first = FileLock::TryTake(folder / "held");
  ASSERT_TRUE(first);
  EXPECT_FALSE(FileLock::TryTake(folder / "held"));
  const std::optional<FileLock> moved = std::move(first);
  // The moved-from optional still holds an object, so this destroys an emptied lock, which must
  // not release what the new holder owns.
  first.reset();
  EXPECT_FALSE(FileLock::TryTake(folder / "held"));
  EXPECT_THROW(FileLock::TryTake(folder / "absent/held"), IoError);
}

TEST(Files, ALockIsFreeAgainOnceItsHolderGoes) {
  const TemporaryFolder folder;
  {
    const std::optional<FileLock> held = FileLock::TryTake(folder / "held");
  }
  EXPECT_TRUE(FileLock::TryTake(folder / "held"));
}

TEST(Files, NamesThatLeaveTheirFolderAreUnsafe) {
  EXPECT_TRUE(IsSafeRelativePath("se/a..b"));
  for (const char* name : {"", "/a", "..", "a/../b", "a//b", "a/", "./a", "a\\b", "a\nb"}) {
    EXPECT_FALSE(IsSafeRelativePath(name)) << name;
  }
}

TEST(Settings, LaterSourcesWin) {
  EXPECT_EQ(Settings::Int("game_port"), 1443);
  EXPECT_ANY_THROW(Settings::Text("no_such_setting"));

  const TemporaryFolder profile;
  WriteFile(profile / "settings.yaml", "game_port: 1");
  // The port was already read as 1443, so the change of profile must reach later reads.
  Paths::SetProfile(profile.Location().string());
  EXPECT_EQ(Settings::Int("game_port"), 1);

  setenv("VARNEX_GAME_PORT", "2", 1);
  EXPECT_EQ(Settings::Int("game_port"), 2);
  // An override ranks above the environment, which ranks above the profile's file.
  Settings::Override("game_port", "3");
  EXPECT_EQ(Settings::Int("game_port"), 3);
  unsetenv("VARNEX_GAME_PORT");
}

}  // namespace
}  // namespace varnex
