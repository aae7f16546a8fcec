// The room's queue against the stand-in, without the rest of the room.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/observable_user_data.h"
#include "engine/base/time.h"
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

// The first entry of the battles goes "COMPE_UI_WAIT_TIME" param1 seconds after the room opens,
// 2 in the sample, or param5, 3, when the player comes back from one of its battles; while queued
// the entry goes again every param6 seconds, 8. An entry is asked for when the room's queue starts
// its request, which first measures the line once in a while.
TEST_F(CompeTopMatchingTest, TheEntriesGoAtTheTablesSeconds) {
  const struct {
    bool isBack;
    float firstAfter;
  } cases[] = {{false, 2}, {true, 3}};
  constexpr float kAgainAfter = 8;
  for (const auto& [isBack, firstAfter] : cases) {
    SCOPED_TRACE(isBack ? "back from a battle" : "opened");
    Await(matching->Stop(false));
    const float opened = Time::UnscaledNow();
    Await(matching->Init(state, isBack));
    std::vector<float> asked;
    float answered = 0;
    State before = matching->CurrentState();
    while (asked.size() < 2 && Time::UnscaledNow() - opened < firstAfter + kAgainAfter + 2) {
      StepFrames();
      const State now = matching->CurrentState();
      const float at = Time::UnscaledNow() - opened;
      if (now == State::RequestEntry && before != now) asked.push_back(at);
      if (now == State::Entry && before != now && asked.size() == 1) answered = at;
      before = now;
    }
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_GE(asked[0], firstAfter - 0.001f);
    EXPECT_LE(asked[0], firstAfter + 2 * Time::kFrameSeconds);
    // The next wait starts in the frame that takes the answer to the entry.
    ASSERT_GT(answered, asked[0]);
    EXPECT_NEAR(asked[1] - answered, kAgainAfter, Time::kFrameSeconds + 0.001f);
    // Out of the queue again before the stand-in would fill it with bots.
    ASSERT_TRUE(StepUntil([&] { return matching->CurrentState() == State::Entry; }));
  }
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
