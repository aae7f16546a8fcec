/*
 * Writes small archives, then reads them back whole, cut short, and from a mapped file.
 */
#include "engine/base/archive.h"

#include <gtest/gtest.h>

#include "engine/base/paths.h"

namespace varnex {
namespace {

// Entries are given unsorted and one is empty, yet they must be found by full name. "a" is only
// the start of two names, so Find gives null where StartingWith("a/") gives both.
TEST(Archive, FindsEntriesAndRefusesEveryTruncation) {
  const std::string bytes = Archive::Write({{"b", "2"}, {"a/y", ""}, {"a/x", "1"}});
  const Archive archive = Archive::FromBytes(bytes).value();
  EXPECT_EQ(archive.Find("a/x")->bytes, "1");
  EXPECT_EQ(archive.Find("a"), nullptr);
  EXPECT_EQ(archive.StartingWith("a/").size(), 2u);
  for (size_t size = 0; size < bytes.size(); ++size) {
    EXPECT_FALSE(Archive::FromBytes(bytes.substr(0, size))) << size;
  }
  EXPECT_FALSE(Archive::FromBytes("VNXB\xff\xff\xff\xff"));
}

// A checksum of 0 means that none is compared, but a file cut by one byte is still refused with
// it. A missing or empty file gives no archive instead of throwing.
TEST(Archive, AMappedFileIsTakenOnlyWhileItIsWholeAndHasItsChecksum) {
  const std::string bytes = Archive::Write({{"a", "1"}, {"b", "22"}});
  const uint32_t checksum = Archive::Checksum(bytes);
  const Path file = Paths::Profile() / "kept.bundle";
  EXPECT_FALSE(Archive::TryMapFile(file, 0));
  const std::tuple<std::string, uint32_t, bool> cases[] = {
      {bytes, checksum, true},
      {bytes, 0, true},
      {bytes, checksum + 1, false},
      {bytes.substr(0, bytes.size() - 1), 0, false},
      {"", 0, false}};
  for (const auto& [written, expected, taken] : cases) {
    WriteFile(file, written);
    const std::optional<Archive> mapped = Archive::TryMapFile(file, expected);
    ASSERT_EQ(mapped.has_value(), taken) << written.size() << " " << expected;
    if (taken) EXPECT_EQ(mapped->Find("b")->bytes, "22");
  }
}

}  // namespace
}  // namespace varnex
