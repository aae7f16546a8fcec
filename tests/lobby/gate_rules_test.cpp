// The gates' rules that need no server: who may swap sides, which side a push gives, the muted,
// the rules a new custom room is sent, and a leave that gives way to the next.

#include <gtest/gtest.h>

#include "app/entry_point.h"
#include "app/game_status.h"
#include "data/observable_user_data.h"
#include "engine/ui/controls/button.h"
#include "lobby/ui/adapter/lobby_gui_adapter_info_manager.h"
#include "lobby/ui/adapter/lobby_gui_adapter_menu.h"
#include "lobby/ui/adapter/lobby_gui_custom_room_view.h"
#include "lobby/ui/windows/invite_lobby.h"
#include "lobby/world/lobby_network_utility.h"
#include "lobby/world/lobby_utility.h"
#include "lobby/world/status/lobby_player_status_manager.h"
#include "masterdata/hero/hero_table.h"
#include "outgame/home/block_input.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/windows_manager.h"
#include "protocol/common/chat_message.h"
#include "protocol/message/custom_room.h"
#include "protocol/structure/player.h"
#include "protocol/structure/user.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"
#include "support/master_data.h"

namespace varnex {
namespace {

using common::BattleRegulation;
using common::LobbyAdapterJoinType;
using Type = BattleRegulation::RegulationType;

// Hero 10 and first card 1 are shared by everyone built with the defaults, so a test that looks
// for repeats has to name the hero and the card itself.
Ptr<structure::Player> PlayerOf(int userId, int groupId, int heroId = 10, int card = 1) {
  // The three other cards are the player's own.
  const auto cardOf = [](int id) {
    return MakePtr<structure::CardInfo>(structure::CardInfo{.cardId = id});
  };
  // With small user ids only the first card can match another player's: user 3 gets 302, 303 and
  // 304 beside the given one, so a repeat between teammates comes from the card argument alone.
  auto deck = MakePtr<structure::BattleDeckInfo>(
      structure::BattleDeckInfo{.card1 = cardOf(card),
                                .card2 = cardOf(100 * userId + 2),
                                .card3 = cardOf(100 * userId + 3),
                                .card4 = cardOf(100 * userId + 4)});
  return MakePtr<structure::Player>(structure::Player{
      .user = MakePtr<structure::User>(structure::User{.userId = userId}),
      .groupId = groupId,
      .battleDeckInfo = deck,
      .heroInfo = MakePtr<structure::HeroInfo>(structure::HeroInfo{.heroId = heroId})});
}

// A changeTeamId of 0 means that no side change is pending. Nothing keeps a user out of both lists
// at once, and the test of the sides relies on that for user 2. The room id keeps its default
// unless the caller sets it.
message::PshCustomRoom RoomOf(std::vector<Ptr<structure::Player>> players, int changeTeamId = 0,
                              std::vector<int> audience = {}) {
  message::PshCustomRoom push{.changeTeamId = changeTeamId, .player = std::move(players)};
  for (const int userId : audience) {
    push.audiences.push_back(MakePtr<structure::Profile>(structure::Profile{.userId = userId}));
  }
  return push;
}

TEST(GateRulesTest, ASideChangeIsAskedFreelyAnsweredAcrossTeamsAndNeverFromTheSameTeam) {
  const auto players = std::vector{PlayerOf(1, 1), PlayerOf(2, 1), PlayerOf(3, 2)};
  struct Case {
    int changeTeamId;
    int me;
    bool mayAsk;
  };
  // Users 1 and 2 share group 1 and user 3 is in group 2, so the asker's group decides the third
  // and fourth cases. The last case keeps the request of the third and changes only who taps, to
  // an id that is not in the room.
  for (const Case& test : {Case{0, 1, true},    // nothing pending
                           Case{1, 1, true},    // one's own request, which the same ask cancels
                           Case{3, 1, true},    // the other team asks: the answer
                           Case{2, 1, false},   // a team mate asks
                           Case{3, 9, false}})  // not a player
  {
    EXPECT_EQ(AcLobbyGuiAdapterInfoBattleCustom::CanRequestChangeTeam(
                  RoomOf(players, test.changeTeamId), test.me),
              test.mayAsk)
        << test.changeTeamId << " asks, " << test.me << " taps";
  }
}

TEST(GateRulesTest, APushGivesTheSideOfAPlayerBeforeItsPlaceInTheAudience) {
  // User 2 is both a player and in the audience, user 3 plays in group 5, which is neither side,
  // user 4 only watches, and user 5 is in neither list.
  const message::PshCustomRoom push =
      RoomOf({PlayerOf(1, 1), PlayerOf(2, 2), PlayerOf(3, 5)}, 0, {2, 4});
  EXPECT_EQ(AcLobbyUtility::GetLobbyAdapterJoinType(push, 1),
            LobbyAdapterJoinType::LOBBY_ADAPTER_JOIN_TYPE_BLUE);
  // Being listed as a player wins over being listed as audience; if the audience were looked up
  // first, this would come out as AUDIENCE.
  EXPECT_EQ(AcLobbyUtility::GetLobbyAdapterJoinType(push, 2),
            LobbyAdapterJoinType::LOBBY_ADAPTER_JOIN_TYPE_RED);
  // Being in the player list is not enough for a side: group 1 gives blue and group 2 red, while
  // group 5 gives none.
  EXPECT_EQ(AcLobbyUtility::GetLobbyAdapterJoinType(push, 3),
            LobbyAdapterJoinType::LOBBY_ADAPTER_JOIN_TYPE_NONE);
  EXPECT_EQ(AcLobbyUtility::GetLobbyAdapterJoinType(push, 4),
            LobbyAdapterJoinType::LOBBY_ADAPTER_JOIN_TYPE_AUDIENCE);
  EXPECT_EQ(AcLobbyUtility::GetLobbyAdapterJoinType(push, 5),
            LobbyAdapterJoinType::LOBBY_ADAPTER_JOIN_TYPE_NONE);
}

TEST(GateRulesTest, AMutedMembersLinesAreHiddenInThatLoungeButNeverTheSystemsOwn) {
  // Mutes are kept per lounge, so user 42 is muted under key 7 only and the same line under key 8
  // still shows.
  Main::CacheData::ObservableUserData::LobbyMuteChat()[7] = {42};
  const common::ChatMessage free{.userId = 42, .messageType = common::MessageType::MESTYPE_FREE};
  // The sender is the muted user here too, which leaves the message type as the only reason for
  // the different result.
  const common::ChatMessage system{.userId = 42,
                                   .messageType = common::MessageType::MESTYPE_SYSTEM};
  EXPECT_TRUE(AcLobbyUtility::IsMuteMessage(7, free));
  EXPECT_FALSE(AcLobbyUtility::IsMuteMessage(8, free));
  EXPECT_FALSE(AcLobbyUtility::IsMuteMessage(7, system));
}

// The room switches the hiding of members off; the player's saved rules keep it on.
TEST(GateRulesTest, ANewCustomRoomIsSentCopiesOfTheSavedRules) {
  auto saved = MakePtr<common::BattleRegulationList>();
  saved->regulations.push_back(MakePtr<BattleRegulation>(
      BattleRegulation{.type = Type::SYSTEM_HIDE_ROOM_USER_INFO, .enabled = true}));
  // This second rule is the control: it must arrive still enabled, which shows that only the
  // hiding rule is switched off.
  saved->regulations.push_back(
      MakePtr<BattleRegulation>(BattleRegulation{.type = Type::TEAM_MEMBERS, .enabled = true}));
  const Ptr<common::BattleRegulationList> sent = LobbyCustomRoomRegulations(saved);
  ASSERT_EQ(sent->regulations.size(), 2u);
  EXPECT_FALSE(sent->regulations[0]->enabled);
  EXPECT_TRUE(sent->regulations[1]->enabled);
  EXPECT_TRUE(saved->regulations[0]->enabled);
  // Even a rule that is sent unchanged must be an object of its own, or a later edit of the sent
  // list would reach the player's saved rules.
  EXPECT_NE(sent->regulations[1], saved->regulations[1]);
}

TEST(GateRulesTest, RepeatsCountWithinATeamOnlyWhileTheRuleIsSetAndTrue) {
  LoadMasterData();
  SetRows<AcMasterDataHero>("id,hero_type\n10,1\n20,2");
  // Group 1 repeats both hero 10 and card 3. Group 2 repeats neither, though its first player also
  // has hero 10, so a count across the teams would differ from one within them.
  const message::PshCustomRoom push = RoomOf(
      {PlayerOf(1, 1, 10, 3), PlayerOf(2, 1, 10, 3), PlayerOf(3, 2, 10, 4), PlayerOf(4, 2, 20, 5)});
  // Both rules get the same two flags, so one list serves the role check and the card check.
  const auto rules = [](bool enabled, bool value) {
    auto list = MakePtr<common::BattleRegulationList>();
    for (const Type type : {Type::TEAM_SAME_ROLE_LIMITED, Type::TEAM_SAME_CARD_LIMITED}) {
      list->regulations.push_back(MakePtr<BattleRegulation>(
          BattleRegulation{.type = type, .enabled = enabled, .valueBool = value}));
    }
    return list;
  };
  const auto roles = AcLobbyGuiCustomRoomView::GetDuplicateRoleIdList(push, rules(true, true));
  // The results are indexed by team, with group 1 at index 0. A role held by two players is listed
  // once, not once for each holder.
  EXPECT_EQ(roles[0].size(), 1u);
  EXPECT_TRUE(AcLobbyGuiCustomRoomView::IsWarningRole(push.player[0]->heroInfo, roles[0]));
  const auto cards = AcLobbyGuiCustomRoomView::GetDuplicateCardIdList(push, rules(true, true));
  EXPECT_EQ(cards[0], std::vector{3});
  EXPECT_TRUE(cards[1].empty());
  EXPECT_TRUE(AcLobbyGuiCustomRoomView::IsWarningCard(push.player[1]->battleDeckInfo, cards[0]));
  EXPECT_FALSE(AcLobbyGuiCustomRoomView::IsWarningCard(push.player[2]->battleDeckInfo, cards[1]));
  // Each list turns off just one of the two flags, so neither enabled nor valueBool is enough
  // alone.
  for (const auto& off : {rules(true, false), rules(false, true)}) {
    EXPECT_TRUE(AcLobbyGuiCustomRoomView::GetDuplicateRoleIdList(push, off)[0].empty());
    EXPECT_TRUE(AcLobbyGuiCustomRoomView::GetDuplicateCardIdList(push, off)[0].empty());
  }
}

// A leave still waiting for the lounge's connection gives way to a newer one; its caller is
// still answered, so that whatever waits on it goes on.
TEST(GateRulesTest, ALeaveThatGivesWayStillAnswersItsCaller) {
  // The game status must exist before its instance is used further down to clear the lounge.
  Spawn("components: [AcGameStatus]");
  auto& manager = Spawn("components: [AcLobbyPlayerStatusManager]")
                      .RequireComponent<AcLobbyPlayerStatusManager>();
  // The pause comes before the first leave, so that the leave stays pending and there is something
  // for the second one to displace.
  AcLobbyNetworkUtility::PauseNetwork();
  int first = 0;
  int second = 0;
  manager.LeaveAdapter(1, false, [&] { ++first; });
  StepFrames(2);
  EXPECT_EQ(first, 0);
  manager.LeaveAdapter(1, false, [&] { ++second; });
  // No frame is stepped in between, so the displaced callback has to run inside the second
  // LeaveAdapter call.
  EXPECT_EQ(first, 1);
  // Without a lounge nothing is sent; the callback runs once the connection is back.
  AcGameStatus::Instance()->lobbyRoom = nullptr;
  AcLobbyNetworkUtility::ResumeNetwork();
  StepFrames(2);
  // Still 1 after the network resumes: the displaced leave is answered exactly once, not again
  // when the newer one completes.
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_FALSE(manager.IsLeaving());
}

// A start that led to no battle leaves the next room's start alive.
TEST(GateRulesTest, TheCustomPanelsStartIsPressedOnceForEachRoom) {
  EntryPoint::StartOffline();
  auto& panel = *Spawn("use: Lobby/scene/gate_panel")
                     .GetComponentInChildren<AcLobbyGuiAdapterInfoBattleCustom>(Inactive::Include);
  StepFrames(1);
  // Each call builds a fresh push with the same room id 0, so the panel can tell neither a new
  // room nor a new start by the id; what differs below is whether Show or UpdateCustomRoomInfo
  // receives it.
  const auto room = [] {
    auto push = MakePtr<message::PshCustomRoom>(RoomOf({PlayerOf(0, 1)}));
    push->roomId = 0;
    return push;
  };
  UiButton& start = *panel.Object().FindDescendant("Start")->GetComponent<UiButton>();
  panel.Show(room(), 1);
  StepFrames(1);
  EXPECT_TRUE(start.IsInteractable());
  start.Clicked().Emit();
  // An update of the room already shown must not bring the button back, or a second press could
  // follow the first.
  panel.UpdateCustomRoomInfo(room());
  EXPECT_FALSE(start.IsInteractable());
  // Showing the panel again is what rearms the button, and it does so within the call, as no frame
  // is stepped before the check.
  panel.Show(room(), 1);
  EXPECT_TRUE(start.IsInteractable());
}

// The invitation's close gives back only a block it raised itself, never one that another holds.
TEST(GateRulesTest, ClosingTheInvitationLeavesAnotherHoldersBlock) {
  EntryPoint::StartOffline();
  Spawn("use: Lobby/scene/views");
  StepFrames(30);
  Main::Common::MainContentViewManager& views = *Main::Common::MainContentViewManager::Instance();
  views.SetBlocking(true);
  // The count is taken after the outside block is raised and before the window opens, so it is the
  // level to which the close must return.
  const int held = views.BlockInput()->Count();
  Main::Windows::WindowsManager::Instance()->Show<Lobby::Windows::InviteLobby>(
      Lobby::Windows::InviteLobby::Argument{.Message = "Come"});
  StepFrames(10);
  Main::Windows::WindowsManager::Instance()->CloseWindow();
  StepFrames(10);
  // The comparison is with the earlier count, not with zero: the window may raise and release a
  // block of its own, but a close that also released the outside one would end one lower.
  EXPECT_EQ(views.BlockInput()->Count(), held);
}

}  // namespace
}  // namespace varnex
