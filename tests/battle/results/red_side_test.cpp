#include "battle/rules/battle_controller.h"
#include "battle/stage/land/stage_land.h"
#include "drive/driver.h"
#include "support/home_test.h"

// A player of the red team sees the own team first on the scoreboard, as a blue player does.
namespace varnex {
namespace {

constexpr const char* kRedRoom = "r7 1 b11:40,b12:40,b13:40 1:40,b14:40,b15:40";

class RedSideTest : public HomeTest {};

TEST_F(RedSideTest, TheScoreboardShowsTheOwnTeamAndItsCountFirst) {
  Do({std::string("standin room ") + kRedRoom, std::string("online 1 ") + kRedRoom,
      "wait-start 90"});
  ASSERT_EQ(AcBattleController::GetLocalPlayerGroupId(), 2);
  ASSERT_TRUE(StepUntil(
      [] {
        for (const auto& land : AcBattleController::GetAllLandPoint()) land->SetGroupId(2);
        return AcBattleController::IsGameEnded();
      },
      60));
  Do({"wait Scoreboard/Next 60"});
  const auto placeOf = [](const char* path) { return drive::RequireObject(path).SiblingIndex(); };
  EXPECT_LT(placeOf("Scoreboard/Red"), placeOf("Scoreboard/Blue"));
  EXPECT_LT(placeOf("Scoreboard/Lands/RedCount"), placeOf("Scoreboard/Lands/BlueCount"));
  Do({"expect Scoreboard/Red/Side Your team"});
}

}  // namespace
}  // namespace varnex
