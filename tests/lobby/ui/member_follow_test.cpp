// A member row's follow button asks for the member's deck; an answer that holds none opens
// nothing. The test plays the server.

#include <gtest/gtest.h>

#include "lobby/ui/members/member_list_view.h"
#include "net/server/observable_socket.h"
#include "outgame/home/windows_manager.h"
#include "outgame/windows/follow_window.h"
#include "protocol/common/lobby_player.h"
#include "protocol/message/friend.h"
#include "protocol/message/sign_in.h"
#include "protocol/packet/game_packet.h"
#include "protocol/structure/friend.h"
#include "protocol/structure/user.h"
#include "support/engine/text_assets.h"
#include "support/scripted_server.h"

namespace varnex::Lobby {
namespace {

// Plays the server for a member row that asks for a deck, and watches whether the follow window
// opens. The fixture answers a user request first and then spawns the windows, which the check of
// the open window looks up through their manager. The test gives two answers to the same call: an
// empty one, which must open nothing, and one with Bob's profile, which must open the window. The
// second shows that the first check does not pass merely because the window can never open. A few
// frames are stepped after each answer, so that a window would have had time to open.
class MemberFollowTest : public ScriptedServer<packet::GamePacket> {
 protected:
  MemberFollowTest() {
    Hear(Network::WebSocket::ObservableSocket::Request(message::ReqUser{}));
    Answer({});
    Spawn("use: Windows/Windows");
  }

  static bool IsFollowWindowOpen() {
    return Main::Windows::WindowsManager::Instance()->Get<Main::Windows::FollowWindow>()->IsOpen();
  }
};

TEST_F(MemberFollowTest, ADeckAnswerWithoutADeckOpensNoWindow) {
  auto& row = *Spawn("use: Lobby/views/member_row").GetComponent<MemberListComponent>();
  StepFrames();
  row.Item = MemberListItem{
      .Target = MakePtr<common::LobbyPlayer>(common::LobbyPlayer{.userId = 7, .name = "Bob"})};
  row.SetData(row.Item);
  row.ShowFollowWindow();
  const auto request = Answer({}, message::ResGetFriendDeck{});
  ASSERT_TRUE(request->rpc->Get<message::ReqGetFriendDeck>());
  StepFrames(3);
  EXPECT_FALSE(IsFollowWindowOpen());
  // Bob's deck, as the server has it, opens his window.
  row.ShowFollowWindow();
  Answer({}, message::ResGetFriendDeck{
                 .deckList = {MakePtr<structure::FriendDeckInfo>(structure::FriendDeckInfo{
                     .profile = MakePtr<structure::Profile>(
                         structure::Profile{.userId = 7, .name = "Bob"})})}});
  StepFrames(3);
  EXPECT_TRUE(IsFollowWindowOpen());
}

}  // namespace
}  // namespace varnex::Lobby
