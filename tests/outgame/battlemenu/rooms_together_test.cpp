/*
 * Several clients on one RelayBed create, join, watch and leave rooms, driven by text commands and
 * judged by their stats and printed trees. Player brings a client to the battle menu, a host
 * creates a room there, and RoomNumber reads the number that Type then taps in for a guest. What
 * one client does reaches another only after a while, so the tests poll for it with RunUntil under
 * a time limit before they go on.
 */
#include <map>
#include <regex>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/battle/relay_bed.h"

// Whole clients that meet in arena and custom rooms at one stand-in, by taps alone.
namespace varnex {
namespace {

constexpr float kJoinSeconds = 20;
constexpr float kBattleSeconds = 240;

class RoomsTogether : public testing::Test {
 protected:
  // The index returned is the handle that the other helpers take. The wait for the menu comes last
  // because the tests tap inside MenuListView straight away.
  int Player(const std::string& name) {
    const int player = bed.AddPlayer(name);
    bed.Send(player, "home " + name);
    bed.Send(player, "tap ButtonBattle");
    bed.Send(player, "wait MenuListView 60");
    return player;
  }
  std::string Scene(int player) { return bed.Stats(player)["scene"].TextOr(""); }
  std::string View(int player) { return bed.Stats(player)["view"].TextOr(""); }
  int UserId(int player) { return bed.Stats(player)["user"].AsInt(); }
  std::string Tree(int player, const std::string& path) {
    return Printed(bed.Send(player, "tree " + path));
  }
  // The number that the room shows, once it is known.
  std::string RoomNumber(int player, const std::string& view) {
    std::string number;
    bed.Send(player, "wait " + view + "/Head/Number 20");
    bed.RunUntil(
        [&] {
          std::smatch found;
          const std::string tree = Tree(player, view + "/Head/Number");
          // Only a quoted run of exactly four digits counts, so any other text keeps the poll
          // going. A tree with "0427" gives 0427: the number stays a string and keeps its leading
          // zero.
          if (std::regex_search(tree, found, std::regex("\"(\\d{4})\""))) number = found[1];
          return !number.empty();
        },
        kJoinSeconds, 1);
    // Still empty if the limit passed, which callers assert against before anyone types it.
    return number;
  }
  // One tap for each character: "0427" taps Key0, Key4, Key2 and Key7. The foot's button is left
  // to the caller, who chooses between Join and Watch.
  void Type(int player, const std::string& number) {
    bed.Send(player, "wait MenuInputRoomId 20");
    for (const char digit : number) bed.Send(player, fmt::format("tap Keys/Key{}", digit));
  }
  std::vector<int> Team(int player, int index) {
    std::vector<int> ids;
    const Json teams = bed.Stats(player)["battle_teams"];
    // Before the teams are known, or with an index past the last one, the answer is an empty list,
    // which then fails a comparison instead of reading out of range.
    if (!teams.IsArray() || teams.Size() <= size_t(index)) return ids;
    for (const Json& id : teams.Items()[index].Items()) ids.push_back(id.AsInt());
    return ids;
  }

  // The scoreboard's or the call's verdict, from its tree.
  static std::string VerdictIn(const std::string& tree) {
    std::string verdicts;
    // The quotes make a word match only as a whole text. Several matches are joined in this order,
    // so a tree with both of the first two gives "VICTORY DEFEAT" and equals no single verdict.
    for (const char* word : {"VICTORY", "DEFEAT", "DRAW", "BLUE WINS", "RED WINS"}) {
      if (tree.find(fmt::format("\"{}\"", word)) == std::string::npos) continue;
      verdicts += verdicts.empty() ? word : fmt::format(" {}", word);
    }
    return verdicts;
  }

