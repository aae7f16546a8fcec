#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/battle/relay_bed.h"

// Whole clients that queue at one stand-in, by taps alone.
namespace varnex {
namespace {

using testing::HasSubstr;

constexpr float kMatchSeconds = 30;
constexpr float kStartSeconds = 90;

class MatchingTogether : public testing::Test {
 protected:
  int Player(const std::string& name) {
    const int player = bed.AddPlayer(name);
    bed.Send(player, "home " + name);
    bed.Send(player, "tap ButtonBattle");
    bed.Send(player, "wait Rank/Random 60");
    return player;
  }

  std::string Scene(int player) { return bed.Stats(player)["scene"].TextOr(""); }
  std::string View(int player) { return bed.Stats(player)["view"].TextOr(""); }

  RelayBed bed;
};

TEST_F(MatchingTogether, TwoPlayersWhoQueueTogetherMeetInOneBattle) {
  const int ann = Player("Ann");
  const int bob = Player("Bob");
  const int annId = bed.Stats(ann)["user"].AsInt();
  bed.Send(ann, "tap Rank/Random");
  bed.Send(bob, "tap Rank/Random");
  ASSERT_TRUE(
      bed.RunUntil([&] { return Scene(ann) == "Game" && Scene(bob) == "Game"; }, kMatchSeconds));
  const Json annStats = bed.Stats(ann);
  const Json bobStats = bed.Stats(bob);
  EXPECT_EQ(annStats["battle_id"].TextOr("a"), bobStats["battle_id"].TextOr("b"));
  EXPECT_EQ(annStats["battle_host"].IntOr(0), annId);
  ASSERT_TRUE(bed.RunUntil(
      [&] { return bed.Stats(ann)["time"].IsNumber() && bed.Stats(bob)["time"].IsNumber(); },
      kStartSeconds));
  bed.RunRounds(20);
  EXPECT_EQ(bed.Stats(ann)["scores"].Size(), 6u);
  EXPECT_EQ(bed.Stats(bob)["scores"].Size(), 6u);
}

// As a person with two windows: Random match in one, then in the other, its Battle tab first, some
// seven seconds later. The first waits for the second, and bots fill only the places left.
TEST_F(MatchingTogether, TwoPlayersWhoQueueSecondsApartMeetInOneBattle) {
  const int ann = Player("Ann");
  const int bob = Player("Bob");
  bed.Send(bob, "tap ButtonHome");
  bed.Send(ann, "tap Rank/Random");
  bed.RunRounds(40);
  bed.Send(bob, "tap ButtonBattle");
  bed.Send(bob, "wait Rank/Random 60");
  bed.RunRounds(30);
  bed.Send(bob, "tap Rank/Random");
  ASSERT_TRUE(
      bed.RunUntil([&] { return Scene(ann) == "Game" && Scene(bob) == "Game"; }, kMatchSeconds));
  EXPECT_EQ(bed.Stats(ann)["battle_id"].TextOr("a"), bed.Stats(bob)["battle_id"].TextOr("b"));
}

TEST_F(MatchingTogether, BackWhileQueuedLeavesTheQueue) {
  const int ann = Player("Ann");
  bed.Send(ann, "tap Rank/Random");
  ASSERT_TRUE(bed.RunUntil([&] { return !bed.Control("queued").empty(); }, 5, 1));
  bed.Send(ann, "key Escape");
  bed.RunRounds(20);
  EXPECT_TRUE(bed.Control("queued").empty());
  EXPECT_EQ(View(ann), "MenuListView");
  // Nobody is left to be matched once the wait of ten seconds would have ended.
  bed.RunRounds(120);
  EXPECT_EQ(Scene(ann), "Main");
}

TEST_F(MatchingTogether, WithTheRelayDownMatchingShowsItsError) {
  const int ann = Player("Ann");
  bed.Control("fault loss 1");
  bed.Send(ann, "tap Rank/Random");
  bed.RunRounds(60);
  EXPECT_THAT(Printed(bed.Send(ann, "tree")), HasSubstr("too slow for a battle"));
  EXPECT_EQ(View(ann), "MenuListView");
  EXPECT_TRUE(bed.Control("queued").empty());
}

}  // namespace
}  // namespace varnex
