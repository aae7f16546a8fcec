/*
 * Checks, without any network, the two halves of reliable delivery: a filter that refuses ids it
 * has seen from a sender, and a cache that resends a datagram to those who have not acknowledged
 * it. Time enters the cache only through the step given to Update.
 */
#include <gtest/gtest.h>

#include "net/datagram/duplicate_filter.h"
#include "net/datagram/resend_cache.h"

namespace varnex {
namespace {

TEST(DuplicateFilter, AnOvertakenGuaranteedIdPassesUntilTheRingIsFull) {
  DuplicateFilter filter;
  EXPECT_TRUE(filter.AcceptGuaranteed(7, 3));
  // A lower id that was overtaken on the way is still new and passes once.
  EXPECT_TRUE(filter.AcceptGuaranteed(7, 2));
  EXPECT_FALSE(filter.AcceptGuaranteed(7, 2));
  EXPECT_TRUE(filter.AcceptGuaranteed(8, 2));
  // These 96 ids push 2 and 3 out of the ring of 64. Id 3 is refused afterwards because it is
  // older than everything still held.
  for (int id = 4; id < 100; ++id) EXPECT_TRUE(filter.AcceptGuaranteed(7, id));
  EXPECT_FALSE(filter.AcceptGuaranteed(7, 3));
  // The count is the highest id accepted, 99, and not the 98 ids that passed.
  EXPECT_EQ(filter.GetUserGuaranteePacketCount(7), 99);
}

// A full ring of 64 takes the 65th id in the slot after the newest, the oldest one's: the newest
// ids stay held, and the overwritten one, older than all, still counts as seen.
TEST(DuplicateFilter, The65thGuaranteedIdTakesTheOldestSlot) {
  DuplicateFilter filter;
  for (int id = 1; id <= 65; ++id) ASSERT_TRUE(filter.AcceptGuaranteed(7, id));
  EXPECT_EQ(filter.GetUserGuaranteePacketCount(7), 65);
  for (const int held : {2, 63, 64, 65}) EXPECT_FALSE(filter.AcceptGuaranteed(7, held)) << held;
  EXPECT_FALSE(filter.AcceptGuaranteed(7, 1));
  EXPECT_TRUE(filter.AcceptGuaranteed(7, 66));
  EXPECT_FALSE(filter.AcceptGuaranteed(7, 2)) << "the 66th took 2's slot";
  EXPECT_EQ(filter.GetUserGuaranteePacketCount(7), 66);
}

TEST(DuplicateFilter, PlainIdsAreOrderedPerMessageTypeAndCanBeRealigned) {
  DuplicateFilter filter;
  EXPECT_TRUE(filter.AcceptPlain(7, 100, 15));
  EXPECT_FALSE(filter.AcceptPlain(7, 100, 12));
  // Id 0 passes even after 15.
  EXPECT_TRUE(filter.AcceptPlain(7, 100, 0));
  EXPECT_TRUE(filter.AcceptPlain(7, 200, 8));
  filter.AcceptGuaranteed(7, 5);

  // Realigning may move a sender backwards: 11 then passes although 15 was seen, and guaranteed id
  // 5 passes a second time because the mark is back at 4.
  filter.SetReceivedPacketIndex(7, 10, 4);
  EXPECT_EQ(filter.GetUserPacketCount(7), 10);
  EXPECT_TRUE(filter.AcceptPlain(7, 100, 11));
  EXPECT_TRUE(filter.AcceptPlain(7, 200, 9));
  EXPECT_TRUE(filter.AcceptGuaranteed(7, 5));
}

TEST(ResendCache, ResendsToTheUnreachedUntilTheLimit) {
  ResendCache<int> cache;
  cache.SetLimit(2);
  // Nobody is named to reach, so this entry is never resent.
  cache.Add(0, 1, 10, {});
  cache.Add(0, 1, 11, {2, 3});
  cache.Add(0, 5, 12, {2});
  cache.Acknowledge(11, 2);
  // Drops packet 12, whose second argument was 5. Packet 11 stays, with only user 3 left after
  // user 2's acknowledgement.
  cache.RemoveFrom(5);

  std::vector<std::pair<int, int>> resent;
  for (int step = 0; step < 10; ++step) {
    cache.Update(
        0.5f, [&](const auto& entry, int toId) { resent.emplace_back(entry.packetIndex, toId); });
  }
  EXPECT_EQ(resent, (std::vector<std::pair<int, int>>{{11, 3}, {11, 3}}));
  // The entry is gone after its second resend although user 3 never acknowledged it.
  EXPECT_EQ(cache.Size(), 0U);
}

}  // namespace
}  // namespace varnex
