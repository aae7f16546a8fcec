// Thousands of ranked accounts: a ranking's page, a player's own line and friends, and the season
// history cost what they cost among a few.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "protocol/message/follow.h"
#include "protocol/message/guild.h"
#include "protocol/message/guild_member.h"
#include "protocol/message/guild_ranking.h"
#include "protocol/message/ranking.h"
#include "protocol/structure/guild.h"
#include "protocol/structure/guild_ranking.h"
#include "protocol/structure/profile.h"
#include "protocol/structure/ranking.h"
#include "standin/game/account.h"
#include "standin/game/account/guild_document.h"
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
    // Points go on from `first`, so a second call that starts where the first ended keeps every
    // score distinct: with first 0 and count 5 they are 100 to 104, and a call from 5 begins at
    // 105.
    const int points = 100 + first + static_cast<int>(at);
    bed.Control(fmt::format("rank {} {}", kRankS1, ids[at]));
    bed.Control(fmt::format("season {} {} {} 5 2", ids[at], kSeasonInPlay, points));
    bed.Control(fmt::format("season {} {} {} 5 2", ids[at], kSeasonOver, points));
  }
}

// The figures of the latest answers, written by the query lambdas while their cost is measured and
// checked afterwards. A place is shared by ties, while the position is the line's own index in the
// order.
struct Seen {
  int ownPlace = 0;
  int ownPosition = 0;
  std::vector<std::pair<int, int>> top;
  int friendPlace = 0;
  int historyPlace = 0;
};

// Asks the same four questions among 7 players and again among 3,002. Each round checks both what
// the answers cost and that they are right, so a cheap but wrong answer does not pass.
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
    // 102 is the score of the filler with index 2 (100 + 0 + 2). The same score goes into both
    // seasons, so the history of the season that is over should give the place that the season in
    // play gives.
    bed.Control(fmt::format("season {} {} 102 5 2", ann.UserId(), season));
    // The highest filler reaches 100 + 2,999 = 3,099, so a million keeps Bob first in both rounds.
    bed.Control(fmt::format("season {} {} 1000000 5 2", bob.UserId(), season));
  }
  Seen seen;
  const auto own = [&] {
    const auto answer = ann.Ask(ReqGetBattleRanking{.season_id = kSeasonInPlay});
    // A failed ASSERT returns from this lambda only: the test goes on, and `seen` keeps what the
    // earlier call wrote.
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
    // The lambda runs again in the second round; without this the new page would be appended to
    // the old one and the size checks would fail.
    seen.top.clear();
    for (const auto& line : answer.message->rankingInfo)
      seen.top.emplace_back(line->profile->userId, line->ranking);
  };
  const auto friends = [&] {
    const auto answer = ann.Ask(ReqGetFriendBattleRankingList{.season_id = kSeasonInPlay});
    ASSERT_EQ(answer.result, Result::SUCCESS);
    // Must hold before `front()` is read, which is undefined on an empty list.
    ASSERT_EQ(answer.message->rankingInfo.size(), 1u);
    seen.friendPlace = answer.message->rankingInfo.front()->ranking;
  };
  const auto history = [&] {
    const auto answer = ann.Ask(ReqGetSeasonHistory{.limit = 100});
    ASSERT_EQ(answer.result, Result::SUCCESS);
    // Ann has results in two seasons, yet one line is expected: that of the season that is over.
    ASSERT_EQ(answer.message->list.size(), 1u);
    seen.historyPlace = answer.message->list.front()->rank;
  };

  MakeRankedFillers(bed, 0, kFew);
  // Measuring runs the queries, which also fills `seen`; the expectations below therefore have to
  // come after this. The entries of a braced list are evaluated in order.
  Costs fresh{{"own line", CostOf(bed, own)},
              {"top page", CostOf(bed, top)},
              {"friends", CostOf(bed, friends)},
              {"season history", CostOf(bed, history)}};
  // Bob and fillers 4 and 3 score more; filler 2 as much, after Ann by her lower user id.
  EXPECT_EQ(seen.ownPlace, 4);
  // The position counts from 0 and the place from 1: three players ahead of Ann give position 3
  // and place 4.
  EXPECT_EQ(seen.ownPosition, 3);
  EXPECT_EQ(seen.friendPlace, 1);
  EXPECT_EQ(seen.historyPlace, 4);
  ASSERT_EQ(seen.top.size(), static_cast<size_t>(kPage));
  EXPECT_EQ(seen.top.front(), std::pair(bob.UserId(), 1));
  // The page in full is Bob 1, filler 4 at 2, filler 3 at 3, Ann 4 and filler 2 also 4.
  EXPECT_EQ(seen.top[3], std::pair(ann.UserId(), 4));
  EXPECT_EQ(seen.top.back().second, 4) << "a tie shares its place";

  // Starts at index 5, so the first fillers stay as they are and names do not repeat; Ann's score
  // now lies below nearly all of them.
  MakeRankedFillers(bed, kFew, kMany - kFew);
  Costs many{{"own line", CostOf(bed, own)},
             {"top page", CostOf(bed, top)},
             {"friends", CostOf(bed, friends)},
             {"season history", CostOf(bed, history)}};
  // Bob and fillers 3 on score more.
  EXPECT_EQ(seen.ownPlace, 1 + 1 + (kMany - 3));
  // Fillers 3 to 2,999 are 2,997 players, and Bob makes 2,998 ahead of Ann: position 2,998, place
  // 2,999.
  EXPECT_EQ(seen.ownPosition, 1 + (kMany - 3));
  EXPECT_EQ(seen.friendPlace, 1);
  EXPECT_EQ(seen.historyPlace, 1 + 1 + (kMany - 3));
  ASSERT_EQ(seen.top.size(), static_cast<size_t>(kPage));
  // Behind Bob now come the scores 3,099 to 3,096, with no tie among them, so the places run from
  // 1 to 5.
  EXPECT_EQ(seen.top.back().second, kPage);
  for (const auto& [what, cost] : many) {
    // The totals add Ann and Bob to the fillers. `fresh.at` throws on an unknown name, so both
    // rounds must use the same names.
    const std::string figures =
        fmt::format("{} bytes and {:.2f} ms among {}, then {} bytes and {:.2f} ms among {}",
                    fresh.at(what).bytes, fresh.at(what).milliseconds, kFew + 2, cost.bytes,
                    cost.milliseconds, kMany + 2);
    RecordProperty(what, figures);
    fmt::print("{}: {}\n", what, figures);
  }
  // The players have grown some four hundredfold, so a cost that rose with their number would go
  // far past the bound. The times are only printed and recorded by this test, as they also depend
  // on the machine's load.
  ExpectAtMostTwiceTheBytes(fresh, many);
}

