#include "standin/socket/fair_turns.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace varnex::standin {
namespace {

void RunAll(FairTurns& turns) {
  while (turns.RunTurn()) {
  }
}

TEST(FairTurnsTest, AnAddressWithManyConnectionsIsServedAsOftenAsOneWithOne) {
  FairTurns turns;
  std::vector<std::string> served;
  const auto work = [&](std::string name) { return [&served, name] { served.push_back(name); }; };
  // 64 connections of one address have a request each, then an honest player's comes, then a
  // second address's two.
  EXPECT_TRUE(turns.Queue("mallory", work("m0")));
  for (int i = 1; i < 64; ++i) EXPECT_FALSE(turns.Queue("mallory", work("m" + std::to_string(i))));
  EXPECT_FALSE(turns.Queue("ann", work("ann")));
  EXPECT_FALSE(turns.Queue("eve", work("e0")));
  EXPECT_FALSE(turns.Queue("eve", work("e1")));
  EXPECT_EQ(turns.Waiting(), 67U);

  RunAll(turns);
  ASSERT_EQ(served.size(), 67U);
  EXPECT_EQ(std::vector(served.begin(), served.begin() + 6),
            (std::vector<std::string>{"m0", "ann", "e0", "m1", "e1", "m2"}));
  // Each address's own work keeps its order.
  for (int i = 3; i < 64; ++i) EXPECT_EQ(served.at(i + 3), "m" + std::to_string(i));
  EXPECT_EQ(turns.Waiting(), 0U);
  // Idle again: the next work asks for a turn.
  EXPECT_TRUE(turns.Queue("ann", work("again")));
}

TEST(FairTurnsTest, WorkQueuedByATurnWaitsBehindTheOtherAddresses) {
  FairTurns turns;
  std::vector<std::string> served;
  // A connection's next read is queued by the turn that served its message, as a flood's
  // connection does message after message.
  std::function<void()> flood = [&] {
    served.push_back("m");
    if (served.size() < 6) turns.Queue("mallory", flood);
  };
  turns.Queue("mallory", flood);
  turns.Queue("ann", [&] { served.push_back("ann"); });
  RunAll(turns);
  EXPECT_EQ(served, (std::vector<std::string>{"m", "ann", "m", "m", "m", "m"}));
}

TEST(FairTurnsTest, AnAddressAloneTakesEveryTurnInItsOrder) {
  FairTurns turns;
  std::vector<int> served;
  for (int i = 0; i < 5; ++i) turns.Queue("127.0.0.1", [&served, i] { served.push_back(i); });
  int run = 0;
  while (turns.RunTurn()) ++run;
  EXPECT_EQ(run, 4);  // the fifth tells that none is left
  EXPECT_EQ(served, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_FALSE(turns.RunTurn());
}

}  // namespace
}  // namespace varnex::standin
