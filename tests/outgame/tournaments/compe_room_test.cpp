// Whole clients in one tournament room: the join, the counts that follow, the start, the queue
// into a battle on the relay and back to the room and its queue; a tournament called off; the
// servers going down under the rooms.

#include <functional>
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/json.h"
#include "support/battle/relay_bed.h"

namespace varnex {
namespace {

constexpr const char* kMainButton = "MenuCompeTop/Foot/Buttons/Main/Action";
constexpr float kStartSeconds = 200;
constexpr const char* kChatArea = "MenuCompeTop/Tabs/TabMenu/Area/Chat";
constexpr const char* kMemberArea = "MenuCompeTop/Tabs/TabMenu/Area/Member";
constexpr const char* kTopPlayer = "MenuCompeTop/TopPlayer";

class CompeRoomLong : public testing::Test {
 protected:
  // The players of a tournament of four places, as most tests make it.
  static constexpr size_t kPlayers = 4;

  // Each player signs up once, reaches the rank that opens tournaments and starts again, so that
  // the home knows the rank.
  void SignUpAll(size_t count = kPlayers) {
    for (size_t index = 0; index < count; ++index) {
      const int first = bed.AddPlayer(kNames[index]);
      bed.Send(first, std::string("home ") + kNames[index]);
      bed.Kill(first);
    }
    bed.Control("rank 5");
    bed.Control("charge 500");
    for (size_t index = 0; index < count; ++index) {
      players.push_back(bed.AddPlayer(kNames[index]));
      bed.Send(players.back(), std::string("home ") + kNames[index]);
    }
  }

  void OpenList(int player) {
    for (const char* line :
         {"tap ButtonBattle", "wait MenuListView 20",
          "tap MenuListView/List/Content/Compe/Buttons/Entrance", "wait MenuCompeList 20"}) {
      bed.Send(player, line);
    }
  }

  // `teamSize` 2 sets the rule of teams of two; otherwise the teams are of three. The places are
  // the form's first choice, four, unless `capacity` is another.
  void CreateAsAnn(const std::string& password = "", const std::string& term = "10 min",
                   int teamSize = 3, int capacity = 4) {
    OpenList(players[0]);
    for (const char* line : {"tap MenuCompeList/Bar/Create", "wait MenuCompeCreate 20",
                             "tap MenuCompeCreate/Form/Content/Name/Input", "type Spring cup",
                             "tap MenuCompeCreate/Form/Content/Term/Choice"}) {
      bed.Send(players[0], line);
    }
    bed.Send(players[0], "tap " + term);
    if (capacity != 4) {
      bed.Send(players[0], "tap MenuCompeCreate/Form/Content/Capacity/Choice");
      bed.Send(players[0], fmt::format("tap {} players", capacity));
    }
    if (teamSize == 2) {
      const std::string rule = "MenuRegulation/Rules/Content/Rule9/Head";
      for (const std::string& line :
           {std::string("tap MenuCompeCreate/Form/Content/Rules/Change"),
            std::string("wait MenuRegulation/Foot/Submit 10"), "tap " + rule + "/Available",
            "tap " + rule + "/Down", "expect " + rule + "/Value 2",
            std::string("tap MenuRegulation/Foot/Submit"), std::string("wait MenuCompeCreate 10"),
            std::string("expect MenuCompeCreate/Form/Content/Rules/State Custom rules")})
        bed.Send(players[0], line);
    }
    if (!password.empty()) {
      bed.Send(players[0], "tap MenuCompeCreate/Form/Content/Password/Change");
      TypePassword(players[0], password);
    }
    for (const char* line : {"tap MenuCompeCreate/Create", "tap ConfirmDialog/Ok", "seconds 1",
                             "tap InformationDialog/Ok", "wait MenuCompeTop/Foot 20"}) {
      bed.Send(players[0], line);
    }
  }

  // Waits for the information dialog and closes it.
  void CloseInformation(int player) {
    for (const char* line :
         {"wait InformationDialog 5", "tap InformationDialog/Ok", "wait-gone InformationDialog 5"})
      bed.Send(player, line);
  }

  // A queued player leaves the queue.
  void StopSearching(int player) {
    if (!IsShown(player, "MenuCompeTop/Foot/Buttons/Main/Cancel")) return;
    bed.Send(player, "tap MenuCompeTop/Foot/Buttons/Main/Cancel");
    CloseInformation(player);
  }

  // The name of the row of a list that holds the text.
  std::string RowWith(int player, const std::string& list, const std::string& text) {
    std::string row;
    for (const std::string& line : bed.Send(player, "tree " + list)) {
      if (line.find("Row") != std::string::npos) row = line.substr(line.find("Row"));
      if (line.find(text) != std::string::npos) return row;
    }
    throw std::runtime_error(list + " has no row with " + text);
  }