  RelayBed bed;
};

// A custom battle played to its set time, left out under the sanitizers.
class RoomsTogetherLong : public RoomsTogether {};

TEST_F(RoomsTogetherLong, ACustomRoomSeatsTwoTeamsAndAnAudienceAndPlaysItsSetTime) {
  const int ann = Player("Ann");
  const int bob = Player("Bob");
  const int cid = Player("Cid");
  bed.Send(ann, "tap MenuListView/List/Content/Custom/Buttons/Rooms/Create");
  bed.Send(ann, "wait MenuCustomStage 20");
  bed.Send(ann, "tap Stage0");
  bed.Send(ann, "wait MenuRegulation 20");
  // The rule has to be switched on before its value can be stepped. The two steps down bring the
  // battle time to the minute that is checked once the clock runs.
  bed.Send(ann, "tap MenuRegulation/Rules/Content/Rule2/Head/Available");
  bed.Send(ann, "tap MenuRegulation/Rules/Content/Rule2/Head/Down");
  bed.Send(ann, "tap MenuRegulation/Rules/Content/Rule2/Head/Down");
  bed.Send(ann, "tap MenuRegulation/Foot/Start");
  const std::string number = RoomNumber(ann, "MenuCustomRoom");
  ASSERT_FALSE(number.empty());

  bed.Send(bob, "tap MenuListView/List/Content/Custom/Buttons/Rooms/Join");
  Type(bob, number);
  bed.Send(bob, "tap MenuInputRoomId/Foot/Join");
  bed.Send(cid, "tap MenuListView/List/Content/Custom/Buttons/Rooms/Join");
  Type(cid, number);
  bed.Send(cid, "tap MenuInputRoomId/Foot/Watch");
  bed.Send(bob, "wait MenuCustomRoom/Tools 20");
  bed.Send(cid, "wait MenuCustomRoom/Tools 20");
  const int annId = UserId(ann);
  const int bobId = UserId(bob);
  // The audience's count reaches each client in its own time, so all three must show Cid before
  // the seats are compared.
  ASSERT_TRUE(bed.RunUntil(
      [&] {
        for (const int player : {ann, bob, cid}) {
          const std::string tree = Tree(player, "MenuCustomRoom/Tools/Audience");
          if (tree.find("Count \"1\"") == std::string::npos) return false;
        }
        return true;
      },
      kJoinSeconds, 1));
  for (const int player : {ann, bob, cid}) {
    EXPECT_THAT(Tree(player, "MenuCustomRoom/Teams/Blue"), testing::HasSubstr("Ann"));
    EXPECT_THAT(Tree(player, "MenuCustomRoom/Teams/Red"), testing::HasSubstr("Bob"));
  }

  bed.Send(bob, "tap MenuCustomRoom/Tools/ChangeTeam/Ask");
  // A change of team takes two players: Ann's Answer can be tapped only once Bob's request has
  // reached her.
  ASSERT_TRUE(bed.RunUntil(
      [&] {
        return Tree(ann, "MenuCustomRoom/Tools/ChangeTeam").find("Answer [tap]") !=
               std::string::npos;
      },
      kJoinSeconds, 1));
  bed.Send(ann, "tap MenuCustomRoom/Tools/ChangeTeam/Answer");
  ASSERT_TRUE(bed.RunUntil(
      [&] {
        for (const int player : {ann, bob, cid}) {
          if (Tree(player, "MenuCustomRoom/Teams/Blue").find("Bob") == std::string::npos) {
            return false;
          }
        }
        return true;
      },
      kJoinSeconds, 1));
  EXPECT_THAT(Tree(cid, "MenuCustomRoom/Teams/Red"), testing::HasSubstr("Ann"));

  bed.Send(ann, "tap MenuCustomRoom/Foot/StartForce");
  ASSERT_TRUE(bed.RunUntil(
      [&] { return Scene(ann) == "Game" && Scene(bob) == "Game" && Scene(cid) == "Game"; },
      kJoinSeconds));
  EXPECT_EQ(bed.Stats(cid)["battle_mode"].TextOr(""), "Spectate");
  EXPECT_EQ(bed.Stats(ann)["battle_mode"].TextOr(""), "Multi");
  // The seats have been swapped, so team 0, blue, is Bob alone and team 1, red, is Ann alone. The
  // exact comparison also shows that Cid sits in neither of the two lists read.
  EXPECT_EQ(Team(ann, 0), std::vector<int>{bobId});
  EXPECT_EQ(Team(cid, 1), std::vector<int>{annId});
  // The two fallbacks differ so that two missing ids do not pass for the same battle.
  const std::string battleId = bed.Stats(ann)["battle_id"].TextOr("a");
  EXPECT_EQ(bed.Stats(cid)["battle_id"].TextOr("c"), battleId);
  // The later waits compare the time with a number, so it has to be one first.
  ASSERT_TRUE(bed.RunUntil([&] { return bed.Stats(ann)["time"].IsNumber(); }, kJoinSeconds * 4));
  // Once the clock runs, Ann, on red, plays by herself and takes lands; Bob stands still.
  ASSERT_TRUE(bed.RunUntil([&] { return bed.Stats(ann)["time"].AsDouble() < 59; }, kJoinSeconds));
  bed.Send(ann, "autoplay on");
  // A minute of play, set by the host.
  EXPECT_LE(bed.Stats(ann)["time"].AsDouble(), 60.5);
  ASSERT_TRUE(bed.RunUntil([&] { return bed.Stats(ann)["time"].AsDouble() <= 0; }, kBattleSeconds));
  // Each goes through the results to the home. The audience, which played on no side, is told that
  // red, Ann's team, won where Bob's scoreboard tells him of his defeat.
  std::map<int, std::string> verdicts;
  // This condition also acts: each poll notes new verdicts and taps the buttons on offer, and it
  // holds only when all three clients are in Main at the same poll.
  ASSERT_TRUE(bed.RunUntil(
      [&] {
        bool home = true;
        for (const int player : {ann, bob, cid}) {
          if (Scene(player) == "Main") continue;
          home = false;
          const std::string tree = Tree(player, "");
          // The first verdict that isn't empty is kept. A scoreboard that shows no word yet is
          // read again at the next poll.
          if (!verdicts.contains(player) && tree.find("Scoreboard") != std::string::npos) {
            const std::string verdict = VerdictIn(Tree(player, "Scoreboard"));
            if (!verdict.empty()) verdicts[player] = verdict;
          }
          for (const char* button : {"Next", "Exit", "Home"}) {
            if (tree.find(std::string(button) + " [tap]") != std::string::npos) {
              bed.Send(player, fmt::format("tap {}", button));
            }
          }
        }
        return home;
      },
      kBattleSeconds));
  // A client whose scoreboard was never read gets an empty string from the map here, and so fails
  // the check.
  EXPECT_EQ(verdicts[bob], "DEFEAT");
  EXPECT_EQ(verdicts[cid], "RED WINS");
}

TEST_F(RoomsTogether, AnArenaRoomPlaysAsOneTeam) {
  const int ann = Player("Ann");
  const int bob = Player("Bob");
  const std::vector<int> us{UserId(ann), UserId(bob)};
  bed.Send(ann, "tap MenuListView/List/Content/Rank/Buttons/Rooms/Create");
  const std::string number = RoomNumber(ann, "MenuArenaRoom");
  ASSERT_FALSE(number.empty());
  bed.Send(bob, "tap MenuListView/List/Content/Rank/Buttons/Rooms/Join");
  Type(bob, number);
  bed.Send(bob, "tap MenuInputRoomId/Foot/Join");
  // Ann must see Bob among the members before she starts, or the battle could begin without him.
  ASSERT_TRUE(bed.RunUntil(
      [&] { return Tree(ann, "MenuArenaRoom/Members").find("Bob") != std::string::npos; },
      kJoinSeconds, 1));
  bed.Send(ann, "tap MenuArenaRoom/Foot/Start");
  ASSERT_TRUE(
      bed.RunUntil([&] { return Scene(ann) == "Game" && Scene(bob) == "Game"; }, kJoinSeconds * 2));
  // The pair may land on either side and in either order, but must hold its team's first two
  // places. With us as {3, 7}, a team {7, 3, 9} counts and {7, 9, 3} does not. The min keeps the
  // range inside a shorter team, which then is no permutation of two ids.
  std::vector<int> blue = Team(bob, 0);
  std::vector<int> red = Team(bob, 1);
  const bool together =
      std::ranges::is_permutation(
          std::vector(blue.begin(), blue.begin() + std::min<size_t>(2, blue.size())), us) ||
      std::ranges::is_permutation(
          std::vector(red.begin(), red.begin() + std::min<size_t>(2, red.size())), us);
  EXPECT_TRUE(together) << bed.Stats(bob).Dump();
}

TEST_F(RoomsTogether, AGuestOfAnArenaRoomWhoseHostLeavesIsBackAtTheBattleTab) {
  const int ann = Player("Ann");
  const int bob = Player("Bob");
  bed.Send(ann, "tap MenuListView/List/Content/Rank/Buttons/Rooms/Create");
  const std::string number = RoomNumber(ann, "MenuArenaRoom");
  ASSERT_FALSE(number.empty());
  bed.Send(bob, "tap MenuListView/List/Content/Rank/Buttons/Rooms/Join");
  Type(bob, number);
  bed.Send(bob, "tap MenuInputRoomId/Foot/Join");
  // Bob was in MenuListView before he joined, so without this wait the one after Ann's Escape
  // could pass at once.
  ASSERT_TRUE(bed.RunUntil([&] { return View(bob) == "MenuArenaRoom"; }, kJoinSeconds, 1));
  bed.Send(ann, "key Escape");
  ASSERT_TRUE(bed.RunUntil([&] { return View(bob) == "MenuListView"; }, kJoinSeconds, 1));
  EXPECT_EQ(View(ann), "MenuListView");
  // The room itself must be gone too, not just the views of its two members.
  EXPECT_TRUE(bed.Control("rooms").empty());
}

}  // namespace
}  // namespace varnex
