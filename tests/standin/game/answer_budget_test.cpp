// An answer's budget, told the most that each record can take, lets through exactly the records
// that it lets through when it counts each one.
#include <gmock/gmock.h>

#include "protocol/common/competition.h"
#include "protocol/serializer.h"
#include "standin/game/limits.h"

namespace varnex::standin {
namespace {

common::CompetitionRoom Room(size_t nameLength) {
  return {.roomId = 7, .name = std::string(nameLength, 'n'), .capacity = 6};
}

// How many of the rooms each budget takes before it refuses one, and what it takes after that
// refusal: the rooms, with the most that each is said to take.
std::vector<bool> Taken(size_t bytes, const std::vector<common::CompetitionRoom>& rooms,
                        const std::vector<size_t>& most) {
  AnswerBudget budget(bytes);
  std::vector<bool> taken;
  for (size_t index = 0; index < rooms.size(); ++index) {
    taken.push_back(most.empty() ? budget.Take(rooms[index])
                                 : budget.Take(rooms[index], most[index]));
  }
  return taken;
}

TEST(AnswerBudget, TakesWithBoundsWhatItTakesCounting) {
  std::vector<common::CompetitionRoom> rooms;
  std::vector<size_t> exact;
  for (const size_t length : {10, 40, 3, 200, 25, 0, 90, 60, 5, 120, 30, 1}) {
    rooms.push_back(Room(length));
    exact.push_back(VnxSerializer::SizeOf(rooms.back()));
  }
  const auto scaled = [&](size_t factor, size_t extra) {
    std::vector<size_t> most;
    for (const size_t size : exact) most.push_back(size * factor + extra);
    return most;
  };
  size_t all = 0;
  for (const size_t size : exact) all += size;
  // Budgets that end the list early, late, exactly at a room's end, and not at all.
  for (const size_t bytes :
       {size_t{0}, exact[0], exact[0] + exact[1], all / 2, all - 1, all, all * 4}) {
    const std::vector<bool> counted = Taken(bytes, rooms, {});
    for (const auto& most : {exact, scaled(1, 1), scaled(3, 0), scaled(2, 50), scaled(40, 0)}) {
      EXPECT_EQ(Taken(bytes, rooms, most), counted)
          << bytes << " bytes, the first most " << most[0];
    }
  }
}

// Rooms taken by their bounds are counted as they are once a room does not fit those bounds, so
// that what they leave is taken, whichever way the next room is taken.
TEST(AnswerBudget, CountsWhatItTookByBoundsOnceTheyNoLongerFit) {
  const common::CompetitionRoom small = Room(10);
  const common::CompetitionRoom large = Room(300);
  const size_t smallSize = VnxSerializer::SizeOf(small);
  const size_t largeSize = VnxSerializer::SizeOf(large);
  AnswerBudget budget(2 * smallSize + largeSize);
  EXPECT_TRUE(budget.Take(small, 100 * smallSize));
  EXPECT_TRUE(budget.Take(small, smallSize + largeSize));
  EXPECT_TRUE(budget.Take(large, 100 * largeSize));
  EXPECT_FALSE(budget.Take(small));

  AnswerBudget counting(smallSize + largeSize);
  EXPECT_TRUE(counting.Take(small, smallSize + largeSize));
  EXPECT_TRUE(counting.Take(large));
  EXPECT_FALSE(counting.Take(small, smallSize));
}

}  // namespace
}  // namespace varnex::standin
