#include "standin/control.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "standin/standin.h"

namespace varnex::standin {
namespace {

TEST(Control, AHeldClockMovesOnlyBySteps) {
  Standin standin({});
  int ticks = 0;
  const Subscription counting = standin.GetClock().OnTick([&](Clock::Due& due) {
    ++ticks;
    due.Next();
  });
  EXPECT_EQ(RunCommand(standin, "clock hold 1000"), "1000\nok");
  EXPECT_EQ(RunCommand(standin, "step 2"), "ok");
  EXPECT_EQ(standin.GetClock().UnixMilliseconds(), 1'002'000);
  EXPECT_EQ(ticks, 60);
}

// What is ready when a step comes, such as the read of a datagram that has arrived, runs at the
// time before it.
TEST(Control, AStepRunsWhatIsReadyBeforeTheClockMoves) {
  Standin standin({});
  RunCommand(standin, "clock hold 1000");
  int64_t heardAt = 0;
  boost::asio::post(standin.Io(), [&] { heardAt = standin.GetClock().UnixMilliseconds(); });
  EXPECT_EQ(RunCommand(standin, "step 2"), "ok");
  EXPECT_EQ(heardAt, 1'000'000);
}

// A long step raises its first and last ticks, and between them those that someone needs.
TEST(Control, AStepCostsTheTicksThatSomeoneNeeds) {
  Standin standin({});
  Clock& clock = standin.GetClock();
  RunCommand(standin, "clock hold 1000");
  const double start = clock.Seconds();
  std::vector<double> heard;
  const Subscription waiting = clock.OnTick([&](Clock::Due& due) {
    heard.push_back(clock.Seconds() - start);
    if (heard.size() < 4) due.At(start + 100.0 * static_cast<double>(heard.size()));
  });
  EXPECT_EQ(RunCommand(standin, "step 6100001"), "ok");
  ASSERT_EQ(heard.size(), 5);
  for (size_t tick = 1; tick < 4; ++tick) {
    EXPECT_GE(heard[tick], 100.0 * static_cast<double>(tick)) << tick;
    EXPECT_LT(heard[tick], 100.0 * static_cast<double>(tick) + Clock::kTickSeconds) << tick;
  }
  EXPECT_DOUBLE_EQ(heard.back(), 6100001);
  EXPECT_EQ(clock.UnixMilliseconds(), int64_t{6'100'001'000} + 1'000'000);
}

// A step of whole seconds moves the held clock by exactly that much, however many of its ticks
// someone needed and wherever the steps of a client's frames left it, so that a span measured on
// it, such as a ten-minute window, ends on its mark; and a client's frames do not drift from it.
TEST(Control, AStepOfWholeSecondsLandsOnItsMark) {
  const std::string frame = fmt::format("step {}", 1.0 / 30);
  for (const bool needsEveryTick : {false, true}) {
    Standin standin({});
    Clock& clock = standin.GetClock();
    RunCommand(standin, "clock hold 1000");
    const Subscription ticking = clock.OnTick([&](Clock::Due& due) {
      if (needsEveryTick) due.Next();
    });
    RunCommand(standin, frame);
    const double mark = clock.Seconds();
    int stepped = 0;
    for (const int seconds : {1, 599, 600, 601, 3600}) {
      EXPECT_EQ(RunCommand(standin, fmt::format("step {}", seconds)), "ok");
      stepped += seconds;
      EXPECT_EQ(clock.Seconds() - mark, stepped)
          << seconds << (needsEveryTick ? ", each tick" : "");
    }
    const double beforeFrames = clock.Seconds();
    for (int frames = 0; frames < 30 * 60; ++frames) RunCommand(standin, frame);
    EXPECT_NEAR(clock.Seconds() - beforeFrames, 60, 1e-6);
  }
}

// Dates are kept as 32-bit seconds: a clock is refused that they could not hold a year ahead of,
// whether it is set or stepped there.
TEST(Control, RefusesAClockThatTheRecordsCannotHold) {
  Standin standin({});
  const int64_t latest = Clock::kLatestUnixSeconds;
  EXPECT_THAT(RunCommand(standin, fmt::format("clock hold {}", latest + 1)),
              testing::StartsWith("error: the clock goes no later than"));
  EXPECT_THAT(RunCommand(standin, "clock 2147483647"), testing::StartsWith("error: "));
  EXPECT_EQ(RunCommand(standin, fmt::format("clock hold {}", latest - 10)),
            fmt::format("{}\nok", latest - 10));
  EXPECT_THAT(RunCommand(standin, "step 11"), testing::StartsWith("error: "));
  EXPECT_THAT(RunCommand(standin, "step 99999999999"), testing::StartsWith("error: "));
  EXPECT_EQ(standin.GetClock().UnixSeconds(), latest - 10);
  EXPECT_EQ(RunCommand(standin, "step 10"), "ok");
  EXPECT_EQ(standin.GetClock().UnixSeconds(), latest);
}

TEST(Control, SwitchesFaultsAndRefusesNonsense) {
  Standin standin({});
  RunCommand(standin, "fault missing a.bundle");
  EXPECT_EQ(standin.GetFaults().Text("missing"), "a.bundle");
  RunCommand(standin, "fault missing off");
  EXPECT_FALSE(standin.GetFaults().IsOn("missing"));
  for (const char* line :
       {"dance", "fault", "fault gremlins", "step -1", "clock soon", "push", "push pshNothing"}) {
    EXPECT_THAT(RunCommand(standin, line), testing::StartsWith("error: ")) << line;
  }
}

}  // namespace
}  // namespace varnex::standin
