// Three whole clients speak in one public lounge: typed lines, stamps and phrases reach the others'
// logs and balloons, balloons keep apart, and a muted member vanishes for the muter alone.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/geometry.h"
#include "support/battle/relay_bed.h"

namespace varnex {
namespace {

constexpr float kPlaceSeconds = 30;

class LoungeChatLong : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"Ann", "Bob", "Cid"}) {
      players.push_back(bed.AddPlayer(name));
      bed.Send(players.back(), std::string("home ") + name);
    }
    bed.Control("grant 42");
    for (const int player : players) bed.Send(player, "lounge public");
    ASSERT_TRUE(bed.RunUntil(
        [&] {
          const Json lobby = Lobby(players[2]);
          return lobby["plates"].Items().size() == 3;
        },
        kPlaceSeconds));
    bed.RunRounds(20);
    for (const int player : players) users[player] = bed.Stats(player)["user"].AsInt();
  }

  Json Lobby(int player) { return bed.Stats(player)["lobby"]; }
  int UserOf(int player) { return users.at(player); }

  std::vector<std::string> Lines(int player, const char* log) {
    std::vector<std::string> lines;
    const Json lobby = Lobby(player);
    for (const Json& line : lobby[log].Items()) lines.push_back(line.TextOr(""));
    return lines;
  }

  // The balloon over a member's plate as another client shows it: x, y, width, height.
  std::optional<Rect> BalloonOf(int viewer, int speaker) {
    const Json lobby = Lobby(viewer);
    for (const Json& plate : lobby["plates"].Items()) {
      if (plate["user"].IntOr(0) != UserOf(speaker) || !plate["balloon"].IsArray()) continue;
      const auto box = plate["balloon"].Items();
      return Rect{box[0].AsFloat(), box[1].AsFloat(), box[2].AsFloat(), box[3].AsFloat()};
    }
    return std::nullopt;
  }

  Json PlateOf(int viewer, int member) {
    const Json lobby = Lobby(viewer);
    for (const Json& plate : lobby["plates"].Items()) {
      if (plate["user"].IntOr(0) == UserOf(member)) return plate;
    }
    return Json::Object();
  }

  RelayBed bed;
  std::vector<int> players;
  std::map<int, int> users;
};

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST_F(LoungeChatLong, LinesStampsAndPhrasesReachEveryLogAndBalloonsKeepApart) {
  const int ann = players[0];
  const int bob = players[1];
  const int cid = players[2];
  bed.Send(ann, "say hello there");
  bed.Send(bob, "say hi everyone");
  // Both balloons show on a third client; once placed, two shown together do not overlap.
  bool sawAnn = false;
  bool sawBob = false;
  std::optional<bool> apartAtLast;
  for (int round = 0; round < 30; ++round) {
    bed.RunRounds(1);
    const auto a = BalloonOf(cid, ann);
    const auto b = BalloonOf(cid, bob);
    sawAnn |= a.has_value();
    sawBob |= b.has_value();
    if (a && b) apartAtLast = !Overlap(*a, *b);
  }
  EXPECT_TRUE(sawAnn && sawBob) << "each speaks over its hero";
  if (apartAtLast) EXPECT_TRUE(*apartAtLast) << "the balloons moved apart";

  bed.Send(bob, "tap LobbyGui/Tabs/Row/Stamp");
  bed.Send(bob, "tap LobbyGui/Tabs/Panels/Stamp/List/Content/Stamp0/Button");
  bed.Send(cid, "tap LobbyGui/Tabs/Row/FixedPhrase");
  bed.Send(cid, "tap LobbyGui/Tabs/Panels/FixedPhrase/List/Content/Phrase0/Button");
  bed.RunRounds(20);
  for (const int viewer : players) {
    EXPECT_THAT(Lines(viewer, "chat"),
                testing::IsSupersetOf(
                    {"Ann: hello there", "Bob: hi everyone", "Bob: [stamp 1]", "Cid: Hello!"}))
        << "player " << viewer;
    EXPECT_THAT(Lines(viewer, "simple_chat"), testing::Contains("Cid: Hello!"));
  }
  EXPECT_TRUE(BalloonOf(ann, cid)) << "a phrase speaks too";

  // Ann mutes Bob from his line in her full log; Cid still hears him.
  const std::vector<std::string> seen = Lines(ann, "chat");
  const auto bobsLine = std::ranges::find(seen, "Bob: hi everyone") - seen.begin();
  bed.Send(ann, "tap LobbyGui/ChatLog/Size");
  bed.Send(ann, "tap LobbyGui/ChatLog/Full/List/Content/Row" + std::to_string(bobsLine) +
                    "/Member/Icon");
  bed.Send(ann, "wait ConfirmDialog/Ok 5");
  bed.Send(ann, "tap ConfirmDialog/Ok");
  bed.RunRounds(10);
  bed.Send(bob, "say can you hear me");
  bed.RunRounds(20);
  for (const std::string& line : Lines(ann, "chat")) {
    EXPECT_FALSE(line.starts_with("Bob:")) << line;
  }
  EXPECT_THAT(Lines(cid, "chat"), testing::Contains("Bob: can you hear me"));
}

// A member ten units behind the camera has no plate on screen while silent; speaking, it is held at
// the screen's lower corner on its side, at full size.
TEST_F(LoungeChatLong, ASpeakerBehindTheCameraIsHeldAtTheScreensEdge) {
  const int ann = players[0];
  const int bob = players[1];
  bed.Send(ann, "walk -7 1");
  bed.Send(ann, "walk -7 3");
  bed.Send(bob, "walk -7 -7");
  bed.RunRounds(20);
  EXPECT_FALSE(PlateOf(ann, bob)["shown"].BoolOr(true));
  bed.Send(bob, "say Behind you");
  ASSERT_TRUE(
      bed.RunUntil([&] { return PlateOf(ann, bob)["balloon"].IsArray(); }, kPlaceSeconds, 1));
  const Json plate = PlateOf(ann, bob);
  EXPECT_TRUE(plate["shown"].BoolOr(false));
  EXPECT_EQ(std::abs(plate["place"].Items().at(0).AsFloat()), 540);
  EXPECT_EQ(plate["place"].Items().at(1).AsFloat(), -300);
  EXPECT_EQ(plate["scale"].AsFloat(), 1);
}

}  // namespace
}  // namespace varnex
