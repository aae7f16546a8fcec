#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/math.h"
#include "support/battle/relay_bed.h"

// Whole clients that meet in one public lounge of a stand-in.
namespace varnex {
namespace {

constexpr float kPlaceSeconds = 30;

class LobbyTogetherLong : public testing::Test {
 protected:
  std::vector<int> EnterThree() {
    std::vector<int> players;
    for (const char* name : {"Ann", "Bob", "Cid"}) {
      players.push_back(bed.AddPlayer(name));
      bed.Send(players.back(), std::string("home ") + name);
    }
    bed.Control("grant 42");
    for (const int player : players) bed.Send(player, "lounge public");
    return players;
  }

  Json Lobby(int player) { return bed.Stats(player)["lobby"]; }

  // Where a client shows each member's hero, on the ground plane.
  std::map<int, Vec2> Positions(int player) {
    std::map<int, Vec2> positions;
    const Json lobby = Lobby(player);
    for (const Json& member : lobby["members"].Items()) {
      positions[member["user"].AsInt()] = {member["x"].AsFloat(), member["z"].AsFloat()};
    }
    return positions;
  }

  int UserOf(int player) { return bed.Stats(player)["user"].AsInt(); }

  // Every client shows every member, each where its driver stands.
  bool AllInPlace(const std::vector<int>& players, float tolerance) {
    for (const int viewer : players) {
      const std::map<int, Vec2> seen = Positions(viewer);
      if (seen.size() != players.size()) return false;
      for (const int driver : players) {
        const int user = UserOf(driver);
        const auto shown = seen.find(user);
        if (shown == seen.end()) return false;
        if (glm::distance(shown->second, Positions(driver).at(user)) > tolerance) return false;
      }
    }
    return true;
  }

