#include "protocol/structure/replay_list.h"

#include "outgame/battlemenu/replay/replay_view.h"
#include "support/home_test.h"

namespace varnex::Main::Battle::Replay {
namespace {

class ReplayListTest : public HomeTest {
 protected:
  ReplayListTest() { Do({"home"}); }
};

TEST_F(ReplayListTest, CustomBattlesLongerThanTheStandardTimeCannotBePlayed) {
  const struct {
    bool isCustom;
    std::vector<float> ruleValues;
    bool playable;
  } cases[] = {
      {true, {1, 1, 240}, false}, {true, {1, 1, 180}, true}, {true, {1, 1}, true},
      {false, {1, 1, 240}, true}, {false, {}, true},
  };
  for (const auto& [isCustom, ruleValues, playable] : cases) {
    const structure::BattleReplayInfo replay{.isCustom = isCustom, .ruleValues = ruleValues};
    EXPECT_EQ(ReplayComponent::_canPlayReplay(replay), playable)
        << isCustom << " " << ruleValues.size();
  }
}

TEST_F(ReplayListTest, AnEmptyListOpensAndTheARButtonFollowsItsTunable) {
  Do({"tap ButtonBattle", "wait MenuListView 20", "tap Replays/Buttons/Replays",
      "wait MenuReplay 20"});
  EXPECT_EQ(View(), "MenuReplay");
  EXPECT_THAT(drive::Execute("standin commands"), testing::HasSubstr("reqGetReplay SUCCESS"));
  EXPECT_TRUE(ReplayComponent::IsARReplayEnabled());
}

}  // namespace
}  // namespace varnex::Main::Battle::Replay
