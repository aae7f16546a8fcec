#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/entry_point.h"
#include "data/observable_user_data.h"
#include "engine/ui/text/text.h"
#include "net/server/observable_socket.h"
#include "outgame/home/widgets/state_widgets.h"
#include "outgame/tournaments/compe_utility.h"
#include "outgame/tournaments/room/compe_top_state.h"
#include "outgame/windows/profile_rows.h"
#include "outgame/windows/windows_fixture.h"
#include "protocol/common/competition.h"
#include "protocol/message/competition.h"
#include "protocol/message/friend.h"
#include "protocol/message/sign_in.h"
#include "protocol/packet/game_packet.h"
#include "protocol/structure/user.h"
#include "support/engine/frames.h"
#include "support/engine/text_assets.h"
#include "support/scripted_server.h"
#include "support/signed_in_client.h"
#include "support/small_tournament.h"

namespace varnex::Main::Competition {
namespace {

using CacheData::ObservableUserData;

class CompeOwnerProfileTest : public testing::Test {
 protected:
  void SetUp() override {
    EntryPoint::StartOffline();
    CacheData::ObservableUserData::SetUser(
        MakePtr<structure::User>(structure::User{.userId = 3, .name = "Ann"}));
    card = Spawn("use: Main/community/profile_row").GetComponent<Community::ProfileComponent>();
    StepFrames();
  }

  static Ptr<common::CompeMemberProfile> Member(int userId, std::string name) {
    return MakePtr<common::CompeMemberProfile>(
        common::CompeMemberProfile{.userId = userId, .name = std::move(name)});
  }

  // How many of the card's texts read the maker's name.
  int NamesShown() const {
    int count = 0;
    for (const UiText* text : card->GetComponentsInChildren<UiText>())
      count += text->Text() == "Cid";
    return count;
  }

  Community::ProfileComponent* card = nullptr;
  CompeTopState state;
};

// The card shows the maker only while the maker is among the members; else it is hidden.
TEST_F(CompeOwnerProfileTest, TheCardShowsTheMakerAmongTheMembersOrHides) {
  auto answer = MakePtr<message::ResGetCompetitionInfo>();
  answer->room = MakePtr<common::CompetitionRoom>();
  answer->memberList = {nullptr, Member(5, "Bob"), Member(8, "Cid")};
  state.Init(answer, common::CompeUserStatus::STATUS_JOINED);

  CompeUtility::ShowOwnerProfile(*card, state, 8);
  EXPECT_TRUE(card->Object().IsActiveSelf());
  EXPECT_EQ(NamesShown(), 1) << "the maker's name, once";

  CompeUtility::ShowOwnerProfile(*card, state, 9);
  EXPECT_FALSE(card->Object().IsActiveSelf());

  CompeUtility::ShowOwnerProfile(*card, CompeTopState(), 8);
  EXPECT_FALSE(card->Object().IsActiveSelf()) << "no answer, no members";
}

// The test plays the server: the follow from the organiser's card asks for the organiser's latest
// deck, where a list's row takes what the server holds.
class CompeOwnerDeckTest : public ScriptedServer<packet::GamePacket> {
 protected:
  CompeOwnerDeckTest() {
    Hear(Network::WebSocket::ObservableSocket::Request(message::ReqUser{}));
    Answer({});
  }

  // Where the follow toggle of a card drawn with that item takes its deck from.
  bool AsksForTheLatest(Community::ProfileComponent& card) {
    card.OnClickfollowButton();
    const Ptr<message::ReqGetFriendDeck> request =
        Answer({}, message::ResGetFriendDeck{})->rpc->Get<message::ReqGetFriendDeck>();
    StepFrames(3);
    return request && request->currentFlg;
  }
};

TEST_F(CompeOwnerDeckTest, TheOrganisersCardAsksForTheLatestDeckAndAListsRowDoesNot) {
  auto& card =
      *Spawn("use: Main/community/profile_row").GetComponent<Community::ProfileComponent>();
  StepFrames();
  auto answer = MakePtr<message::ResGetCompetitionInfo>();
  answer->room = MakePtr<common::CompetitionRoom>();
  answer->memberList = {
      MakePtr<common::CompeMemberProfile>(common::CompeMemberProfile{.userId = 8, .name = "Cid"})};
  CompeTopState state;
  state.Init(answer, common::CompeUserStatus::STATUS_JOINED);
  CompeUtility::ShowOwnerProfile(card, state, 8);
  // The card's hero picture asks which costume the organiser wears, as every row of a player does.
  Answer({}, message::ResGetFriendDeck{});
  EXPECT_TRUE(AsksForTheLatest(card)) << "the organiser's card";

  auto& row = *Spawn("use: Main/community/profile_row").GetComponent<Community::ProfileComponent>();
  StepFrames();
  row.SetData(MakePtr<Community::ProfileItem>(Community::ProfileItem{
      .user = MakePtr<structure::Profile>(structure::Profile{.userId = 8, .name = "Cid"})}));
  EXPECT_FALSE(AsksForTheLatest(row)) << "a list's row";
}

// Bob's tournament as Ann opens it, against the stand-in: the organiser's card alone in the middle.
class CompeOwnerCardTest : public WindowsTest {
 protected:
  CompeOwnerCardTest() {
    bob = client.SignUp("Bob");
    client.Command(fmt::format("rank 5 {}", bob));
    roomId = Create("Cup");
    client.SignIn("Ann");
    Await(ObservableUserData::GetFollowId(false));
    Await(ObservableUserData::GetFollowerId(false));
    Await(ObservableUserData::GetFollow(false));
    Await(ObservableUserData::GetBlockId(false));
    card = Spawn("{use: Main/community/profile_row, name: Owner}",
                 &drive::RequireObject("MainUIRoot/Centor"))
               .GetComponent<Community::ProfileComponent>();
    StepFrames();
  }

