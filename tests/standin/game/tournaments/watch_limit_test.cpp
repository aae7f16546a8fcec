// The watchers that a tournament's battle takes in: no more than the tournament's limit, those who
// came first.
#include <algorithm>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "protocol/message/competition.h"
#include "protocol/message/competition_battle.h"
#include "protocol/structure/profile.h"
#include "protocol/structure/user.h"
#include "standin/game/account.h"
#include "standin/game/tournaments/tournament_document.h"
#include "standin/hostile/hostile_bed.h"
#include "support/small_tournament.h"

namespace varnex::standin {
namespace {

using namespace message;
using hostile::GameClient;
using hostile::HostileBed;
using packet::Result;

// COMPE_WATCH_PARAM param5 of the sample tables: the spectator limit that the creation form
// writes into a new tournament.
constexpr int kWatchLimit = 20;

// Twenty-one members wait to watch, the first signed up coming last; then the owner plays, with
// bots. Its battle takes twenty of them in, and the last to come waits on. The sample's largest
// tournament has twelve places, so this one is made larger in the store.
TEST(TournamentWatchers, ABattleTakesInNoMoreWatchersThanItsTournamentsLimit) {
  HostileBed bed;
  GameClient& ann = bed.SignUp("Ann");
  bed.Control(fmt::format("rank 5 {}", ann.UserId()));
  const Ptr<common::CompetitionRoom> room = SmallTournament("Cup");
  room->audienceUserLimit = kWatchLimit;
  const auto created = ann.Ask(ReqCreateCompetition{.room = room, .startAfterMinutes = 2});
  ASSERT_EQ(created.result, Result::SUCCESS);
  const int roomId = created.message->roomId;
  bed.Read([&] {
    bed.Game().GetStore().Get<TournamentDocument>(roomId).room->capacity = 2 * kWatchLimit;
    return true;
  });
  std::vector<GameClient*> watchers;
  for (int index = 0; index <= kWatchLimit; ++index) {
    GameClient& watcher = bed.SignUp(fmt::format("W{}", index));
    bed.Control(fmt::format("rank 5 {}", watcher.UserId()));
    ASSERT_EQ(watcher.Ask(ReqJoinCompetition{.roomId = roomId}).result, Result::SUCCESS) << index;
    watchers.push_back(&watcher);
  }
  bed.Control("step 121");
  for (auto watcher = watchers.rbegin(); watcher != watchers.rend(); ++watcher) {
    ASSERT_EQ((*watcher)->Ask(ReqEntryCompeBattleAsAudience{.compeRoomId = roomId}).result,
              Result::SUCCESS);
    bed.Control("step 1");
  }
  const auto [heroId, deckNo] = bed.Read([&] {
    const structure::User& user = bed.Game().AccountOf(ann.UserId()).User();
    return std::pair(user.mainHeroId, user.mainDeckNo);
  });
  ASSERT_EQ(ann.Ask(ReqEntryCompeBattle{.compeRoomId = roomId, .deckNo = deckNo, .heroId = heroId})
                .result,
            Result::SUCCESS);
  bed.Control("step 11");

  const Ptr<PshCompeBattle> battle = ann.AwaitPush<PshCompeBattle>();
  ASSERT_EQ(battle->type, PshCompeBattle::EventType::EVENT_COMPLETE_MATCHING);
  std::vector<int> taken;
  for (const Ptr<structure::Profile>& audience : battle->audiences)
    taken.push_back(audience->userId);
  EXPECT_EQ(taken.size(), size_t{kWatchLimit});
  const int last = watchers.front()->UserId();
  EXPECT_THAT(taken, testing::Not(testing::Contains(last)));
  EXPECT_THAT(bed.Control("tournaments"),
              testing::HasSubstr(fmt::format("{} watching {} for 0", roomId, last)));
  EXPECT_TRUE(watchers.front()->TakePushes<PshCompeBattle>().empty());
  EXPECT_EQ(watchers.back()->TakePushes<PshCompeBattle>().size(), 1u);
}

}  // namespace
}  // namespace varnex::standin
