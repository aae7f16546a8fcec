#include "engine/device/text_collation.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace varnex {
namespace {

TEST(TextCollation, OrdersNamesAsReadersDo) {
  // Byte order would put every capital and "Zed" before "adam", and "Émile" last.
  std::vector<std::string> names = {"Zed", "émile", "adam", "Bob", "bob", "Émile", "Ann"};
  std::ranges::stable_sort(names, Device::LessByCulture);
  EXPECT_EQ(names,
            (std::vector<std::string>{"adam", "Ann", "bob", "Bob", "émile", "Émile", "Zed"}));
}

TEST(TextCollation, EqualTextsCompareEqual) {
  EXPECT_EQ(Device::CompareByCulture("Ann", "Ann"), 0);
  EXPECT_LT(Device::CompareByCulture("", "a"), 0);
  EXPECT_GT(Device::CompareByCulture("b", "a"), 0);
}

}  // namespace
}  // namespace varnex
