#include "battle/rules/queries/teams.h"

#include <gtest/gtest.h>

#include "assets/presentation/ac_color_define.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"

namespace varnex {
namespace {

// The colours that the groups are shown in are those of the colour table in the scene, whichever
// table that is now.
TEST(TeamColorTest, FollowsTheColourTableOfTheScene) {
  const auto expectTable = [](const char* what) {
    for (const EGroupId group : {EGroupId::Blue, EGroupId::Red, EGroupId::Free}) {
      EXPECT_EQ(AcBattleUtility::GetTeamColor(GroupArg(group)),
                AcColorDefine::GetTeamSideColorIcon(group))
          << what;
    }
  };
  expectTable("none");
  SceneObject& first = Spawn(
      R"(components: [AcColorDefine: {m_TeamColor: {friend: [0, 0, 1, 1], enemy: [1, 0, 0, 1],
                                                   free: [0, 1, 0, 1]}}])");
  expectTable("first");
  EXPECT_EQ(AcBattleUtility::GetTeamColor(GroupArg(EGroupId::Red)), (Color{1, 0, 0, 1}));
  Destroy(&first);
  StepFrames();
  Spawn(R"(components: [AcColorDefine: {m_TeamColor: {friend: [0, 1, 1, 1], enemy: [1, 1, 0, 1],
                                                     free: [1, 1, 1, 1]}}])");
  expectTable("second");
  EXPECT_EQ(AcBattleUtility::GetTeamColor(GroupArg(EGroupId::Red)), (Color{1, 1, 0, 1}));
}

}  // namespace
}  // namespace varnex
