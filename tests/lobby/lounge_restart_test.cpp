// Whole clients in a player's lounge when the stand-in falls over and starts again on the same
// data: the lounge is gone with it, every member is told so and goes home, and the next lounge
// that is made takes another number than the lost one.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/battle/relay_bed.h"

namespace varnex {
namespace {

constexpr float kPlaceSeconds = 60;
// A member of a lost lounge is told within this much of the stand-in's time.
constexpr float kToldSeconds = 15;
constexpr int kDownRounds = 30;
// The owner of the lounge made after the restart, who is neither member.
constexpr int kStranger = 77;
constexpr const char* kLost = "This lounge has closed.";

class LoungeRestartLong : public testing::Test {
 protected:
  int UserOf(int player) { return bed.Stats(player)["user"].AsInt(); }
  std::string Scene(int player) { return bed.Stats(player)["scene"].TextOr(""); }
  size_t Seen(int player) { return bed.Stats(player)["lobby"]["members"].Items().size(); }
  bool Shows(int player, const std::string& text) {
    std::string tree;
    for (const std::string& line : bed.Send(player, "tree")) tree += line + "\n";
    return tree.find(text) != std::string::npos;
  }

  RelayBed bed;
};

TEST_F(LoungeRestartLong, EveryMemberOfALostLoungeIsToldAndGoesHome) {
  std::vector<int> players;
  for (const char* name : {"Ann", "Bob"}) {
    players.push_back(bed.AddPlayer(name));
    bed.Send(players.back(), std::string("home ") + name);
  }
  bed.Control("grant 42");
  const std::string room = bed.Control(fmt::format("lounge-make {}", UserOf(players[0]))).at(0);
  for (const int player : players) bed.Send(player, "lounge " + room);
  ASSERT_TRUE(bed.RunUntil(
      [&] { return std::ranges::all_of(players, [&](int p) { return Seen(p) == 2; }); },
      kPlaceSeconds));

  // Down for a few seconds, as a server that is started again by hand; a lounge is made in it at
  // once, as a gate in the square would make one.
  bed.RestartStandin(kDownRounds);
  const std::string next = bed.Control(fmt::format("lounge-make {}", kStranger)).at(0);
  EXPECT_NE(next, room) << "a number that the members still hold";
  EXPECT_TRUE(bed.RunUntil(
      [&] { return std::ranges::all_of(players, [&](int p) { return Shows(p, kLost); }); },
      kToldSeconds, 3));
  for (const int player : players) bed.Send(player, "tap CommonDialog/Button(Clone)");
  EXPECT_TRUE(bed.RunUntil(
      [&] { return std::ranges::all_of(players, [&](int p) { return Scene(p) == "Main"; }); },
      kPlaceSeconds));
  // Nobody has taken a seat in the stranger's lounge.
  EXPECT_THAT(Printed(bed.Control("lounges")), testing::Not(testing::HasSubstr("STATUS_JOIN")));
}

}  // namespace
}  // namespace varnex