  RelayBed bed;
};

TEST_F(LobbyTogetherLong, ThreeMembersSeeEachOtherWalkAndHearEachLineOnce) {
  const std::vector<int> players = EnterThree();
  const int room = Lobby(players[0])["room"].AsInt();
  for (const int player : players) EXPECT_EQ(Lobby(player)["room"].AsInt(), room);
  ASSERT_TRUE(bed.RunUntil([&] { return AllInPlace(players, 1); }, kPlaceSeconds));

  std::map<int, Vec2> start;
  for (const int player : players) start[player] = Positions(player).at(UserOf(player));
  const char* keys[] = {"W", "A", "D"};
  for (size_t index = 0; index < players.size(); ++index) {
    bed.Send(players[index], std::string("key ") + keys[index] + " down");
  }
  bed.RunRounds(40);
  for (size_t index = 0; index < players.size(); ++index) {
    bed.Send(players[index], std::string("key ") + keys[index] + " up");
  }
  ASSERT_TRUE(bed.RunUntil([&] { return AllInPlace(players, 1); }, kPlaceSeconds));
  for (const int player : players) {
    EXPECT_GT(glm::distance(Positions(player).at(UserOf(player)), start[player]), 1.0f);
  }

  // The host's ball stands where the host has it on every client.
  const auto ballOf = [&](int player) {
    const Json lobby = Lobby(player);
    const Json& ball = lobby["ball"].Items().at(0);
    return std::pair(ball["shown"].BoolOr(false), Vec2(ball["x"].AsFloat(), ball["z"].AsFloat()));
  };
  for (const int player : players) {
    EXPECT_TRUE(ballOf(player).first) << "player " << player;
    EXPECT_LT(glm::distance(ballOf(player).second, ballOf(players[0]).second), 1.0f);
  }

  // Under a lossy line each motion still arrives once.
  bed.Control("fault loss 0.2");
  bed.Send(players[0], "tap LobbyGui/Tabs/Row/Motion");
  bed.Send(players[0], "tap LobbyGui/Tabs/Panels/Motion/Taunt");
  bed.RunRounds(60);
  bed.Send(players[0], "tap LobbyGui/Tabs/Panels/Motion/Front0");
  bed.RunRounds(60);
  bed.Control("fault loss off");
  const std::string ann = std::to_string(UserOf(players[0]));
  for (const int watcher : {players[1], players[2]}) {
    EXPECT_EQ(Lobby(watcher)["motions"][ann].IntOr(0), 2) << "player " << watcher;
  }

  bed.Send(players[0], "say hello there");
  bed.RunRounds(20);
  for (const int listener : players) {
    int heard = 0;
    const Json lobby = Lobby(listener);
    for (const Json& line : lobby["chat"].Items()) {
      if (line.TextOr("") == "Ann: hello there") ++heard;
    }
    EXPECT_EQ(heard, 1) << "player " << listener;
  }
}

// The room's host kicks the ball into a goal: every client celebrates it once and shows the ball
// home again. Then the host leaves the lounge; another member takes the room over, and the ball
// stays where it was on both who remain.
TEST_F(LobbyTogetherLong, AGoalCelebratesOnAllThreeAndTheBallOutlivesItsHost) {
  const std::vector<int> players = EnterThree();
  ASSERT_TRUE(bed.RunUntil([&] { return AllInPlace(players, 1); }, kPlaceSeconds));
  const int hostUser = Lobby(players[0])["relay_host"].AsInt();
  const auto host = std::ranges::find_if(players, [&](int p) { return UserOf(p) == hostUser; });
  ASSERT_NE(host, players.end());
  const auto ballOf = [&](int player) {
    const Json lobby = Lobby(player);
    const Json& ball = lobby["ball"].Items().at(0);
    return Vec2(ball["x"].AsFloat(), ball["z"].AsFloat());
  };
  const Vec2 home = ballOf(*host);

  bed.Send(*host, "kick 18 0 6.4");
  ASSERT_TRUE(bed.RunUntil(
      [&] {
        return std::ranges::all_of(players, [&](int p) { return Lobby(p)["goals"].AsInt() == 1; });
      },
      10));
  ASSERT_TRUE(bed.RunUntil(
      [&] {
        return std::ranges::all_of(players,
                                   [&](int p) { return glm::distance(ballOf(p), home) < 0.5f; });
      },
      10));
  bed.RunRounds(30);
  for (const int player : players) EXPECT_EQ(Lobby(player)["goals"].AsInt(), 1) << player;

  // Somewhere else than home, so that a re-pop would show.
  bed.Send(*host, "kick 0 0 -3");
  bed.RunRounds(60);
  std::vector<int> others;
  for (const int player : players) {
    if (player != *host) others.push_back(player);
  }
  const Vec2 resting = ballOf(*host);
  ASSERT_GT(glm::distance(resting, home), 1.0f);
  bed.Send(*host, "tap Header/Menu");
  bed.Send(*host, "tap LobbyConfigMenu/Lounge/ExitRoom/Go");
  bed.Send(*host, "tap ConfirmDialog/Ok");
  ASSERT_TRUE(bed.RunUntil(
      [&] {
        const int next = Lobby(others[0])["relay_host"].AsInt();
        return next != hostUser && next != 0 && Lobby(others[1])["relay_host"].AsInt() == next;
      },
      15));
  bed.RunRounds(60);
  for (const int player : others) {
    EXPECT_EQ(Lobby(player)["members"].Items().size(), 2u) << player;
    EXPECT_LT(glm::distance(ballOf(player), resting), 1.0f) << player;
  }
}

// A member who falls off a lounge of its own is put back above the stage's pop area, in the same
// lounge, and lands there.
TEST_F(LobbyTogetherLong, AFallInAPrivateLoungePopsTheHeroBackInIt) {
  const int ann = bed.AddPlayer("Ann");
  bed.Send(ann, "home Ann");
  bed.Control("grant 42");
  const std::vector<std::string> made = bed.Control("lounge-make " + std::to_string(UserOf(ann)));
  ASSERT_FALSE(made.empty());
  bed.Send(ann, "lounge " + made.front());
  const int room = Lobby(ann)["room"].AsInt();
  const auto own = [&] { return Lobby(ann)["members"].Items().at(0); };

  bed.Send(ann, "key S down");
  ASSERT_TRUE(bed.RunUntil([&] { return own()["y"].AsFloat() > 20; }, 15, 1));
  bed.Send(ann, "key S up");
  const Vec2 popped(own()["x"].AsFloat(), own()["z"].AsFloat());
  EXPECT_LT(std::abs(popped.x), 6.5f);
  EXPECT_LT(std::abs(popped.y + 14), 2.5f);
  ASSERT_TRUE(bed.RunUntil([&] { return std::abs(own()["y"].AsFloat()) < 0.1f; }, 10, 1));
  bed.RunRounds(10);
  EXPECT_EQ(bed.Stats(ann)["scene"].TextOr(""), "Lobby");
  EXPECT_EQ(Lobby(ann)["room"].AsInt(), room);
  EXPECT_EQ(Lobby(ann)["rejoins"].IntOr(-1), 0);
}

// A member that the lobby-room relay forgot, and one that missed a change of the lounge, each join
// the lounge once more, and keep every hero where it was.
TEST_F(LobbyTogetherLong, ALostSeatAndAMissedChangeEachRejoinOnce) {
  const std::vector<int> players = EnterThree();
  ASSERT_TRUE(bed.RunUntil([&] { return AllInPlace(players, 1); }, kPlaceSeconds));
  const std::string room = std::to_string(Lobby(players[0])["room"].AsInt());

  bed.Control("lounge-forget " + room + " " + std::to_string(UserOf(players[1])));
  ASSERT_TRUE(bed.RunUntil([&] { return Lobby(players[1])["rejoins"].IntOr(0) == 1; }, 10));
  bed.Control("lounge-gap " + room);
  bed.Send(players[2], "say after the gap");
  ASSERT_TRUE(bed.RunUntil([&] { return Lobby(players[2])["rejoins"].IntOr(0) == 1; }, 10));

  ASSERT_TRUE(bed.RunUntil([&] { return AllInPlace(players, 1); }, kPlaceSeconds));
  bed.RunRounds(20);
  EXPECT_EQ(Lobby(players[0])["rejoins"].IntOr(-1), 0);
  EXPECT_EQ(Lobby(players[1])["rejoins"].IntOr(-1), 1);
  EXPECT_EQ(Lobby(players[2])["rejoins"].IntOr(-1), 1);
  EXPECT_TRUE(AllInPlace(players, 1));
}

}  // namespace
}  // namespace varnex