// Guilds of ten players each with results in the season in play, every guild a point above the one
// before, made as the store keeps them and then given their members' results.
void MakeRankedGuilds(HostileBed& bed, int first, int count) {
  constexpr int kMembers = 10;
  const std::vector<int> members = bed.Read([&] {
    Store& store = bed.Game().GetStore();
    std::vector<int> made;
    for (int index = first; index < first + count; ++index) {
      // The test below finds the last guild by its number, counting on from the Larks', so no
      // other guild may be numbered in between.
      const int guildId = store.NextNumber("guild");
      GuildDocument& guild = store.Get<GuildDocument>(guildId);
      guild.name = fmt::format("Guild{:04}", index);
      for (int member = 0; member < kMembers; ++member) {
        const int userId =
            Account::Create(bed.Game(), fmt::format("Member{:04}x{}", index, member), 1).Id();
        // The first member made becomes the master, and is also the one that gets the guild's
        // points below.
        if (member == 0) guild.masterId = userId;
        guild.members[userId] = bed.Game().Now();
        // Membership is kept on both sides, in the guild's document and in the member's own list,
        // so both are written here.
        store.Get<MemberGuilds>(userId).ids.push_back(guildId);
        made.push_back(userId);
      }
    }
    return made;
  });
  for (size_t at = 0; at < members.size(); ++at) {
    // `members` holds ten ids in a row for each guild, so `at / kMembers` is the guild's index
    // within this call. With first 5, entry 20 is the master of the third guild and gets 100 + 5 +
    // 2 = 107; the other nine get 0, which leaves the guild's sum at 107.
    const int points = at % kMembers == 0 ? 100 + first + static_cast<int>(at / kMembers) : 0;
    bed.Control(fmt::format("season {} {} {} 5 2", members[at], kSeasonInPlay, points));
  }
}

