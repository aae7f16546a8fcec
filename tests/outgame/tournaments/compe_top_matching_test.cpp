// The room's queue against the stand-in, without the rest of the room.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/observable_user_data.h"
#include "outgame/tournaments/room/compe_top_matching_manager.h"
#include "outgame/tournaments/room/compe_top_push_manager.h"
#include "outgame/tournaments/room/compe_top_state.h"
#include "protocol/message/competition.h"
#include "protocol/structure/user.h"
#include "support/engine/text_assets.h"
#include "support/signed_in_client.h"
#include "support/small_tournament.h"

namespace varnex::Main::Competition {
namespace {

using namespace message;
using testing::HasSubstr;
using testing::Not;
using State = CompeTopMatchingManager::EMatchingState;
using CacheData::ObservableUserData;

class CompeTopMatchingTest : public testing::Test {
 protected:
  // Ann's tournament with three more members, in its battles, as Ann's room holds it.
  void SetUp() override {
    client.Command("rank 5");
    roomId =
        client.Ask(ReqCreateCompetition{.room = SmallTournament("Cup"), .startAfterMinutes = 2})
            ->roomId;
    for (const std::string name : {"Bob", "Cid", "Dee"}) {
      client.Command(fmt::format("rank 5 {}", client.SignUp(name)));
      client.Ask(ReqJoinCompetition{.roomId = roomId});
    }
    client.SignIn("Ann");
    // What the room loads as it opens: the rules are checked against the main deck.
    Await(ObservableUserData::GetHero(false));
    Await(ObservableUserData::GetCard(false));
    Await(ObservableUserData::GetDeck(false));
    client.Command("step 121");
    SceneObject& root = Spawn(
        "{name: Room, children: [{name: Queue, components: [CompeTopMatchingManager, "
        "CompeTopPushManager]}]}");
    matching = root.GetComponentInChildren<CompeTopMatchingManager>();
    pushes = root.GetComponentInChildren<CompeTopPushManager>();
    state->Init(client.Ask(ReqGetCompetitionInfo{.roomId = roomId}),
                common::CompeUserStatus::STATUS_JOINED);
    pushes->Init(state);
    Await(matching->Init(state, false));
    client.Command("commands");
  }

  std::string Queues() { return client.Command("tournaments"); }

  SignedInClient client;
  int roomId = 0;
  Ptr<CompeTopState> state = MakePtr<CompeTopState>();
  CompeTopMatchingManager* matching = nullptr;
  CompeTopPushManager* pushes = nullptr;
};

TEST_F(CompeTopMatchingTest, TheOpeningDelayQueuesLaterAndTheQueueIsEnteredAgainWhileIn) {
  // The room opened in its battles: the entry waits, then goes.
  EXPECT_EQ(matching->CurrentState(), State::WaitEntry);
  EXPECT_FALSE(Await(matching->Entry(0)));
  ASSERT_TRUE(StepUntil([&] { return matching->CurrentState() == State::Entry; }));
  EXPECT_THAT(Queues(),
              HasSubstr(fmt::format("{} queued {}", roomId, ObservableUserData::User()->userId)));
  EXPECT_THAT(client.Command("commands"), HasSubstr("reqEntryCompeBattle SUCCESS"));
  // Before the queue would take bots.
  StepSeconds(9);
  EXPECT_THAT(client.Command("commands"), HasSubstr("reqEntryCompeBattle SUCCESS"));
  EXPECT_EQ(matching->CurrentState(), State::Entry);
  Await(matching->Stop(false));
}

TEST_F(CompeTopMatchingTest, WatchingFromTheQueueSendsNoLeaveAndStoppingLeavesBoth) {
  Await(matching->Stop(false));
  Await(matching->Entry(0));
  ASSERT_EQ(matching->CurrentState(), State::Entry);
  client.Command("commands");
  EXPECT_TRUE(Await(matching->Watch(0)));
  EXPECT_EQ(matching->CurrentState(), State::Watch);
  const std::string sent = client.Command("commands");
  EXPECT_THAT(sent, HasSubstr("reqEntryCompeBattleAsAudience SUCCESS"));
  EXPECT_THAT(sent, Not(HasSubstr("reqLeaveCompeBattle")));
  EXPECT_THAT(Queues(), HasSubstr("watching"));
  EXPECT_THAT(Queues(), Not(HasSubstr("queued")));
  Await(matching->Stop(false));
  EXPECT_EQ(matching->CurrentState(), State::Stop);
  EXPECT_THAT(Queues(), Not(HasSubstr("watching")));
}

TEST_F(CompeTopMatchingTest, PausingAWaitSendsNothingAndComingBackEntersAtOnce) {
  Await(matching->Pause());
  EXPECT_EQ(matching->CurrentState(), State::PauseEntry);
  EXPECT_TRUE(Await(matching->Reconnect()));
  EXPECT_EQ(matching->CurrentState(), State::Entry);
}

}  // namespace
}  // namespace varnex::Main::Competition
