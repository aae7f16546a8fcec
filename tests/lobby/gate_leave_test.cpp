// Entering and leaving a lounge's gate: when the client asks for a place at it, which requests
// each kind of gate sends to leave its battle room, and the list of members who stepped away for a
// while.

#include "app/game_status.h"
#include "lobby/world/heroes/lobby_hero_control.h"
#include "lobby/world/root/lobby_main.h"
#include "lobby/world/status/lobby_adapter.h"
#include "lobby/world/status/lobby_player_status_manager.h"
#include "net/server/observable_lobby_socket.h"
#include "protocol/common/lobby_player.h"
#include "protocol/common/lobby_status.h"
#include "support/home_test.h"

namespace varnex {
namespace {

using common::LobbyAdapterJoinType;
using common::LobbyAdapterType;
using common::LobbyPlayerStatus;
using Network::WebSocket::ObservableLobbySocket;

class GateLeaveTest : public HomeTest {
 protected:
  void SetUp() override {
    Do({"home", "standin grant 42", "lounge public", "seconds 2", "standin commands"});
  }
  static AcLobbyPlayerStatusManager& Manager() { return *AcLobbyPlayerStatusManager::Instance(); }

  // Leaves as a member of that kind of gate; gives the requests that the stand-in answered.
  std::string Leave(
      LobbyAdapterType type, bool isLeaveChatRoom,
      LobbyAdapterJoinType joinType = LobbyAdapterJoinType::LOBBY_ADAPTER_JOIN_TYPE_NONE) {
    common::LobbyPlayerStatusInfo& own = *Manager().OwnStatus();
    own.adapterType = type;
    own.adapterJoinType = joinType;
    own.createRoomId = 77;
    m_left = std::make_shared<int>(0);
    Manager().LeaveMatchingRoomAsObservable(isLeaveChatRoom).Subscribe(this, [left = m_left](Unit) {
      ++*left;
    });
    m_leftAtOnce = *m_left;
    Do({"seconds 2"});
    return drive::Execute("standin commands");
  }

  static Ptr<common::LobbyPlayerStatusInfo> Status(int userId, LobbyPlayerStatus status) {
    return MakePtr<common::LobbyPlayerStatusInfo>(
        common::LobbyPlayerStatusInfo{.userId = userId, .status = status});
  }

