#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/battle/relay_bed.h"

// Whole clients in a custom lounge whose host locks it, plays music, hands over and kicks, by the
// taps of the settings menu's lounge rows.
namespace varnex {
namespace {

constexpr float kStepSeconds = 30;

class LobbyHostRowsLong : public testing::Test {
 protected:
  std::string Scene(int player) { return bed.Stats(player)["scene"].TextOr(""); }
  Json Gate(int player) { return bed.Stats(player)["gates"]; }
  int UserOf(int player) { return bed.Stats(player)["user"].AsInt(); }
  std::vector<std::string> ChatLines(int player) {
    std::vector<std::string> lines;
    const Json chat = bed.Stats(player)["lobby"]["chat"];
    for (const Json& line : chat.Items()) lines.push_back(line.TextOr(""));
    return lines;
  }
  std::string Tree(int player, const std::string& path) {
    std::string text;
    for (const std::string& line : bed.Send(player, "tree " + path)) text += line + "\n";
    return text;
  }
  bool Shows(int player, const std::string& path) {
    try {
      bed.Send(player, "tree " + path);
      return true;
    } catch (const std::exception&) {
      return false;
    }
  }
  // The menu slides in before its rows can be tapped.
  void OpenMenu(int player) {
    bed.Send(player, "settings");
    bed.Send(player, "seconds 0.5");
  }
  // A tap on what may have gone meanwhile.
  void Tap(int player, const std::string& path) {
    try {
      bed.Send(player, "tap " + path);
    } catch (const std::exception&) {
    }
  }
  void Open(int player, const std::string& row) {
    OpenMenu(player);
    bed.Send(player, "tap LobbyConfigMenu/Lounge/" + row + "/Go");
  }
  bool ForAll(const std::vector<int>& players, const std::function<bool(int)>& test) {
    return std::ranges::all_of(players, test);
  }

  RelayBed bed;
};

TEST_F(LobbyHostRowsLong, TheHostLocksTheLoungePlaysMusicHandsOverAndTheNewHostKicks) {
  std::vector<int> players;
  for (const char* name : {"Ann", "Bob", "Cid"}) {
    players.push_back(bed.AddPlayer(name));
    bed.Send(players.back(), std::string("home ") + name);
  }
  bed.Control("grant 42");
  const int ann = players[0];
  const int bob = players[1];
  const int cid = players[2];
  const std::string room = bed.Control(fmt::format("lounge-make {}", UserOf(ann))).at(0);
  for (const int player : players) bed.Send(player, "lounge " + room);

  // A password locks the lounge for everybody.
  Open(ann, "Password");
  bed.Send(ann, "wait InputPassword/Key1 10");
  for (const char* key : {"Key1", "Key2", "Key3", "Key4", "Submit"}) {
    bed.Send(ann, fmt::format("tap InputPassword/{}", key));
  }
  ASSERT_TRUE(bed.RunUntil(
      [&] {
        return ForAll(players, [&](int p) { return Gate(p)["password"].TextOr("") == "1234"; });
      },
      kStepSeconds));

  // Music that the host picks plays for all.
  Open(ann, "Music");
  bed.Send(ann, "wait LobbyBGMSelectView/Row1 10");
  bed.Send(ann, "tap LobbyBGMSelectView/Row1");
  for (const int player : players) bed.Send(player, "wait-music bgm_hero_kz00 30");

  // A guest sees no host's rows; the host hands over, and then the rows follow the new host.
  OpenMenu(bob);
  EXPECT_FALSE(Shows(bob, "LobbyConfigMenu/Lounge/TransferHost"));
  bed.Send(bob, "tap LobbyConfigMenu/TitleBar/Close");
  Open(ann, "TransferHost");
  bed.Send(ann, "wait MemberListView/Row0 10");
  const std::string rows = Tree(ann, "MemberListView/List");
  const size_t bobRow = rows.find("Bob") < rows.find("Cid") ? 0 : 1;
  bed.Send(ann, fmt::format("tap MemberListView/Row{}/Buttons/Transfer", bobRow));
  bed.Send(ann, "wait LobbyConfirmTransferHost/Transfer 10");
  bed.Send(ann, "tap LobbyConfirmTransferHost/Transfer");
  ASSERT_TRUE(bed.RunUntil([&] { return Gate(bob)["is_host"].BoolOr(false); }, kStepSeconds));
  EXPECT_FALSE(Gate(ann)["is_host"].BoolOr(true));
  // The notice that Ann's client composes of the new host's name is one that the server takes.
  EXPECT_TRUE(bed.RunUntil(
      [&] {
        return ForAll(players, [&](int p) {
          return std::ranges::count(ChatLines(p), "Bob is the lounge's host now.") == 1;
        });
      },
      kStepSeconds));
  OpenMenu(ann);
  EXPECT_FALSE(Shows(ann, "LobbyConfigMenu/Lounge/Kick"));
  bed.Send(ann, "tap LobbyConfigMenu/TitleBar/Close");

  // The new host asks Cid to leave; Cid is told and goes home.
  Open(bob, "Kick");
  bed.Send(bob, "wait MemberListView/Row0 10");
  const std::string kickRows = Tree(bob, "MemberListView/List");
  const size_t cidRow = kickRows.find("Cid") < kickRows.find("Ann") ? 0 : 1;
  bed.Send(bob, fmt::format("tap MemberListView/Row{}/Buttons/Kick", cidRow));
  bed.Send(bob, "wait LobbyConfirmMemberKick/Kick 10");
  bed.Send(bob, "tap LobbyConfirmMemberKick/Kick");
  bool heardNotice = false;
  ASSERT_TRUE(bed.RunUntil(
      [&] {
        if (Scene(cid) == "Main") return true;
        if (Tree(cid, "").find("asked you to leave") != std::string::npos) {
          heardNotice = true;
          Tap(cid, "CommonDialog/Button(Clone)");
        }
        return false;
      },
      kStepSeconds, 1));
  EXPECT_TRUE(heardNotice);
  ASSERT_TRUE(
      bed.RunUntil([&] { return bed.Stats(ann)["lobby"]["members"].Size() == 2; }, kStepSeconds));
}

}  // namespace
}  // namespace varnex
