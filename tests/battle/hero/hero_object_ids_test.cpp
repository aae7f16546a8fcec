/*
 * Checks that skill ids rise from a hero's base without ever dropping back, and that the cache of
 * recent ids holds twenty.
 */
#include "battle/hero/hero_object_ids.h"

#include <gtest/gtest.h>

namespace varnex {
namespace {

TEST(HeroObjectIds, CountUpFromTheHerosBaseAndAreNeverLowered) {
  HeroObjectIds ids;
  ids.InitializeSkillSequenceNo(1, 2);
  EXPECT_EQ(ids.GetSkillRangeObjectId(), 21'000'001);
  ids.SyncSkillRangeObjectId(5);
  ids.SyncSkillSequenceNo(5);
  // The sequence number equals the range id handed out last, since neither sync to 5 has lowered
  // it.
  EXPECT_EQ(ids.GetSkillSequenceNo(), 21'000'001);
  ids.SyncSkillRangeObjectId(21'000'010);
  EXPECT_EQ(ids.GetSkillRangeObjectId(), 21'000'011);
  EXPECT_EQ(ids.GetSkillSequenceNo(), 21'000'011);
}

TEST(HeroObjectIds, TheCacheForgetsTheOldestOfTwentyAndIgnoresRepeats) {
  HeroObjectIds ids;
  for (int id = 1; id <= 21; ++id) {
    ids.AddSkillRangeObjectId(id);
    // If repeats took places, only ids 12 to 21 would remain.
    ids.AddSkillRangeObjectId(id);
  }
  EXPECT_FALSE(ids.ContainSkillRangeObjectIdInCache(1));
  EXPECT_TRUE(ids.ContainSkillRangeObjectIdInCache(2));
  EXPECT_TRUE(ids.ContainSkillRangeObjectIdInCache(21));
}

}  // namespace
}  // namespace varnex
