#include "standin/control.h"

#include <gmock/gmock.h>

#include "standin/standin.h"

namespace varnex::standin {
namespace {

TEST(Control, AHeldClockMovesOnlyBySteps) {
  Standin standin({});
  int ticks = 0;
  const Subscription counting = standin.GetClock().Ticked().Subscribe([&] { ++ticks; });
  EXPECT_EQ(RunCommand(standin, "clock hold 1000"), "1000\nok");
  EXPECT_EQ(RunCommand(standin, "step 2"), "ok");
  EXPECT_EQ(standin.GetClock().UnixMilliseconds(), 1'002'000);
  EXPECT_EQ(ticks, 60);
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