  std::shared_ptr<int> m_left;
  int m_leftAtOnce = 0;
};

TEST_F(GateLeaveTest, EachGateLeavesItsOwnRoomAndALoungesGateNone) {
  using testing::MatchesRegex;
  const auto arena = LobbyAdapterType::LOBBY_ADAPTER_TYPE_BATTLE_ARENA;
  EXPECT_THAT(Leave(arena, false), MatchesRegex("[0-9]+ reqLeaveArenaRoom SUCCESS\n"));
  EXPECT_EQ(*m_left, 1);
  EXPECT_THAT(
      Leave(LobbyAdapterType::LOBBY_ADAPTER_TYPE_BATTLE_ENJOY, true),
      MatchesRegex("[0-9]+ reqLeaveArenaRoom SUCCESS\n[0-9]+ reqLeaveRankMatching SUCCESS\n"));
  EXPECT_THAT(Leave(LobbyAdapterType::LOBBY_ADAPTER_TYPE_BATTLE_CUSTOM, true,
                    LobbyAdapterJoinType::LOBBY_ADAPTER_JOIN_TYPE_AUDIENCE),
              MatchesRegex("[0-9]+ reqLeaveCustomRoomAsAudience SUCCESS\n"));
  EXPECT_THAT(Leave(LobbyAdapterType::LOBBY_ADAPTER_TYPE_BATTLE_CUSTOM, true,
                    LobbyAdapterJoinType::LOBBY_ADAPTER_JOIN_TYPE_BLUE),
              MatchesRegex("[0-9]+ reqLeaveCustomRoom SUCCESS\n"));
  for (const auto none : {LobbyAdapterType::LOBBY_ADAPTER_TYPE_LOBBY_CUSTOM,
                          LobbyAdapterType::LOBBY_ADAPTER_TYPE_UNKNOWN}) {
    EXPECT_EQ(Leave(none, true), "");
    EXPECT_EQ(m_leftAtOnce, 1);
  }
}

// One entry a member at most, however often a status list names it.
TEST_F(GateLeaveTest, AMemberAwayTwiceInOneListIsListedOnce) {
  const auto away = LobbyPlayerStatus::LOBBY_PLAYER_STATUS_TEMP_LEAVE;
  Manager().UpdateTempLeavePlayerList(MakePtr<common::LobbyPlayer>(
      common::LobbyPlayer{.userId = 99, .statusInfo = Status(99, away)}));
  Manager().OnReceiveUpdatePlayerStatusList({Status(99, away), Status(99, away)});
  EXPECT_EQ(Manager().GetTempLeavePlayerList().size(), 1u);
  Manager().OnReceiveUpdatePlayerStatusList(
      {Status(99, LobbyPlayerStatus::LOBBY_PLAYER_STATUS_JOIN)});
  EXPECT_TRUE(Manager().GetTempLeavePlayerList().empty());
}

// The client asks for a place at a gate only where the player's own place allows it: never while
// it holds or has joined the gate, not a waiting place while it waits already, and nothing unforced
// after a failed join. A leave from no gate asks nothing and answers at once.
TEST_F(GateLeaveTest, AGateIsAskedForOnlyWhereTheOwnPlaceAllowsIt) {
  using Status = common::LobbyAdapterStatus;
  const auto gates = FindComponents<AcLobbyAdapter>();
  ASSERT_FALSE(gates.empty());
  AcLobbyAdapter& gate = *gates.front();
  struct Case {
    Status own, asked;
    bool isFailed, isForced, isAsked;
  };
  const Status none = Status::LOBBY_ADAPTER_STATUS_NONE;
  const Status entrant = Status::LOBBY_ADAPTER_STATUS_ENTRANT;
  const Status reserve = Status::LOBBY_ADAPTER_STATUS_RESERVE;
  const Status joined = Status::LOBBY_ADAPTER_STATUS_JOIN;
  const Case cases[] = {
      // own place, asked for, failed join, forced, asked of the server
      {none, entrant, false, false, true},    {entrant, entrant, false, false, false},
      {entrant, reserve, false, false, true}, {entrant, reserve, true, false, false},
      {entrant, reserve, true, true, true},   {reserve, reserve, false, false, false},
      {joined, entrant, false, false, false},
  };

  for (const Case& each : cases) {
    Manager().OwnStatus()->adapterStatus = each.own;
    Manager().IsFailedEnterAdapter = each.isFailed;
    // Only an answer to a request names the gate.
    AcGameStatus::Instance()->LastEnteredAdapterId = 0;
    Manager().EnterAdapter(&gate, AcLobbyMain::Instance()->OwnerHero()->BattlePlayer(), each.asked,
                           each.isForced);
    // Whatever was asked has its answer once the client is idle again.
    ASSERT_TRUE(StepUntil(
        [] { return !Manager().IsEntering() && !ObservableLobbySocket::IsWaitResponse(); }, 5));
    EXPECT_EQ(AcGameStatus::Instance()->LastEnteredAdapterId == gate.AdapterId(), each.isAsked)
        << "own " << static_cast<int>(each.own) << ", asked " << static_cast<int>(each.asked)
        << (each.isFailed ? ", failed" : "") << (each.isForced ? ", forced" : "");
    Manager().IsFailedEnterAdapter = false;
    const auto left = std::make_shared<bool>(false);
    Manager().LeaveAdapter(gate.AdapterId(), false, [left] { *left = true; });
    ASSERT_TRUE(StepUntil([left] { return *left; }, 3));
  }
  const auto left = std::make_shared<bool>(false);
  Manager().LeaveAdapter(0, false, [left] { *left = true; });
  EXPECT_TRUE(StepUntil([left] { return *left; }, 0.1f));
  EXPECT_FALSE(ObservableLobbySocket::IsWaitResponse());
}

}  // namespace
}  // namespace varnex
