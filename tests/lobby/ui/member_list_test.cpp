// Who the lounge's member lists show in each mode, and the names they show.

#include <gtest/gtest.h>

#include "data/observable_user_data.h"
#include "lobby/ui/members/lobby_player_extensions.h"
#include "lobby/ui/members/member_list_view.h"
#include "lobby/world/status/lobby_player_status_manager.h"
#include "masterdata/text/ngword_table.h"
#include "protocol/common/lobby_player.h"
#include "protocol/structure/user.h"
#include "support/engine/text_assets.h"
#include "support/master_data.h"

namespace varnex {
namespace {

// Checks which players the member lists keep in each view mode, and how a player's name is
// filtered. Two players on temporary leave, made by this helper, fill the status manager: user 1,
// set as the own user, and user 2.
Ptr<common::LobbyPlayer> Away(int userId) {
  return MakePtr<common::LobbyPlayer>(common::LobbyPlayer{
      .userId = userId,
      .statusInfo = MakePtr<common::LobbyPlayerStatusInfo>(common::LobbyPlayerStatusInfo{
          .status = common::LobbyPlayerStatus::LOBBY_PLAYER_STATUS_TEMP_LEAVE})});
}

TEST(MemberListTest, TheKickAndHandOverListsLeaveOutTheOwnRowAndNamesPassTheWordFilter) {
  LoadMasterData();
  Main::CacheData::ObservableUserData::SetUser(
      MakePtr<structure::User>(structure::User{.userId = 1}));
  auto& status = Spawn("components: [AcLobbyPlayerStatusManager]")
                     .RequireComponent<AcLobbyPlayerStatusManager>();
  status.UpdateTempLeavePlayerList(Away(1));
  status.UpdateTempLeavePlayerList(Away(2));
  using Mode = Lobby::MemberListView::ViewMode;
  // The follow list keeps the own row, so both players are in it.
  EXPECT_EQ(Lobby::MemberListView::GetFilteredPlayers(Mode::Follow).size(), 2u);
  const auto kick = Lobby::MemberListView::GetFilteredPlayers(Mode::Kick);
  ASSERT_EQ(kick.size(), 1u);
  EXPECT_EQ(kick[0]->userId, 2);
  EXPECT_EQ(Lobby::MemberListView::GetFilteredPlayers(Mode::TransferHost).size(), 1u);
  // The value 7 must give an empty list, not the unfiltered one.
  EXPECT_EQ(Lobby::MemberListView::GetFilteredPlayers(static_cast<Mode>(7)).size(), 0u);
  SetRows<AcMasterDataNgword>("word\nbad");
  auto named = Away(3);
  named->name = "a b bad x";
  // A hit also drops the space between a and b, which the name without a bad word keeps below.
  EXPECT_EQ(LobbyPlayer_Extensions::Name(named), "ab*x");
  named->name = "a b";
  EXPECT_EQ(LobbyPlayer_Extensions::Name(named), "a b");
  // A missing player gives an empty name.
  EXPECT_EQ(LobbyPlayer_Extensions::Name(nullptr), "");
}

}  // namespace
}  // namespace varnex
