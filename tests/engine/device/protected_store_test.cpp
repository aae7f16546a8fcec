/*
 * Writes, reads and removes named secrets, then changes the files behind them in the profile's
 * protected folder. A read that finds nothing usable gives nullopt and does not throw, while a
 * write under a refused name throws IoError.
 */
#include "engine/device/protected_store.h"

#include <gtest/gtest.h>

#include "engine/base/paths.h"

namespace varnex {
namespace {

namespace fs = std::filesystem;
using namespace Device;

TEST(ProtectedStore, KeepsASecretSealedAndClosedToOthers) {
  ProtectedStore::Write("pin", "1234");
  EXPECT_EQ(ProtectedStore::Read("pin"), "1234");
  const Path file = Paths::Profile() / "protected" / "pin";
  EXPECT_EQ(ReadFile(file).find("1234"), std::string::npos);
  // Mode 0600 for the entry and 0700 for its folder.
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::status(file.parent_path()).permissions() & fs::perms::all, fs::perms::owner_all);

  ProtectedStore::Write("pin", "");
  // An empty secret is still an entry, distinct from nullopt.
  EXPECT_EQ(ProtectedStore::Read("pin"), "");
  ProtectedStore::Remove("pin");
  EXPECT_EQ(ProtectedStore::Read("pin"), std::nullopt);
  // Removing an entry that is already gone must pass quietly.
  ProtectedStore::Remove("pin");
}

TEST(ProtectedStore, FindsNothingInAnEntryThatWasAlteredOrMoved) {
  ProtectedStore::Write("a", "1234");
  ProtectedStore::Write("b", "5678");
  const Path folder = Paths::Profile() / "protected";
  std::string altered = ReadFile(folder / "a");
  altered.back() ^= 1;
  WriteFile(folder / "a", altered);
  EXPECT_EQ(ProtectedStore::Read("a"), std::nullopt);
  // An entry copied under another name does not open there.
  fs::copy_file(folder / "b", folder / "c");
  EXPECT_EQ(ProtectedStore::Read("c"), std::nullopt);
  EXPECT_EQ(ProtectedStore::Read("b"), "5678");
  // Without its key nothing opens.
  RemovePath(folder / ".key");
  EXPECT_EQ(ProtectedStore::Read("b"), std::nullopt);
}

TEST(ProtectedStore, RefusesNamesThatLeaveItsFolder) {
  // The key lies beside the entries as .key, so no entry may take that name.
  for (const char* name : {"", "../x", "a/b", ".key"}) {
    EXPECT_THROW(ProtectedStore::Write(name, "1"), IoError) << name;
    EXPECT_EQ(ProtectedStore::Read(name), std::nullopt) << name;
  }
}

}  // namespace
}  // namespace varnex
