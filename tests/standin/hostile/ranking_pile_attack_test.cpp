// Thousands of ranked accounts: a ranking's page, a player's own line and friends, and the season
// history cost what they cost among a few.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "protocol/message/follow.h"
#include "protocol/message/ranking.h"
#include "protocol/structure/profile.h"
#include "protocol/structure/ranking.h"
#include "standin/game/account.h"
#include "standin/hostile/hostile_bed.h"

namespace varnex::standin::hostile {
namespace {

using namespace message;
using common::RankingParamType;
using packet::Result;

// The sample's seasons: the third is in play at the bed's start, the second is over.
constexpr int kSeasonInPlay = 3;
constexpr int kSeasonOver = 2;
constexpr int kRankS1 = 6;

// Ranked players with results in both seasons, each one point above the one before.
void MakeRankedFillers(HostileBed& bed, int first, int count) {
  const std::vector<int> ids = bed.Read([&] {
    std::vector<int> made;
    for (int index = first; index < first + count; ++index) {
      made.push_back(Account::Create(bed.Game(), fmt::format("Ranked{:04}", index), 1).Id());
    }
    return made;
  });
  for (size_t at = 0; at < ids.size(); ++at) {
    const int points = 100 + first + static_cast<int>(at);
    bed.Control(fmt::format("rank {} {}", kRankS1, ids[at]));
    bed.Control(fmt::format("season {} {} {} 5 2", ids[at], kSeasonInPlay, points));
    bed.Control(fmt::format("season {} {} {} 5 2", ids[at], kSeasonOver, points));
  }
}

struct Seen {
  int ownPlace = 0;
  int ownPosition = 0;
  std::vector<std::pair<int, int>> top;
  int friendPlace = 0;
  int historyPlace = 0;
};

TEST(HostilePiles, ARankingReadsOnlyWhomItAnswers) {
  constexpr int kFew = 5;
  constexpr int kMany = 3'000;
  constexpr int kPage = 5;
  HostileBed bed;
  GameClient& ann = bed.SignUp("Ann");
  GameClient& bob = bed.SignUp("Bob");
  ASSERT_EQ(ann.Ask(ReqFollow{.userId = bob.UserId()}).result, Result::SUCCESS);
  for (const GameClient* player : {&ann, &bob}) {
    bed.Control(fmt::format("rank {} {}", kRankS1, player->UserId()));
  }
  // Ann ties with the second filler; Bob stays above them all.
  for (const int season : {kSeasonInPlay, kSeasonOver}) {
    bed.Control(fmt::format("season {} {} 102 5 2", ann.UserId(), season));
    bed.Control(fmt::format("season {} {} 1000000 5 2", bob.UserId(), season));
  }
  Seen seen;
  const auto own = [&] {
    const auto answer = ann.Ask(ReqGetBattleRanking{.season_id = kSeasonInPlay});
    ASSERT_EQ(answer.result, Result::SUCCESS);
    seen.ownPlace = answer.message->rankingInfo->ranking;
    seen.ownPosition = answer.message->rankingInfo->rankValue;
  };
  const auto top = [&] {
    const auto answer = ann.Ask(
        ReqGetBattleRankingList{.season_id = kSeasonInPlay,
                                .limit = kPage,
                                .rankParamType = RankingParamType::RANKING_PARAM_TYPE_SEASON_ALL});
    ASSERT_EQ(answer.result, Result::SUCCESS);
    seen.top.clear();
    for (const auto& line : answer.message->rankingInfo)
      seen.top.emplace_back(line->profile->userId, line->ranking);
  };
  const auto friends = [&] {
    const auto answer = ann.Ask(ReqGetFriendBattleRankingList{.season_id = kSeasonInPlay});
    ASSERT_EQ(answer.result, Result::SUCCESS);
    ASSERT_EQ(answer.message->rankingInfo.size(), 1u);
    seen.friendPlace = answer.message->rankingInfo.front()->ranking;
  };
  const auto history = [&] {
    const auto answer = ann.Ask(ReqGetSeasonHistory{.limit = 100});
    ASSERT_EQ(answer.result, Result::SUCCESS);
    ASSERT_EQ(answer.message->list.size(), 1u);
    seen.historyPlace = answer.message->list.front()->rank;
  };

  MakeRankedFillers(bed, 0, kFew);
  Costs fresh{{"own line", CostOf(bed, own)},
              {"top page", CostOf(bed, top)},
              {"friends", CostOf(bed, friends)},
              {"season history", CostOf(bed, history)}};
  // Bob and fillers 4 and 3 score more; filler 2 as much, after Ann by her lower user id.
  EXPECT_EQ(seen.ownPlace, 4);
  EXPECT_EQ(seen.ownPosition, 3);
  EXPECT_EQ(seen.friendPlace, 1);
  EXPECT_EQ(seen.historyPlace, 4);
  ASSERT_EQ(seen.top.size(), static_cast<size_t>(kPage));
  EXPECT_EQ(seen.top.front(), std::pair(bob.UserId(), 1));
  EXPECT_EQ(seen.top[3], std::pair(ann.UserId(), 4));
  EXPECT_EQ(seen.top.back().second, 4) << "a tie shares its place";

  MakeRankedFillers(bed, kFew, kMany - kFew);
  Costs many{{"own line", CostOf(bed, own)},
             {"top page", CostOf(bed, top)},
             {"friends", CostOf(bed, friends)},
             {"season history", CostOf(bed, history)}};
  // Bob and fillers 3 on score more.
  EXPECT_EQ(seen.ownPlace, 1 + 1 + (kMany - 3));
  EXPECT_EQ(seen.ownPosition, 1 + (kMany - 3));
  EXPECT_EQ(seen.friendPlace, 1);
  EXPECT_EQ(seen.historyPlace, 1 + 1 + (kMany - 3));
  ASSERT_EQ(seen.top.size(), static_cast<size_t>(kPage));
  EXPECT_EQ(seen.top.back().second, kPage);
  for (const auto& [what, cost] : many) {
    const std::string figures =
        fmt::format("{} bytes and {:.2f} ms among {}, then {} bytes and {:.2f} ms among {}",
                    fresh.at(what).bytes, fresh.at(what).milliseconds, kFew + 2, cost.bytes,
                    cost.milliseconds, kMany + 2);
    RecordProperty(what, figures);
    fmt::print("{}: {}\n", what, figures);
  }
  ExpectAtMostTwiceTheBytes(fresh, many);
}

}  // namespace
}  // namespace varnex::standin::hostile
