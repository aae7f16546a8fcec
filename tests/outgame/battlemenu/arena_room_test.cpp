#include "app/settings/config_menue_window.h"
#include "data/observable_user_data.h"
#include "engine/reactive/message_broker.h"
#include "masterdata/hero/hero_table.h"
#include "net/server/observable_socket.h"
#include "outgame/battlemenu/battle_room_id_view.h"
#include "outgame/battlemenu/rooms/arena_room_view.h"
#include "outgame/home/main_view_args.h"
#include "outgame/home/startup/invite_links.h"
#include "outgame/home/startup/url_scheme_invite_battle_controller.h"
#include "outgame/home/windows_manager.h"
#include "outgame/windows/invite_battle_room.h"
#include "protocol/message/guild.h"
#include "protocol/message/guild_timeline.h"
#include "protocol/structure/friend.h"
#include "protocol/structure/guild.h"
#include "protocol/structure/timeline.h"
#include "protocol/structure/user.h"
#include "support/home_test.h"
#include "support/shown_picture.h"
#include "support/signed_in_client.h"
#include "support/worn_costume.h"

namespace varnex::Main::Battle {
namespace {

class ArenaRoomTest : public HomeTest {
 protected:
  ArenaRoomTest() { Do({"home", "tap ButtonBattle", "wait MenuListView 20"}); }

