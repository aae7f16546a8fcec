// Four whole clients in one tournament room: the join, the counts that follow, the start, the
// queue into a battle on the relay, and back to the room and its queue.

#include <set>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/json.h"
#include "support/battle/relay_bed.h"

namespace varnex {
namespace {

constexpr const char* kMainButton = "MenuCompeTop/Foot/Buttons/Main/Action";
constexpr float kStartSeconds = 200;

class CompeRoomLong : public testing::Test {
 protected:
  // Each player signs up once, reaches the rank that opens tournaments and starts again, so that
  // the home knows the rank.
  void SignUpAll() {
    for (const char* name : kNames) {
      const int first = bed.AddPlayer(name);
      bed.Send(first, std::string("home ") + name);
      bed.Kill(first);
    }
    bed.Control("rank 5");
    bed.Control("charge 500");
    for (const char* name : kNames) {
      players.push_back(bed.AddPlayer(name));
      bed.Send(players.back(), std::string("home ") + name);
    }
  }

  void OpenList(int player) {
    for (const char* line :
         {"tap ButtonBattle", "wait MenuListView 20",
          "tap MenuListView/List/Content/Compe/Buttons/Entrance", "wait MenuCompeList 20"}) {
      bed.Send(player, line);
    }
  }

  void CreateAsAnn() {
    OpenList(players[0]);
    for (const char* line : {"tap MenuCompeList/Bar/Create", "wait MenuCompeCreate 20",
                             "tap MenuCompeCreate/Form/Content/Name/Input", "type Spring cup",
                             "tap MenuCompeCreate/Form/Content/Term/Choice", "tap 10 min",
                             "tap MenuCompeCreate/Create", "tap ConfirmDialog/Ok", "seconds 1",
                             "tap InformationDialog/Ok", "wait MenuCompeTop/Foot 20"}) {
      bed.Send(players[0], line);
    }
  }

  void Join(int player) {
    OpenList(player);
    for (const char* line : {"tap Spring cup", "wait MenuCompeTop/Foot 20",
                             "expect MenuCompeTop/Foot/Buttons/Main/Action Join"}) {
      bed.Send(player, line);
    }
    bed.Send(player, std::string("tap ") + kMainButton);
    bed.Send(player, "tap InformationDialog/Ok");
    bed.Send(player, "expect MenuCompeTop/Foot/Buttons/Main/Cancel Withdraw");
  }

  // What the stand-in and a client's countdown say is left before the start.
  int StandinSecondsToStart() {
    const std::string line = bed.Control("tournaments").at(0);
    return std::stoi(line.substr(line.rfind(' ') + 1));
  }
  int ClientSecondsToStart(int player) {
    for (const std::string& line : bed.Send(player, "tree MenuCompeTop/Head/Card/Countdown/Time")) {
      const size_t quote = line.find('"');
      if (quote == std::string::npos) continue;
      const std::string time = line.substr(quote + 1, line.rfind('"') - quote - 1);
      return std::stoi(time.substr(0, time.find(':'))) * 60 +
             std::stoi(time.substr(time.find(':') + 1));
    }
    throw std::runtime_error("no countdown");
  }

  std::string View(int player) { return bed.Stats(player)["view"].TextOr(""); }

  static constexpr const char* kNames[] = {"Ann", "Bob", "Cid", "Dee"};
  RelayBed bed;
  std::vector<int> players;
};

TEST_F(CompeRoomLong, FourPlayersJoinPlayABattleTogetherAndComeBackToQueueAgain) {
  SignUpAll();
  CreateAsAnn();
  bed.Send(players[0], "expect MenuCompeTop/Foot/Buttons/Main/Action Call off");
  for (size_t index = 1; index < players.size(); ++index) Join(players[index]);
  // The owner's room counts every joiner from the pushes.
  bed.Send(players[0], "expect MenuCompeTop/Middle/Entry/Counts/Total/Num 4");

  // The clients count down on the stand-in's clock.
  EXPECT_NEAR(StandinSecondsToStart(), ClientSecondsToStart(players[0]), 3);
  // The start: each closes the start banner when it shows, and is queued on its own after a short
  // wait; the queue then makes a battle of them, with bots in the empty seats.
  std::set<int> inBattle;
  ASSERT_TRUE(bed.RunUntil(
      [&] {
        for (const int player : players) {
          if (bed.Stats(player)["scene"].TextOr("") == "Game") {
            inBattle.insert(player);
            continue;
          }
          // A tap would wait for the banner, running this client's clock ahead of the others.
          try {
            bed.Send(player, "tree StartEffect/Banner/Plate");
          } catch (const std::exception&) {
            continue;
          }
          bed.Send(player, "tap StartEffect/Close");
        }
        return inBattle.size() == players.size();
      },
      kStartSeconds))
      << [&] {
           std::string all;
           for (const auto& line : bed.Control("tournaments")) all += line + "\n";
           for (const auto& line : bed.Control("commands")) all += line + "\n";
           return all;
         }();
  EXPECT_THAT(bed.Control("tournaments").at(0), testing::HasSubstr("STATE_BATTLE members 4"));
  // One battle of the tournament holds all four, two a side beside a bot each.
  const std::string battle = bed.Stats(players[0])["battle_id"].TextOr("");
  for (const int player : players) EXPECT_EQ(bed.Stats(player)["battle_id"].TextOr(""), battle);

  // On autoplay to the end, through the result pages and back to the room, which queues again.
  std::set<int> playing;
  const auto tapIfShown = [&](int player, const std::string& path) {
    try {
      bed.Send(player, "tree " + path);
    } catch (const std::exception&) {
      return;
    }
    bed.Send(player, "tap " + path);
  };
  std::set<int> back;
  ASSERT_TRUE(bed.RunUntil(
      [&] {
        for (const int player : players) {
          const Json stats = bed.Stats(player);
          if (stats["view"].TextOr("") == "MenuCompeTop") {
            back.insert(player);
            continue;
          }
          if (stats["scene"].TextOr("") != "Game") continue;
          // The hero comes once the battle has loaded.
          if (!playing.contains(player)) {
            try {
              bed.Send(player, "autoplay on");
              playing.insert(player);
            } catch (const std::exception&) {
            }
            continue;
          }
          for (const char* page : {"Scoreboard/Next", "ResultBattleRank/Next",
                                   "ResultRadarGraph/Next", "ResultRewardInfoRoot/Home"}) {
            tapIfShown(player, page);
          }
        }
        return back.size() == players.size();
      },
      400, 30));
  const std::string summary = bed.Control("tournaments").at(0);
  EXPECT_THAT(summary, testing::HasSubstr("battles 1"));
  ASSERT_TRUE(bed.RunUntil(
      [&] {
        int queued = 0;
        for (const std::string& line : bed.Control("tournaments"))
          queued += line.find("queued") != std::string::npos;
        return queued == 4;
      },
      30));
}

}  // namespace
}  // namespace varnex