  void TypePassword(int player, const std::string& digits) {
    bed.Send(player, "wait InputPassword 5");
    for (const char digit : digits) bed.Send(player, fmt::format("tap InputPassword/Key{}", digit));
    bed.Send(player, "tap InputPassword/Submit");
  }

  // The friend code of the first makes the two follow each other.
  void BefriendWithCode(int player, int other) {
    const auto openCodes = [&](int who) {
      for (const char* line : {"tap Community/Face", "wait CommunityView 10",
                               "tap CommunityView/Invite", "wait FriendInviteView/Own 10"})
        bed.Send(who, line);
    };
    openCodes(player);
    std::string code;
    for (const std::string& line : bed.Send(player, "tree FriendInviteView/Own")) {
      if (line.find("Code \"") != std::string::npos)
        code = line.substr(line.find('"') + 1, line.rfind('"') - line.find('"') - 1);
    }
    openCodes(other);
    for (const std::string& line : {std::string("tap FriendInviteView/Enter/Code"), "type " + code,
                                    std::string("tap FriendInviteView/Enter/Submit"),
                                    std::string("expect InformationDialog now follow each other"),
                                    std::string("tap InformationDialog/Ok")})
      bed.Send(other, line);
  }

  void Join(int player) {
    OpenList(player);
    for (const char* line : {"tap Spring cup", "wait MenuCompeTop/Foot 20",
                             "expect MenuCompeTop/Foot/Buttons/Main/Action Join"}) {
      bed.Send(player, line);
    }
    bed.Send(player, std::string("tap ") + kMainButton);
    // The battles asked of a player: two from five minutes on, which hold as many.
    bed.Send(player, "wait InformationDialog 5");
    bed.Send(player, "expect InformationDialog play 2 or more battles");
    Shot(player, "joined_" + NameOf(player));
    CloseInformation(player);
    bed.Send(player, "expect MenuCompeTop/Foot/Buttons/Main/Cancel Withdraw");
  }

