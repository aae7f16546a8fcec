// The lounge's inbox of pushes, fed over a scripted lobby socket: who still needs a hero, what a
// pause drops, and the pace at which chat lines and room states are applied once the lounge runs.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/game_status.h"
#include "battle/flow/battle_manager_base.h"
#include "battle/rules/battle_flow.h"
#include "engine/base/strings.h"
#include "engine/scene/schema.h"
#include "lobby/ui/root/lobby_gui_system_message.h"
#include "lobby/world/heroes/lobby_controller.h"
#include "lobby/world/lobby_push_manager.h"
#include "net/server/observable_lobby_socket.h"
#include "protocol/common/chat_message.h"
#include "protocol/common/lobby_player.h"
#include "protocol/common/lobby_status.h"
#include "protocol/lobbymessage/adapter.h"
#include "protocol/lobbymessage/chat_room.h"
#include "protocol/lobbypacket/lobby_packet.h"
#include "protocol/structure/battle_game.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"
#include "support/scripted_server.h"

namespace varnex {
namespace {

using common::LobbyPlayerStatus;
using lobbymessage::PshJoinPlayar;
using testing::ElementsAre;
using testing::IsEmpty;

// A lounge whose game has started and whose loading is done, as soon as the test says so.
class RunningLounge final : public AcBattleManagerBase {
 public:
  void Run() {
    m_syncGame = MakePtr<structure::SyncGame>();
    m_syncGame->isStarted = true;
    m_isLoadingCompleted = true;
  }
};
VARNEX_COMPONENT(RunningLounge);

class LobbyPushTest : public ScriptedServer<lobbypacket::LobbyPacket> {
 protected:
  void SetUp() override {
    AcGameStatus::Instance()->lobbyRoom = MakePtr<AcGameStatus::LobbyRoom>(77);
    Hear(Network::WebSocket::ObservableLobbySocket::Request(lobbymessage::ReqSendChat{}));
    Answer({});
    inbox = Spawn(
                "components:\n"
                "  - ObservableLobbySocketTrigger\n"
                "  - ObservableSocketTrigger\n"
                "  - AcLobbyPushManager: {m_socketTriggerChat: ., m_socketTriggerGame: .}\n")
                .GetComponent<AcLobbyPushManager>();
  }
  void TearDown() override { SetModeManager({}); }

  static Ptr<common::LobbyPlayer> Member(int userId, const std::string& name) {
    return MakePtr<common::LobbyPlayer>(common::LobbyPlayer{.userId = userId, .name = name});
  }

  static lobbymessage::PshUpdatePlayerStatus Statuses(
      const std::vector<std::pair<int, LobbyPlayerStatus>>& statuses) {
    lobbymessage::PshUpdatePlayerStatus push;
    for (const auto& [userId, status] : statuses) {
      push.playerStatusInfoList.push_back(MakePtr<common::LobbyPlayerStatusInfo>(
          common::LobbyPlayerStatusInfo{.userId = userId, .status = status}));
    }
    return push;
  }

  // "USER NAME" for each member waiting for a hero.
  std::vector<std::string> Waiting() const {
    std::vector<std::string> members;
    for (const auto& member : inbox->AddPlayerList()) {
      members.push_back(std::to_string(member->userId) + " " + member->name);
    }
    return members;
  }

  std::vector<std::string> StatusesQueued() const {
    std::vector<std::string> statuses;
    for (const auto& info : inbox->UpdatePlayerStatusQueue()) {
      statuses.push_back(std::to_string(info->userId) + " " + EnumName(info->status));
    }
    return statuses;
  }

