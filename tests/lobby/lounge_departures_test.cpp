// Whole clients in one lounge: one that dies is gone for the others soon after, an owner that dies
// leaves the lounge to another who is named to all, and a mute keeps its muter from the muted
// member's gate only while the client that holds it runs.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/battle/relay_bed.h"

namespace varnex {
namespace {

constexpr float kPlaceSeconds = 60;
// A dead member is gone from every view within this much of the stand-in's time.
constexpr float kGoneSeconds = 15;
// The pads of gate 1, where one waits as its entrant.
constexpr const char* kFirstPad = "walk -9 12";
constexpr const char* kSecondPad = "walk -5 12";

class LoungeDeparturesLong : public testing::Test {
 protected:
  std::vector<int> Enter(const std::vector<const char*>& names) {
    std::vector<int> entered;
    for (const char* name : names) {
      entered.push_back(bed.AddPlayer(name));
      bed.Send(entered.back(), std::string("home ") + name);
    }
    bed.Control("grant 42");
    for (const int player : entered) bed.Send(player, "lounge public");
    return entered;
  }

  // The members whom a client shows in its lounge.
  std::set<int> Seen(int player) {
    std::set<int> seen;
    const Json lobby = bed.Stats(player)["lobby"];
    for (const Json& member : lobby["members"].Items()) seen.insert(member["user"].AsInt());
    return seen;
  }

  bool AllSee(const std::vector<int>& viewers, const std::set<int>& users) {
    return std::ranges::all_of(viewers, [&](int viewer) { return Seen(viewer) == users; });
  }

  int UserOf(int player) { return bed.Stats(player)["user"].AsInt(); }
  std::string GateStatus(int player) {
    return bed.Stats(player)["gates"]["status"].TextOr("LOBBY_ADAPTER_STATUS_NONE");
  }

  std::vector<std::string> Lines(int player) {
    std::vector<std::string> lines;
    const Json lobby = bed.Stats(player)["lobby"];
    for (const Json& line : lobby["chat"].Items()) lines.push_back(line.TextOr(""));
    return lines;
  }

  RelayBed bed;
};

TEST_F(LoungeDeparturesLong, AKilledMemberIsGoneFromTheOtherFoursViewWithinFifteenSeconds) {
  const std::vector<int> players = Enter({"Ann", "Bob", "Cid", "Dan", "Eve"});
  std::set<int> users;
  for (const int player : players) users.insert(UserOf(player));
  ASSERT_TRUE(bed.RunUntil([&] { return AllSee(players, users); }, kPlaceSeconds));

  const int eve = players.back();
  const int evesUser = UserOf(eve);
  users.erase(evesUser);
  bed.Kill(eve);
  const std::vector<int> rest(players.begin(), players.end() - 1);
  EXPECT_TRUE(bed.RunUntil([&] { return AllSee(rest, users); }, kGoneSeconds, 3));
  // The stand-in has let the seat go, as a member who leaves does.
  EXPECT_THAT(Printed(bed.Control("lounges")),
              testing::HasSubstr(std::to_string(evesUser) + ":LOBBY_PLAYER_STATUS_LEAVE"));
}

TEST_F(LoungeDeparturesLong, TheOthersAreToldWhoOwnsTheLoungeAfterItsOwnerDies) {
  std::vector<int> players;
  for (const char* name : {"Ann", "Bob", "Cid"}) {
    players.push_back(bed.AddPlayer(name));
    bed.Send(players.back(), std::string("home ") + name);
  }
  bed.Control("grant 42");
  const int ann = players[0];
  const std::string room = bed.Control(fmt::format("lounge-make {}", UserOf(ann))).at(0);
  for (const int player : players) bed.Send(player, "lounge " + room);
  ASSERT_TRUE(bed.RunUntil(
      [&] { return std::ranges::all_of(players, [&](int p) { return Seen(p).size() == 3; }); },
      kPlaceSeconds));

  const int annsUser = UserOf(ann);
  bed.Kill(ann);
  const std::vector<int> rest(players.begin() + 1, players.end());
  const auto owner = [&](int player) { return bed.Stats(player)["lobby"]["owner"].AsInt(); };
  ASSERT_TRUE(
      bed.RunUntil([&] { return owner(rest[0]) != annsUser && owner(rest[0]) == owner(rest[1]); },
                   kGoneSeconds * 2, 3));
  const std::string named = (owner(rest[0]) == UserOf(rest[0]) ? "Bob" : "Cid") +
                            std::string(" is the lounge's host now.");
  EXPECT_TRUE(bed.RunUntil(
      [&] {
        return std::ranges::all_of(rest,
                                   [&](int p) { return std::ranges::count(Lines(p), named) == 1; });
      },
      kGoneSeconds, 3));
}

TEST_F(LoungeDeparturesLong, AMutersClientThatStartsAgainJoinsTheMutedMembersGate) {
  const std::vector<int> players = Enter({"Ann", "Bob"});
  const int ann = players[0];
  const int bob = players[1];
  const int bobsUser = UserOf(bob);
  ASSERT_TRUE(
      bed.RunUntil([&] { return Seen(ann).size() == 2 && Seen(bob).size() == 2; }, kPlaceSeconds));

  // Ann hides what Bob says, from his line in her full log.
  bed.Send(bob, "say anyone there");
  ASSERT_TRUE(bed.RunUntil([&] { return std::ranges::count(Lines(ann), "Bob: anyone there") == 1; },
                           kPlaceSeconds));
  const std::vector<std::string> seen = Lines(ann);
  const auto bobsLine = std::ranges::find(seen, "Bob: anyone there") - seen.begin();
  bed.Send(ann, "tap LobbyGui/ChatLog/Size");
  bed.Send(ann, "tap LobbyGui/ChatLog/Full/List/Content/Row" + std::to_string(bobsLine) +
                    "/Member/Icon");
  bed.Send(ann, "wait ConfirmDialog/Ok 5");
  bed.Send(ann, "tap ConfirmDialog/Ok");
  bed.RunRounds(10);

  // Bob waits at the gate; the muter is turned away from it.
  bed.Send(bob, kFirstPad);
  ASSERT_TRUE(bed.RunUntil([&] { return GateStatus(bob) == "LOBBY_ADAPTER_STATUS_ENTRANT"; },
                           kPlaceSeconds));
  bed.Send(ann, kSecondPad);
  bed.RunRounds(60);
  EXPECT_NE(GateStatus(ann), "LOBBY_ADAPTER_STATUS_ENTRANT");

  // Ann's client starts again once the lounge has let her dead one go: it hears Bob, and the gate
  // takes her beside him.
  const int annsUser = UserOf(ann);
  bed.Kill(ann);
  ASSERT_TRUE(bed.RunUntil([&] { return !Seen(bob).contains(annsUser); }, kGoneSeconds, 3));
  const int again = Enter({"Ann"}).front();
  ASSERT_TRUE(bed.RunUntil([&] { return Seen(again).contains(bobsUser); }, kPlaceSeconds));
  bed.Send(bob, "say hello again");
  ASSERT_TRUE(bed.RunUntil(
      [&] { return std::ranges::count(Lines(again), "Bob: hello again") == 1; }, kPlaceSeconds));
  bed.Send(again, kSecondPad);
  EXPECT_TRUE(bed.RunUntil([&] { return GateStatus(again) == "LOBBY_ADAPTER_STATUS_ENTRANT"; },
                           kPlaceSeconds));
  EXPECT_EQ(GateStatus(bob), "LOBBY_ADAPTER_STATUS_ENTRANT");
}

}  // namespace
}  // namespace varnex