  // What the stand-in and a client's countdown say is left before the start.
  int StandinSecondsToStart() { return SecondsToStart(bed.Control("tournaments").at(0)); }
  static int SecondsToStart(const std::string& summary) {
    return std::stoi(summary.substr(summary.rfind(' ') + 1));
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

  // The quoted text of the first line under the path that begins with the name.
  std::string Quoted(int player, const std::string& path, const std::string& name) {
    for (const std::string& line : bed.Send(player, "tree " + path)) {
      const size_t start = line.find(name + " \"");
      if (start == std::string::npos) continue;
      const size_t quote = start + name.size() + 2;
      return line.substr(quote, line.rfind('"') - quote);
    }
    return "";
  }

  std::string NameOf(int player) const {
    return kNames[std::ranges::find(players, player) - players.begin()];
  }

  std::string View(int player) { return bed.Stats(player)["view"].TextOr(""); }

  // How many lines of a part of a client's screen hold the text.
  int Count(int player, const std::string& path, const std::string& text) {
    int count = 0;
    for (const std::string& line : bed.Send(player, "tree " + path))
      count += line.find(text) != std::string::npos;
    return count;
  }
  // How many of the stand-in's game requests since the last look were of that kind.
  int Requests(const std::string& kind) {
    int count = 0;
    for (const std::string& line : bed.Control("commands"))
      count += line.find(" " + kind + " ") != std::string::npos;
    return count;
  }
  int Queued() {
    int queued = 0;
    for (const std::string& line : bed.Control("tournaments"))
      queued += line.find("queued") != std::string::npos;
    return queued;
  }
  // A tap would wait for the banner, running this client's clock ahead of the others.
  void CloseStartBanner(int player) {
    try {
      bed.Send(player, "tree StartEffect/Banner/Plate");
    } catch (const std::exception&) {
      return;
    }
    bed.Send(player, "tap StartEffect/Close");
  }
  // Leaves a picture of the client's screen in the folder that VARNEX_SHOTS names, if any, to be
  // looked at by eye.
  void Shot(int player, const std::string& name) {
    if (const char* folder = std::getenv("VARNEX_SHOTS"))
      bed.Send(player, fmt::format("shot {}/{}.png", folder, name));
  }

  // From the room's watch button; a player who was queued then stops searching, and so waits to
  // watch instead.
  void WatchBob(int player) {
    for (const char* line :
         {"tap MenuCompeTop/Foot/Buttons/Sub/Action", "wait CompeWatchSelectPlayer 5"})
      bed.Send(player, line);
    const std::string rows = "CompeWatchSelectPlayer/Frame/Body/Players/Content";
    bed.Send(player, fmt::format("tap {}/{}/Player", rows, RowWith(player, rows, "\"Bob\"")));
    Shot(player, "watch_window");
    bed.Send(player, "tap CompeWatchSelectPlayer/Frame/Close");
    bed.Send(player, "wait-gone CompeWatchSelectPlayer 5");
    StopSearching(player);
    Shot(player, "watch_waiting");
  }

  // Each client closes the start banner as it shows and is queued on its own after a short wait;
  // the queue then makes a battle of them, with bots in any empty seats. True once all are in it.
  bool QueueIntoABattle() { return QueueIntoABattle(players); }
  bool QueueIntoABattle(const std::vector<int>& who) {
    std::set<int> inBattle;
    return bed.RunUntil(
        [&] {
          for (const int player : who) {
            if (bed.Stats(player)["scene"].TextOr("") == "Game") {
              inBattle.insert(player);
              continue;
            }
            CloseStartBanner(player);
          }
          return inBattle.size() == who.size();
        },
        kStartSeconds);
  }

  // On autoplay to the end and through the result pages; a client that `mayGoHome` holds back
  // waits on the last. `onLook` follows each look at the clients. With `isIdle` no hero moves, and
  // the battle lasts its whole time. True once all are in the room.
  bool PlayAndComeBack(const std::function<bool(int)>& mayGoHome,
                       const std::function<void(const std::set<int>&)>& onLook,
                       bool isIdle = false) {
    return PlayAndComeBack(players, mayGoHome, onLook, isIdle);
  }
  // The same for some of the players, looking as often as `every` rounds, for `maxSeconds` at
  // most.
  bool PlayAndComeBack(const std::vector<int>& who, const std::function<bool(int)>& mayGoHome,
                       const std::function<void(const std::set<int>&)>& onLook, bool isIdle,
                       int every = 30, float maxSeconds = 400) {
    std::set<int> playing;
    std::set<int> back;
    return bed.RunUntil(
        [&] {
          for (const int player : who) {
            const Json stats = bed.Stats(player);
            if (stats["view"].TextOr("") == "MenuCompeTop") {
              back.insert(player);
              continue;
            }
            if (stats["scene"].TextOr("") != "Game") continue;
            // The hero comes once the battle has loaded.
            if (!playing.contains(player)) {
              if (isIdle) {
                playing.insert(player);
                continue;
              }
              try {
                bed.Send(player, "autoplay on");
                playing.insert(player);
              } catch (const std::exception&) {
              }
              continue;
            }
            // The result pages come once the battle has ended.
            if (!stats["winner"].IsNumber()) continue;
            for (const char* page :
                 {"Scoreboard/Next", "ResultBattleRank/Next", "ResultRadarGraph/Next"}) {
              TapIfShown(player, page);
            }
            if (mayGoHome(player)) TapIfShown(player, "ResultRewardInfoRoot/Home");
          }
          onLook(back);
          return back.size() == who.size();
        },
        maxSeconds, every);
  }

  bool IsShown(int player, const std::string& path) {
    try {
      bed.Send(player, "tree " + path);
    } catch (const std::exception&) {
      return false;
    }
    return true;
  }

  void TapIfShown(int player, const std::string& path) {
    try {
      bed.Send(player, "tree " + path);
    } catch (const std::exception&) {
      return;
    }
    bed.Send(player, "tap " + path);
  }

  // Four players, and one more for a tournament of six places.
  static constexpr const char* kNames[] = {"Ann", "Bob", "Cid", "Dee", "Eve"};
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
  ASSERT_TRUE(QueueIntoABattle()) << [&] {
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
  // Dee comes back first: the others wait on their last page until Dee has chosen to watch Bob.
  const int dee = players[3];
  bool isDeeWatching = false;
  ASSERT_TRUE(PlayAndComeBack([&](int player) { return player == dee || isDeeWatching; },
                              [&](const std::set<int>& back) {
                                if (isDeeWatching || !back.contains(dee)) return;
                                WatchBob(dee);
                                isDeeWatching = true;
                              }));
  const std::string summary = bed.Control("tournaments").at(0);
  EXPECT_THAT(summary, testing::HasSubstr("battles 1"));
  ASSERT_TRUE(bed.RunUntil([&] { return Queued() == 3; }, 30));
  const int deeId = bed.Stats(dee)["user"].AsInt();
  const int bobId = bed.Stats(players[1])["user"].AsInt();
  EXPECT_THAT(
      bed.Control("tournaments"),
      testing::Contains(testing::HasSubstr(fmt::format("watching {} for {}", deeId, bobId))));

  // Bob's next battle takes Dee in as a spectator.
  ASSERT_TRUE(bed.RunUntil(
      [&] {
        return bed.Stats(players[1])["scene"].TextOr("") == "Game" &&
               bed.Stats(dee)["scene"].TextOr("") == "Game";
      },
      60));
  const Json watching = bed.Stats(dee);
  EXPECT_EQ(watching["battle_mode"].TextOr(""), "Spectate");
  EXPECT_EQ(watching["battle_id"].TextOr(""), bed.Stats(players[1])["battle_id"].TextOr(""));
  EXPECT_NE(watching["battle_id"].TextOr(""), battle);
  bed.RunRounds(100);
  Shot(dee, "watch_battle");
}

// The servers go down and come back, once while the players gather and once while they queue:
// each room fetches itself again, with every line and member once, and queues again. Then a team
// line, and a client that starts again and keeps its mute.
TEST_F(CompeRoomLong, RoomsComeBackWholeAfterTheServersRestart) {
  SignUpAll();
  CreateAsAnn();
  for (size_t index = 1; index < players.size(); ++index) Join(players[index]);
  for (const char* line : {"tap MenuCompeTop/Tabs/TabMenu/Area/Chat/Input/Text", "type hello all",
                           "tap MenuCompeTop/Tabs/TabMenu/Area/Chat/Input/Send"})
    bed.Send(players[1], line);
  bed.RunRounds(20);
  const auto expectWhole = [&](int player) {
    SCOPED_TRACE(NameOf(player));
    EXPECT_EQ(Count(player, kChatArea, "hello all"), 1);
    EXPECT_EQ(Count(player, kChatArea, "Members are gathering"), 1);
    bed.Send(player, "tap MenuCompeTop/Tabs/TabMenu/Bar/Member");
    for (size_t member = 0; member < kPlayers; ++member)
      EXPECT_EQ(Count(player, kMemberArea, fmt::format("\"{}\"", kNames[member])), 1);
    bed.Send(player, "tap MenuCompeTop/Tabs/TabMenu/Bar/Chat");
  };
  for (const int player : players) {
    expectWhole(player);
    bed.Send(player, "expect MenuCompeTop/Middle/Entry/Counts/Total/Num 4");
  }

  bed.RestartStandin();
  bed.Control("commands");
  bed.RunRounds(100);
  EXPECT_EQ(Requests("reqGetCompetitionInfo"), 4);
  for (const int player : players) expectWhole(player);
  Shot(players[0], "restart_recruiting");

  // Both are queued once the start has shown; the queues are lost with the servers, and each
  // room enters again.
  ASSERT_TRUE(bed.RunUntil(
      [&] {
        for (const int player : players) CloseStartBanner(player);
        return Queued() == 4;
      },
      kStartSeconds));
  bed.RestartStandin();
  EXPECT_EQ(Queued(), 0);
  ASSERT_TRUE(bed.RunUntil([&] { return Queued() == 4; }, 30));
  for (const int player : players) expectWhole(player);
  Shot(players[1], "restart_battle");

  // In battle a line goes to the sender's team: of the three others, only Bob's teammate reads it.
  for (const char* line : {"tap MenuCompeTop/Tabs/TabMenu/Area/Chat/Input/Text", "type team only",
                           "tap MenuCompeTop/Tabs/TabMenu/Area/Chat/Input/Send"})
    bed.Send(players[1], line);
  bed.RunRounds(30);
  int readers = 0;
  for (const int player : players) readers += Count(player, kChatArea, "team only");
  EXPECT_EQ(readers, 2);

  // Ann mutes Bob, and Bob's line stays away after her client starts again.
  const std::string row = RowWith(players[0], fmt::format("{}/List", kChatArea), "hello all");
  for (const std::string& line :
       {fmt::format("tap {}/List/Content/{}/Member/Bubble", kChatArea, row),
        std::string("wait ConfirmDialog 5"), std::string("tap ConfirmDialog/Ok"),
        std::string("wait-gone ConfirmDialog 5")})
    bed.Send(players[0], line);
  EXPECT_EQ(Count(players[0], kChatArea, "hello all"), 0);
  bed.Kill(players[0]);
  players[0] = bed.AddPlayer("Ann");
  // While the battles run, the battle tab leads straight into the room.
  for (const char* line : {"home Ann", "tap ButtonBattle", "wait MenuCompeTop/Foot 20",
                           "tap MenuCompeTop/Tabs/TabMenu/Bar/Chat"})
    bed.Send(players[0], line);
  EXPECT_EQ(Count(players[0], kChatArea, "The battles have begun"), 1);
  EXPECT_EQ(Count(players[0], kChatArea, "hello all"), 0);
  EXPECT_EQ(Count(players[1], kChatArea, "hello all"), 1);
  Shot(players[0], "mute_after_restart");
}

// Ann calls her tournament off while it gathers and has her money back. Cid's room learns of it at
// his next line and Bob's idle room at the start, which it cannot enter; each goes back to a list
// without it.
TEST_F(CompeRoomLong, ACalledOffTournamentRefundsItsOwnerAndSendsItsMembersBack) {
  SignUpAll(3);
  CreateAsAnn();
  for (size_t index = 1; index < players.size(); ++index) Join(players[index]);
  const std::string wallet = "Header/NotificationBar/Wallet/Money/Label";
  bed.Send(players[0], "expect " + wallet + " 520");
  for (const std::string& line :
       {std::string("tap ") + kMainButton, std::string("tap ConfirmDialog/Ok"),
        std::string("wait InformationDialog 5")})
    bed.Send(players[0], line);
  Shot(players[0], "dissolve_owner");
  bed.Send(players[0], "expect InformationDialog has been returned");
  bed.Send(players[0], "tap InformationDialog/Ok");
  bed.Send(players[0], "wait MenuCompeList/Body/Empty 5");
  bed.Send(players[0], "expect " + wallet + " 620");

  for (const char* line :
       {"tap MenuCompeTop/Tabs/TabMenu/Area/Chat/Input/Text", "type still on?",
        "tap MenuCompeTop/Tabs/TabMenu/Area/Chat/Input/Send", "wait InformationDialog 5"})
    bed.Send(players[2], line);
  Shot(players[2], "dissolve_member");
  bed.Send(players[2], "tap InformationDialog/Ok");
  bed.Send(players[2], "wait MenuCompeList/Body/Empty 5");

  ASSERT_TRUE(bed.RunUntil(
      [&] {
        CloseStartBanner(players[1]);
        return Count(players[1], "Dialogs", "called off") > 0;
      },
      kStartSeconds));
  Shot(players[1], "dissolve_idle_member");
  bed.Send(players[1], "tap InformationDialog/Ok");
  bed.Send(players[1], "wait MenuCompeList/Body/Empty 5");
  Shot(players[1], "dissolve_list");
}

// A tournament that too few joined is over from its start. Its member's room asks for the room as
// the countdown ends, as the organiser's does, and says at once that no battle was played, without
// showing a start; then it goes back to a list without it. In a new window the list of each of the
// two says that it was called off, the member's as the organiser's, though the member has read why,
// and opening it tells each why again.
TEST_F(CompeRoomLong, AMemberOfATournamentThatTooFewJoinedLearnsItAtItsStart) {
  SignUpAll(2);
  CreateAsAnn();
  const int ann = players[0];
  const int bob = players[1];
  Join(bob);
  ASSERT_TRUE(bed.RunUntil([&] { return StandinSecondsToStart() <= 2; }, kStartSeconds));
  // Looked at every round from just before the start: the start never shows in Bob's room.
  bool sawStart = false;
  ASSERT_TRUE(bed.RunUntil(
      [&] {
        sawStart |= IsShown(bob, "StartEffect/Banner/Plate");
        return Count(bob, "Dialogs", "No battle was played in this tournament.") > 0;
      },
      10, 1));
  EXPECT_FALSE(sawStart);
  EXPECT_LE(-StandinSecondsToStart(), 3);
  Shot(bob, "short_member_start");
  EXPECT_EQ(Count(bob, "Dialogs", "The tournament is over."), 0);
  // The organiser learns it at the same start.
  ASSERT_TRUE(
      bed.RunUntil([&] { return Count(ann, "Dialogs", "Too few players joined") > 0; }, 3, 1));
  bed.Send(bob, "tap InformationDialog/Ok");
  bed.Send(bob, "wait MenuCompeList/Body/Empty 5");
  bed.Send(ann, "tap InformationDialog/Ok");

  for (const int player : {ann, bob}) {
    const std::string name = NameOf(player);
    bed.Kill(player);
    const int again = bed.AddPlayer(name);
    bed.Send(again, "home " + name);
    OpenList(again);
    std::string row = RowWith(again, "MenuCompeList/List/Content", "Spring cup");
    row = "MenuCompeList/List/Content/" + row.substr(0, row.find(' '));
    bed.Send(again, "seconds 1");
    SCOPED_TRACE(name);
    EXPECT_TRUE(IsShown(again, row + "/Body/State/CalledOff"));
    EXPECT_FALSE(IsShown(again, row + "/Body/State/Ended"));
    EXPECT_FALSE(IsShown(again, row + "/Body/Head/Joined"));
    Shot(again, "short_list_" + name);
    // Opened, it tells each why.
    bed.Send(again, "tap " + row);
    bed.Send(again, "wait InformationDialog 5");
    bed.Send(again, std::string("expect InformationDialog ") +
                        (player == ann ? "Too few players joined" : "No battle was played"));
  }
}

// The servers go down as the start comes, so that each room's question at its countdown's end
// finds no server. Once they are back and each player has tapped Retry, every room comes into a
// battle of the tournament, and none is told that no battle was played.
TEST_F(CompeRoomLong, RoomsWhoseQuestionAtTheStartFindsNoServerComeIntoTheBattlesAfterARetry) {
  SignUpAll();
  CreateAsAnn();
  for (size_t index = 1; index < players.size(); ++index) Join(players[index]);
  ASSERT_TRUE(bed.RunUntil([&] { return StandinSecondsToStart() <= 1; }, kStartSeconds, 1));
  bed.RestartStandin(150);
  bool sawVerdict = false;
  EXPECT_TRUE(bed.RunUntil(
      [&] {
        size_t inBattle = 0;
        for (const int player : players) {
          if (bed.Stats(player)["scene"].TextOr("") == "Game") {
            ++inBattle;
            continue;
          }
          sawVerdict |= Count(player, "Dialogs", "No battle was played") > 0;
          CloseStartBanner(player);
          TapIfShown(player, "Retry");
        }
        return inBattle == players.size();
      },
      60));
  EXPECT_FALSE(sawVerdict);
  Shot(players[1], "restart_start_battle");
}

// Ann shares her locked tournament on the timeline. Bob, who follows her, finds the invitation
// there, is refused with a wrong password, comes in with hers and joins.
TEST_F(CompeRoomLong, AnInvitationOnTheTimelineLeadsAFollowerIntoTheRoom) {
  SignUpAll(2);
  BefriendWithCode(players[0], players[1]);
  for (const int player : players) bed.Send(player, "tap MenuCloseButtons/Deeper/ButtonCloseAll");
  CreateAsAnn("1234");
  for (const char* line : {"tap MenuCompeTop/Foot/Buttons/Sub/Action", "wait InviteBattleRoom 5",
                           "tap InviteBattleRoom/Submit", "wait-gone InviteBattleRoom 5"})
    bed.Send(players[0], line);

  for (const char* line : {"tap TimeLine/Face", "wait TimeLineView/Body/Follow/List 10"})
    bed.Send(players[1], line);
  bed.Send(players[1], "expect TimeLineView/Body/Follow/List/Content/Row0 Join my tournament");
  Shot(players[1], "invitation_timeline");
  const std::string enter = "tap TimeLineView/Body/Follow/List/Content/Row0/Tweet/Foot/Reply";
  bed.Send(players[1], enter);
  TypePassword(players[1], "1111");
  bed.Send(players[1], "wait InformationDialog 5");
  Shot(players[1], "invitation_wrong_password");
  bed.Send(players[1], "expect InformationDialog password");
  CloseInformation(players[1]);
  bed.Send(players[1], enter);
  TypePassword(players[1], "1234");
  bed.Send(players[1], "wait MenuCompeTop/Foot 20");
  bed.Send(players[1], "expect MenuCompeTop/Head/Card/Names/Name Spring cup");
  bed.Send(players[1], "expect MenuCompeTop/Foot/Buttons/Main/Action Join");
  bed.Send(players[1], "seconds 2");
  Shot(players[1], "invitation_room");
  bed.Send(players[1], std::string("tap ") + kMainButton);
  CloseInformation(players[1]);
  bed.RunRounds(10);
  bed.Send(players[0], "expect MenuCompeTop/Middle/Entry/Counts/Total/Num 2");
}

// A short tournament to its end: each client plays its result once and then shows the prize
// winners; every member finds the prize for taking part in the reward box once, and a room opened
// again shows the final picture at once.
TEST_F(CompeRoomLong, AtTheEndEachPlaysItsResultOnceThenShowsTheWinners) {
  // Teams of two: the four fill both, and no bot plays.
  SignUpAll();
  CreateAsAnn("", "5 min", 2);
  for (size_t index = 1; index < players.size(); ++index) Join(players[index]);
  ASSERT_TRUE(QueueIntoABattle());
  // However early the first battle ends (a battle ends once a team holds every land), the four
  // wait on its last result page until a minute of the five is left.
  constexpr int kBattlePhaseSeconds = 5 * 60;
  constexpr int kResultSeconds = kBattlePhaseSeconds + 60;
  constexpr int kHomeSeconds = kBattlePhaseSeconds - 60;
  ASSERT_TRUE(PlayAndComeBack([&](int) { return -StandinSecondsToStart() >= kHomeSeconds; },
                              [](const std::set<int>&) {}));
  // Queued again as they come back, the four get a second battle before the five minutes are up.
  // In it they leave their heroes be: with no land ever taken it lasts its three minutes, and so
  // ends after the minute of counting. It counts all the same, and the results wait for it.
  ASSERT_TRUE(QueueIntoABattle());
  EXPECT_THAT(bed.Control("tournaments").at(0), testing::HasSubstr("STATE_BATTLE"));
  int latestHeld = 0;
  ASSERT_TRUE(PlayAndComeBack([](int) { return true; },
                              [&](const std::set<int>&) {
                                if (bed.Control("tournaments").at(0).find("STATE_AGGREGATE") !=
                                    std::string::npos)
                                  latestHeld = std::max(latestHeld, -StandinSecondsToStart());
                              },
                              /*isIdle=*/true));
  EXPECT_GT(latestHeld, kResultSeconds);
  for (const int player : players) StopSearching(player);

  std::set<int> played;
  std::set<int> shown;
  ASSERT_TRUE(bed.RunUntil(
      [&] {
        for (const int player : players) {
          if (!played.contains(player) && IsShown(player, "MenuCompeTop/ResultEffect/Result")) {
            played.insert(player);
            Shot(player, "result_" + NameOf(player));
          }
          if (View(player) == "MenuCompePrizeWinners") shown.insert(player);
        }
        return shown.size() == players.size();
      },
      600));
  EXPECT_EQ(played.size(), players.size());
  EXPECT_THAT(bed.Control("tournaments").at(0), testing::HasSubstr("STATE_FINISH"));
  EXPECT_THAT(bed.Control("tournaments").at(0), testing::HasSubstr("battles 2"));
  Shot(players[1], "winners");

  // Back in the room, the result stays at its end and does not play again.
  const int bob = players[1];
  bed.Send(bob, "tap MenuCloseButtons/Deeper/ButtonBack");
  bed.RunRounds(100);
  EXPECT_EQ(View(bob), "MenuCompeTop");
  EXPECT_TRUE(IsShown(bob, "MenuCompeTop/ResultEffect/Result"));
  Shot(bob, "result_end");

  for (const int player : players) {
    for (const char* line : {"tap ButtonHome", "wait-gone MenuCompeTop 10", "tap Present/Face",
                             "wait RewardBoxView/Body/List 10"})
      bed.Send(player, line);
    EXPECT_EQ(Count(player, "RewardBoxView/Body/List", "Title \"10 gems\""), 1) << NameOf(player);
    Shot(player, "reward_box_" + NameOf(player));
  }

  OpenList(bob);
  for (const char* line : {"tap Spring cup", "wait MenuCompeTop/Foot 20"}) bed.Send(bob, line);
  bed.RunRounds(100);
  EXPECT_EQ(View(bob), "MenuCompeTop");
  EXPECT_TRUE(IsShown(bob, "MenuCompeTop/ResultEffect/Result"));
  Shot(bob, "result_reopened");
}

// Dee stays in the room while the other three play. As their reports come in, the room shows its
// top player: the name and score of the member whose own room shows the highest score, for a few
// seconds. Then the three and Dee are queued near the end of the term of five minutes, and their
// battle, which they play without a move for its whole time, holds the results: Eve, who stays in
// the room, asks for them once the minute of counting after the term is up, and again each time the
// server's rough time of the results and the room's own extra wait have passed, and at once after a
// failed fetch. Then the four play that battle through: the top player shows in the counting too,
// and the result plays in the room.
TEST_F(CompeRoomLong, AMemberInTheRoomSeesTheTopPlayerAndAsksForTheResultsUntilTheyCome) {
  SignUpAll(std::size(kNames));
  // Of six places, so that Eve joins too: each joiner goes to the smaller team, so Ann and Bob
  // play on two teams, and so do Cid and Dee.
  CreateAsAnn("", "5 min", 2, 6);
  for (size_t index = 1; index < players.size(); ++index) Join(players[index]);
  const int dee = players[3];
  const int eve = players[4];
  const std::vector<int> others(players.begin(), players.begin() + 3);
  const std::vector<int> four(players.begin(), players.begin() + 4);
  // Away from the room at the start, Dee and Eve are not queued with them.
  for (const int away : {dee, eve}) {
    for (const char* line : {"tap ButtonHome", "wait-gone MenuCompeTop 10"}) bed.Send(away, line);
  }
  ASSERT_TRUE(QueueIntoABattle(others));
  for (const int away : {dee, eve}) {
    for (const char* line : {"tap ButtonBattle", "wait MenuCompeTop/Foot 20"}) {
      bed.Send(away, line);
    }
    ASSERT_TRUE(bed.RunUntil([&] { return IsShown(away, "MenuCompeTop/Foot/Buttons/Main/Cancel"); },
                             10, 1));
    StopSearching(away);
  }

  std::string topName;
  std::string topScore;
  bool isShown = false;
  int shows = 0;
  int looksShown = 0;
  // The three wait on their last result page until four and a half minutes of the five have
  // passed: the battle that all four are queued for next is then made inside the term, and lasts
  // its three minutes for longer than the counting after the term.
  constexpr int kBackSeconds = 4 * 60 + 30;
  constexpr int kTermSeconds = 5 * 60;
  int secondsIn = 0;
  // Once all three wait there, and the top player has shown and gone, nothing changes until then:
  // the clients play those minutes looked at seldom.
  bool isWaitSkipped = false;
  const auto skipTheWait = [&] {
    if (isWaitSkipped || shows == 0 || isShown) return;
    if (!std::ranges::all_of(others,
                             [&](int who) { return IsShown(who, "ResultRewardInfoRoot/Home"); }))
      return;
    isWaitSkipped = true;
    bed.RunUntil([&] { return -StandinSecondsToStart() >= kBackSeconds; }, kBackSeconds, 30);
    secondsIn = -StandinSecondsToStart();
  };
  ASSERT_TRUE(PlayAndComeBack(
      others, [&](int) { return secondsIn >= kBackSeconds; },
      [&](const std::set<int>&) {
        secondsIn = -StandinSecondsToStart();
        const bool wasShown = std::exchange(isShown, IsShown(dee, kTopPlayer));
        if (!isShown) return skipTheWait();
        shows += wasShown ? 0 : 1;
        topName = Quoted(dee, kTopPlayer, "Name");
        topScore = Quoted(dee, kTopPlayer, "Score");
        // Once its plate has faded in.
        if (++looksShown == 2) Shot(dee, "top_player");
      },
      false, 10, kBackSeconds + 60));
  EXPECT_TRUE(isWaitSkipped);
  ASSERT_GT(shows, 0) << "no top player showed";
  // It shows for its three seconds at most.
  EXPECT_TRUE(bed.RunUntil([&] { return !IsShown(dee, kTopPlayer); }, 3, 1))
      << "the top player stays";
  // Each player's own score, as its room shows it once open.
  constexpr const char* kMyScore = "MenuCompeTop/Tabs/TabMenu/MyScore";
  ASSERT_TRUE(bed.RunUntil(
      [&] { return std::ranges::all_of(others, [&](int who) { return IsShown(who, kMyScore); }); },
      10, 1));
  int best = 0;
  std::set<std::string> bestNames;
  for (const int player : others) {
    const std::string shown = Quoted(player, kMyScore, "Label");
    ASSERT_THAT(shown, testing::StartsWith("My score ")) << NameOf(player);
    const int score = std::stoi(shown.substr(std::string("My score ").size()));
    if (score > best) bestNames.clear();
    if (score >= best) bestNames.insert(NameOf(player));
    best = std::max(best, score);
  }
  EXPECT_THAT(bestNames, testing::Contains(topName));
  EXPECT_EQ(topScore, fmt::format("{} pts", best));

  // Dee comes back to the room, and is queued with the three.
  for (const char* line : {"tap ButtonHome", "wait-gone MenuCompeTop 10", "tap ButtonBattle",
                           "wait MenuCompeTop/Foot 20"}) {
    bed.Send(dee, line);
  }
  ASSERT_TRUE(QueueIntoABattle(four));
  // The results are asked for in the counting, which begins with the term's end: until a few
  // seconds before it, the clients are looked at seldom.
  ASSERT_TRUE(
      bed.RunUntil([&] { return -StandinSecondsToStart() >= kTermSeconds - 5; }, kTermSeconds));
  bed.Control("commands");
  // When the results are asked for, by the stand-in's clock from the start, while they are held.
  std::vector<int> asked;
  ASSERT_TRUE(bed.RunUntil(
      [&] {
        const std::string summary = bed.Control("tournaments").at(0);
        const bool isAsked =
            Printed(bed.Control("commands")).find(" reqGetCompetitionResult ") != std::string::npos;
        if (isAsked && summary.find("STATE_AGGREGATE") != std::string::npos)
          asked.push_back(-SecondsToStart(summary));
        return asked.size() == 6;
      },
      kTermSeconds, 1));
  // The term and the minute of counting (COMPE_AGGREGATE_TIME param1).
  EXPECT_NEAR(asked.front(), kTermSeconds + 60, 1);
  // The server puts the results 10 s on while a battle holds them, and the room waits
  // COMPE_UI_WAIT_TIME param2, 3 s, beyond that.
  EXPECT_NEAR((asked.back() - asked.front()) / 5.0, 10 + 3, 0.5) << testing::PrintToString(asked);
  Shot(eve, "results_held");

  // A fetch that the server refuses says why; once that is read, the room asks again at once,
  // since its own time of the results has passed.
  bed.Control("fault refuse reqGetCompetitionResult ERROR_COMPE_ALREADY_AGGREGATE_TIME");
  ASSERT_TRUE(
      bed.RunUntil([&] { return Count(eve, "Dialogs", "results are being counted") > 0; }, 20, 1));
  Shot(eve, "results_refused");
  bed.Control("fault refuse off");
  bed.Control("commands");
  bed.Send(eve, "tap InformationDialog/Ok");
  EXPECT_TRUE(bed.RunUntil(
      [&] {
        return Printed(bed.Control("commands")).find(" reqGetCompetitionResult SUCCESS") !=
               std::string::npos;
      },
      2, 1));

  // The four play that battle through. Their reports, in the counting, show the top player in
  // Eve's room again; then the results come, and play in the room. The reports come as the battle
  // ends, so the results may play in Eve's room, and make way for the prize winners, while the
  // four still go through their own result pages: the room is looked at until then.
  bool isResultShown = false;
  const auto lookForResult = [&] {
    if (isResultShown || !IsShown(eve, "MenuCompeTop/ResultEffect/Result")) return isResultShown;
    Shot(eve, "results_come");
    return isResultShown = true;
  };
  int countingShows = 0;
  ASSERT_TRUE(PlayAndComeBack(
      four, [](int) { return true; },
      [&](const std::set<int>&) {
        countingShows += IsShown(eve, kTopPlayer) ? 1 : 0;
        lookForResult();
      },
      false, 10));
  EXPECT_GT(countingShows, 0) << "no top player showed in the counting";
  ASSERT_TRUE(bed.RunUntil(lookForResult, 60, 3));
  EXPECT_THAT(bed.Control("tournaments").at(0), testing::HasSubstr("STATE_FINISH"));
}

}  // namespace
}  // namespace varnex