  // A tournament of the signed-in player, which it plays in itself.
  int Create(const std::string& name) {
    return client
        .Ask(message::ReqCreateCompetition{.room = SmallTournament(name), .startAfterMinutes = 2})
        ->roomId;
  }

  // Opens the tournament and shows its organiser on the card, as the detail screen does.
  void ShowOwner() {
    state.Init(client.Ask(message::ReqGetCompetitionInfo{.roomId = roomId}),
               common::CompeUserStatus::STATUS_NONE);
    CompeUtility::ShowOwnerProfile(*card, state, state.RoomInfo()->createUserId);
    StepFrames();
  }

  bool Shown(const char* toggle) const {
    return card->Object().FindDescendant(toggle)->IsActiveSelf();
  }
  bool IsOn(const char* toggle) const {
    return card->Object().FindDescendant(toggle)->RequireComponent<Util::ToggleButton>().IsOn();
  }

  int bob = 0;
  int roomId = 0;
  CompeTopState state;
  Community::ProfileComponent* card = nullptr;
};

// Ann follows Bob from his card, marks him a favourite and blocks him, as from any community row;
// the deck that the follow asks for is Bob's latest.
TEST_F(CompeOwnerCardTest, TheOrganisersCardFollowsMarksAFavouriteAndBlocks) {
  ShowOwner();
  ASSERT_TRUE(card->Object().IsActiveSelf());
  EXPECT_TRUE(Shown("Follow"));
  EXPECT_FALSE(IsOn("Follow"));
  EXPECT_FALSE(Shown("Favorite")) << "Ann does not follow Bob yet";
  EXPECT_TRUE(Shown("Block"));

  client.Command("commands");
  Do({"tap Owner/Toggles/Follow", "wait FollowWindow/Main 10", "seconds 0.5"});
  EXPECT_THAT(client.Command("commands"), testing::HasSubstr("reqGetFriendDeck SUCCESS"));
  Do({"tap FollowWindow/Main", "seconds 1"});
  EXPECT_TRUE(ObservableUserData::IsFollow(bob));
  EXPECT_TRUE(IsOn("Follow"));
  ASSERT_TRUE(Shown("Favorite")) << "a followed user can be a favourite";
  EXPECT_FALSE(IsOn("Favorite"));

  Do({"tap Owner/Toggles/Favorite", "seconds 1"});
  EXPECT_THAT(client.Command("commands"), testing::HasSubstr("reqChangeFavoriteFollow SUCCESS"));
  EXPECT_TRUE(IsOn("Favorite"));

  Do({"tap Owner/Toggles/Block", "wait FollowWindow/Main 10", "seconds 0.5"});
  EXPECT_THAT(drive::Execute("tree FollowWindow/Main"), testing::HasSubstr("Block"));
  Do({"tap FollowWindow/Main", "seconds 1"});
  EXPECT_TRUE(ObservableUserData::IsBlock(bob));
  EXPECT_TRUE(IsOn("Block"));
}

// On her own tournament Ann's card offers her no toggle at all.
TEST_F(CompeOwnerCardTest, TheOrganisersOwnCardHasNoToggles) {
  client.Command("rank 5");
  roomId = Create("Own");
  ShowOwner();
  ASSERT_TRUE(card->Object().IsActiveSelf());
  EXPECT_FALSE(Shown("Follow"));
  EXPECT_FALSE(Shown("Favorite"));
  EXPECT_FALSE(Shown("Block"));
}

}  // namespace
}  // namespace varnex::Main::Competition