// Asks four guild questions among 6 guilds and again among 301, as the test above does for
// players. The Larks stay first throughout, so their expected places are the same in both rounds.
TEST(HostilePiles, AGuildRankingReadsOnlyTheGuildsThatItAnswers) {
  constexpr int kFew = 5;
  constexpr int kMany = 300;
  constexpr int kPage = 5;
  HostileBed bed;
  GameClient& ann = bed.SignUp("Ann");
  GameClient& bob = bed.SignUp("Bob");
  const auto made =
      ann.Ask(ReqCreateGuild{.guild = MakePtr<structure::Guild>(structure::Guild{
                                 .name = "Larks", .joinType = structure::Guild::JoinType::FREE})});
  ASSERT_EQ(made.result, Result::SUCCESS);
  const int larks = made.message->guild->guildId;
  ASSERT_EQ(bob.Ask(ReqJoinGuild{.guildId = larks}).result, Result::SUCCESS);
  // The larks stay first.
  bed.Control(fmt::format("season {} {} 1000000 5 2", bob.UserId(), kSeasonInPlay));
  std::vector<std::pair<int, int>> top;
  std::vector<std::pair<int, int>> around;
  int personalPlace = 0;
  int historyPlace = 0;
  // Serves both pages: a guild id of 0 names no guild and asks for the top, while a guild's own id
  // asks for the page around it. The caller chooses where the lines are kept.
  const auto list = [&](int guildId, std::vector<std::pair<int, int>>& lines) {
    const auto answer = ann.Ask(ReqGetGuildRankingList{.limit = kPage, .guildId = guildId});
    ASSERT_EQ(answer.result, Result::SUCCESS);
    lines.clear();
    for (const auto& line : answer.message->guildRankingInfos)
      lines.emplace_back(line->guildId, line->ranking);
  };
  const auto personal = [&] {
    const auto answer = ann.Ask(ReqGetGuildPersonalRankingList{
        .guildId = larks, .userId = ann.UserId(), .seasonId = kSeasonInPlay});
    ASSERT_EQ(answer.result, Result::SUCCESS);
    personalPlace = answer.message->guildRanking;
  };
  const auto history = [&] {
    const auto answer = ann.Ask(ReqGetGuildRankingHistoryList{.guildId = larks});
    ASSERT_EQ(answer.result, Result::SUCCESS);
    // Guards the `front()` below, which is undefined on an empty list.
    ASSERT_FALSE(answer.message->historyInfos.empty());
    historyPlace = answer.message->historyInfos.front()->ranking;
  };
  // Measures all four queries and, as a side effect, refills `top`, `around` and the two places,
  // so `expectPlaces` must be called after it in each round.
  const auto costs = [&] {
    return Costs{{"guild ranking", CostOf(bed, [&] { list(0, top); })},
                 {"around the guild", CostOf(bed, [&] { list(larks, around); })},
                 {"guild's members", CostOf(bed, personal)},
                 {"guild's seasons", CostOf(bed, history)}};
  };

  // The larks first, then the guild made last, which has the most points.
  const auto expectPlaces = [&](int guilds) {
    ASSERT_EQ(top.size(), static_cast<size_t>(kPage));
    EXPECT_EQ(top.front(), std::pair(larks, 1));
    // The fillers are numbered straight after the Larks: with 5 of them the last has the Larks'
    // number plus 5 and 104 points, with 300 the Larks' number plus 300 and 399 points.
    EXPECT_EQ(top[1], std::pair(larks + guilds, 2));
    EXPECT_EQ(top.back().second, kPage);
    // As the Larks are first, the page around them is the top page itself.
    EXPECT_EQ(around, top);
    EXPECT_EQ(personalPlace, 1);
    EXPECT_EQ(historyPlace, 1);
  };
  MakeRankedGuilds(bed, 0, kFew);
  const Costs fresh = costs();
  expectPlaces(kFew);
  // Continues from index 5, so the points run on from 105 and no two of the guilds made here tie.
  MakeRankedGuilds(bed, kFew, kMany - kFew);
  const Costs many = costs();
  expectPlaces(kMany);
  for (const auto& [what, cost] : many) {
    const std::string figures =
        fmt::format("{} bytes and {:.2f} ms among {} guilds, then {} bytes and {:.2f} ms among {}",
                    fresh.at(what).bytes, fresh.at(what).milliseconds, kFew + 1, cost.bytes,
                    cost.milliseconds, kMany + 1);
    RecordProperty(what, figures);
    fmt::print("{}: {}\n", what, figures);
  }
  // There are some fifty times as many guilds in the second round, and 3,000 members in them
  // instead of 50.
  ExpectAtMostTwiceTheBytes(fresh, many);
}

}  // namespace
}  // namespace varnex::standin::hostile
