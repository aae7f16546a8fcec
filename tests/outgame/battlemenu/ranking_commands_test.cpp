// The stand-in's battle rankings and season history, through the real wire.

#include <gmock/gmock.h>

#include "protocol/message/follow.h"
#include "protocol/message/ranking.h"
#include "protocol/structure/profile.h"
#include "protocol/structure/ranking.h"
#include "support/signed_in_client.h"

namespace varnex {
namespace {

using common::RankingParamType;
using message::ReqGetBattleRanking;
using message::ReqGetBattleRankingList;

TEST(RankingCommandTest, PlacesFollowPointsSharedOnATieAndSpansSumTheirSeasons) {
  SignedInClient client;
  const int ann = client.SignIn("Ann");
  const int bob = client.SignUp("Bob");
  const int cid = client.SignUp("Cid");
  // Dan signs up last, so the requests below are made as Dan until Ann signs in again.
  const int dan = client.SignUp("Dan");
  for (const int user : {ann, bob, cid}) client.Command(fmt::format("rank 6 {}", user));
  // Dan has played too, but below S1.
  for (const auto& [user, season, points] : std::vector<std::tuple<int, int, int>>{
           {ann, 3, 300}, {bob, 3, 300}, {cid, 3, 500}, {ann, 2, 1000}, {dan, 3, 900}}) {
    client.Command(fmt::format("season {} {} {} 1 1", user, season, points));
  }
  const auto lines = client.Ask(ReqGetBattleRankingList{.season_id = 3, .offset = 0, .limit = 10});
  std::vector<std::tuple<int, int, int>> seen;
  for (const auto& line : lines->rankingInfo) {
    seen.emplace_back(line->profile->userId, line->ranking, line->rankValue);
  }
  // Cid's 500 points lead, and Ann and Bob with 300 each share place 2. The last number is not
  // shared: it runs on by line as 0, 1, 2. Dan's 900 would have come first if it counted.
  EXPECT_EQ(seen, (std::vector<std::tuple<int, int, int>>{{cid, 1, 0}, {ann, 2, 1}, {bob, 2, 2}}));
  // Skips Cid and cuts between the two who tie, so the limit counts lines and not places.
  EXPECT_EQ(client.Ask(ReqGetBattleRankingList{.season_id = 3, .offset = 1, .limit = 1})
                ->rankingInfo.size(),
            1u);

  const auto all = client.Ask(
      ReqGetBattleRankingList{.season_id = 3,
                              .limit = 10,
                              .rankParamType = RankingParamType::RANKING_PARAM_TYPE_SEASON_ALL});
  ASSERT_FALSE(all->rankingInfo.empty());
  EXPECT_EQ(all->rankingInfo.front()->profile->userId, ann);
  // Ann's 300 of season 3 and 1000 of season 2 together pass Cid's 500, so the order differs from
  // that of season 3 alone.
  EXPECT_EQ(all->rankingInfo.front()->point, 1300);

  // Dan has no place.
  const auto own = client.Ask(ReqGetBattleRanking{.season_id = 3});
  // A player without a place still gets an answer, with 0 as the ranking.
  EXPECT_EQ(own->rankingInfo->ranking, 0);

  client.SignIn("Ann");
  const auto history = client.Ask(message::ReqGetSeasonHistory{.limit = 100, .user_id = ann});
  // Ann has results in seasons 2 and 3, and the limit of 100 has room for both, so a single entry
  // shows that season 3 is held back.
  ASSERT_EQ(history->list.size(), 1u);
  EXPECT_EQ(history->list.front()->seasonId, 2);
  // Nobody else was given a result in season 2, which puts Ann first.
  EXPECT_EQ(history->list.front()->rank, 1);
  EXPECT_EQ(history->list.front()->point, 1000);
}

}  // namespace
}  // namespace varnex
