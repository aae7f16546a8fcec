// The gate panel's three faces (the arena room's places and title, the custom room's sides, the
// lounge's name) and the arena room's view that it opens.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/entry_point.h"
#include "data/observable_user_data.h"
#include "engine/io/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text/text.h"
#include "lobby/ui/adapter/lobby_gui_adapter_info_manager.h"
#include "lobby/ui/adapter/lobby_gui_arena_room_view.h"
#include "lobby/ui/adapter/lobby_gui_custom_room_view.h"
#include "lobby/world/lobby_view_manager.h"
#include "masterdata/arena/arena_match_tables.h"
#include "masterdata/hero/hero_table.h"
#include "outgame/battlemenu/rooms/arena_room_view.h"
#include "protocol/message/arena_room.h"
#include "protocol/message/custom_room.h"
#include "protocol/structure/player.h"
#include "protocol/structure/user.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"
#include "support/master_data.h"

namespace varnex {
namespace {

using common::LobbyAdapterType;

// A player with the parts that the panels read. The group matters to the custom room only, where 1
// sits on Blue and 2 on Red; the arena's pushes give the side by the team list itself. Hero 10 is
// the row that the custom room tests put in the hero table.
Ptr<structure::Player> PlayerOf(int userId, int groupId = 0, int heroId = 10) {
  return MakePtr<structure::Player>(structure::Player{
      .user = MakePtr<structure::User>(structure::User{.userId = userId}),
      .groupId = groupId,
      .heroInfo = MakePtr<structure::HeroInfo>(structure::HeroInfo{.heroId = heroId})});
}

// Starts the app offline before it spawns the panel, then runs a frame so that a test begins with
// started components. The two pointers refer into the spawned scene and own nothing.
struct GatePanel {
  GatePanel() {
    EntryPoint::StartOffline();
    root = &Spawn("use: Lobby/scene/gate_panel");
    manager = &root->RequireComponent<AcLobbyGuiAdapterInfoManager>();
    StepFrames(1);
  }
  // Takes the path one name at a time and looks for each at any depth below the last one found, so
  // "Arena/Title" need not be a direct child. An empty path gives the root, a name that is not
  // found gives null.
  SceneObject* At(std::string_view path) const {
    SceneObject* object = root;
    while (object && !path.empty()) {
      const size_t cut = path.find('/');
      object = object->FindDescendant(path.substr(0, cut));
      // Without a slash left, cut is npos and cut + 1 wraps to 0, which would search for the same
      // name again below itself; the empty path ends the loop instead.
      path = cut == std::string_view::npos ? std::string_view() : path.substr(cut + 1);
    }
    return object;
  }
  // Whether the place shows someone: its empty mark is hidden.
  bool Taken(const char* path) const { return !At(path)->FindDescendant("Empty")->IsActiveSelf(); }
  // Reads the object's own flag, so a hidden parent does not make a place count as hidden. The
  // path must exist, as At's null is not tested here.
  bool Shown(const char* path) const { return At(path)->IsActiveSelf(); }
  std::string TextOf(const char* path) const { return At(path)->GetComponent<UiText>()->Text(); }
  SceneObject* root = nullptr;
  AcLobbyGuiAdapterInfoManager* manager = nullptr;
};

// The same push of three players is shown under several types, so what differs between the checks
// comes from the type alone.
TEST(GatePanelTest, TheArenaPanelShowsTwoPlacesForTwoOnTwoAndALeaverClosesTheRows) {
  GatePanel panel;
  auto push = MakePtr<message::PshArenaRoom>(
      message::PshArenaRoom{.team1 = {PlayerOf(5), PlayerOf(6), PlayerOf(7)}});
  panel.manager->ShowBattleArena(push, 1, LobbyAdapterType::LOBBY_ADAPTER_TYPE_BATTLE_2ON2, true);
  StepFrames(1);
  // The push lists three players, yet the third place stays hidden: the type decides the number of
  // places, not the length of the list.
  EXPECT_FALSE(panel.Shown("Arena/Members/Member2"));
  EXPECT_EQ(panel.TextOf("Arena/Title"), "2 vs 2 battle");
  panel.manager->ShowBattleArena(push, 1, LobbyAdapterType::LOBBY_ADAPTER_TYPE_BATTLE_ENJOY, true);
  EXPECT_TRUE(panel.Shown("Arena/Members/Member2"));
  EXPECT_EQ(panel.TextOf("Arena/Title"), "Free battle");
  // Showing the panel again brings back the third place together with player 7, so nothing of the
  // narrower layout is left behind.
  EXPECT_TRUE(panel.Taken("Arena/Members/Member2"));
  // The list still names player 5, who is leaving, so the panel has to take the leaver out by the
  // user id.
  auto leave = MakePtr<message::PshArenaRoom>(
      message::PshArenaRoom{.type = message::PshArenaRoom::EventType::EVENT_LEAVE,
                            .userId = 5,
                            .team1 = {PlayerOf(5), PlayerOf(6), PlayerOf(7)}});
  panel.manager->UpdateBattleArena(leave);
  // The update edits the message that it was handed: 5 goes, and 6 and 7 move up to Member0 and
  // Member1, which leaves Member2 empty. A caller that uses the push afterwards sees the shorter
  // list.
  EXPECT_EQ(leave->team1.size(), 2u);
  EXPECT_TRUE(panel.Taken("Arena/Members/Member1"));
  EXPECT_FALSE(panel.Taken("Arena/Members/Member2"));
  // A custom room's push is not the arena's.
  panel.manager->UpdateBattleCustom(MakePtr<message::PshCustomRoom>());
  EXPECT_TRUE(panel.Shown("Arena"));
  panel.manager->ShowBattleArena(push, 1, LobbyAdapterType::LOBBY_ADAPTER_TYPE_LOBBY_CUSTOM, true);
  EXPECT_EQ(panel.TextOf("Arena/Title"), "");
}

TEST(GatePanelTest, TheCustomPanelShowsTheTeamSizeRuleOnlyWhileItIsSet) {
  GatePanel panel;
  auto rules = MakePtr<common::BattleRegulationList>();
  rules->regulations.push_back(MakePtr<common::BattleRegulation>(
      common::BattleRegulation{.type = common::BattleRegulation::RegulationType::TEAM_MEMBERS,
                               .enabled = true,
                               .valueInt = 2}));
  // Blue gets players 5, 7 and 8, one more than the rule of two allows, and Red gets player 6.
  // Player 9 is in group 3 and must not turn up in Red's second place.
  auto push = MakePtr<message::PshCustomRoom>(message::PshCustomRoom{
      .changeTeamId = 6,
      .regulationList = rules,
      .player = {PlayerOf(5, 1), PlayerOf(6, 2), PlayerOf(7, 1), PlayerOf(8, 1), PlayerOf(9, 3)}});
  panel.manager->ShowBattleCustom(push, 1, true);
  EXPECT_FALSE(panel.Shown("Custom/Blue/Member2"));
  EXPECT_TRUE(panel.Shown("Custom/Blue/Member1"));
  EXPECT_TRUE(panel.Taken("Custom/Blue/Member1"));
  EXPECT_TRUE(panel.Taken("Custom/Red/Member0"));
  EXPECT_FALSE(panel.Taken("Custom/Red/Member1"));
  // The change mark belongs to the player whom changeTeamId names: 6, the first and only one on
  // Red.
  EXPECT_TRUE(panel.At("Custom/Red/Member0/Change")->IsActiveSelf());
  // The push holds the same rules object, so this switch reaches it without a new push. The value
  // stays 2, which shows that the panel heeds the enabled flag and not just the number.
  rules->regulations[0]->enabled = false;
  panel.manager->ShowBattleCustom(push, 1, true);
  EXPECT_TRUE(panel.Shown("Custom/Blue/Member2"));
  EXPECT_TRUE(panel.Taken("Custom/Blue/Member2"));
}

TEST(GatePanelTest, ALoungeNameTooWideEndsInDotsAndOneThatFitsStands) {
  GatePanel panel;
  panel.manager->ShowCustomLounge(1, "Short", true);
  StepFrames(2);
  EXPECT_EQ(panel.TextOf("Lounge/Name"), "Short");
  EXPECT_EQ(panel.TextOf("Lounge/Count/Number"), "0/30");
  const std::string longName(80, 'W');
  panel.manager->ShowCustomLounge(1, longName, false);
  StepFrames(2);
  const std::string shown = panel.TextOf("Lounge/Name");
  // Stops the test before the subtraction below, which would wrap round for a text shorter than
  // three characters. It also asks for at least one letter of the name before the dots.
  ASSERT_GT(shown.size(), 3u);
  EXPECT_EQ(shown.substr(shown.size() - 3), "...");
  EXPECT_EQ(shown.substr(0, shown.size() - 3), longName.substr(0, shown.size() - 3));
  // The label itself serves as the ruler: it is given the kept letters without their dots, and
  // their preferred width must not exceed its box. This overwrites the shown name, so it comes
  // after the checks of the text.
  auto* text = panel.At("Lounge/Name")->GetComponent<UiText>();
  text->SetText(shown.substr(0, shown.size() - 3));
  EXPECT_LE(text->PreferredWidth(), text->OwnRect().Width());
  // The second call passed false as its last argument, and with that the edit button cannot be
  // pressed.
  EXPECT_FALSE(panel.At("Lounge/Buttons/Edit")->GetComponent<UiButton>()->IsInteractable());
}

// A player with a user id alone. There is no hero info, so the arena room has to cope with a
// member whose hero is not given.
Ptr<structure::Player> Member(int userId) {
  return MakePtr<structure::Player>(
      structure::Player{.user = MakePtr<structure::User>(structure::User{.userId = userId})});
}

// Counts the open places in the list that feeds the panel, not in the items drawn from it, so the
// result does not depend on which of them are on screen. The panel is found even while the view is
// inactive.
int Waiting(const AcLobbyGuiArenaRoomView& view) {
  int count = 0;
  for (const auto& item :
       view.Object()
           .GetComponentInChildren<Main::Battle::Rank::FriendDeckListPanel>(Inactive::Include)
           ->DataSource())
    count += item.waiting ? 1 : 0;
  return count;
}

// The view of its type among the lobby's views, for the player as user 1.
template <class View>
View& LobbyView() {
  // The user is set before the views are spawned, so that they find it when they start. Throughout
  // these tests id 1 is therefore the player, and a push with hostId 1 makes the player the host.
  Main::CacheData::ObservableUserData::SetUser(
      MakePtr<structure::User>(structure::User{.userId = 1}));
  SceneObject& views = Spawn("use: Lobby/scene/views");
  StepFrames(30);
  return *views.GetComponentInChildren<View>(Inactive::Include);
}

// Offline, with the enjoy arena 5 of two a team.
AcLobbyGuiArenaRoomView& ArenaRoomView() {
  EntryPoint::StartOffline();
  SetRows<AcMasterDataArenaEnjoyMatch>(
      "id,start,end,title,info,banner_url,stage_list,rule_list\n"
      "5,2020-01-01,2199-12-31,TX_ARENA_FREE_TITLE,TX_ARENA_FREE_INFO,TX_ARENA_FREE_BANNER,1,77");
  // Arena 5 names rule 77 in its last column, and the 2 in this row is what TeamMaxNum gives for
  // it. Both tables must be filled before the view looks the arena up.
  SetRows<AcMasterDataArenaCustomRule>("id,type,param\n77,9,2");
  return LobbyView<AcLobbyGuiArenaRoomView>();
}

TEST(GateArenaRoomTest, ThePlacesFollowTheArenaAndAJoinOfAnotherFillsOnlyOne) {
  AcLobbyGuiArenaRoomView& view = ArenaRoomView();
  int started = 0;
  // The room opens on a leave that still lists the leaver: 3 is taken out, 1 remains, and one of
  // the two places waits.
  auto push = MakePtr<message::PshArenaRoom>(
      message::PshArenaRoom{.type = message::PshArenaRoom::EventType::EVENT_LEAVE,
                            .userId = 3,
                            .arenaId = 5,
                            .hostId = 1,
                            .team1 = {Member(1), Member(3)}});
  AcLobbyViewManager::Instance()->ShowArenaRoom(true, push, [&] { ++started; });
  StepFrames(30);
  EXPECT_EQ(view.TeamMaxNum(), 2);
  EXPECT_EQ(Waiting(view), 1);
  UiButton& start = *view.Object().FindDescendant("Start")->GetComponent<UiButton>();
  EXPECT_TRUE(start.IsInteractable());
  view.UpdateRoomInfo(MakePtr<message::PshArenaRoom>(
      message::PshArenaRoom{.type = message::PshArenaRoom::EventType::EVENT_JOIN,
                            .userId = 4,
                            .arenaId = 5,
                            .hostId = 1,
                            .team1 = {Member(1), Member(4)}}));
  EXPECT_EQ(Waiting(view), 0);
  // This push lists nobody, so the place is freed by the user id alone. One waiting place, and not
  // two, shows that the player's own place was kept.
  view.UpdateRoomInfo(MakePtr<message::PshArenaRoom>(message::PshArenaRoom{
      .type = message::PshArenaRoom::EventType::EVENT_LEAVE, .userId = 4, .arenaId = 5}));
  EXPECT_EQ(Waiting(view), 1);
  // User 9 is said to join but is missing from the list, so there is no player to seat and the
  // open place stays open.
  view.UpdateRoomInfo(MakePtr<message::PshArenaRoom>(
      message::PshArenaRoom{.type = message::PshArenaRoom::EventType::EVENT_JOIN,
                            .userId = 9,
                            .arenaId = 5,
                            .team1 = {Member(1)}}));
  EXPECT_EQ(Waiting(view), 1);
  start.Clicked().Emit();
  EXPECT_EQ(started, 1);
  // The press locks the button at once, so a second press cannot start the battle twice while the
  // first is under way.
  EXPECT_FALSE(start.IsInteractable());
  // A deletion by the player's own id leaves the view open, while the same event from user 2 below
  // closes it. The frames after each give a closing view time to go, so that still being open
  // means something.
  view.UpdateRoomInfo(MakePtr<message::PshArenaRoom>(
      message::PshArenaRoom{.type = message::PshArenaRoom::EventType::EVENT_DELETE, .userId = 1}));
  StepFrames(30);
  EXPECT_TRUE(view.Object().IsActive());
  view.UpdateRoomInfo(MakePtr<message::PshArenaRoom>(
      message::PshArenaRoom{.type = message::PshArenaRoom::EventType::EVENT_DELETE, .userId = 2}));
  StepFrames(30);
  EXPECT_FALSE(view.Object().IsActive());
  // No enjoy arena of that id: three places.
  AcLobbyViewManager::Instance()->ShowArenaRoom(
      true, MakePtr<message::PshArenaRoom>(message::PshArenaRoom{.arenaId = 6}), {});
  StepFrames(30);
  EXPECT_EQ(view.TeamMaxNum(), 3);
  // The push has no members either, so all three places wait. The view also opens again here after
  // the deletion closed it.
  EXPECT_EQ(Waiting(view), 3);
}

// The player's own join rebuilds every place and asks again who may start; a lost connection to
// the game server closes the room's view.
TEST(GateArenaRoomTest, TheOwnJoinRebuildsThePlacesAndALostConnectionClosesTheView) {
  AcLobbyGuiArenaRoomView& view = ArenaRoomView();
  using Event = message::PshArenaRoom::EventType;
  // The one listed member is the host, whoever the joining user is. So push(2, 2) shows a room
  // that another user holds, and push(1, 1) one that the player holds.
  const auto push = [](int userId, int hostId) {
    return MakePtr<message::PshArenaRoom>(message::PshArenaRoom{.type = Event::EVENT_JOIN,
                                                                .userId = userId,
                                                                .arenaId = 5,
                                                                .hostId = hostId,
                                                                .team1 = {Member(hostId)}});
  };
  AcLobbyViewManager::Instance()->ShowArenaRoom(true, push(2, 2), {});
  StepFrames(30);
  UiButton& start = *view.Object().FindDescendant("Start")->GetComponent<UiButton>();
  EXPECT_FALSE(start.IsInteractable());
  // The host has gone and the player holds the room alone.
  view.UpdateRoomInfo(push(1, 1));
  // User 2 is gone from the places and 1 sits there alone. Had the player been added beside the
  // old member, both places would be filled and the count would be 0.
  EXPECT_EQ(Waiting(view), 1);
  EXPECT_TRUE(start.IsInteractable());
  view.OnConnect(true);
  StepFrames(30);
  EXPECT_TRUE(view.Object().IsActive());
  view.OnConnect(false);
  StepFrames(30);
  EXPECT_FALSE(view.Object().IsActive());
}

TEST(GateCustomRoomTest, TheHostStartsFullTeamsForcesFewerAndNeitherWithARepeatedRole) {
  EntryPoint::StartOffline();
  // Three heroes of three different types, so a role is repeated in a team only where a test gives
  // two of its players the same hero.
  SetRows<AcMasterDataHero>("id,file,hero_type\n10,cg00,1\n20,jt00,2\n30,nt00,3");
  auto& view = LobbyView<AcLobbyGuiCustomRoomView>();
  auto rules = MakePtr<common::BattleRegulationList>();
  using Type = common::BattleRegulation::RegulationType;
  rules->regulations.push_back(MakePtr<common::BattleRegulation>(
      common::BattleRegulation{.type = Type::TEAM_MEMBERS, .enabled = true, .valueInt = 2}));
  rules->regulations.push_back(MakePtr<common::BattleRegulation>(common::BattleRegulation{
      .type = Type::TEAM_SAME_ROLE_LIMITED, .enabled = true, .valueBool = true}));
  // Every push shares the one rules object and has the player as host, so only the players and the
  // change request differ from step to step.
  const auto room = [&](std::vector<Ptr<structure::Player>> players, int changeTeamId = 0) {
    return MakePtr<message::PshCustomRoom>(
        message::PshCustomRoom{.type = message::PshCustomRoom::EventType::EVENT_CHANGE_USER_STATE,
                               .changeTeamId = changeTeamId,
                               .hostId = 1,
                               .regulationList = rules,
                               .player = std::move(players)});
  };
  SceneObject& root = view.Object();
  UiButton& start = *root.FindDescendant("Start")->GetComponent<UiButton>();
  UiButton& force = *root.FindDescendant("StartForce")->GetComponent<UiButton>();
  AcLobbyViewManager::Instance()->ShowCustomRoom(
      true, room({PlayerOf(1, 1, 10), PlayerOf(2, 1, 20), PlayerOf(3, 2, 10), PlayerOf(4, 2, 20)}),
      [] {});
  StepFrames(30);
  // Heroes 10 and 20 appear on both teams, but not twice on one. The role limit counts within a
  // team, so the full room of two against two may start.
  EXPECT_TRUE(start.IsInteractable());
  EXPECT_TRUE(start.Object().IsActiveSelf());
  EXPECT_FALSE(force.Object().IsActiveSelf());
  view.UpdateRoomInfo(room({PlayerOf(1, 1, 10), PlayerOf(2, 1, 20), PlayerOf(3, 2, 10)}));
  // Two against one is short of the team size, so the forced start takes the place of the normal
  // one.
  EXPECT_FALSE(start.Object().IsActiveSelf());
  EXPECT_TRUE(force.IsInteractable());
  view.UpdateRoomInfo(room({PlayerOf(1, 1, 10), PlayerOf(2, 1, 10), PlayerOf(3, 2, 30)}));
  // Players 1 and 2 share hero 10 on the same team, and that repeated role blocks both buttons,
  // the forced start included.
  EXPECT_FALSE(start.IsInteractable());
  EXPECT_FALSE(force.IsInteractable());
  // A team mate's request: the answer shows, disabled, without the mark.
  view.UpdateRoomInfo(room({PlayerOf(1, 1, 10), PlayerOf(2, 1, 20), PlayerOf(3, 2, 30)}, 2));
  UiButton& answer = *root.FindDescendant("Answer")->GetComponent<UiButton>();
  EXPECT_TRUE(answer.Object().IsActiveSelf());
  EXPECT_FALSE(answer.IsInteractable());
  EXPECT_FALSE(answer.Object().FindDescendant("Mark")->IsActiveSelf());
  // User 3 is on the other team, so this request is one that the player can answer: the button can
  // be pressed and carries its mark.
  view.UpdateRoomInfo(room({PlayerOf(1, 1, 10), PlayerOf(2, 1, 20), PlayerOf(3, 2, 30)}, 3));
  EXPECT_TRUE(answer.IsInteractable());
  EXPECT_TRUE(answer.Object().FindDescendant("Mark")->IsActiveSelf());
  auto del = room({});
  del->type = message::PshCustomRoom::EventType::EVENT_DELETE;
  // As in the arena room, a deletion under the player's own id does not close the view.
  del->userId = 1;
  view.UpdateRoomInfo(del);
  StepFrames(30);
  EXPECT_TRUE(root.IsActive());
  // An audience member who is not the host: no request button.
  auto watched = room({PlayerOf(2, 1, 20)});
  watched->hostId = 2;
  watched->audiences.push_back(MakePtr<structure::Profile>(structure::Profile{.userId = 1}));
  watched->maxAudienceNum = 7;
  // The view is closed and given time to go, so the next call opens it afresh for a watcher and
  // does not just update the room that was open.
  AcLobbyViewManager::Instance()->HideCustomRoom();
  StepFrames(30);
  AcLobbyViewManager::Instance()->ShowCustomRoom(true, watched, [] {});
  StepFrames(30);
  EXPECT_TRUE(root.IsActive());
  EXPECT_FALSE(root.FindDescendant("Ask")->IsActiveSelf());
  EXPECT_FALSE(start.Object().IsActiveSelf());
  // One player is short of two a team, so the forced start is the one that shows, but a watcher
  // who is not the host cannot press it.
  EXPECT_TRUE(force.Object().IsActiveSelf());
  EXPECT_FALSE(force.IsInteractable());
}

// The gate's room keeps its start row on the screen, below the seats and above the lounge's bottom
// 176 of the screen's 1920 units, which the view leaves free, where the seats and the notice take
// the most: a guest who watches, whose notice takes a row of its own, with all six seats warned.
TEST(GateCustomRoomTest, TheStartRowStaysBelowTheSeatsAndOnTheScreenForAWatcher) {
  EntryPoint::StartOffline();
  SetRows<AcMasterDataHero>("id,file,hero_type\n10,cg00,1");
  auto& view = LobbyView<AcLobbyGuiCustomRoomView>();
  auto rules = MakePtr<common::BattleRegulationList>();
  rules->regulations.push_back(MakePtr<common::BattleRegulation>(common::BattleRegulation{
      .type = common::BattleRegulation::RegulationType::TEAM_SAME_ROLE_LIMITED,
      .enabled = true,
      .valueBool = true}));
  // PlayerOf gives everyone hero 10, so each team of three repeats one role and all six seats are
  // warned.
  auto push = MakePtr<message::PshCustomRoom>(message::PshCustomRoom{
      .type = message::PshCustomRoom::EventType::EVENT_JOIN_AUDIENCE,
      .userId = 1,
      .hostId = 2,
      .regulationList = rules,
      .player = {PlayerOf(2, 1), PlayerOf(3, 1), PlayerOf(4, 1), PlayerOf(5, 2), PlayerOf(6, 2),
                 PlayerOf(7, 2)},
      .audiences = {MakePtr<structure::Profile>(structure::Profile{.userId = 1})}});
  AcLobbyViewManager::Instance()->ShowCustomRoom(true, push, [] {});
  StepFrames(30);
  SceneObject& root = view.Object();
  // The notice must be there before the positions are measured; without its row the layout would
  // be shorter and the checks below would prove less.
  ASSERT_TRUE(root.FindDescendant("AudienceNotice")->IsActive());
  int warned = 0;
  std::vector<std::string> pictures;
  for (const char* team : {"Blue", "Red"}) {
    const SceneObject& seats = *root.FindDescendant(team)->FindDescendant("Seats");
    for (const SceneObject* seat : seats.Children()) {
      if (!seat->IsActive()) continue;
      warned += seat->FindChild("Member/Warnings/Role")->IsActive();
      const Ptr<Texture>& hero =
          seat->FindChild("Member/Body/Hero")->GetComponent<UiImage>()->Sprite();
      // A seat without a picture is recorded as an empty path, so it fails the comparison below
      // and does not break the loop.
      pictures.push_back(hero ? hero->Path() : "");
    }
  }
  EXPECT_EQ(warned, 6);
  // Each seat shows its member's hero in the costume that the room names.
  EXPECT_THAT(pictures, testing::Each("Hero/ui_game_deck_cg00_00"));
  // Each also passes on an empty list, so the count is needed to show that six seats were really
  // looked at.
  EXPECT_EQ(pictures.size(), 6u);
  const Rect foot = UiRect::Of(*root.FindDescendant("Foot")).ScreenRect();
  const Rect teams = UiRect::Of(*root.FindDescendant("Teams")).ScreenRect();
  // The lower edge is the smaller y, whichever corner the rectangle starts from. The free strip
  // scales with the screen: at a height of 960 it is 960 * 176 / 1920 = 88. Half a unit allows for
  // rounding.
  EXPECT_GE(std::min(foot.y, foot.Max().y), Screen::Size().y * 176 / 1920 - 0.5f);
  EXPECT_LE(std::max(foot.y, foot.Max().y), std::min(teams.y, teams.Max().y) + 0.5f);
}

}  // namespace
}  // namespace varnex