  AcLobbyPushManager* inbox = nullptr;
};

// A second join moves the member's newer record to the end; a status other than JOIN takes a
// member off the list before its hero is made, JOIN leaves it; a pause drops what comes.
TEST_F(LobbyPushTest, AMemberWaitsForAHeroOnceAndNotAfterLeaving) {
  Tell({}, PshJoinPlayar{.addPlayer = Member(5, "Ann")});
  Tell({}, PshJoinPlayar{.addPlayer = Member(6, "Bob")});
  Tell({}, PshJoinPlayar{.addPlayer = Member(5, "Ann again")});
  EXPECT_THAT(Waiting(), ElementsAre("6 Bob", "5 Ann again"));
  Tell({}, Statuses({{6, LobbyPlayerStatus::LOBBY_PLAYER_STATUS_JOIN},
                     {5, LobbyPlayerStatus::LOBBY_PLAYER_STATUS_LEAVE}}));
  EXPECT_THAT(Waiting(), ElementsAre("6 Bob"));
  Tell({}, Statuses({{6, LobbyPlayerStatus::LOBBY_PLAYER_STATUS_RESERVE}}));
  EXPECT_THAT(Waiting(), IsEmpty());
  EXPECT_THAT(StatusesQueued(),
              ElementsAre("6 LOBBY_PLAYER_STATUS_JOIN", "5 LOBBY_PLAYER_STATUS_LEAVE",
                          "6 LOBBY_PLAYER_STATUS_RESERVE"));

  inbox->Pause();
  Tell({}, PshJoinPlayar{.addPlayer = Member(7, "Cid")},
       Statuses({{7, LobbyPlayerStatus::LOBBY_PLAYER_STATUS_JOIN}}));
  EXPECT_THAT(Waiting(), IsEmpty());
  EXPECT_EQ(StatusesQueued().size(), 3u) << "what was queued before the pause stays";
  inbox->Resume();
  Tell({}, PshJoinPlayar{.addPlayer = Member(7, "Cid")});
  EXPECT_THAT(Waiting(), ElementsAre("7 Cid"));
}

// Until the lounge runs, chat lines and room states wait; then one of each is applied a frame.
TEST_F(LobbyPushTest, ChatAndRoomStatesWaitForTheLoungeAndComeOneAFrame) {
  auto& lounge = Spawn("name: Lounge").AddComponent<RunningLounge>();
  SetModeManager(&lounge);
  Spawn("name: Controller").AddComponent<AcLobbyController>();
  // A banner that never finishes playing, so that every system line it is given stays queued.
  const auto& banner =
      *Spawn(
           "components:\n"
           "  - AcLobbyGuiSystemMessage: {m_animSystemMessage: ., m_txtSystemMessage: Label}\n"
           "  - Animator: {graph: {start: Hold, states: {Hold: {length: 100}}}}\n"
           "children: [{name: Label, text: ' '}]\n")
           .GetComponent<AcLobbyGuiSystemMessage>();
  lobbymessage::PshSendChat chat;
  for (int line = 0; line < 10; ++line) {
    chat.chatMessageList.push_back(MakePtr<common::ChatMessage>(
        common::ChatMessage{.chatMessage = "line " + std::to_string(line),
                            .messageType = common::MessageType::MESTYPE_SYSTEM}));
  }
  Tell({}, chat);
  for (const int host : {11, 12, 13}) {
    Tell({}, lobbymessage::PshUpdateRoomStatus{.hostUserId = host});
  }
  StepFrames(3);
  EXPECT_EQ(banner.QueuedCount(), 0u);
  EXPECT_EQ(AcGameStatus::Instance()->lobbyRoom->hostUserId, 0);

  lounge.Run();
  std::vector<size_t> lines;
  std::vector<int> hosts;
  for (int frame = 0; frame < 11; ++frame) {
    StepFrames(1);
    lines.push_back(banner.QueuedCount());
    hosts.push_back(AcGameStatus::Instance()->lobbyRoom->hostUserId);
  }
  EXPECT_THAT(lines, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10));
  EXPECT_THAT(hosts, ElementsAre(11, 12, 13, 13, 13, 13, 13, 13, 13, 13, 13));
}

}  // namespace
}  // namespace varnex
