/*
 * Logs each colour a component is given and checks who was painted by one colour change for user
 * 7. A log of exactly one entry shows both that the call arrived and that it was not repeated.
 */
#include <gtest/gtest.h>

#include "battle/presentation/team_color_effect_handler.h"
#include "engine/scene/schema.h"
#include "lobby/world/stage/lobby_team_color_changer.h"
#include "support/engine/text_assets.h"

namespace varnex {
namespace {

struct TeamPaint : Component, ILobbyTeamColorChange {
  static void Describe(Schema<TeamPaint>& schema) { schema.VARNEX_FIELD(owner); }
  void SetTeamColor(EGroupId group) override { painted.push_back(group); }
  int OwnerUserId() const override { return owner; }

  int owner = 0;
  std::vector<EGroupId> painted;
};
VARNEX_COMPONENT(TeamPaint);

// What the scene holds and what was registered take the owner's new colour once each; others'
// things and inactive ones keep theirs.
TEST(LobbyTeamColorTest, EveryThingOfTheMemberTakesItsNewColourOnce) {
  auto& inScene = Spawn("components: [TeamPaint: {owner: 7}]").RequireComponent<TeamPaint>();
  auto& registered = Spawn("components: [TeamPaint: {owner: 7}]").RequireComponent<TeamPaint>();
  auto& others = Spawn("components: [TeamPaint: {owner: 8}]").RequireComponent<TeamPaint>();
  auto& hidden =
      Spawn("active: false\ncomponents: [TeamPaint: {owner: 7}]").RequireComponent<TeamPaint>();
  // This component is also in the scene, so the change can reach it by two routes. Painting it by
  // both would leave two entries in its log.
  AcLobbyTeamColorChanger::Regist(registered);

  AcLobbyTeamColorChanger::ChangeTeamColor(EGroupId::Red, 7);
  EXPECT_EQ(inScene.painted, std::vector{EGroupId::Red});
  EXPECT_EQ(registered.painted, std::vector{EGroupId::Red});
  EXPECT_TRUE(others.painted.empty());
  EXPECT_TRUE(hidden.painted.empty());
  // Registration goes through static calls, so it is cleared here to keep this test's component
  // out of later tests.
  AcLobbyTeamColorChanger::UnregistAll();
}

}  // namespace
}  // namespace varnex
