// Leaving the battle room behind a lounge's gate: which requests each kind of gate sends, and the
// list of members who stepped away for a while.

#include "lobby/world/status/lobby_player_status_manager.h"
#include "protocol/common/lobby_player.h"
#include "protocol/common/lobby_status.h"
#include "support/home_test.h"

namespace varnex {
namespace {

using common::LobbyAdapterJoinType;
using common::LobbyAdapterType;
using common::LobbyPlayerStatus;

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

}  // namespace
}  // namespace varnex
