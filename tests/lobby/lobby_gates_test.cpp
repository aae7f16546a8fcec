#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/strings.h"
#include "support/battle/relay_bed.h"

// Whole clients that meet at a gate of one lounge and leave by it for a battle, by taps alone.
namespace varnex {
namespace {

constexpr float kStepSeconds = 30;
constexpr float kBattleSeconds = 400;
// Gate 1: its centre, where one takes it, and the box where those who left by it come back.
constexpr const char* kGateSpot = "walk -7 14";
constexpr float kReturnMinX = -9;
constexpr float kReturnMaxX = -5;
constexpr float kReturnMinZ = 7.7f;
constexpr float kReturnMaxZ = 9.3f;
// The lowest battle rank that opens the enjoy arenas.
constexpr int kEnjoyRank = 1;
// The free battle's lowest card level.
constexpr int kEnjoyCardLevel = 20;

class LobbyGatesLong : public testing::Test {
 protected:
  std::vector<int> EnterThree() { return Enter({"Ann", "Bob", "Cid"}); }

  // Each signs up once at the rank that opens the enjoy arenas, then starts again, so that the
  // home knows the rank; their cards reach the level that the free battle asks. Then all enter the
  // public lounge.
  std::vector<int> Enter(const std::vector<const char*>& names) {
    for (const char* name : names) {
      const int first = bed.AddPlayer(name);
      bed.Send(first, std::string("home ") + name);
      bed.Kill(first);
    }
    bed.Control(fmt::format("rank {}", kEnjoyRank));
    bed.Control(fmt::format("card-level {}", kEnjoyCardLevel));
    bed.Control("grant 42");
    std::vector<int> players;
    for (const char* name : names) {
      players.push_back(bed.AddPlayer(name));
      bed.Send(players.back(), std::string("home ") + name);
    }
    for (const int player : players) bed.Send(player, "lounge public");
    return players;
  }

  std::string Scene(int player) { return bed.Stats(player)["scene"].TextOr(""); }
  Json Gate(int player) { return bed.Stats(player)["gates"]; }
  std::string GateStatus(int player) { return Gate(player)["status"].TextOr(""); }
  int UserOf(int player) { return bed.Stats(player)["user"].AsInt(); }
  // Whether each player's chat log holds the line once, as the server took it from its sender.
  bool AllHeard(const std::vector<int>& players, const std::string& line) {
    return std::ranges::all_of(players, [&](int player) {
      const Json chat = bed.Stats(player)["lobby"]["chat"];
      return std::ranges::count_if(chat.Items(),
                                   [&](const Json& said) { return said.TextOr("") == line; }) == 1;
    });
  }
  std::string Tree(int player, const std::string& path) {
    return Printed(bed.Send(player, "tree " + path));
  }

  // Whether the client shows that object, active.
  bool Shows(int player, const std::string& path) {
    try {
      bed.Send(player, "tree " + path);
      return true;
    } catch (const std::exception&) {
      return false;
    }
  }

  // How many active objects of that name lie under the path.
  int Shown(int player, const std::string& path, const std::string& name) {
    int count = 0;
    for (const std::string& line : bed.Send(player, "tree " + path)) count += Trim(line) == name;
    return count;
  }

  // Two walk onto the gate's pads and wait there as its entrants.
  bool StandAsEntrants(int first, int second) {
    bed.Send(first, "walk -9 12");
    bed.Send(second, "walk -5 12");
    return bed.RunUntil(
        [&] {
          return GateStatus(first) == "LOBBY_ADAPTER_STATUS_ENTRANT" &&
                 GateStatus(second) == "LOBBY_ADAPTER_STATUS_ENTRANT";
        },
        kStepSeconds);
  }

  // Where the player's own hero stands.
  std::pair<float, float> Place(int player) {
    const Json stats = bed.Stats(player);
    for (const Json& member : stats["lobby"]["members"].Items()) {
      if (member["user"].AsInt() == stats["user"].AsInt()) {
        return {member["x"].AsFloat(), member["z"].AsFloat()};
      }
    }
    return {0, 0};
  }

  // Taps through the results until the client is back in the lounge.
  bool BackInLounge(int player) {
    if (Scene(player) == "Lobby") return bed.Stats(player)["lobby"]["ready"].BoolOr(false);
    const std::string tree = Tree(player, "");
    for (const char* button : {"Next", "Exit", "Home"}) {
      if (tree.find(std::string(button) + " [tap]") != std::string::npos) {
        bed.Send(player, fmt::format("tap {}", button));
      }
    }
    return false;
  }

