/*
 * Drives whole game clients by text commands and checks that closing something brings a player
 * back to the resting lounge. Each test describes what it opens as Opening records, and
 * ExpectEachCloses runs each record twice, closing once by Escape and once by the button.
 * OpenAndClose sends the commands and reduces the client's stats to one string, which must name
 * the lobby scene, its root view and zero blocks. The passes share one running client, so each
 * must end where the next can start; the records carry the extra steps for that.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/battle/relay_bed.h"

// Every view and window of a lounge closes by its own button and by the back key, and leaves no
// input blocked behind it.
namespace varnex {
namespace {

constexpr float kStepSeconds = 30;
// The centre of the gate, x -7 and z 14, where a hero at rest gets the gate's menu.
constexpr const char* kGateSpot = "walk -7 14";
// 14 - 8.5 = 5.5 from the gate's centre, beyond the 3.8 that its outer zone reaches, so a hero
// here is off the gate.
constexpr const char* kAwayFromGate = "walk -7 8.5";

// How to open one view or window, what shows it, and its own button. A view or window that
// another opened stays open under it, until the back key closes that one too.
struct Opening {
  const char* name;
  // Driver commands, sent in order. The last may return before the view is up, since OpenAndClose
  // then waits for the shown path.
  std::vector<std::string> steps;
  // Awaited after the steps, and awaited as gone after the closing, so it must be a path that
  // vanishes together with the view.
  std::string shown;
  // The bare path; OpenAndClose puts "tap " before it.
  std::string button;
  // Empty when nothing stays open beneath, and then no second Escape is sent.
  std::string under = "";
  // What follows the closing before all is at rest again.
  std::vector<std::string> after = {};
};

// The commands that open the settings menu and tap one row's Go button: "Kick" ends in "tap
// LobbyConfigMenu/Lounge/Kick/Go". The further steps act on what that row opened, so they start
// with a wait of their own.
std::vector<std::string> FromMenu(const std::string& row, std::vector<std::string> then = {}) {
  std::vector<std::string> steps = {"settings", "seconds 0.5",
                                    "tap LobbyConfigMenu/Lounge/" + row + "/Go"};
  steps.insert(steps.end(), then.begin(), then.end());
  return steps;
}

class LobbyViewsLong : public testing::Test {
 protected:
  // The user id that lounge-make needs is read only after "home", and both players enter by the
  // room id that it returns. Ann's client must list two members before a test starts, because the
  // lists opened later need Bob's row.
  void SetUp() override {
    for (const char* name : {"Ann", "Bob"}) {
      players.push_back(bed.AddPlayer(name));
      bed.Send(players.back(), std::string("home ") + name);
    }
    bed.Control("grant 42");
    const int ann = bed.Stats(players[0])["user"].AsInt();
    const std::string room = bed.Control(fmt::format("lounge-make {}", ann)).at(0);
    for (const int player : players) bed.Send(player, "lounge " + room);
    ASSERT_TRUE(bed.RunUntil([&] { return bed.Stats(players[0])["lobby"]["members"].Size() == 2; },
                             kStepSeconds));
  }

  bool Shows(int player, const std::string& path) {
    try {
      bed.Send(player, "tree " + path);
      return true;
    } catch (const std::exception&) {
      return false;
    }
  }

  // Opens it, closes it by the back key or by its button, and tells what is left.
  std::string OpenAndClose(int player, const Opening& opening, bool byKey) {
    for (const std::string& step : opening.steps) bed.Send(player, step);
    bed.Send(player, fmt::format("wait {} 20", opening.shown));
    bed.Send(player, "seconds 0.5");
    // The only difference between the two passes; everything before and after is the same.
    bed.Send(player, byKey ? std::string("key Escape") : "tap " + opening.button);
    bed.Send(player, fmt::format("wait-gone {} 5", opening.shown));
    // The view beneath goes by the back key in both passes, whichever way the upper one was
    // closed.
    if (!opening.under.empty()) {
      bed.Send(player, "seconds 0.5");
      bed.Send(player, "key Escape");
      bed.Send(player, fmt::format("wait-gone {} 5", opening.under));
    }
    for (const std::string& step : opening.after) bed.Send(player, step);
    bed.Send(player, "seconds 1");
    const Json stats = bed.Stats(player);
    // At rest this reads "Lobby LobbyRootView 0". A missing scene or view becomes empty text, so
    // it shows up as a mismatch in the expectation.
    return fmt::format("{} {} {}", stats["scene"].TextOr(""), stats["view"].TextOr(""),
                       stats["blocks"].AsInt());
  }

  // Ten openings make twenty passes in one client. A mismatch is reported and the loop goes on,
  // but the state it left is what the next pass starts from.
  void ExpectEachCloses(int player, const std::vector<Opening>& openings) {
    for (const Opening& opening : openings) {
      for (const bool byKey : {true, false}) {
        EXPECT_EQ(OpenAndClose(player, opening, byKey), "Lobby LobbyRootView 0")
            << opening.name << (byKey ? " by the back key" : " by its button");
      }
    }
  }

  RelayBed bed;
  // The bed's handles, Ann first and Bob second. They are not user ids, which come from the stats.
  std::vector<int> players;
};

TEST_F(LobbyViewsLong, TheSettingsMenusViewsAndWindowsClose) {
  // The kick and hand-over windows are opened and closed but not confirmed, so Bob is still there
  // for the entries that follow.
  const std::vector<Opening> openings = {
      {"settings menu",
       {"settings", "seconds 0.5"},
       "LobbyConfigMenu/Lounge",
       "LobbyConfigMenu/TitleBar/Close"},
      {"member list", FromMenu("Members"), "MemberListView/Row1", "MemberListView/Foot/Back"},
      {"kick list", FromMenu("Kick"), "MemberListView/Row0", "MemberListView/Foot/Back"},
      {"hand-over list", FromMenu("TransferHost"), "MemberListView/Row0",
       "MemberListView/Foot/Back"},
      {"kick window",
       FromMenu("Kick", {"wait MemberListView/Row0 10", "seconds 0.5",
                         "tap MemberListView/Row0/Buttons/Kick"}),
       "LobbyConfirmMemberKick/Kick", "LobbyConfirmMemberKick/Close", "MemberListView"},
      {"hand-over window",
       FromMenu("TransferHost", {"wait MemberListView/Row0 10", "seconds 0.5",
                                 "tap MemberListView/Row0/Buttons/Transfer"}),
       "LobbyConfirmTransferHost/Transfer", "LobbyConfirmTransferHost/Close", "MemberListView"},
      {"profile window",
       FromMenu("Members", {"wait MemberListView/Row1 10", "seconds 0.5",
                            "tap MemberListView/Row1/Buttons/Follow"}),
       "FollowWindow/Close", "FollowWindow/Close", "MemberListView"},
      {"music", FromMenu("Music"), "LobbyBGMSelectView/Row1", "LobbyBGMSelectView/Foot/Back"},
      {"password pad", FromMenu("Password"), "InputPassword/Key1", "InputPassword/Close"},
      {"invitation", FromMenu("Invite"), "InviteLobby/Submit", "InviteLobby/Close"},
  };
  ExpectEachCloses(players[0], openings);
}

TEST_F(LobbyViewsLong, TheGatesMenuFormsAndCustomRoomScreensClose) {
  // Walking off first makes every pass step onto the gate anew, wherever the last one ended.
  const std::vector<std::string> toGate = {kAwayFromGate, kGateSpot};
  // Backing out of the menu gives the gate up, which is told; then the player steps off it.
  const std::vector<std::string> offGate = {"wait InformationDialog/Ok 10",
                                            "tap InformationDialog/Ok", kAwayFromGate};
  std::vector<std::string> toForm = toGate;
  toForm.insert(toForm.end(), {"wait AdapterMenu/List/Content/Lounge/Button 20", "seconds 0.5",
                               "tap AdapterMenu/List/Content/Lounge/Button"});
  std::vector<std::string> toStages = toGate;
  toStages.insert(toStages.end(), {"wait AdapterMenu/Custom/Button 20", "seconds 0.5",
                                   "tap AdapterMenu/Custom/Button"});
  // One screen deeper than the stage list: gate menu, stage list, rule screen.
  std::vector<std::string> toRules = toStages;
  toRules.insert(toRules.end(), {"wait MenuCustomStage/Stage0 20", "tap MenuCustomStage/Stage0"});
  // Three screens are stacked for the rule screen. The pass closes the top one, the under path
  // closes the stage list, and these steps close the gate menu before the notice is confirmed.
  std::vector<std::string> offMenu = {"seconds 0.5", "key Escape", "wait-gone AdapterMenu 5"};
  offMenu.insert(offMenu.end(), offGate.begin(), offGate.end());
  const std::vector<Opening> openings = {
      {"stage list", toStages, "MenuCustomStage/Stage0", "MenuCustomStage/Back", "AdapterMenu",
       offGate},
      {"rule screen", toRules, "MenuRegulation/Foot/Start", "MenuRegulation/Back",
       "MenuCustomStage", offMenu},
      {"gate menu", toGate, "AdapterMenu/List/Content/Lounge/Button", "AdapterMenu/Foot/Back", "",
       offGate},
      {"lounge form", toForm, "CreateLounge/Create", "CreateLounge/Back", "AdapterMenu", offGate},
  };
  ExpectEachCloses(players[0], openings);
}

// The form of a lounge being formed at the gate reopens to be edited, and goes back by its own
// button.
TEST_F(LobbyViewsLong, TheFormOfALoungeBeingFormedCloses) {
  const int ann = players[0];
  // Forms the lounge once, outside the passes, so that both of them reopen the same one from the
  // gate's panel.
  for (const char* step :
       {kAwayFromGate, kGateSpot, "wait AdapterMenu/List/Content/Lounge/Button 20", "seconds 0.5",
        "tap AdapterMenu/List/Content/Lounge/Button", "wait CreateLounge/Create 20",
        "tap CreateLounge/Form/Content/Name/Input", "type Corner", "key Enter",
        "tap CreateLounge/Create", "wait GatePanel/Lounge/Buttons/Edit 20"}) {
    bed.Send(ann, step);
  }
  // The first form must be gone before the panel's Edit button is tapped for the second.
  bed.Send(ann, "wait-gone CreateLounge 5");
  ExpectEachCloses(ann, {{"lounge form to edit",
                          {"tap GatePanel/Lounge/Buttons/Edit"},
                          "CreateLounge/Minimize",
                          "CreateLounge/Minimize"}});
  // Both closings must leave the lounge being formed in place, so the panel still shows its type.
  EXPECT_EQ(bed.Stats(ann)["gates"]["panel"].TextOr(""), "LOBBY_ADAPTER_TYPE_LOBBY_CUSTOM");
}

// The room views go back to the lounge and leave the room standing; its panel opens them again.
TEST_F(LobbyViewsLong, TheArenaRoomViewCloses) {
  const int ann = players[0];
  // Opens the arena room once and backs out to the lounge; the passes then need only the panel's
  // Open button.
  for (const char* step :
       {kAwayFromGate, kGateSpot, "wait AdapterMenu/Rank/Random 20", "seconds 0.5",
        "tap AdapterMenu/Rank/Random", "wait GateArenaRoom/Foot/Start 20", "seconds 0.5",
        "key Escape", "wait-gone GateArenaRoom/Foot/Start 5"}) {
    bed.Send(ann, step);
  }
  ExpectEachCloses(ann, {{"arena room",
                          {"tap GatePanel/Arena/Buttons/Open"},
                          "GateArenaRoom/Foot/Start",
                          "GateArenaRoom/Foot/Back"}});
  EXPECT_EQ(bed.Stats(ann)["gates"]["panel"].TextOr(""), "LOBBY_ADAPTER_TYPE_BATTLE_ARENA");
}

// Leaving the wait for a match leaves the gate too, which is told.
TEST_F(LobbyViewsLong, TheWaitForAMatchCloses) {
  // Unlike the room views, each pass walks onto the gate and opens the room again, because the
  // closing gives the gate up.
  std::vector<std::string> toMatching = {kAwayFromGate, kGateSpot};
  for (const char* step :
       {"wait AdapterMenu/Rank/Random 20", "seconds 0.5", "tap AdapterMenu/Rank/Random",
        "wait GateArenaRoom/Foot/Start 20", "seconds 0.5", "tap GateArenaRoom/Foot/Start"}) {
    toMatching.emplace_back(step);
  }
  const std::vector<std::string> told = {"wait InformationDialog/Ok 10", "tap InformationDialog/Ok",
                                         kAwayFromGate};
  ExpectEachCloses(players[0], {{"matching", toMatching, "WaitingRankMatch/Back",
                                 "WaitingRankMatch/Back", "", told}});
  // The fallback is empty text, so a missing status fails here too.
  EXPECT_EQ(bed.Stats(players[0])["gates"]["status"].TextOr(""), "LOBBY_ADAPTER_STATUS_NONE");
}

TEST_F(LobbyViewsLong, TheCustomRoomViewAndTheJoinWindowClose) {
  const int ann = players[0];
  // Bob comes second because the join window needs Ann's room standing at the gate. He stops at
  // -9, 12, about 2.8 from the centre: inside the outer zone's 3.8 but outside the inner spot's
  // 1.1.
  const int bob = players[1];
  for (const char* step :
       {kAwayFromGate, kGateSpot, "wait AdapterMenu/Custom/Button 20", "seconds 0.5",
        "tap AdapterMenu/Custom/Button", "wait MenuCustomStage/Stage0 20",
        "tap MenuCustomStage/Stage0", "wait MenuRegulation/Foot/Start 20",
        "tap MenuRegulation/Foot/Start", "wait GateCustomRoom/Foot/Back 20", "seconds 0.5",
        "key Escape", "wait-gone GateCustomRoom/Foot/Back 5"}) {
    bed.Send(ann, step);
  }
  ExpectEachCloses(ann, {{"custom room",
                          {"tap GatePanel/Custom/Buttons/Open"},
                          "GateCustomRoom/Foot/Back",
                          "GateCustomRoom/Foot/Back"}});
  // Shows that the room outlived Ann's two closings, which Bob's passes depend on.
  EXPECT_EQ(bed.Stats(ann)["gates"]["panel"].TextOr(""), "LOBBY_ADAPTER_TYPE_BATTLE_CUSTOM");
  // Closing the question of how to join leaves the gate.
  ExpectEachCloses(bob, {{"join window",
                          {kAwayFromGate, "walk -9 12"},
                          "AcLobbyGuiSelectBattleJoinType/Audience",
                          "AcLobbyGuiSelectBattleJoinType/Leave",
                          "",
                          {kAwayFromGate}}});
  EXPECT_EQ(bed.Stats(bob)["gates"]["status"].TextOr(""), "LOBBY_ADAPTER_STATUS_NONE");
}

}  // namespace
}  // namespace varnex
