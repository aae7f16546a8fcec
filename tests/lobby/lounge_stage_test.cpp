// A lounge on a stage that the client's tables lack: the member is refused it and goes home.

#include <fmt/format.h>

#include "engine/base/strings.h"
#include "engine/base/subscription.h"
#include "support/home_test.h"

namespace varnex {
namespace {

constexpr int kUnknownStage = 999;

class LoungeStageTest : public HomeTest {};

// The refusal is expected, so nothing is logged as an error (which would fail this test).
TEST_F(LoungeStageTest, AStageThatTheTablesLackSendsTheMemberHomeWithTheLostLoungeNotice) {
  Do({"home", "standin grant 42"});
  const int user = drive::GatherStats()["user"].AsInt();
  const std::string room = Trim(drive::Execute(fmt::format("standin lounge-make {}", user)));
  Do({fmt::format("standin lounge-stage {} {}", room, kUnknownStage)});
  EXPECT_THROW(drive::Execute("lounge " + room), std::exception);
  EXPECT_THAT(drive::Execute("tree CommonDialogs"),
              testing::HasSubstr("The connection to the lounge was lost."));
  ASSERT_NO_THROW(
      Do({"tap CommonDialogs/DialogCanvas/CommonDialog/Frame/Body/Buttons/Button(Clone)",
          "seconds 3"}));
  EXPECT_EQ(drive::GatherStats()["scene"].TextOr(""), "Main");
}

}  // namespace
}  // namespace varnex