  RelayBed bed;
};

// Three take a gate to an enjoy battle; the fourth, left behind, sees them marked away.
TEST_F(LobbyGatesLong, ThreeAtAGateFightOneEnjoyBattleAndComeBackToItsReturnBox) {
  std::vector<int> players = Enter({"Ann", "Bob", "Cid", "Dan"});
  const int dan = players.back();
  players.pop_back();
  const int ann = players[0];
  const int bob = players[1];
  const int cid = players[2];
  ASSERT_TRUE(StandAsEntrants(bob, cid));
  bed.Send(ann, kGateSpot);
  ASSERT_TRUE(bed.RunUntil([&] { return GateStatus(ann) == "LOBBY_ADAPTER_STATUS_RESERVE"; },
                           kStepSeconds));
  // The holder's pad keys in on every client.
  ASSERT_TRUE(bed.RunUntil(
      [&] {
        for (const int player : players) {
          if (!Gate(player)["pads"].Items().at(0)["held"].BoolOr(false)) return false;
        }
        return true;
      },
      kStepSeconds));

  ASSERT_TRUE(
      bed.RunUntil([&] { return Shows(ann, "AdapterMenu/Enjoy/Random"); }, kStepSeconds, 1));
  EXPECT_THAT(Tree(ann, "AdapterMenu/Enjoy/Random"), testing::Not(testing::HasSubstr("Closed")));
  bed.Send(ann, "tap AdapterMenu/Enjoy/Random");
  ASSERT_TRUE(bed.RunUntil(
      [&] {
        for (const int player : players) {
          if (GateStatus(player) != "LOBBY_ADAPTER_STATUS_JOIN") return false;
          if (Gate(player)["panel"].TextOr("") != "LOBBY_ADAPTER_TYPE_BATTLE_ENJOY") return false;
        }
        return true;
      },
      kStepSeconds));
  EXPECT_TRUE(Gate(ann)["host"].BoolOr(false));
  EXPECT_FALSE(Gate(bob)["host"].BoolOr(true));
  EXPECT_TRUE(Gate(bob)["pads"].Items().at(0)["barrier"].BoolOr(false));
  EXPECT_EQ(Gate(dan)["panel"].TextOr(""), "LOBBY_ADAPTER_TYPE_UNKNOWN");
  // The holder's client tells the whole lounge, the one away from the gate too.
  EXPECT_TRUE(bed.RunUntil(
      [&] {
        return AllHeard({ann, bob, cid, dan},
                        "Ann is gathering a team for a free battle at a gate!");
      },
      kStepSeconds));
  // Each of the others sees the panel with the three heroes, its own marked.
  for (const int player : {bob, cid}) {
    ASSERT_TRUE(bed.RunUntil([&] { return Shown(player, "GatePanel/Arena/Members", "Icon") == 3; },
                             kStepSeconds, 1));
    EXPECT_EQ(Shown(player, "GatePanel/Arena/Members", "Me"), 1) << "player " << player;
    EXPECT_EQ(Shown(player, "GatePanel/Arena/Members", "Empty"), 0) << "player " << player;
  }
  // The room's view lists all three for the host.
  ASSERT_TRUE(bed.RunUntil(
      [&] {
        const std::string members = Tree(ann, "GateArenaRoom/Members");
        return members.find("Bob") != std::string::npos && members.find("Cid") != std::string::npos;
      },
      kStepSeconds, 1));

  bed.Send(ann, "tap GateArenaRoom/Foot/Start");
  ASSERT_TRUE(bed.RunUntil(
      [&] { return Scene(ann) == "Game" && Scene(bob) == "Game" && Scene(cid) == "Game"; },
      kStepSeconds * 2));
  const std::string battleId = bed.Stats(ann)["battle_id"].TextOr("a");
  EXPECT_EQ(bed.Stats(bob)["battle_id"].TextOr("b"), battleId);
  EXPECT_EQ(bed.Stats(cid)["battle_id"].TextOr("c"), battleId);

  // Meanwhile the member list of the one left behind marks the three away, after its own row.
  ASSERT_TRUE(
      bed.RunUntil([&] { return bed.Stats(dan)["lobby"]["members"].Size() == 1; }, kStepSeconds));
  bed.Send(dan, "settings");
  bed.Send(dan, "seconds 0.5");
  bed.Send(dan, "tap LobbyConfigMenu/Lounge/Members/Go");
  bed.Send(dan, "wait MemberListView/Row3 10");
  EXPECT_FALSE(Shows(dan, "MemberListView/Row0/Texts/Tags/Away"));
  for (const char* row : {"Row1", "Row2", "Row3"}) {
    EXPECT_TRUE(Shows(dan, fmt::format("MemberListView/{}/Texts/Tags/Away", row))) << row;
  }
  bed.Send(dan, "key Escape");

  ASSERT_TRUE(bed.RunUntil(
      [&] { return BackInLounge(ann) && BackInLounge(bob) && BackInLounge(cid); }, kBattleSeconds));
  for (const int player : players) {
    const auto [x, z] = Place(player);
    EXPECT_TRUE(x > kReturnMinX && x < kReturnMaxX && z > kReturnMinZ && z < kReturnMaxZ)
        << "player " << player << " at " << x << ", " << z;
    EXPECT_EQ(GateStatus(player), "LOBBY_ADAPTER_STATUS_NONE");
  }
}

// The holder opens a custom room through the battle menu's stage and rule screens, on a stage of
// two a side with two seats to watch; one member plays, one watches, and a side change is asked
// and answered.
TEST_F(LobbyGatesLong, ACustomRoomAtAGateSeatsAPlayerAndAnAudienceAndSwapsSides) {
  const std::vector<int> players = EnterThree();
  const int ann = players[0];
  const int bob = players[1];
  const int cid = players[2];
  ASSERT_TRUE(StandAsEntrants(bob, cid));
  bed.Send(ann, kGateSpot);
  ASSERT_TRUE(
      bed.RunUntil([&] { return Shows(ann, "AdapterMenu/Custom/Button"); }, kStepSeconds, 1));
  bed.Send(ann, "tap AdapterMenu/Custom/Button");
  bed.Send(ann, "wait MenuCustomStage/Stage0 20");
  bed.Send(ann, "expect MenuCustomStage/Body/Stages/Content/Stage1 Rooftop Garden");
  bed.Send(ann, "tap MenuCustomStage/Stage1");
  bed.Send(ann, "wait MenuRegulation/Foot/Start 20");
  const std::string team = "MenuRegulation/Rules/Content/Rule9/Head";
  const std::string seats = "MenuRegulation/Rules/Content/Rule302/Head";
  for (const std::string& line : {"expect " + team + "/Value 2", "tap " + seats + "/Available",
                                  "tap " + seats + "/Down", "expect " + seats + "/Value 2"})
    bed.Send(ann, line);
  bed.Send(ann, "tap MenuRegulation/Foot/Start");
  // Both others are asked how to join.
  ASSERT_TRUE(bed.RunUntil(
      [&] {
        return Shows(bob, "AcLobbyGuiSelectBattleJoinType/Battle") &&
               Shows(cid, "AcLobbyGuiSelectBattleJoinType/Audience");
      },
      kStepSeconds, 1));
  bed.Send(bob, "tap AcLobbyGuiSelectBattleJoinType/Battle");
  bed.Send(cid, "tap AcLobbyGuiSelectBattleJoinType/Audience");
  ASSERT_TRUE(bed.RunUntil(
      [&] {
        return Gate(bob)["side"].TextOr("") != "LOBBY_ADAPTER_JOIN_TYPE_NONE" &&
               Gate(cid)["side"].TextOr("") == "LOBBY_ADAPTER_JOIN_TYPE_AUDIENCE";
      },
      kStepSeconds));
  EXPECT_EQ(Gate(ann)["panel"].TextOr(""), "LOBBY_ADAPTER_TYPE_BATTLE_CUSTOM");
  EXPECT_EQ(Gate(cid)["type"].TextOr(""), "LOBBY_ADAPTER_TYPE_BATTLE_CUSTOM");
  EXPECT_TRUE(bed.RunUntil(
      [&] { return AllHeard(players, "Ann has opened a custom battle room at a gate!"); },
      kStepSeconds));
  // The gate holds as many as the room: both teams of two and the two seats to watch.
  EXPECT_THAT(Printed(bed.Control("lounge-gates")),
              testing::HasSubstr(
                  fmt::format("LOBBY_ADAPTER_TYPE_BATTLE_CUSTOM {} {}\n", UserOf(ann), 2 * 2 + 2)));

  // Bob asks to change sides from the room view, and Ann answers; both then stand on the other.
  const std::string bobBefore = Gate(bob)["side"].TextOr("");
  const std::string annBefore = Gate(ann)["side"].TextOr("");
  ASSERT_NE(bobBefore, annBefore);
  ASSERT_TRUE(bed.RunUntil([&] { return Shows(bob, "GateCustomRoom/Body/Tools/ChangeTeam/Ask"); },
                           kStepSeconds, 1));
  bed.Send(bob, "tap GateCustomRoom/Body/Tools/ChangeTeam/Ask");
  ASSERT_TRUE(bed.RunUntil(
      [&] { return Shows(ann, "GateCustomRoom/Body/Tools/ChangeTeam/Answer"); }, kStepSeconds, 1));
  bed.Send(ann, "tap GateCustomRoom/Body/Tools/ChangeTeam/Answer");
  ASSERT_TRUE(bed.RunUntil(
      [&] {
        return Gate(bob)["side"].TextOr("") == annBefore &&
               Gate(ann)["side"].TextOr("") == bobBefore;
      },
      kStepSeconds));
}

// The holder forms a locked lounge at the gate; the transfer takes all three into it.
TEST_F(LobbyGatesLong, ALockedLoungeMadeAtAGateTakesItsMembers) {
  const std::vector<int> players = EnterThree();
  const int ann = players[0];
  const int bob = players[1];
  const int cid = players[2];
  const int square = bed.Stats(ann)["lobby"]["room"].AsInt();
  bed.Send(bob, "walk -9 12");
  bed.Send(cid, "walk -5 12");
  bed.Send(ann, kGateSpot);
  ASSERT_TRUE(
      bed.RunUntil([&] { return Shows(ann, "AdapterMenu/Lounge/Button"); }, kStepSeconds, 1));
  bed.Send(ann, "tap AdapterMenu/Lounge/Button");
  bed.Send(ann, "wait CreateLounge/Form/Content/Name/Input 20");
  bed.Send(ann, "tap CreateLounge/Form/Content/Name/Input");
  bed.Send(ann, "type Gate Corner");
  bed.Send(ann, "key Enter");
  bed.Send(ann, "tap CreateLounge/Form/Content/Password/Change");
  bed.Send(ann, "wait InputPassword/Key5 10");
  for (const char* key : {"Key5", "Key6", "Key7", "Key8", "Submit"}) {
    bed.Send(ann, fmt::format("tap InputPassword/{}", key));
  }
  bed.Send(ann, "seconds 0.5");
  bed.Send(ann, "tap CreateLounge/Create");
  ASSERT_TRUE(bed.RunUntil(
      [&] {
        return GateStatus(bob) == "LOBBY_ADAPTER_STATUS_JOIN" &&
               GateStatus(cid) == "LOBBY_ADAPTER_STATUS_JOIN" &&
               Shows(ann, "GatePanel/Lounge/Buttons/Transfer");
      },
      kStepSeconds, 1));
  EXPECT_EQ(Gate(bob)["type"].TextOr(""), "LOBBY_ADAPTER_TYPE_LOBBY_CUSTOM");
  EXPECT_TRUE(bed.RunUntil(
      [&] { return AllHeard(players, "Ann is gathering members for a new lounge at a gate!"); },
      kStepSeconds));
  bed.Send(ann, "tap GatePanel/Lounge/Buttons/Transfer");
  ASSERT_TRUE(bed.RunUntil(
      [&] {
        for (const int player : players) {
          const Json stats = bed.Stats(player);
          if (stats["scene"].TextOr("") != "Lobby" || !stats["lobby"]["ready"].BoolOr(false)) {
            return false;
          }
          if (stats["lobby"]["room"].AsInt() == square) return false;
        }
        return true;
      },
      kStepSeconds * 2));
  const int lounge = bed.Stats(ann)["lobby"]["room"].AsInt();
  for (const int player : players) {
    EXPECT_EQ(bed.Stats(player)["lobby"]["room"].AsInt(), lounge) << "player " << player;
    EXPECT_EQ(Gate(player)["password"].TextOr(""), "5678") << "player " << player;
  }
}

}  // namespace
}  // namespace varnex
