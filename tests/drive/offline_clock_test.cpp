#include "masterdata/text/server_date_time.h"
#include "net/standin_process.h"
#include "support/home_test.h"

namespace varnex {
namespace {

using Network::WebSocket::ServerDateTime;

// A run of one scene has no server to stamp the servers' clock, which the fountains of a stage and
// other timetables go by. It starts at the tests' instant, or at the run's own, and moves only
// with the frames, so that the machine's calendar plays no part in a seeded run.
class OfflineClockTest : public HomeTest {};

TEST_F(OfflineClockTest, TheServersClockOfARunWithoutServerStartsAtItsInstant) {
  const std::optional<double> own = drive::ServerClockSeconds("2028-02-29 04:59");
  ASSERT_TRUE(own);
  for (const std::optional<double> clock : {std::optional<double>(), own}) {
    SCOPED_TRACE(clock ? "its own instant" : "the tests' instant");
    Launch({.scene = "Gallery", .clock = clock});
    const DateTime start =
        ServerDateTime::FromUnixTime(static_cast<int>(clock.value_or(StandinProcess::kTestStart)));
    const double launched = (ServerDateTime::Now() - start).TotalSeconds();
    EXPECT_GE(launched, 0);
    EXPECT_LT(launched, 1);
    StepSeconds(10);
    EXPECT_NEAR((ServerDateTime::Now() - start).TotalSeconds(), launched + 10, 1e-3);
    Quit();
  }
}

}  // namespace
}  // namespace varnex
