// The lounge's overlay with one member: tabs, panels, send cooldowns, logs and banners.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "app/audio/audio_manager.h"
#include "app/config_param.h"
#include "app/settings/config_menue_window.h"
#include "battle/hero/body/battle_hero.h"
#include "battle/hud/controls/battle_stick_input.h"
#include "battle/players/battle_player_manager.h"
#include "battle/rules/battle_controller.h"
#include "battle/rules/battle_flow.h"
#include "data/observable_user_data.h"
#include "engine/base/format.h"
#include "engine/base/math.h"
#include "engine/base/strings.h"
#include "engine/base/subscription.h"
#include "engine/base/time.h"
#include "engine/io/input.h"
#include "engine/io/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect.h"
#include "lobby/ui/chat/lobby_gui_chat_input.h"
#include "lobby/ui/chat/lobby_gui_chat_item.h"
#include "lobby/ui/chat/lobby_gui_chat_log.h"
#include "lobby/ui/lobby_gui_controller.h"
#include "lobby/ui/lobby_gui_create_lounge.h"
#include "lobby/ui/lobby_password_controller.h"
#include "lobby/ui/panels/lobby_gui_fix_phrase_list.h"
#include "lobby/ui/panels/lobby_gui_stamp_list.h"
#include "lobby/ui/plates/lobby_gui_player_name.h"
#include "lobby/ui/plates/lobby_gui_player_name_manager.h"
#include "lobby/ui/root/lobby_gui_banner.h"
#include "lobby/ui/root/lobby_gui_header_controller.h"
#include "lobby/ui/root/lobby_gui_system_message.h"
#include "lobby/ui/root/lobby_gui_tab_menu.h"
#include "lobby/world/flow/battle_manager_lobby.h"
#include "lobby/world/heroes/lobby_hero_control.h"
#include "lobby/world/heroes/lobby_player.h"
#include "lobby/world/lobby_network_utility.h"
#include "lobby/world/lobby_push_manager.h"
#include "lobby/world/lobby_utility.h"
#include "lobby/world/lobby_view_manager.h"
#include "lobby/world/root/lobby_main.h"
#include "lobby/world/root/lobby_param.h"
#include "lobby/world/status/lobby_player_status_manager.h"
#include "masterdata/hero/hero_table.h"
#include "masterdata/lounge/lounge_tables.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunable_figures.h"
#include "net/server/observable_lobby_socket.h"
#include "net/server/observable_socket.h"
#include "outgame/battlemenu/match_buttons.h"
#include "outgame/home/block_input.h"
#include "outgame/home/dialogs/outgame_dialog_manager.h"
#include "outgame/home/main_content_view_manager.h"
#include "outgame/home/windows_manager.h"
#include "outgame/windows/invite_battle_room.h"
#include "protocol/common/lobby_deck.h"
#include "protocol/common/lobby_player.h"
#include "protocol/common/lobby_status.h"
#include "protocol/common/regulation.h"
#include "protocol/lobbypacket/lobby_packet.h"
#include "protocol/message/chat_room.h"
#include "protocol/message/custom_room.h"
#include "protocol/message/guild.h"
#include "protocol/message/sign_in.h"
#include "protocol/structure/deck.h"
#include "protocol/structure/guild.h"
#include "protocol/structure/player.h"
#include "protocol/structure/user.h"
#include "support/engine/text_assets.h"
#include "support/home_test.h"
#include "support/layout_checks.h"
#include "support/lounge_members.h"
#include "support/master_data.h"
#include "support/signed_in_client.h"

namespace varnex {
namespace {

using common::MessageType;
using Tab = AcLobbyGuiTabMenu::ELobbyTabIndex;

TEST(LobbyChatText, TheSimpleLogCutsTypedLinesAndKeepsPhrasesWhole) {
  const auto line = [](std::string text, MessageType type = MessageType::MESTYPE_FREE) {
    return common::ChatMessage{.chatMessage = std::move(text), .messageType = type};
  };
  const std::string twenty = "abcdefghijklmnopqrst";
  EXPECT_EQ(ShortChatText(line(twenty), 20), twenty + "...");
  EXPECT_EQ(ShortChatText(line(twenty.substr(1)), 20), twenty.substr(1));
  EXPECT_EQ(ShortChatText(line("two\r\nlines"), 20), "twolines");
  EXPECT_EQ(ShortChatText(line("かきくけこさしすせそたちつてとなにぬねのはひ"), 20),
            "かきくけこさしすせそたちつてとなにぬねの...");
  EXPECT_EQ(ShortChatText(line(twenty + twenty, MessageType::MESTYPE_FIXED), 20), twenty + twenty);
}

TEST(LobbyChatText, TheInputKeepsItsFirstLinesThenItsFirstCharacters) {
  std::string eleven;
  for (int index = 0; index < 11; ++index) eleven += (index ? "\n" : "") + std::to_string(index);
  EXPECT_EQ(AcLobbyGuiChatInput::Limited(eleven, 10, 60), eleven.substr(0, eleven.rfind('\n')));
  EXPECT_EQ(AcLobbyGuiChatInput::Limited(std::string(70, 'x'), 10, 60), std::string(60, 'x'));
  EXPECT_EQ(AcLobbyGuiChatInput::Limited("short", 10, 60), "short");
}

class LobbyOverlayTest : public HomeTest {
 protected:
  void SetUp() override { Do({"home", "standin grant 42", "lounge public", "seconds 2"}); }

  static AcLobbyGuiController& Gui() { return *AcLobbyGuiController::Instance(); }
  static AcLobbyGuiTabMenu& Tabs() { return *Gui().TabMenu(); }

  template <class Row>
  static bool AllButtons(bool isOn) {
    for (const Row* row : FindComponents<Row>(Inactive::Include)) {
      if (row->Index() >= 0 && row->IsInteractable() != isOn) return false;
    }
    return true;
  }

