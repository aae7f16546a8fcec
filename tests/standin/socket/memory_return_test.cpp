#include <limits>

#include <gtest/gtest.h>

#include "standin/socket/address_limits.h"

namespace varnex::standin {
namespace {

constexpr double kNothingWaits = std::numeric_limits<double>::infinity();

void ManyConnectionsGo() {
  for (int i = 0; i < 64; ++i) NoteConnectionGone();
}

// Every stand-in of a process gives back the one allocator's memory, each on its own clock: a
// stand-in started after another's clock ran far ahead still gives it back, and one clock keeps
// its second between two returns.
TEST(MemoryReturn, EachClockKeepsItsSpacingAndNoneHoldsAnotherOff) {
  ManyConnectionsGo();
  ASSERT_EQ(ReturnMemoryWhenDue(1e9), kNothingWaits);
  const int returned = MemoryReturns();

  ManyConnectionsGo();
  EXPECT_EQ(ReturnMemoryWhenDue(0), kNothingWaits);
  EXPECT_EQ(MemoryReturns(), returned + 1) << "a later stand-in's clock was held off by another's";

  ManyConnectionsGo();
  EXPECT_EQ(ReturnMemoryWhenDue(0.5), 1.0);
  EXPECT_EQ(MemoryReturns(), returned + 1);
  EXPECT_EQ(ReturnMemoryWhenDue(1.0), kNothingWaits);
  EXPECT_EQ(MemoryReturns(), returned + 2);
}

}  // namespace
}  // namespace varnex::standin
