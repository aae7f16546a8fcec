#include "engine/base/archive.h"

#include <gtest/gtest.h>

namespace varnex {
namespace {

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

}  // namespace
}  // namespace varnex