  static bool Sent(MessageType type, const std::string& text, int stampId) {
    return Await(AcLobbyNetworkUtility::SendChat(type, text, stampId));
  }
};

// The settings' room for banners moves the lounge's top down, as it does the home's: the title
// and menu, the log and the system banner, by the tunable's figure; switched off, they come back.
TEST_F(LobbyOverlayTest, TheRoomForBannersMovesTheLoungesTopDownAndBack) {
  const std::vector<std::string> tops = {"LobbyGui/Header", "LobbyGui/ChatLog",
                                         "LobbyGui/SystemMessage"};
  const auto heights = [&] {
    std::vector<float> ys;
    for (const std::string& path : tops) {
      ys.push_back(UiRect::Of(drive::RequireObject(path)).AnchoredPosition().y);
    }
    return ys;
  };
  const auto toggle = [this] {
    Do({"settings", "seconds 0.5", "tap LobbyConfigMenu/NotificationOffset/Value", "key escape",
        "seconds 1"});
  };
  const std::vector<float> before = heights();
  toggle();
  ASSERT_EQ(AcConfigParam::BannerNotificationOffset(), 1);
  const float room = TunableOf({"PUSH_BANNER_UI_OFFSET", 2});
  ASSERT_GT(room, 0);
  const std::vector<float> moved = heights();
  for (size_t i = 0; i < tops.size(); ++i) EXPECT_FLOAT_EQ(moved[i], before[i] - room) << tops[i];
  toggle();
  EXPECT_EQ(heights(), before);
}

TEST_F(LobbyOverlayTest, AStampHoldsStampsAndPhrasesBackButNotTypedLines) {
  Do({"tap LobbyGui/Tabs/Row/Stamp", "tap LobbyGui/Tabs/Panels/Stamp/List/Content/Stamp0/Button"});
  EXPECT_TRUE(Gui().IsRestrictedSendingStampAndFixedPhrese());
  EXPECT_TRUE(AllButtons<AcLobbyGuiStampComponent>(false));
  Do({"tap LobbyGui/Tabs/Row/FixedPhrase"});
  EXPECT_TRUE(AllButtons<AcLobbyGuiFixPhraseComponent>(false)) << "bound during the cooldown";
  EXPECT_FALSE(Sent(MessageType::MESTYPE_FIXED, "Hello!", 0));
  EXPECT_TRUE(Sent(MessageType::MESTYPE_FREE, "typed", 0));
  EXPECT_FALSE(Sent(MessageType::MESTYPE_FREE, "too soon", 0));

  ASSERT_TRUE(StepUntil([] { return !Gui().IsRestrictedSendingStampAndFixedPhrese(); }, 5));
  StepSeconds(0.2f);
  EXPECT_TRUE(AllButtons<AcLobbyGuiFixPhraseComponent>(true));
  EXPECT_TRUE(Sent(MessageType::MESTYPE_FIXED, "Hello!", 0));
  ASSERT_TRUE(StepUntil([] { return drive::GatherStats()["lobby"]["chat"].Items().size() == 3; }));
  const auto simple = drive::GatherStats()["lobby"]["simple_chat"].Items();
  ASSERT_EQ(simple.size(), 3u);
  EXPECT_EQ(simple[0].TextOr(""), "Tester: Hello!") << "a stamp's words";
}

// Stamps come in the table's order and send their own id; a row that scrolls on to a stamp whose
// picture cannot be loaded shows an empty button, not the picture of the stamp it showed before.
TEST_F(LobbyOverlayTest, StampsKeepTheTablesOrderAndOneWithoutItsPictureShowsNone) {
  std::string stamps = "id,file_name,message_text_id\n";
  for (int id = 40; id >= 1; --id) {
    stamps += fmt::format("{},{},TX_LOBBY_STAMP_HELLO\n", id, id > 32 ? "stamp_hello" : "none");
  }
  SetRows<AcMasterDataLoungeStamp>(stamps, {});
  AcLobbyGuiStampList& list = *FindComponent<AcLobbyGuiStampList>(Inactive::Include);
  list.SetData();
  Do({"tap LobbyGui/Tabs/Row/Stamp", "seconds 1"});
  const auto pictured = [](const AcLobbyGuiStampComponent& row) {
    const UiImage& picture = *row.Object().FindChild("Button/Picture")->GetComponent<UiImage>();
    return picture.IsEnabled() && picture.Sprite();
  };
  for (const AcLobbyGuiStampComponent* row : FindComponents<AcLobbyGuiStampComponent>()) {
    if (row->Index() < 0) continue;
    EXPECT_EQ(row->Item.Record->id, 40 - row->Index());
    EXPECT_EQ(pictured(*row), row->Index() < 8) << row->Index();
  }
  list.ScrollToAnim(39, false);
  StepSeconds(1);
  int shown = 0;
  for (const AcLobbyGuiStampComponent* row : FindComponents<AcLobbyGuiStampComponent>()) {
    if (row->Index() < 8) continue;
    ++shown;
    EXPECT_FALSE(pictured(*row)) << row->Index();
  }
  EXPECT_GT(shown, 0);
  Do({"tap LobbyGui/Tabs/Panels/Stamp/List/Content/Stamp39/Button"});
  ASSERT_TRUE(StepUntil([] { return drive::GatherStats()["lobby"]["chat"].Items().size() == 1; }));
  const common::ChatMessage& sent = *Gui().ChatLog()->ChatList()->DataSource().At(0)->Msg;
  EXPECT_EQ(sent.messageType, MessageType::MESTYPE_STAMP);
  EXPECT_EQ(sent.chatMessage, "");
  EXPECT_EQ(sent.stampId, 1);
}

// The tables hold a typed line back for a second, a stamp or a phrase for four.
TEST_F(LobbyOverlayTest, ATypedLineWaitsOneSecondAndAStampFour) {
  Gui().RestrictSendChat();
  Gui().RestrictSendStampAndFixPhrase();
  const std::tuple<float, bool, bool> cases[] = {
      {0.9f, true, true}, {0.2f, false, true}, {2.8f, false, true}, {0.2f, false, false}};
  float after = 0;
  for (const auto& [seconds, isChatHeld, isStampHeld] : cases) {
    StepSeconds(seconds);
    after += seconds;
    EXPECT_EQ(Gui().IsRestrictedSendingChat(), isChatHeld) << after;
    EXPECT_EQ(Gui().IsRestrictedSendingStampAndFixedPhrese(), isStampHeld) << after;
  }
}

// The same with other figures than the sample's, which are the 1 and 4 that the game takes without
// the table: 2 seconds for a typed line and 3 for a stamp or a phrase.
class LobbyOverlayOtherCooldownsTest : public LobbyOverlayTest {
 protected:
  void SetUp() override {
    Do({"home", "standin grant 42"});
    SetTunable("LOBBY_CHAT_COOLDOWN_TIME", {2, 3});
    Do({"lounge public", "seconds 2"});
  }
};

TEST_F(LobbyOverlayOtherCooldownsTest, ATypedLineWaitsTheTablesFirstFigureAndAStampItsSecond) {
  Gui().RestrictSendChat();
  Gui().RestrictSendStampAndFixPhrase();
  const std::tuple<float, bool, bool> cases[] = {
      {1.9f, true, true}, {0.2f, false, true}, {0.8f, false, true}, {0.2f, false, false}};
  float after = 0;
  for (const auto& [seconds, isChatHeld, isStampHeld] : cases) {
    StepSeconds(seconds);
    after += seconds;
    EXPECT_EQ(Gui().IsRestrictedSendingChat(), isChatHeld) << after;
    EXPECT_EQ(Gui().IsRestrictedSendingStampAndFixedPhrese(), isStampHeld) << after;
  }
}

// A typed line as long as a line may be reaches the lounge whole, and the input keeps a longer one
// to that length as it is typed; both lengths come from the tables.
TEST_F(LobbyOverlayTest, ATypedLineOfTheLongestLengthIsSentWholeAndALongerOneCut) {
  const int sendable = ToInt(TunableOf({"COMPE_CHAT_CHARACTER_LIMIT", 1}));
  const int typable = ToInt(TunableOf({"LOBBY_INPUT_ITEM_LENGTH", 2}));
  ASSERT_GE(sendable, 1);
  const int longest = std::min(sendable, typable);
  constexpr const char* kPanel = "LobbyGui/Tabs/Panels/Chat";
  const auto lastLine = [] {
    const std::vector<std::string> lines = AcLobbyGuiChatLog::LinesOf(*Gui().ChatLog()->ChatList());
    return lines.empty() ? std::string() : lines.back();
  };
  const std::string name = Main::CacheData::ObservableUserData::User()->name;
  Do({"tap LobbyGui/Tabs/Row/Chat"});
  for (const auto& [typed, sent] :
       {std::pair{std::string(longest, 'x'), std::string(longest, 'x')},
        std::pair{std::string(longest + 1, 'y'), std::string(longest, 'y')}}) {
    Do({fmt::format("tap {}/Input", kPanel), "type " + typed, fmt::format("tap {}/Send", kPanel),
        "seconds 1"});
    EXPECT_EQ(drive::FindObject("InformationDialog"), nullptr) << typed.size();
    EXPECT_EQ(lastLine(), name + ": " + sent) << typed.size();
  }
}

// What the player types reaches the lounge as typed when the word check passes it; otherwise a
// warning says why, nothing is sent, and the field holds what the check made of it.
TEST_F(LobbyOverlayTest, ATypedLineReachesTheLoungeAsTypedOrIsWarnedOfAndKept) {
  constexpr const char* kPanel = "LobbyGui/Tabs/Panels/Chat";
  struct Case {
    std::string typed;
    bool isSent;
    std::string field;  // what the field holds after the send button
    std::string line = typed;
  };
  const Case cases[] = {
      {"see you  later", true, ""},
      // The field keeps no character that the servers refuse, such as one of two UTF-16 units.
      {"\u307e\u305f \U0001F642\u3042\u3057\u305f", true, "", "\u307e\u305f \u3042\u3057\u305f"},
      {"you badword", false, "you*"},
      {"bad word", false, "*"},
      {"   ", false, ""},
  };
  const std::string name = Main::CacheData::ObservableUserData::User()->name;
  const std::string warning = AcMasterDataText::GetText(TEXT_ID_MAIN("TX_HOME_COMMON_NG_WORD"));
  ASSERT_FALSE(warning.empty()) << "the warning has words";
  Do({"tap LobbyGui/Tabs/Row/Chat"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    const std::vector<std::string> before =
        AcLobbyGuiChatLog::LinesOf(*Gui().ChatLog()->ChatList());
    // Typed as the keyboard gives it, spaces and all.
    Do({fmt::format("tap {}/Input", kPanel)});
    InputFeed::Type(c.typed);
    Do({"frames 1", fmt::format("tap {}/Send", kPanel), "seconds 1"});
    const std::vector<std::string> after = AcLobbyGuiChatLog::LinesOf(*Gui().ChatLog()->ChatList());
    EXPECT_EQ(
        drive::RequireObject(fmt::format("{}/Input", kPanel)).GetComponent<UiInputField>()->Text(),
        c.field);
    if (c.isSent) {
      EXPECT_EQ(drive::FindObject("InformationDialog"), nullptr);
      ASSERT_EQ(after.size(), before.size() + 1);
      EXPECT_EQ(after.back(), name + ": " + c.line);
      continue;
    }
    EXPECT_EQ(after, before);
    const std::string dialog = drive::Execute("tree InformationDialog");
    EXPECT_THAT(dialog, testing::HasSubstr("Warning"));
    EXPECT_THAT(dialog, testing::HasSubstr(warning));
    Do({"tap InformationDialog/Ok"});
    Do({fmt::format("tap {}/Back", kPanel), "tap LobbyGui/Tabs/Row/Chat"});
  }
}

// Leaving the chat input by its back button drops what was typed: the input opens empty again, with
// nothing to send.
TEST_F(LobbyOverlayTest, TheChatInputLeftByItsBackButtonOpensEmpty) {
  constexpr const char* kPanel = "LobbyGui/Tabs/Panels/Chat";
  Do({"tap LobbyGui/Tabs/Row/Chat", fmt::format("tap {}/Input", kPanel), "type unsent words",
      fmt::format("tap {}/Back", kPanel)});
  EXPECT_EQ(drive::FindObject(kPanel), nullptr);
  Do({"tap LobbyGui/Tabs/Row/Chat"});
  EXPECT_EQ(
      drive::RequireObject(fmt::format("{}/Input", kPanel)).GetComponent<UiInputField>()->Text(),
      "");
  EXPECT_FALSE(drive::RequireObject(fmt::format("{}/Send", kPanel))
                   .GetComponent<UiButton>()
                   ->IsInteractable());
}

TEST_F(LobbyOverlayTest, TheStampPanelTakesThePlayAreaUntilItIsTappedAway) {
  const auto stickShown = [] {
    const UiGroup* group = FindComponent<AcBattleStickInput>()->Object().GetComponent<UiGroup>();
    return group->Alpha() > 0.5f;
  };
  EXPECT_EQ(Tabs().CurrentTab(), Tab::Chat);
  EXPECT_FALSE(Tabs().IsPanelOpen());
  Do({"tap LobbyGui/Tabs/Row/Stamp"});
  EXPECT_EQ(Tabs().CurrentTab(), Tab::Stamp);
  EXPECT_TRUE(Tabs().IsPanelOpen());
  EXPECT_FALSE(stickShown());
  Do({"tap LobbyGui/Screen"});
  EXPECT_FALSE(Tabs().IsPanelOpen());
  EXPECT_TRUE(stickShown());

  Do({"tap LobbyGui/Tabs/Row/Motion"});
  EXPECT_TRUE(Tabs().IsPanelOpen());
  EXPECT_TRUE(stickShown()) << "moves leave the stick";
  Do({"tap LobbyGui/Tabs/Row/Motion"});
  EXPECT_FALSE(Tabs().IsPanelOpen());

  Do({"tap LobbyGui/Tabs/Row/Chat"});
  EXPECT_TRUE(Tabs().IsPanelOpen());
  EXPECT_FALSE(Tabs().Object().FindChild("Row")->IsActiveSelf());
  Do({"tap LobbyGui/Tabs/Panels/Chat/Back"});
  EXPECT_TRUE(Tabs().Object().FindChild("Row")->IsActiveSelf());
}

// A drag on the square, away from the stick and the panels, turns the camera as in a battle; with
// the whole chat log open it lies on the log and turns nothing.
TEST_F(LobbyOverlayTest, ADragOutsideTheStickTurnsTheCamera) {
  const auto heading = [] {
    const Vec3 ahead = AcBattleController::GetPlayerCamera()->Object().Forward();
    return glm::degrees(std::atan2(ahead.x, ahead.z));
  };
  const auto dragAcross = [] {
    const Vec2 start = Screen::Size() * Vec2(0.8f, 0.6f);
    InputFeed::Press(0, start);
    for (int step = 1; step <= 10; ++step) {
      StepFrames();
      InputFeed::Move(0, start - Vec2(Screen::Size().x * 0.05f * step, 0));
    }
    StepFrames();
    InputFeed::Release(0);
    StepSeconds(1);
  };
  const auto hero = [] { return AcBattleController::GetManualPlayer()->Object().Position(); };
  const Vec3 standing = hero();
  const float before = heading();
  dragAcross();
  const float turned = std::abs(std::remainder(heading() - before, 360.0f));
  EXPECT_GT(turned, 10);
  EXPECT_LT(glm::distance(hero(), standing), 0.1f) << "the drag moved the hero";

  Gui().ChatLog()->ToggleEnable();
  StepSeconds(0.5f);
  const float whileOpen = heading();
  dragAcross();
  EXPECT_NEAR(heading(), whileOpen, 1);
}

TEST_F(LobbyOverlayTest, SystemMessagesPlayOneBannerAfterAnother) {
  AcLobbyGuiSystemMessage::SetSystemMessage("one");
  AcLobbyGuiSystemMessage::SetSystemMessage("two");
  AcLobbyGuiSystemMessage::SetSystemMessage("three");
  StepSeconds(0.5f);
  AcLobbyGuiSystemMessage& banner = *AcLobbyGuiSystemMessage::Instance();
  EXPECT_EQ(banner.ShownMessage(), "one");
  EXPECT_EQ(banner.QueuedCount(), 2u);
  StepSeconds(3);
  EXPECT_EQ(banner.ShownMessage(), "two");
  StepSeconds(3);
  EXPECT_EQ(banner.ShownMessage(), "three");
  EXPECT_EQ(banner.QueuedCount(), 0u);
}

// A banner plays in its own row, between the lounge's name and the chat log.
TEST_F(LobbyOverlayTest, TheBannerLeavesTheLoungeNameAndTheLogUncovered) {
  FindComponent<AcLobbyGuiHeaderController>()->Init("Lounge of 1001", true);
  AcLobbyGuiSystemMessage::SetSystemMessage("Bob is the host now.");
  StepSeconds(1.5f);
  const auto screenRect = [](const char* path) {
    return UiRect::Of(drive::RequireObject(path)).ScreenRect();
  };
  const Rect banner = screenRect("LobbyGui/SystemMessage/Banner");
  for (const char* path : {"LobbyGui/Header/Title", "LobbyGui/Header/Lock", "LobbyGui/Header/Menu",
                           "LobbyGui/ChatLog/Size"}) {
    EXPECT_FALSE(banner.Overlaps(screenRect(path))) << path;
  }
}

// The lobby socket could not join the lounge again: a dialog that was open makes way for the
// reason, and its OK takes the player home.
TEST_F(LobbyOverlayTest, ALoungeLostOnRejoiningSaysWhyAndGoesHome) {
  OutgameDialogManager::Instance()->ShowConfirmDialog("Leave?", "Leave the lounge?", [] {});
  StepSeconds(0.5f);
  ASSERT_NO_THROW(drive::Execute("tree ConfirmDialog"));
  FindComponent<AcBattleManagerLobby>()->_onNotifySync(MakePtr<lobbypacket::LobbyPacket>(
      lobbypacket::LobbyPacket{.session = MakePtr<lobbypacket::Session>(lobbypacket::Session{
                                   .result = lobbypacket::Result::ERROR_NOT_PRIME})}));
  Do({"wait InformationDialog/Ok 5"});
  EXPECT_THAT(drive::Execute("tree InformationDialog"),
              testing::AllOf(testing::HasSubstr("Error"),
                             testing::HasSubstr("This needs a running Prime pass.")));
  EXPECT_THROW(drive::Execute("tree ConfirmDialog"), std::exception) << "the question is gone";
  EXPECT_TRUE(AcLobbyNetworkUtility::IsPauseNetwork());
  Do({"tap InformationDialog/Ok", "wait-scene Main 30"});
}

// A gate that the server refuses to fix is left, with the lounge's notice and the GUI free again.
TEST_F(LobbyOverlayTest, AGateTheServerRefusesToFixIsLeftWithTheNotice) {
  auto* statuses = FindComponent<AcLobbyPlayerStatusManager>();
  ASSERT_TRUE(statuses);
  // Nobody stands on gate 1, so the server has no gate of this player's to fix.
  statuses->FixAdapter(1, common::LobbyAdapterType::LOBBY_ADAPTER_TYPE_BATTLE_ARENA, 0, 0, 6,
                       common::LobbyAdapterJoinType{}, "Gate");
  Do({"seconds 2"});
  EXPECT_THAT(drive::Execute("tree InformationDialog"),
              testing::AllOf(testing::HasSubstr("Lounge"),
                             testing::HasSubstr("You stepped off the gate.")));
  EXPECT_EQ(Blocks(), 0);
  EXPECT_FALSE(statuses->IsLeaving());
}

// A custom room made at a gate fixes the gate with both teams' seats and the audience's, two of
// three a team whatever the room's rule says: a room of two billion a team, as another server may
// send it, holds 2 x 3 + 4 at the gate, as a room of three does.
TEST_F(LobbyOverlayTest, ACustomRoomsGateHoldsNoMoreThanTwoTeamsAndItsAudience) {
  Do({"walk -7 14", "wait AdapterMenu/Custom/Button 20"});
  const int me = drive::GatherStats()["user"].AsInt();
  auto rules = MakePtr<common::BattleRegulationList>();
  rules->regulations.push_back(MakePtr<common::BattleRegulation>(
      common::BattleRegulation{.type = common::BattleRegulation::RegulationType::TEAM_MEMBERS,
                               .enabled = true,
                               .valueInt = 2'000'000'000}));
  FindComponent<AcLobbyPlayerStatusManager>()->OnReceiveUpdateCustomRoom(
      MakePtr<message::PshCustomRoom>(
          message::PshCustomRoom{.type = message::PshCustomRoom::EventType::EVENT_JOIN,
                                 .roomId = 77,
                                 .userId = me,
                                 .hostId = me,
                                 .regulationList = rules,
                                 .maxAudienceNum = 4}));
  Do({"seconds 2"});
  EXPECT_THAT(Do({"standin lounge-gates"}),
              testing::HasSubstr(fmt::format("LOBBY_ADAPTER_TYPE_BATTLE_CUSTOM {} 10", me)));
}

// A move to another public lounge passes over the one just left (the history keeps one room),
// also when the next offered room is on the other lobby server; the one after comes back.
TEST_F(LobbyOverlayTest, APublicMovePassesOverTheLoungeJustLeft) {
  std::vector<int64_t> rooms;
  for (int move = 0; move < 3; ++move) {
    const Json stats = drive::GatherStats();
    rooms.push_back(stats["lobby"]["room"].AsInt());
    EXPECT_THAT(Main::CacheData::ObservableUserData::JoinedPublicLoungeRoomIds(),
                testing::ElementsAre(rooms.back()));
    if (move == 2) break;
    bool isFailed = false;
    const Subscription moving =
        AcLobbyUtility::MovePublicLounge(stats["lobby"]["server"].AsInt(), rooms.back())
            .Subscribe([](Unit) {}, [&isFailed](const StreamError&) { isFailed = true; });
    Do({"seconds 3", "wait-scene Lobby 30", "seconds 3"});
    ASSERT_FALSE(isFailed);
  }
  EXPECT_NE(rooms[1], rooms[0]);
  EXPECT_EQ(rooms[2], rooms[0]);
}

// An enjoy gate lets in from the best rank that the tunables name for its size (E for the free
// battle, D for 2 vs 2) and refuses one rank below with the notice for that size.
TEST_F(LobbyOverlayTest, AnEnjoyGateRefusesARankBelowItsSizesWithItsNotice) {
  structure::User& user = *Main::CacheData::ObservableUserData::User();
  struct Case {
    int rank;
    bool isTwoOnTwo;
    const char* refusal;
  };
  for (const Case& c :
       {Case{0, false, "not yet high enough for free battles."}, Case{1, false, ""},
        Case{1, true, "not yet high enough for 2 vs 2 battles."}, Case{2, true, ""}}) {
    SCOPED_TRACE(testing::Message() << "rank " << c.rank << ", 2 vs 2 " << c.isTwoOnTwo);
    user.mostBattleRank = static_cast<structure::BattleRank>(c.rank);
    std::optional<bool> answer;
    AcLobbyUtility::CanJoinBattle(
        structure::ArenaType::ARENA_TYPE_ENJOY,
        AcLobbyUtility::GetArenaId(structure::ArenaType::ARENA_TYPE_ENJOY, c.isTwoOnTwo),
        c.isTwoOnTwo, [&answer](bool isAllowed) { answer = isAllowed; });
    Do({"seconds 1"});
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(*answer, *c.refusal == 0);
    if (*c.refusal == 0) continue;
    EXPECT_THAT(drive::Execute("tree InformationDialog"), testing::HasSubstr(c.refusal));
    Do({"tap InformationDialog/Ok"});
  }
}

// The gate's room on the game server is left, and with the chat room the rank queue after it; a
// room that refuses to be left is tried three times in all, a second apart, before the lounge is
// entered again.
TEST_F(LobbyOverlayTest, TheGatesRoomIsLeftInThreeTriesBeforeTheLoungeIsEnteredAgain) {
  auto& statuses = *FindComponent<AcLobbyPlayerStatusManager>();
  statuses.OwnStatus()->adapterType = common::LobbyAdapterType::LOBBY_ADAPTER_TYPE_BATTLE_ENJOY;
  Do({"standin commands"});
  const auto sent = [this](const std::string& command) {
    const std::string log = Do({"standin commands"});
    int count = 0;
    for (size_t at = log.find(command); at != std::string::npos; at = log.find(command, at + 1)) {
      ++count;
    }
    return count;
  };
  Await(statuses.LeaveMatchingRoomAsObservable(false));
  EXPECT_EQ(sent("reqLeaveRankMatching"), 0);
  Await(statuses.LeaveMatchingRoomAsObservable(true));
  EXPECT_EQ(sent("reqLeaveRankMatching"), 1);

  Do({"standin fault refuse reqLeaveArenaRoom ERROR_BAD_PING_SCORE"});
  bool isLeft = false;
  const Subscription leaving =
      statuses.LeaveMatchingRoomAsObservable(false).Subscribe([&isLeft](Unit) { isLeft = true; });
  std::vector<float> tries;
  for (int frame = 0; frame < 120 && tries.size() < 3; ++frame) {
    StepFrames();
    const std::string log = drive::Execute("standin commands");
    for (int i = CountOf(log, "reqLeaveArenaRoom"); i > 0; --i)
      tries.push_back(Time::UnscaledNow());
  }
  ASSERT_EQ(tries.size(), 3u);
  for (size_t i = 1; i < tries.size(); ++i) {
    EXPECT_GE(tries[i] - tries[i - 1], 1 - 0.001f) << i;
    EXPECT_LE(tries[i] - tries[i - 1], 1 + 2 * Time::kFrameSeconds) << i;
  }
  Do({"seconds 1", "expect CommonDialogs The lounge will be entered again."});
  EXPECT_EQ(sent("reqLeaveArenaRoom"), 0) << "no fourth";
  EXPECT_FALSE(isLeft);
  Do({"standin fault refuse off"});
}

// A lost reservation leaves the gate's room and its queue and enters the same lounge again, unless
// the player was kicked from it: then nothing happens.
TEST_F(LobbyOverlayTest, ALostReservationEntersTheLoungeAgainUnlessThePlayerWasKicked) {
  const auto notReserved = [] {
    return MakePtr<lobbypacket::LobbyPacket>(
        lobbypacket::LobbyPacket{.session = MakePtr<lobbypacket::Session>(lobbypacket::Session{
                                     .result = lobbypacket::Result::ERROR_CHATROOM_NOT_RESERVED})});
  };
  const int room = drive::GatherStats()["lobby"]["room"].AsInt();
  const Ref<AcBattleManagerLobby> manager = FindComponent<AcBattleManagerLobby>();
  common::LobbyPlayerStatusInfo& own = *AcLobbyMain::Instance()->OwnerLobbyPlayer()->statusInfo;
  own.status = common::LobbyPlayerStatus::LOBBY_PLAYER_STATUS_KICKED;
  manager->_onNotifySync(notReserved());
  Do({"seconds 5"});
  ASSERT_TRUE(manager) << "the lounge was loaded again";

  own.status = common::LobbyPlayerStatus::LOBBY_PLAYER_STATUS_JOIN;
  own.adapterType = common::LobbyAdapterType::LOBBY_ADAPTER_TYPE_BATTLE_ENJOY;
  Do({"standin commands"});
  manager->_onNotifySync(notReserved());
  Do({"seconds 5", "wait-scene Lobby 30", "seconds 3"});
  EXPECT_FALSE(manager) << "the lounge was not loaded again";
  const std::string sent = Do({"standin commands"});
  EXPECT_EQ(CountOf(sent, "reqLeaveArenaRoom"), 1) << sent;
  EXPECT_EQ(CountOf(sent, "reqLeaveRankMatching"), 1) << "the gate's queue is left with its room";
  const Json stats = drive::GatherStats();
  EXPECT_EQ(stats["lobby"]["room"].AsInt(), room);
  EXPECT_TRUE(stats["lobby"]["ready"].BoolOr(false));
}

TEST_F(LobbyOverlayTest, TheSizeButtonCyclesTheLogs) {
  AcLobbyGuiChatLog& log = *Gui().ChatLog();
  using Size = AcLobbyGuiChatLog::LogWindowSize;
  EXPECT_TRUE(log.IsSimpleLogOpen());
  EXPECT_FALSE(log.IsFullLogOpen());
  Do({"tap LobbyGui/ChatLog/Size"});
  EXPECT_EQ(log.WindowSize(), Size::Maximize);
  EXPECT_TRUE(log.IsFullLogOpen());
  EXPECT_FALSE(log.IsSimpleLogOpen());
  Do({"tap LobbyGui/ChatLog/Size"});
  EXPECT_EQ(log.WindowSize(), Size::Minimize);
  EXPECT_FALSE(log.IsFullLogOpen());
  EXPECT_FALSE(log.IsSimpleLogOpen());
  Do({"tap LobbyGui/ChatLog/Size"});
  EXPECT_EQ(log.WindowSize(), Size::Small);
  EXPECT_TRUE(log.IsSimpleLogOpen());
}

// The back key shrinks the full chat log as its size button does, and then leaves the log alone.
TEST_F(LobbyOverlayTest, TheBackKeyShrinksTheFullLog) {
  AcLobbyGuiChatLog& log = *Gui().ChatLog();
  Do({"tap LobbyGui/ChatLog/Size"});
  ASSERT_TRUE(log.IsFullLogOpen());
  Do({"key Escape", "frames 2"});
  EXPECT_FALSE(log.IsFullLogOpen());
  EXPECT_EQ(log.WindowSize(), AcLobbyGuiChatLog::LogWindowSize::Minimize);
  Do({"key Escape", "frames 2"});
  EXPECT_EQ(log.WindowSize(), AcLobbyGuiChatLog::LogWindowSize::Minimize);
}

// The back key closes whichever panel of the tabs is open; the chat's input first ends its edit.
TEST_F(LobbyOverlayTest, TheBackKeyClosesTheOpenPanel) {
  for (const char* tab : {"Motion", "Stamp", "FixedPhrase", "Chat"}) {
    Do({std::string("tap LobbyGui/Tabs/Row/") + tab, "seconds 0.3"});
    ASSERT_TRUE(Tabs().IsPanelOpen()) << tab;
    Do({"key Escape", "frames 2", "key Escape", "seconds 0.3"});
    EXPECT_FALSE(Tabs().IsPanelOpen()) << tab;
    EXPECT_NO_THROW(Do({"tree LobbyGui/Tabs/Row/Motion"})) << "the tabs are back after " << tab;
  }
}

// The simple log is as tall as its lines, and shows no box while it holds none.
TEST_F(LobbyOverlayTest, TheSimpleLogFitsItsLinesAndHidesItsEmptyBox) {
  AcLobbyGuiChatLog& log = *Gui().ChatLog();
  const UiImage& backdrop =
      *drive::RequireObject("LobbyGui/ChatLog/Simple").GetComponent<UiImage>();
  const auto height = [] {
    StepSeconds(0.2f);
    return drive::RequireObject("LobbyGui/ChatLog/Simple")
        .GetComponent<UiImage>()
        ->OwnRect()
        .Height();
  };
  const auto say = [&](const char* text, MessageType type = MessageType::MESTYPE_FREE) {
    log.AddChatMsg(MakePtr<common::ChatMessage>(common::ChatMessage{
        .userId = 7, .playerName = "Bob", .chatMessage = text, .messageType = type}));
  };
  EXPECT_FALSE(backdrop.IsEnabled());
  say("one");
  const float one = height();
  EXPECT_TRUE(backdrop.IsEnabled());
  say("Bob opened a room", MessageType::MESTYPE_SYSTEM);
  EXPECT_EQ(height(), one);
  say("two");
  say("three");
  EXPECT_GE(height(), one + 2 * log.SimpleMessageHeight());
  log.RemoveData(7);
  StepSeconds(0.2f);
  EXPECT_FALSE(backdrop.IsEnabled());
}

// The full log, opened before anyone has said anything, says so in a box that fits the words, and
// grows with its lines up to its height; emptied again, it says so again.
TEST_F(LobbyOverlayTest, TheFullLogSaysThatNothingWasSaidAndFitsItsLines) {
  AcLobbyGuiChatLog& log = *Gui().ChatLog();
  const auto box = [] {
    StepSeconds(0.2f);
    return drive::RequireObject("LobbyGui/ChatLog/Full")
        .GetComponent<UiImage>()
        ->OwnRect()
        .Height();
  };
  const auto say = [&](const char* text) {
    log.AddChatMsg(MakePtr<common::ChatMessage>(
        common::ChatMessage{.userId = 7, .playerName = "Bob", .chatMessage = text}));
  };
  Do({"tap LobbyGui/ChatLog/Size", "expect LobbyGui/ChatLog/Full/Empty Nothing has been said"});
  const float empty = box();
  EXPECT_LT(empty, 2 * log.MessageHeight());
  say("one");
  const float one = box();
  EXPECT_GT(one, empty);
  EXPECT_FALSE(drive::RequireObject("LobbyGui/ChatLog/Full").FindChild("Empty")->IsActiveSelf());
  for (int line = 0; line < 20; ++line) say("more");
  const float full = box();
  EXPECT_GT(full, one);
  say("again");
  EXPECT_EQ(box(), full) << "the log scrolls once it is full";
  log.RemoveData(7);
  Do({"expect LobbyGui/ChatLog/Full/Empty Nothing has been said"});
  EXPECT_EQ(box(), empty);
}

// The full log keeps the newest 50 lines and the simple one the newest 3, by the tunables.
TEST_F(LobbyOverlayTest, EachLogKeepsItsNewestLines) {
  AcLobbyGuiChatLog& log = *Gui().ChatLog();
  const auto say = [&](int line) {
    log.AddChatMsg(MakePtr<common::ChatMessage>(common::ChatMessage{
        .userId = 7, .playerName = "Bob", .chatMessage = std::to_string(line)}));
  };
  for (int line = 1; line <= 51; ++line) say(line);
  StepFrames(2);
  const std::vector<std::string> full = AcLobbyGuiChatLog::LinesOf(*log.ChatList());
  ASSERT_EQ(full.size(), 50u);
  EXPECT_EQ(full.front(), "Bob: 2");
  EXPECT_THAT(AcLobbyGuiChatLog::LinesOf(*log.SimpleChatList()),
              testing::ElementsAre("Bob: 49", "Bob: 50", "Bob: 51"));
}

// The board turns to the next picture every ten seconds, in the order in which they came, and round
// again after the last.
TEST_F(LobbyOverlayTest, TheBannerBoardTurnsThroughItsPicturesEveryTenSeconds) {
  const AcLobbyGuiBanner& board = *FindComponent<AcLobbyGuiBanner>();
  ASSERT_TRUE(StepUntil([&] { return board.Textures().size() >= 2; }, 20));
  const auto shownIndex = [&] {
    const auto& textures = board.Textures();
    return std::ranges::find(textures, board.ShownTexture()) - textures.begin();
  };
  ASSERT_TRUE(StepUntil([&] { return shownIndex() < std::ssize(board.Textures()); }, 11));
  const auto count = std::ssize(board.Textures());
  // Just after a turn, each picture stays 9.9 seconds and is gone at 10.
  const auto first = shownIndex();
  ASSERT_TRUE(StepUntil([&] { return shownIndex() != first; }, 11));
  StepSeconds(0.05f);
  for (auto turn = 0; turn <= count; ++turn) {
    const auto before = shownIndex();
    StepSeconds(9.9f);
    EXPECT_EQ(shownIndex(), before) << "turn " << turn;
    StepSeconds(0.1f);
    EXPECT_EQ(shownIndex(), (before + 1) % count) << "turn " << turn;
  }
}

// A board shows its own picture until its first turn, ten seconds after it starts, even once the
// banners have come.
TEST_F(LobbyOverlayTest, ABoardsFirstTurnComesTenSecondsAfterItStarts) {
  const AcLobbyGuiBanner& board =
      Spawn(
          "{shape: quad, material: glow, components: [{AcLobbyGuiBanner: {m_renderer: ., "
          "m_texDefault: Lounge/icon/ui_Main_LoungeRoot_MenuLounge_Public}}]}")
          .RequireComponent<AcLobbyGuiBanner>();
  StepFrames();
  const Ptr<Texture> own = board.ShownTexture();
  ASSERT_TRUE(own);
  StepSeconds(9.9f);
  ASSERT_FALSE(board.Textures().empty());
  EXPECT_EQ(board.ShownTexture(), own);
  StepSeconds(0.1f);
  EXPECT_EQ(board.ShownTexture(), board.Textures().front());
}

// The lounge form's name takes as many characters as the tables allow, each of three bytes or one,
// and no more; the lounge that its request asks for is made with that name.
TEST_F(LobbyOverlayTest, TheLoungeFormsLongestNameIsTakenByTheServer) {
  const int longest = ToInt(TunableOf({"LOBBY_INPUT_ITEM_LENGTH", 1}));
  ASSERT_GE(longest, 1);
  std::string wide;
  for (int unit = 0; unit < longest; ++unit) wide += "語";
  Do({"walk -7 14", "wait AdapterMenu/List/Content/Lounge/Button 20", "seconds 0.5"});
  // The lounge's badge stands whole beside the button's words, where it was cropped across the
  // button behind them.
  const auto box = [](const char* path) {
    return UiRect::Of(drive::RequireObject(fmt::format("AdapterMenu/List/Content/Lounge/{}", path)))
        .ScreenRect();
  };
  const Rect badge = box("Button/Picture");
  EXPECT_NEAR(badge.width, badge.height, 1);
  EXPECT_FALSE(LayoutChecks::Meet(badge, box("Button/Caption")));
  Do({"tap AdapterMenu/List/Content/Lounge/Button", "wait CreateLounge/Body/Create 10",
      "tap CreateLounge/Body/Form/Content/Name/Input", "type " + wide + "語", "key Enter"});
  EXPECT_THAT(Do({"tree CreateLounge/Body/Form/Content/Name/Head/Length"}),
              testing::HasSubstr("\"" + std::to_string(longest) + "\""));
  AcLobbyGuiCreateLounge& form = *FindComponent<AcLobbyGuiCreateLounge>();
  Do({"tap CreateLounge/Body/Create"});
  const auto request = form.CreateChatRoomInfo();
  ASSERT_TRUE(request);
  EXPECT_EQ(request->roomName, wide);
  const auto made = Await(Network::WebSocket::ObservableSocket::Request(*request));
  ASSERT_TRUE(made);
  EXPECT_GT(made->roomId, 0);
}

// The form of a lounge made at a gate: no name, or only blanks, is refused; a name builds the
// request that the gate then carries, with the topic, stage and music chosen.
TEST_F(LobbyOverlayTest, TheLoungeFormRefusesABlankNameAndHandsOnTheRequest) {
  Do({"walk -7 14", "wait AdapterMenu/List/Content/Lounge/Button 20",
      "tap AdapterMenu/List/Content/Lounge/Button", "wait CreateLounge/Body/Create 10"});
  AcLobbyGuiCreateLounge& form = *FindComponent<AcLobbyGuiCreateLounge>();
  EXPECT_FALSE(form.IsEditMode());
  Do({"tap CreateLounge/Body/Create", "wait InformationDialog/Ok 5"});
  EXPECT_FALSE(form.CreateChatRoomInfo());
  Do({"tap InformationDialog/Ok", "tap CreateLounge/Body/Form/Content/Name/Input", "type    ",
      "key Enter", "tap CreateLounge/Body/Create", "wait InformationDialog/Ok 5",
      "tap InformationDialog/Ok"});
  EXPECT_FALSE(form.CreateChatRoomInfo());
  // The count follows the typing, before the edit ends.
  Do({"tap CreateLounge/Body/Form/Content/Name/Input", "type  My corner "});
  EXPECT_THAT(Do({"tree CreateLounge/Body/Form/Content/Name/Head/Length"}),
              testing::HasSubstr("\"9\""));
  Do({"key Enter"});
  Do({"tap CreateLounge/Body/Create"});
  const auto request = form.CreateChatRoomInfo();
  ASSERT_TRUE(request);
  EXPECT_EQ(request->roomName, "My corner") << "trimmed at the end of the edit";
  EXPECT_EQ(request->password, "");
  EXPECT_EQ(request->type, common::ChatType::CHAT_TYPE_PRIVATE);
  EXPECT_EQ(request->attrId, 2) << "the first topic that is no mere filter";
  EXPECT_EQ(request->bgId, 1);
  EXPECT_EQ(request->joinMax, 30);
}

// The form reopened in edit mode shows the kept name, password and choices under its edit caption,
// with the minimise button in place of the back button, even after create mode started empty.
TEST_F(LobbyOverlayTest, TheLoungeFormReopensInEditModeWithWhatItKept) {
  Do({"walk -7 14", "wait AdapterMenu/List/Content/Lounge/Button 20",
      "tap AdapterMenu/List/Content/Lounge/Button", "wait CreateLounge/Body/Create 10"});
  const std::string password = "CreateLounge/Body/Form/Content/Password/State";
  EXPECT_THAT(
      Do({"tree " + password}),
      testing::HasSubstr(AcMasterDataText::GetText(TEXT_ID_MAIN("TX_COMPE_ITEM_PASSWORD_OFF"))));
  Do({"tap CreateLounge/Body/Form/Content/Password/Change",
      "wait InputPassword/Frame/Body/Object/Key1 5"});
  for (const char* key : {"Key4", "Key0", "Key7", "Key1", "Submit"}) {
    Do({std::string("tap InputPassword/Frame/Body/Object/") + key});
  }
  AcLobbyGuiCreateLounge& form = *FindComponent<AcLobbyGuiCreateLounge>();
  const auto dropdowns = form.Object().GetComponentsInChildren<UiDropdown>();
  ASSERT_EQ(dropdowns.size(), 3u);
  for (UiDropdown* dropdown : dropdowns) {
    dropdown->SetValue(static_cast<int>(dropdown->Options().size()) - 1);
  }
  Do({"tap CreateLounge/Body/Form/Content/Name/Input", "type Corner", "key Enter",
      "tap CreateLounge/Body/Create"});
  const auto kept = form.CreateChatRoomInfo();
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->password, "4071");
  EXPECT_EQ(kept->attrId, 5);
  EXPECT_EQ(kept->bgmId, 10);

  const auto reopen = [](bool isEditMode) {
    AcLobbyViewManager::Instance()->HideCreateCustomLounge();
    StepSeconds(1);
    AcLobbyViewManager::Instance()->ShowCreateCustomLounge(false, isEditMode, {});
    StepSeconds(1.5f);
  };
  reopen(false);
  EXPECT_EQ(form.Object().GetComponentInChildren<UiInputField>()->Text(), "");
  EXPECT_THAT(
      Do({"tree " + password}),
      testing::HasSubstr(AcMasterDataText::GetText(TEXT_ID_MAIN("TX_COMPE_ITEM_PASSWORD_OFF"))));
  for (const UiDropdown* dropdown : dropdowns) EXPECT_EQ(dropdown->Value(), 0);
  reopen(true);
  const std::string body = Do({"tree CreateLounge/Body"});
  EXPECT_THAT(body, testing::HasSubstr("\"Corner\""));
  EXPECT_THAT(body, testing::HasSubstr(Format(
                        AcMasterDataText::GetText(TEXT_ID_MAIN("TX_COMPE_ITEM_PASSWORD_DISPLAY")),
                        "4071")));
  EXPECT_THAT(body, testing::HasSubstr(
                        AcMasterDataText::GetText(TEXT_ID_LOBBY("TX_LOBBY_LOUNGE_EDIT_BUTTON"))));
  EXPECT_THAT(body, testing::HasSubstr("Minimize"));
  EXPECT_THAT(body, testing::Not(testing::HasSubstr("Back [tap]")));
  for (const UiDropdown* dropdown : dropdowns) {
    EXPECT_EQ(dropdown->Value(), static_cast<int>(dropdown->Options().size()) - 1);
  }
}

}  // namespace
// A member's plate shows the member's icon and rank beside the name.
TEST_F(LobbyOverlayTest, APlateShowsTheMembersIconAndRank) {
  for (const char* picture : {"Icon", "Rank"}) {
    const std::string path = std::string("NameRoot/") + picture;
    EXPECT_TRUE(StepUntil(
        [&] {
          return drive::FindObject(path) &&
                 drive::RequireObject(path).GetComponent<UiImage>()->Sprite();
        },
        5))
        << picture;
  }
}

// A balloon that shows only after a while in the lounge still rests above its plate, and its arrow
// points down at the plate. It stands just above the name and the guild, clear of them, with its
// arrow's tip close by, rather than high up over the lounge's board.
TEST_F(LobbyOverlayTest, ALateBalloonRestsJustAboveItsPlateAndPointsDownAtIt) {
  constexpr float kMostGap = 48;
  Do({"seconds 5", "say hello", "seconds 1"});
  const AcLobbyGuiPlayerName& plate = *FindComponent<AcLobbyGuiPlayerName>();
  EXPECT_EQ(plate.CurrentArrow().arrow, AcLobbyGuiPlayerName::EBalloonArrow::Bottom);
  LayoutChecks::ExpectApart({"Balloon/Chat", "Contents/Info"});
  const float scale = UiCanvas::Root(drive::RequireObject("Balloon"))->ScaleFactor();
  const float tip = LayoutChecks::Box("Balloon/Chat/Bottom").y;
  const float name = LayoutChecks::Box("Contents/Info").Max().y;
  EXPECT_GE(tip, name);
  EXPECT_LE(tip - name, kMostGap * scale);
}

// A stamp's balloon over the own plate and the chat log above it leave each other clear all the
// while the balloon shows, which is pushed down where it would meet the log; the log keeps its
// place.
TEST_F(LobbyOverlayTest, AStampsBalloonAndTheChatLogLeaveEachOtherClear) {
  Do({"say Hello everyone, nice to meet you", "seconds 1.2", "say A second line for the log",
      "seconds 1.2", "tap LobbyGui/Tabs/Row/Stamp"});
  drive::Execute("tap LobbyGui/Tabs/Panels/Stamp/List/Content/Stamp0/Button");
  StepFrames();
  constexpr int kSettled = 10;
  Rect settled;
  for (int frame = 0; frame < 60 && drive::RequireObject("Balloon/Stamp").IsActive(); ++frame) {
    const Rect log = LayoutChecks::Box("LobbyGui/ChatLog/Simple");
    const Rect stamp = LayoutChecks::Box("Balloon/Stamp");
    const Rect name = LayoutChecks::Box("Balloon/Stamp/Head/Name");
    EXPECT_FALSE(LayoutChecks::Meet(stamp, log) || LayoutChecks::Meet(name, log))
        << "at frame " << frame << " the balloon from " << stamp.y << " to " << stamp.Max().y
        << ", the log from " << log.y << " to " << log.Max().y;
    if (frame == kSettled) settled = log;
    StepFrames();
  }
  EXPECT_EQ(LayoutChecks::Box("LobbyGui/ChatLog/Simple"), settled) << "the log keeps its place";
}

// A guest's tap on the password row is answered: only the host may change it.
// In another player's lounge, to which this one is invited.
class GuestLoungeTest : public HomeTest {
 protected:
  void SetUp() override {
    Do({"home", "standin grant 42"});
    const int user = drive::GatherStats()["user"].AsInt();
    const std::vector<std::string> ids =
        Split(Trim(drive::Execute(fmt::format("standin lounge-samples {}", user))), ' ');
    Do({"lounge " + ids.at(2), "seconds 2"});
  }
};

TEST_F(GuestLoungeTest, AGuestWhoTapsThePasswordRowIsToldOnlyTheHostChangesIt) {
  Do({"settings", "seconds 0.5", "tap LobbyConfigMenu/Lounge/Password/Go",
      "expect InformationDialog Only the lounge's host can change its password."});
}

// A change of password that the server refuses leaves the lounge as it was, without a word.
TEST_F(GuestLoungeTest, APasswordChangeTheServerRefusesChangesNothingAndSaysNothing) {
  const std::string before = drive::GatherStats()["gates"]["password"].TextOr("?");
  Lobby::AcLobbyPasswordController::RequestChangePassword("5678");
  EXPECT_TRUE(Network::WebSocket::ObservableLobbySocket::IsWaitResponse());
  ASSERT_TRUE(
      StepUntil([] { return !Network::WebSocket::ObservableLobbySocket::IsWaitResponse(); }));
  StepFrames(2);
  EXPECT_EQ(drive::GatherStats()["gates"]["password"].TextOr("?"), before);
  for (const char* dialog : {"InformationDialog", "CommonDialog", "ErrorDialog"}) {
    EXPECT_EQ(drive::FindObject(dialog), nullptr) << dialog;
  }
}

// The lounge's invitation goes to the guild that the player picks, and the choice closes on the
// answer without a word of error.
TEST_F(GuestLoungeTest, TheInvitationGoesToThePickedGuild) {
  Await(Network::WebSocket::ObservableSocket::Request(message::ReqCreateGuild{
      .guild = MakePtr<structure::Guild>(structure::Guild{
          .name = "Owls", .shortName = "OWL", .joinType = structure::Guild::JoinType::FREE})}));
  Do({"settings", "tap LobbyConfigMenu/Lounge/Invite/Go", "wait InviteLobby/Text 10",
      "tap InviteLobby/Text", "type Come to the square", "key Enter", "tap InviteLobby/Guild",
      "wait Windows/GuildConfirmSelectPost/Guilds/Content/Row0 10",
      "tap Windows/GuildConfirmSelectPost/Guilds/Content/Row0/Info/Post/Button", "seconds 1"});
  EXPECT_FALSE(OutgameDialogManager::Instance()->IsOpenedModalDialog());
  EXPECT_FALSE(Network::WebSocket::ObservableSocket::IsOpenedModalDialog());
  EXPECT_FALSE(Main::Windows::WindowsManager::Instance()
                   ->Get<Main::Windows::GuildConfirmSelectPost>()
                   ->IsShowing());
  EXPECT_EQ(CountOf(drive::Execute("standin commands"), "reqInviteChatRoomGuild"), 1);
}

// The lounge's wait for a match is the lobby server's: the game server is asked for no matching.
TEST_F(LobbyOverlayTest, TheLoungesWaitForAMatchAsksTheGameServerForNone) {
  drive::Execute("standin commands");
  AcLobbyViewManager::Instance()->ShowWaitingRankMatch(true, {});
  Do({"seconds 1"});
  EXPECT_EQ(View(), "WaitingRankMatch");
  // The game server answers in turn, so a join asked for by the view would come before this.
  const int userId = drive::GatherStats()["user"].AsInt();
  ASSERT_TRUE(Await(Network::WebSocket::ObservableSocket::Request(
      message::ReqUser{.userId = userId, .currentFlg = true})));
  EXPECT_EQ(CountOf(drive::Execute("standin commands"), "reqJoinRankMatching"), 0);
}

// The host of a locked lounge, by the settings menu's rows.
class HostLoungeTest : public HomeTest {
 protected:
  void SetUp() override {
    Do({"home", "standin grant 42"});
    const int user = drive::GatherStats()["user"].AsInt();
    const std::string id = Trim(drive::Execute(fmt::format("standin lounge-make {} 1234", user)));
    Do({"lounge " + id + " 1234", "seconds 2"});
  }
  static std::string Password() { return drive::GatherStats()["gates"]["password"].TextOr("?"); }
  static bool IsSent() { return Network::WebSocket::ObservableLobbySocket::IsWaitResponse(); }
};

// The pad opens empty whatever the password; the same password is not sent again, and an empty
// pad takes the password away, and the lock with it.
TEST_F(HostLoungeTest, TheSamePasswordIsNotSentAndAnEmptyPadOpensTheLounge) {
  SceneObject* lock = FindComponent<AcLobbyGuiHeaderController>()->Object().FindChild("Lock");
  ASSERT_EQ(Password(), "1234");
  EXPECT_TRUE(lock->IsActiveSelf());
  Lobby::AcLobbyPasswordController::RequestChangePassword("1234");
  EXPECT_FALSE(IsSent());

  Do({"settings", "seconds 0.5", "tap LobbyConfigMenu/Lounge/Password/Go",
      "wait InputPassword/Key1 10"});
  EXPECT_EQ(CountOf(drive::Execute("tree InputPassword/Digits"), "number \"\""), 4);
  Do({"tap InputPassword/Key5"});
  EXPECT_THAT(drive::Execute("tree InputPassword/Submit"), testing::HasSubstr("[locked]"));
  Do({"tap InputPassword/Clear"});
  drive::Execute("tap InputPassword/Submit");
  EXPECT_TRUE(IsSent());
  ASSERT_TRUE(StepUntil([] { return !IsSent(); }));
  EXPECT_EQ(Password(), "");
  EXPECT_FALSE(lock->IsActiveSelf());
}

// The list holds the tracks that lounges may play, a hero's theme with its hero; a tap goes back at
// once, and the track that already plays is not asked for again.
TEST_F(HostLoungeTest, TheMusicListHoldsTheLoungesTracksAndThePlayingOneIsNotAskedForAgain) {
  const auto openList = [this] {
    Do({"settings", "seconds 0.5", "tap LobbyConfigMenu/Lounge/Music/Go",
        "wait LobbyBGMSelectView/Row1 10"});
  };
  openList();
  const std::string rows = drive::Execute("tree LobbyBGMSelectView/List");
  EXPECT_EQ(CountOf(rows, "Title "), 3) << rows;
  EXPECT_EQ(CountOf(rows, "First Steps"), 0) << "a track lounges may not play";
  EXPECT_EQ(CountOf(rows, "Theme of"), 1);
  const std::string themed = drive::Execute("tree LobbyBGMSelectView/Row1");
  EXPECT_THAT(themed, testing::HasSubstr("Open Roads"));
  EXPECT_THAT(themed, testing::HasSubstr("Name \"Jotun Vale\""));
  const auto heroShown = [](const char* row) {
    return drive::RequireObject(fmt::format("LobbyBGMSelectView/{}/Hero", row))
        .GetComponent<UiImage>()
        ->IsEnabled();
  };
  EXPECT_TRUE(StepUntil([&] { return heroShown("Row1"); }, 5));
  EXPECT_FALSE(heroShown("Row0"));

  drive::Execute("tap LobbyBGMSelectView/Row2");
  EXPECT_TRUE(IsSent());
  StepFrames(2);
  EXPECT_NE(View(), "LobbyBGMSelectView");
  Do({"wait-music bgm_battle01 30"});
  openList();
  drive::Execute("tap LobbyBGMSelectView/Row2");
  EXPECT_FALSE(IsSent());
  Do({"seconds 0.5"});
  EXPECT_EQ(View(), "LobbyRootView");
}

// Return in the chat's field sends the line, as the send button does, and empties the field.
TEST_F(LobbyOverlayTest, ReturnInTheChatFieldSendsTheLine) {
  Do({"tap LobbyGui/Tabs/Row/Chat", "seconds 0.3", "tap LobbyGui/Tabs/Panels/Chat/Input",
      "type hello there", "key Enter", "seconds 1"});
  EXPECT_THAT(Do({"stats"}), testing::HasSubstr("hello there"));
  EXPECT_EQ(
      drive::RequireObject("LobbyGui/Tabs/Panels/Chat/Input").GetComponent<UiInputField>()->Text(),
      "");
}

// The lock shows for any password and hides for none; the blocker stays up while any caller holds
// it and never counts below zero.
TEST_F(LobbyOverlayTest, TheLockFollowsThePasswordAndTheBlockerCountsItsCallers) {
  SceneObject* lock = FindComponent<AcLobbyGuiHeaderController>()->Object().FindChild("Lock");
  ASSERT_NE(lock, nullptr);
  Gui().UpdatePassword("x");
  EXPECT_TRUE(lock->IsActiveSelf());
  Gui().UpdatePassword("");
  EXPECT_FALSE(lock->IsActiveSelf());
  BlockInput* blocker = nullptr;
  for (BlockInput* one : FindComponents<BlockInput>(Inactive::Include)) {
    if (one->Object().Name() == "Blocker") blocker = one;
  }
  ASSERT_NE(blocker, nullptr);
  ASSERT_EQ(blocker->Count(), 0);
  Gui().SetBlocking(true);
  Gui().SetBlocking(true);
  Gui().SetBlocking(false);
  EXPECT_TRUE(blocker->IsBlocking());
  Gui().SetBlocking(false);
  Gui().SetBlocking(false);
  EXPECT_EQ(blocker->Count(), 0);
  EXPECT_FALSE(blocker->IsBlocking());
}

// A line of blanks alone is told of as forbidden words and leaves the field empty; nothing is sent.
TEST_F(LobbyOverlayTest, ALineOfBlanksIsRefusedAndClearsTheField) {
  Do({"tap LobbyGui/Tabs/Row/Chat", "seconds 0.3", "tap LobbyGui/Tabs/Panels/Chat/Input"});
  UiInputField& field =
      *drive::RequireObject("LobbyGui/Tabs/Panels/Chat/Input").GetComponent<UiInputField>();
  field.SetText("   ");
  Do({"key Enter", "seconds 0.5",
      "expect InformationDialog The message holds words that cannot be sent."});
  EXPECT_EQ(field.Text(), "");
  EXPECT_EQ(drive::GatherStats()["lobby"]["chat"].Items().size(), 0u);
}

// Backing out of the gate's menu releases the gate once; a close of every view afterwards finds
// nothing left to run, while a close with the menu still open runs it.
TEST_F(LobbyOverlayTest, TheGatesMenuReleasesTheGateOnceWhenLeftWithoutARoom) {
  int cancels = 0;
  AcLobbyViewManager::Instance()->ShowAdapterMenu(true, 1, [&cancels] { ++cancels; });
  Do({"seconds 1", "key Escape", "seconds 1"});
  EXPECT_EQ(cancels, 1);
  Main::Common::MainContentViewManager::Instance()->OnClickCloseAllButton();
  Do({"seconds 1"});
  EXPECT_EQ(cancels, 1);
  AcLobbyViewManager::Instance()->ShowAdapterMenu(true, 1, [&cancels] { ++cancels; });
  Do({"seconds 1"});
  Main::Common::MainContentViewManager::Instance()->OnClickCloseAllButton();
  Do({"seconds 1"});
  EXPECT_EQ(cancels, 2);
}

// The enjoy arenas open at the best rank that the tunables name (E for the free battle, D for
// 2-on-2), and not one rank below.
TEST_F(LobbyOverlayTest, TheGatesMenuOpensTheEnjoyArenasFromTheirRanks) {
  structure::User& user = *Main::CacheData::ObservableUserData::User();
  for (const auto& [rank, open] : std::vector<std::pair<int, size_t>>{{0, 0}, {1, 1}, {2, 2}}) {
    user.mostBattleRank = static_cast<structure::BattleRank>(rank);
    AcLobbyViewManager::Instance()->ShowAdapterMenu(true, 1, [] {});
    Do({"seconds 1"});
    const auto buttons = FindComponents<Main::Battle::EnjoyMatchButtonController>();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(std::ranges::count_if(
                  buttons, [](const auto* one) { return one->Button()->IsInteractable(); }),
              open)
        << "rank " << rank;
    Main::Common::MainContentViewManager::Instance()->OnClickCloseAllButton();
    Do({"seconds 1"});
  }
}

// The footer fades out under a view and back in over the lounge; the menu closes on the back key;
// its exit asks first, and only a yes leaves for the home.
TEST_F(LobbyOverlayTest, TheFooterFadesUnderAViewAndTheExitAsksBeforeLeaving) {
  const auto footer = [] { return SceneObject::Find("LobbyGui/Tabs")->GetComponent<UiGroup>(); };
  EXPECT_TRUE(footer()->IsInteractable());
  Do({"settings", "seconds 0.5", "tap LobbyConfigMenu/Lounge/Members/Go",
      "wait MemberListView/Row0 10", "seconds 0.5"});
  EXPECT_FALSE(footer()->IsInteractable());
  EXPECT_LT(footer()->Alpha(), 0.01f);
  Do({"key Escape", "seconds 1"});
  EXPECT_TRUE(footer()->IsInteractable());
  EXPECT_GT(footer()->Alpha(), 0.99f);
  Do({"settings", "seconds 0.1", "key Escape", "seconds 0.5"});
  EXPECT_FALSE(AcConfigMenueWindow::IsOpen());
  Do({"settings", "seconds 0.5", "tap LobbyConfigMenu/Lounge/ExitRoom/Go",
      "wait ConfirmDialog/Cancel 5"});
  EXPECT_THAT(drive::Execute("tree ConfirmDialog"), testing::HasSubstr("Leave this lounge"));
  Do({"tap ConfirmDialog/Cancel", "seconds 1"});
  EXPECT_EQ(drive::GatherStats()["scene"].TextOr(""), "Lobby");
  Do({"settings", "seconds 0.5", "tap LobbyConfigMenu/Lounge/ExitRoom/Go",
      "wait ConfirmDialog/Ok 5", "tap ConfirmDialog/Ok", "wait-scene Main 30"});
}

// Whatever the member's own deck, a lounge hero plays the four fixed cards in group 1, and its
// record reads the same four back.
TEST_F(LobbyOverlayTest, TheOwnMemberPlaysTheFixedDeckInGroupOneAndIsFollowed) {
  const auto owner =
      std::dynamic_pointer_cast<AcLobbyPlayer>(AcBattlePlayerManager::GetBattlePlayerOwner());
  ASSERT_TRUE(owner);
  EXPECT_EQ(AcBattlePlayerManager::GetBattlePlayerForcus(), owner);
  EXPECT_EQ(owner->GroupId(), 1);
  const auto& deck = owner->PlayerInfoLink()->battleDeckInfo;
  EXPECT_EQ(deck->card1->cardId, 100001);
  EXPECT_EQ(deck->card2->cardId, 300003);
  EXPECT_EQ(deck->card3->cardId, 210002);
  EXPECT_EQ(deck->card4->cardId, 200002);
  const auto& common = owner->LobbyPlayerLink()->deckInfo;
  EXPECT_EQ(common->card1->cardId, 100001);
  EXPECT_EQ(common->card4->cardId, 200002);
}

// A member whose hero the table lacks comes as the fail-safe hero in its plain costume, and waits
// high above the stage for its first snapshot; past the display limit a hero is a light stand-in.
TEST_F(LobbyOverlayTest, AnUnknownHeroComesAsTheFailSafeOneAndPastTheLimitHeroesAreLight) {
  auto member = MakePtr<common::LobbyPlayer>(
      common::LobbyPlayer{.userId = 999, .heroId = 99999, .costumeNo = 7});
  Ref<AcLobbyHeroControl> made = CreateLoungeMember(member);
  EXPECT_EQ(member->heroId, 40);
  EXPECT_EQ(member->costumeNo, 0);
  ASSERT_TRUE(made);
  EXPECT_GT(made->Hero()->Position().y, 900);
  EXPECT_FALSE(made->IsSimpleDisplay());
  AcLobbyParam::Instance()->MAX_DISPLAY_HERO = 1;
  auto next = MakePtr<common::LobbyPlayer>(common::LobbyPlayer{.userId = 998, .heroId = 10});
  made = CreateLoungeMember(next);
  ASSERT_TRUE(made);
  EXPECT_TRUE(made->IsSimpleDisplay());
}

// A line opens the balloon and leaves the name and info above it as they are: they do not fade
// out and in again.
TEST_F(LobbyOverlayTest, ALineLeavesTheNameAsItStands) {
  const int me = Main::CacheData::ObservableUserData::User()->userId;
  SceneObject& info = *FindComponent<AcLobbyGuiPlayerName>()->Object().FindChild("Contents/Info");
  const auto alpha = [&info] {
    const auto* group = info.GetComponent<UiGroup>();
    return group ? group->Alpha() : 1.0f;
  };
  ASSERT_EQ(alpha(), 1);
  AcLobbyGuiPlayerNameManager::Speak(common::ChatMessage{
      .userId = me, .chatMessage = "hello", .messageType = MessageType::MESTYPE_FREE});
  float lowest = 1;
  for (int frame = 0; frame < 10; ++frame) {
    StepFrames();
    lowest = std::min(lowest, alpha());
  }
  EXPECT_EQ(lowest, 1);
}

// Two members show one model: the first to leave lets go of nothing, and the second of the hero's
// sound and effect packs, which a later member of that hero loads again.
TEST_F(LobbyOverlayTest, AHerosPacksGoWithTheLastMemberShowingIt) {
  constexpr int jt00 = 50;
  ASSERT_EQ(AcMasterDataHero::GetById(jt00)->NameShortcut(), "jt00");
  const auto joins = [](int userId) {
    AcLobbyPushManager::Instance()->AddPlayerList().push_back(
        MakePtr<common::LobbyPlayer>(common::LobbyPlayer{
            .userId = userId,
            .name = "Guest",
            .heroId = jt00,
            .statusInfo = MakePtr<common::LobbyPlayerStatusInfo>(common::LobbyPlayerStatusInfo{
                .userId = userId,
                .status = common::LobbyPlayerStatus::LOBBY_PLAYER_STATUS_JOIN})}));
  };
  const auto packs = [] {
    const AcLobbyFactory& factory = *AcLobbyMain::Instance()->LobbyFactoryLink();
    return std::vector{AcAudioManager::IsLoadSEComplete("jt00"),
                       AcAudioManager::IsLoadVoiceComplete("jt00"), factory.IsLoadEffect("jt00")};
  };
  const std::vector<bool> loaded{true, true, true};
  joins(901);
  joins(902);
  ASSERT_TRUE(StepUntil([] { return Flow().GetAllPlayer().size() == 3; }, 20));
  EXPECT_EQ(packs(), loaded);
  AcBattleManagerLobby& manager = *FindComponent<AcBattleManagerLobby>();
  manager.LeavePlayer(901);
  StepFrames(2);
  EXPECT_EQ(packs(), loaded) << "the other member still shows the hero";
  manager.LeavePlayer(902);
  StepFrames(2);
  EXPECT_EQ(packs(), std::vector<bool>(3, false));
  joins(903);
  ASSERT_TRUE(StepUntil([] { return Flow().GetAllPlayer().size() == 2; }, 20));
  EXPECT_EQ(packs(), loaded);
}

// A stamp that the stamp table does not hold shows its balloon without a picture, not with the
// stamp shown before it.
TEST_F(LobbyOverlayTest, AnUnknownStampShowsNoPicture) {
  const int me = Main::CacheData::ObservableUserData::User()->userId;
  const auto stamp = [me](int id) {
    AcLobbyGuiPlayerNameManager::Speak(common::ChatMessage{
        .userId = me, .messageType = MessageType::MESTYPE_STAMP, .stampId = id});
  };
  stamp(1);
  StepFrames();
  const UiImage& picture =
      drive::RequireObject("Balloon/Stamp/Picture").RequireComponent<UiImage>();
  ASSERT_TRUE(StepUntil([&] { return picture.IsEnabled() && picture.Sprite(); }, 5));
  stamp(9999);
  StepSeconds(0.5f);
  EXPECT_FALSE(picture.IsEnabled());
}

// A second line while the balloon is up takes its place, and the balloon ends two seconds after it.
TEST_F(LobbyOverlayTest, ASecondLineWithinTheBalloonShowsAndEndsTwoSecondsAfterIt) {
  const int me = Main::CacheData::ObservableUserData::User()->userId;
  const auto plates = FindComponents<AcLobbyGuiPlayerName>();
  ASSERT_EQ(plates.size(), 1u);
  AcLobbyGuiPlayerName* plate = plates.front();
  const auto line = [me](const char* text) {
    return common::ChatMessage{
        .userId = me, .chatMessage = text, .messageType = common::MessageType::MESTYPE_FREE};
  };
  AcLobbyGuiPlayerNameManager::Speak(line("first"));
  StepSeconds(1);
  AcLobbyGuiPlayerNameManager::Speak(line("second"));
  StepSeconds(0.2f);
  EXPECT_THAT(drive::Execute("tree Balloon"), testing::HasSubstr("second"));
  StepSeconds(1.6f);
  EXPECT_EQ(plate->DispType(), AcLobbyGuiPlayerName::EDispType::Chat) << "1.8 s after the second";
  StepSeconds(1.5f);
  EXPECT_EQ(plate->DispType(), AcLobbyGuiPlayerName::EDispType::Info) << "3.3 s after the second";
}

}  // namespace varnex