  // Reads the pad's slots in order, with "_" for an empty one, so that an untouched pad gives
  // "____" and the position of each digit can be compared too.
  static std::string Digits() {
    std::string digits;
    // Hidden objects are searched as well, so the pad is found whether or not it is on the screen.
    const auto* pad = FindComponent<Common::BattleRoomIdView>(Inactive::Include);
    for (const std::string& digit : pad->Digits()) digits += digit.empty() ? "_" : digit;
    return digits;
  }
};

TEST_F(ArenaRoomTest, ThePadKeepsTheLastFourDigitsAndSubmitsOnlyAWholeNumber) {
  Do({"tap MenuListView/List/Content/Custom/Buttons/Rooms/Join", "wait MenuInputRoomId"});
  EXPECT_EQ(Digits(), "____");
  EXPECT_THAT(drive::Execute("tree MenuInputRoomId/Foot"), testing::HasSubstr("Join [locked]"));
  // Five keys go into four slots: the fifth pushes the 1 out at the front, which leaves 2345.
  Do({"tap Keys/Key1", "tap Keys/Key2", "tap Keys/Key3", "tap Keys/Key4", "tap Keys/Key5"});
  EXPECT_EQ(Digits(), "2345");
  EXPECT_THAT(drive::Execute("tree MenuInputRoomId/Foot"), testing::HasSubstr("Watch [tap]"));
  Do({"tap Keys/Clear"});
  EXPECT_EQ(Digits(), "____");
  // An invitation waits while the pad is open.
  EXPECT_FALSE(UrlScheme::UrlSchemeUtility::IsSafeView());
  Do({"key Escape"});
  EXPECT_TRUE(UrlScheme::UrlSchemeUtility::IsSafeView());
}

// Buying is not broken off for a room either.
TEST_F(ArenaRoomTest, AnInvitationWaitsWhileTheShopIsOpen) {
  Do({"tap ButtonGacha", "wait MenuGacha/Money/Shop 10", "tap MenuGacha/Money/Shop",
      "wait MenuShop 10"});
  EXPECT_FALSE(UrlScheme::UrlSchemeUtility::IsSafeView());
  // The two seconds give the invitation time to break in, so that finding the shop still in view
  // means something.
  Do({"launch-url varnex://?Type=InviteCustomBattle&RoomId=1234", "seconds 2"});
  EXPECT_EQ(View(), "MenuShop");
  // Closing the shop lets the held invitation through: the pad opens by itself with 1234, whose
  // last digit, 4, is in Slot3.
  Do({"tap MenuCloseButtons/OneHierarchy/ButtonClose/ButtonClose", "wait MenuInputRoomId 10",
      "expect MenuInputRoomId/Digits/Slot3 4"});
  // Once the pad is closed the invitation is spent, and must not open it a second time.
  Do({"key Escape", "seconds 2"});
  EXPECT_NE(View(), "MenuInputRoomId");
}

// Nor is the settings menu: the invitation waits for it to close, then moves to the room once.
TEST_F(ArenaRoomTest, AnInvitationWaitsWhileTheSettingsAreOpen) {
  Do({"key Escape", "wait ButtonBattle 10", "tap MenuButton", "seconds 1"});
  // Without this check the test could pass with the settings closed, having held nothing back.
  ASSERT_TRUE(AcConfigMenueWindow::IsOpen());
  Do({"launch-url varnex://?Type=InviteCustomBattle&RoomId=1234", "seconds 2"});
  EXPECT_NE(View(), "MenuInputRoomId");
  Do({"key Escape", "wait MenuInputRoomId 10", "expect MenuInputRoomId/Digits/Slot3 4"});
}

TEST_F(ArenaRoomTest, AHostGetsANumberAndAPlaceThatALeavingMemberLeavesWaiting) {
  Do({"tap MenuListView/List/Content/Rank/Buttons/Rooms/Create", "wait MenuArenaRoom"});
  auto& room = *FindComponent<Rank::ArenaRoomView>(Inactive::Include);
  ASSERT_TRUE(StepUntil([&] { return room.RoomId() != 0; }));
  // The number is padded to four digits on the screen, so a room 42 would read "0042".
  EXPECT_THAT(drive::Execute("tree MenuArenaRoom/Head/Number"),
              testing::HasSubstr(fmt::format("\"{:04}\"", room.RoomId())));
  EXPECT_THAT(drive::Execute("tree MenuArenaRoom/Foot"), testing::HasSubstr("Start [tap]"));

  auto& panel = *FindComponent<Rank::FriendDeckListPanel>(Inactive::Include);
  const auto user = [](int id) { return MakePtr<structure::User>(structure::User{.userId = id}); };
  panel.SetFriendDeck(user(2), nullptr, nullptr);
  panel.SetFriendDeck(user(3), nullptr, nullptr);
  // The host has the first of three places and users 2 and 3 take the others, so user 4 gets none,
  // not even the one that user 2 gives up next.
  panel.SetFriendDeck(user(4), nullptr, nullptr);
  panel.UnsetFriendDeck(2);
  // Nobody here has this id, so the call must leave the places as they are.
  panel.UnsetFriendDeck(99);
  std::vector<int> places;
  for (const auto& item : panel.DataSource()) {
    // A waiting place is noted as 0 without reading its frendDeck.
    places.push_back(item.waiting ? 0 : item.frendDeck->user->userId);
  }
  // The freed place stays where it was, and user 3 does not move up into it.
  EXPECT_EQ(places, (std::vector<int>{CacheData::ObservableUserData::User()->userId, 0, 3}));

  Do({"key Escape"});
  EXPECT_EQ(View(), "MenuListView");
  // Leaving has to close the room on the server too, not just its view.
  EXPECT_EQ(drive::Execute("standin rooms"), "");
}

// The host's own place in a team room and in a custom room shows the hero in the costume that it
// wears, as the room that the stand-in keeps names it.
TEST_F(ArenaRoomTest, APlaceShowsTheMembersHeroInTheCostumeThatItWears) {
  WearGrantedCostume();
  const int hero = CacheData::ObservableUserData::User()->mainHeroId;
  // The driver steps that open a room, the path of the picture to read there, and the steps that
  // lead back to the menu list.
  struct Room {
    std::vector<std::string> opening;
    std::string picture;
    std::vector<std::string> leaving;
  };
  // The custom room has no leaving steps, so it has to stay last: a room after it would not start
  // from the menu list.
  const Room rooms[] = {
      {{"tap MenuListView/List/Content/Rank/Buttons/Rooms/Create", "wait MenuArenaRoom/Member0"},
       "MenuArenaRoom/Member0/Picture",
       {"key Escape", "wait MenuListView 20"}},
      {{"tap MenuListView/List/Content/Custom/Buttons/Rooms/Create", "wait MenuCustomStage 20",
        "tap Stage0", "wait MenuRegulation 20", "tap MenuRegulation/Foot/Start",
        "wait MenuCustomRoom/Seat0/Member 20"},
       "MenuCustomRoom/Seat0/Hero"}};
  // Both openings start from the menu list, so the test goes back there once the costume is on.
  Do({"tap ButtonBattle", "wait MenuListView 20"});
  for (const Room& room : rooms) {
    SCOPED_TRACE(room.picture);
    for (const std::string& step : room.opening) Do({step});
    Do({"seconds 1"});
    // The same hero and costume are expected in both rooms, so one master data file name serves
    // for both.
    EXPECT_EQ(ShownPicture(room.picture),
              AcMasterDataHero::GetDeckIconFileById(hero, kGrantedCostume));
    for (const std::string& step : room.leaving) Do({step});
  }
}

// A lost connection gives the room up without a word of its own: back to the battle tab's top.
TEST_F(ArenaRoomTest, ARoomWhoseServerStopsClosesQuietly) {
  Do({"tap MenuListView/List/Content/Rank/Buttons/Rooms/Create", "wait MenuArenaRoom"});
  auto& room = *FindComponent<Rank::ArenaRoomView>(Inactive::Include);
  // The room must have its number before the server goes; otherwise the 0 expected afterwards
  // would prove nothing.
  ASSERT_TRUE(StepUntil([&] { return room.RoomId() != 0; }));
  Do({"standin kill", "seconds 3"});
  EXPECT_EQ(room.RoomId(), 0);
  EXPECT_EQ(View(), "MenuListView");
  EXPECT_EQ(room.RoomId(), 0);
}

// A number handed over is written as four digits, leading zeros and all, and used once.
TEST_F(ArenaRoomTest, APendingNumberFillsFourDigitsOnceAndTheWatchKeyJoinsAsAudience) {
  auto& pad = *FindComponent<Common::BattleRoomIdView>(Inactive::Include);
  auto& arguments = *Main::Common::MainViewArgs::Instance();
  // Handed over while the pad is closed; the pad takes it up when it opens.
  pad.TmpRoomId(7);
  Do({"tap MenuListView/List/Content/Custom/Buttons/Rooms/Join", "wait MenuInputRoomId"});
  EXPECT_EQ(Digits(), "0007");
  // Set beforehand so that the Join key has to clear it; a flag that was already false would hide
  // a key that leaves it alone.
  arguments.JoinRoomAsAudience = true;
  Do({"tap MenuInputRoomId/Foot/Join"});
  EXPECT_EQ(arguments.CustomRoomId, 7);
  EXPECT_FALSE(arguments.JoinRoomAsAudience);
  // The stand-in has no room 7: its refusal is closed before the pad.
  Do({"tap InformationDialog/Buttons/Ok", "key Escape", "seconds 1"});
  // A number of five digits keeps its last four, as typed keys do: 12345 becomes 2345.
  pad.TmpRoomId(12345);
  Do({"tap MenuListView/List/Content/Custom/Buttons/Rooms/Join", "wait MenuInputRoomId"});
  EXPECT_EQ(Digits(), "2345");
  Do({"tap MenuInputRoomId/Foot/Watch"});
  EXPECT_EQ(arguments.CustomRoomId, 2345);
  EXPECT_TRUE(arguments.JoinRoomAsAudience);
  Do({"tap InformationDialog/Buttons/Ok", "key Escape", "seconds 1",
      "tap MenuListView/List/Content/Custom/Buttons/Rooms/Join", "wait MenuInputRoomId"});
  // Nothing was handed over since the last opening, so neither 12345 nor the number just joined
  // comes back.
  EXPECT_EQ(Digits(), "____");
}

// An arena room has no audience; its number goes to the arena room only.
TEST_F(ArenaRoomTest, TheArenaPadHasNoWatchKeyAndAnInvitationClosesItOnlyWhileItIsUp) {
  // With no pad open, the event must leave the menu list in view.
  MessageBroker::Default().Publish(Events::DetectionInviteBattle{});
  Do({"seconds 1"});
  EXPECT_EQ(View(), "MenuListView");
  Do({"tap MenuListView/List/Content/Rank/Buttons/Rooms/Join", "wait MenuInputRoomId"});
  EXPECT_THAT(drive::Execute("tree MenuInputRoomId/Foot"),
              testing::Not(testing::HasSubstr("Watch")));
  MessageBroker::Default().Publish(Events::DetectionInviteBattle{});
  Do({"seconds 1"});
  EXPECT_EQ(View(), "MenuListView");
  auto& arguments = *Main::Common::MainViewArgs::Instance();
  // The arguments are shared, so the custom number is cleared first; that it is still 0 after the
  // join shows that the arena pad wrote only its own.
  arguments.CustomRoomId = 0;
  // The keys are read from left to right as 9001, a number that keeps its zeros in the middle.
  Do({"tap MenuListView/List/Content/Rank/Buttons/Rooms/Join", "wait MenuInputRoomId",
      "tap Keys/Key9", "tap Keys/Key0", "tap Keys/Key0", "tap Keys/Key1",
      "tap MenuInputRoomId/Foot/Join"});
  EXPECT_EQ(arguments.ArenaRoomId, 9001);
  EXPECT_EQ(arguments.CustomRoomId, 0);
}

// The room's invitation goes to the guild that the player picks, with the room's number, its
// arena and the text as the window held it; the guild's timeline then shows the room.
TEST_F(ArenaRoomTest, TheInviteButtonPostsTheRoomToThePickedGuild) {
  using Network::WebSocket::ObservableSocket;
  constexpr int kDuoArena = 2;
  // Changes the client's own copy of the user, which is enough for the menu to offer the
  // two-on-two rooms.
  CacheData::ObservableUserData::User()->mostBattleRank = structure::BattleRank::BATTLE_RANK_D;
  // The player needs a guild to post to; its id is kept to ask for that guild's timeline at the
  // end.
  const int guildId = Await(ObservableSocket::Request(message::ReqCreateGuild{
                                .guild = MakePtr<structure::Guild>(structure::Guild{
                                    .name = "Owls",
                                    .shortName = "OWL",
                                    .joinType = structure::Guild::JoinType::FREE})}))
                          ->guild->guildId;
  // The two-on-two arena opens at that best rank: the menu shown again offers its rooms.
  Do({"tap ButtonHome", "seconds 1", "tap ButtonBattle", "wait MenuListView 20",
      "tap MenuListView/List/Content/Enjoy2on2/Buttons/Rooms/Create", "wait MenuArenaRoom 20"});
  auto& room = *FindComponent<Rank::ArenaRoomView>(Inactive::Include);
  // The invitation carries the room's number, so the window is opened only once there is one.
  ASSERT_TRUE(StepUntil([&] { return room.RoomId() != 0; }));
  Do({"tap MenuArenaRoom/Head/Invite", "wait InviteBattleRoom 10",
      "tap InviteBattleRoom/Buttons/Guild", "wait GuildConfirmSelectPost/Guilds/Content/Row0 10",
      "tap GuildConfirmSelectPost/Guilds/Content/Row0/Info/Post/Button", "seconds 1"});
  // The window has to close by itself after the post.
  EXPECT_FALSE(
      Windows::WindowsManager::Instance()->Get<Windows::GuildConfirmSelectPost>()->IsShowing());
  // The timeline is requested from the server, so the checks below cover what was really posted
  // and not what the client shows.
  const auto page = Await(ObservableSocket::Request(message::ReqGetGuildTweet{.guildId = guildId}));
  ASSERT_EQ(page->arenaRoom.size(), 1);
  const structure::RoomInfo& shown = *page->arenaRoom.front();
  EXPECT_EQ(shown.roomId, room.RoomId());
  // The type names only the enjoy arenas as a group; arenaId tells the two-on-two one apart.
  EXPECT_EQ(shown.roomType, static_cast<int>(structure::ArenaType::ARENA_TYPE_ENJOY));
  EXPECT_EQ(shown.arenaId, kDuoArena);
  EXPECT_EQ(shown.userMessage, "Join me for a two-on-two battle!");
}

}  // namespace
}  // namespace varnex::Main::Battle
