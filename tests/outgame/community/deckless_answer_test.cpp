// A deck answer that lacks the player's deck opens no window: the test plays the server.

#include <functional>

#include <gtest/gtest.h>

#include "net/server/observable_socket.h"
#include "outgame/home/widgets/state_widgets.h"
#include "outgame/windows/profile_rows.h"
#include "protocol/message/friend.h"
#include "protocol/message/sign_in.h"
#include "protocol/packet/game_packet.h"
#include "protocol/structure/friend.h"
#include "protocol/structure/user.h"
#include "support/engine/text_assets.h"
#include "support/scripted_server.h"

namespace varnex::Main::Community {
namespace {

class DecklessAnswerTest : public ScriptedServer<packet::GamePacket> {
 protected:
  DecklessAnswerTest() {
    Hear(Network::WebSocket::ObservableSocket::Request(message::ReqUser{}));
    Answer({});
  }

  static Ptr<structure::Profile> Bob() {
    return MakePtr<structure::Profile>(structure::Profile{.userId = 7, .name = "Bob"});
  }
};

TEST_F(DecklessAnswerTest, TheRowsOfPlayersOpenNothing) {
  ProfileComponent& row =
      *Spawn("use: Main/community/profile_row").GetComponent<ProfileComponent>();
  RecommendComponent& suggestion =
      *Spawn("use: Main/community/recommend_cell").GetComponent<RecommendComponent>();
  StepFrames();
  row.SetData(MakePtr<ProfileItem>(ProfileItem{.user = Bob()}));
  // As its list does: the item first, then the drawing.
  suggestion.Item = RecommendItem{.profile = Bob()};
  suggestion.SetData(suggestion.Item);
  // The answer names another player's deck, and none of Bob's.
  const message::ResGetFriendDeck others{
      .deckList = {MakePtr<structure::FriendDeckInfo>(structure::FriendDeckInfo{
          .profile = MakePtr<structure::Profile>(structure::Profile{.userId = 8})})}};
  // The rows' hero pictures ask together which costume Bob wears.
  Answer({}, others);
  for (const auto& tap : std::vector<std::function<void()>>{
           [&] { row.OnClickfollowButton(); }, [&] { row.OnClickBlockButton(); },
           [&] { suggestion.OnClickfollowButton(); }}) {
    tap();
    const auto request = Answer({}, others);
    ASSERT_TRUE(request->rpc->Get<message::ReqGetFriendDeck>());
    StepFrames(3);
  }
}

// A tournament's owner card asks for the player's latest data, a list's row does not; a favourite
// mark changes only for a followed player.
TEST_F(DecklessAnswerTest, TheOwnerCardAsksForTheLatestDataAndAFavouriteNeedsAFollow) {
  ProfileComponent& row =
      *Spawn("use: Main/community/profile_row").GetComponent<ProfileComponent>();
  StepFrames();
  // The row's hero picture asks which costume Bob wears; the rows drawn after take that answer.
  row.SetData(MakePtr<ProfileItem>(ProfileItem{.user = Bob()}));
  Answer({}, message::ResGetFriendDeck{});
  for (const bool latest : {true, false}) {
    row.SetData(
        MakePtr<ProfileItem>(ProfileItem{.user = Bob(), .isForciblyGetLatestInfo = latest}));
    row.OnClickfollowButton();
    const auto request = Answer({}, message::ResGetFriendDeck{});
    ASSERT_TRUE(request->rpc->Get<message::ReqGetFriendDeck>());
    EXPECT_EQ(request->rpc->Get<message::ReqGetFriendDeck>()->currentFlg, latest);
    StepFrames(3);
  }
  const size_t sentBefore = sent.size();
  row.Object()
      .FindDescendant("Favorite")
      ->GetComponent<Util::ToggleButton>()
      ->OnValueChanged.Emit(true);
  StepFrames(3);
  EXPECT_EQ(sent.size(), sentBefore);
}

}  // namespace
}  // namespace varnex::Main::Community
