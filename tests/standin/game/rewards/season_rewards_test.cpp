// What a season pays its players at the first home summary once its ranking is final.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "protocol/message/guild.h"
#include "protocol/message/guild_member.h"
#include "protocol/message/highlight.h"
#include "protocol/message/ranking.h"
#include "protocol/structure/guild.h"
#include "protocol/structure/user.h"
#include "standin/game/account.h"
#include "standin/game/sessions.h"
#include "standin/hostile/hostile_bed.h"
#include "support/sample_seasons.h"

namespace varnex::standin::hostile {
namespace {

using packet::Result;

// The sample's second season ends its play on 28 June 2020, 00:00 on the servers' clock, and its
// ranking is final a day later; these are noon of 27 June and of 29 June there.
constexpr double kInPlay = 1'593'230'400;
constexpr double kFinal = 1'593'403'200;
constexpr int kSeason = 2;

// Rank S1, with a result in the season that gives the player a place in its ranking.
void RankInTheSeason(HostileBed& bed, const GameClient& player, int season = kSeason) {
  bed.Control(fmt::format("rank 6 {}", player.UserId()));
  bed.Control(fmt::format("season {} {} 900 5 2", player.UserId(), season));
}

// A summary asked again under its request id is answered with the same bytes and pays nothing
// more; a member who joined the guild once the season was final has none of the guild's reward.
TEST(SeasonRewards, APaymentIsToldAgainToARepeatedSummaryAndPaidOnce) {
  HostileBed bed(kInPlay);
  GameClient& ann = bed.SignUp("Ann");
  const auto made = ann.Ask(
      message::ReqCreateGuild{.guild = MakePtr<structure::Guild>(structure::Guild{
                                  .name = "Larks", .joinType = structure::Guild::JoinType::FREE})});
  ASSERT_EQ(made.result, Result::SUCCESS);
  RankInTheSeason(bed, ann);
  bed.Control(fmt::format("clock hold {}", static_cast<int64_t>(kFinal)));
  bed.RenewTicket(ann);
  GameClient& cid = bed.SignUp("Cid");
  ASSERT_EQ(cid.Ask(message::ReqJoinGuild{.guildId = made.message->guild->guildId}).result,
            Result::SUCCESS);

  const auto money = [&](const GameClient& player) {
    return bed.Read([&] { return bed.Game().AccountOf(player.UserId()).User().moneyFree; });
  };
  packet::GamePacket summary{.session = MakePtr<packet::Session>(ann.NextSession()),
                             .rpc = MakePtr<packet::Rpc>()};
  summary.rpc->Set(MakePtr<message::ReqGetHighlight>());
  ann.SendPacket(summary);
  const auto paid = ann.AnswerTo<message::ReqGetHighlight>(summary.session->reqestId);
  ASSERT_EQ(paid.result, Result::SUCCESS);
  EXPECT_FALSE(paid.message->rankingRewardList.empty());
  EXPECT_FALSE(paid.message->guildRankingRewardList.empty());
  const int afterPayment = money(ann);
  ann.SendPacket(summary);
  const auto again = ann.AnswerTo<message::ReqGetHighlight>(summary.session->reqestId);
  EXPECT_EQ(again.bytes, paid.bytes);
  EXPECT_EQ(again.message->rankingRewardList, paid.message->rankingRewardList);
  EXPECT_EQ(money(ann), afterPayment);
  const auto next = ann.Ask(message::ReqGetHighlight{});
  EXPECT_TRUE(next.message->rankingRewardList.empty());
  EXPECT_TRUE(next.message->guildRankingRewardList.empty());

  const auto late = cid.Ask(message::ReqGetHighlight{});
  ASSERT_EQ(late.result, Result::SUCCESS);
  EXPECT_TRUE(late.message->guildRankingRewardList.empty()) << "joined once the season was final";
}

// Two devices of one account at the season's end: the first asks the summary that pays, then the
// second signs in and the first's session ends before it goes on. The device that goes on is told
// of the payment at its own summary, which pays nothing more, and only once.
TEST(SeasonRewards, APaymentToldToASessionThatEndedIsToldToTheOneThatGoesOn) {
  HostileBed bed(kInPlay);
  GameClient& first = bed.SignUp("Ann");
  RankInTheSeason(bed, first);
  bed.Control(fmt::format("clock hold {}", static_cast<int64_t>(kFinal)));
  bed.RenewTicket(first);
  const auto money = [&] {
    return bed.Read([&] { return bed.Game().AccountOf(first.UserId()).User().moneyFree; });
  };
  const auto paid = first.Ask(message::ReqGetHighlight{});
  ASSERT_EQ(paid.result, Result::SUCCESS);
  ASSERT_FALSE(paid.message->rankingRewardList.empty());
  const int afterPayment = money();

  GameClient& second = bed.SignIn(first.UserId());
  EXPECT_EQ(first.Ask(message::ReqGetRankResetInfo{}).result, Result::ERROR_INVALID_TICKET);
  ASSERT_EQ(second.Ask(message::ReqGetRankResetInfo{}).result, Result::SUCCESS);
  const auto told = second.Ask(message::ReqGetHighlight{});
  ASSERT_EQ(told.result, Result::SUCCESS);
  EXPECT_EQ(told.message->rankingRewardList, paid.message->rankingRewardList);
  EXPECT_EQ(money(), afterPayment);
  EXPECT_TRUE(second.Ask(message::ReqGetHighlight{}).message->rankingRewardList.empty());
}

// One device, told of the payment, whose ticket runs out before its next summary (a day at home,
// or a jump of the clock) and which authenticates again, goes on: it is not told again.
TEST(SeasonRewards, ADeviceThatRenewsItsTicketIsToldOnce) {
  HostileBed bed(kInPlay);
  GameClient& ann = bed.SignUp("Ann");
  RankInTheSeason(bed, ann);
  bed.Control(fmt::format("clock hold {}", static_cast<int64_t>(kFinal)));
  EXPECT_EQ(ann.Ask(message::ReqGetHighlight{}).result, Result::ERROR_EXPIRED_TICKET);
  ASSERT_EQ(bed.AuthenticateAgain(ann, "7001"), Result::SUCCESS);
  ASSERT_FALSE(ann.Ask(message::ReqGetHighlight{}).message->rankingRewardList.empty());
  constexpr int64_t kDayAndAMinute = 24 * 60 * 60 + 60;
  bed.Control(fmt::format("clock hold {}", static_cast<int64_t>(kFinal) + kDayAndAMinute));
  EXPECT_EQ(ann.Ask(message::ReqGetHighlight{}).result, Result::ERROR_EXPIRED_TICKET);
  ASSERT_EQ(bed.AuthenticateAgain(ann, "7001"), Result::SUCCESS);
  const auto next = ann.Ask(message::ReqGetHighlight{});
  ASSERT_EQ(next.result, Result::SUCCESS);
  EXPECT_TRUE(next.message->rankingRewardList.empty());
}

// Two players, each told of the payment on one device, whose data then changes on the server and
// who are told so: Ann's device signs in again on the connection that was told and is not told
// again; Bea's second device signs in on a connection of its own and is told, as the device that
// goes on.
TEST(SeasonRewards, ADeviceThatSignsInAgainForChangedDataIsToldOnce) {
  HostileBed bed(kInPlay);
  GameClient& ann = bed.SignUp("Ann");
  GameClient& bea = bed.SignUp("Bea");
  RankInTheSeason(bed, ann);
  RankInTheSeason(bed, bea);
  bed.Control(fmt::format("clock hold {}", static_cast<int64_t>(kFinal)));
  std::vector<int> paid;
  for (GameClient* player : {&ann, &bea}) {
    bed.RenewTicket(*player);
    paid = player->Ask(message::ReqGetHighlight{}).message->rankingRewardList;
    ASSERT_FALSE(paid.empty());
    bed.Control(fmt::format("charge 10 {}", player->UserId()));
    ASSERT_EQ(player->Ask(message::ReqGetServerStatus{}).result, Result::ERROR_DATA_RELOAD);
  }
  ASSERT_EQ(bed.AuthenticateAgain(ann, "7001"), Result::SUCCESS);
  EXPECT_TRUE(ann.Ask(message::ReqGetHighlight{}).message->rankingRewardList.empty());

  GameClient& other = bed.Connect(bea, "");
  ASSERT_EQ(bed.AuthenticateAgain(other, "7002"), Result::SUCCESS);
  EXPECT_EQ(other.Ask(message::ReqGetHighlight{}).message->rankingRewardList, paid);
  // Bea's first device, told before the other signed in, is no longer the device that goes on.
  const auto mark = [&] {
    return bed.Read([&] { return Sessions::DeviceMark(bed.Game(), bea.UserId()); });
  };
  const std::string others = mark();
  ASSERT_EQ(bed.AuthenticateAgain(bea, "7002"), Result::SUCCESS);
  EXPECT_NE(mark(), others);
}

// The console's season line says what the result that it sets brings: no place below rank S1,
// which the rankings start from; a place from S1; and, once the season has paid the player, that
// it pays no more. A season that the table lacks is refused.
TEST(SeasonRewards, TheConsolesSeasonLineSaysWhatTheResultBrings) {
  HostileBed bed(kInPlay);
  GameClient& ann = bed.SignUp("Ann");
  const auto line = [&](int season, int points) {
    return bed.Control(fmt::format("season {} {} {} 5 2", ann.UserId(), season, points));
  };
  EXPECT_THAT(line(kSeason, 900),
              testing::HasSubstr("no place in season 2: the rankings take players from rank S1"));
  // A, the rank just below S1, as its best.
  bed.Control(fmt::format("rank 5 {}", ann.UserId()));
  EXPECT_THAT(line(kSeason, 900), testing::HasSubstr("no place in season 2"));
  bed.Control(fmt::format("rank 6 {}", ann.UserId()));
  EXPECT_THAT(line(kSeason, 900),
              testing::StartsWith(fmt::format("{}: place 1 in season 2\n", ann.UserId())));
  bed.Control(fmt::format("clock hold {}", static_cast<int64_t>(kFinal)));
  bed.RenewTicket(ann);
  ASSERT_FALSE(ann.Ask(message::ReqGetHighlight{}).message->rankingRewardList.empty());
  EXPECT_THAT(line(kSeason, 1000), testing::HasSubstr("has paid"));
  EXPECT_THAT(line(9, 900), testing::StartsWith("error: no season 9"));
}

// The sample's third season, the one in play at the tests' instant, has its ranking final on the
// servers' clock, which the console's clock reaches: a second before, nothing is paid; from then
// on, its rewards.
TEST(SeasonRewards, TheSamplesSeasonInPlayPaysAtItsEndOnTheServersClock) {
  using sample_seasons::kThirdFinal;
  HostileBed bed;
  GameClient& ann = bed.SignUp("Ann");
  RankInTheSeason(bed, ann, 3);
  for (const int64_t at : {kThirdFinal - 1, kThirdFinal}) {
    bed.Control(fmt::format("clock hold {}", at));
    bed.RenewTicket(ann);
    const auto summary = ann.Ask(message::ReqGetHighlight{});
    ASSERT_EQ(summary.result, Result::SUCCESS);
    EXPECT_EQ(summary.message->rankingRewardList.empty(), at < kThirdFinal) << at;
  }
}

// The sample's season reward rows give places 1 to 10 the rewards 61 and 64, and places 11 to 100
// the rewards 62 and 65: the tenth and the eleventh of eleven ranked players are paid by the row
// that holds each place, its last and its first.
TEST(SeasonRewards, EachPlaceIsPaidByTheRowWhoseRangeHoldsIt) {
  HostileBed bed(kInPlay);
  constexpr int kRanked = 11;
  std::vector<GameClient*> players;
  for (int place = 1; place <= kRanked; ++place) {
    GameClient& player = bed.SignUp(fmt::format("Player{}", place));
    bed.Control(fmt::format("rank 6 {}", player.UserId()));
    bed.Control(
        fmt::format("season {} {} {} 5 2", player.UserId(), kSeason, 100 * (kRanked - place + 1)));
    players.push_back(&player);
  }
  bed.Control(fmt::format("clock hold {}", static_cast<int64_t>(kFinal)));
  const std::pair<int, std::vector<int>> paidAt[] = {{10, {61, 64}}, {11, {62, 65}}};
  for (const auto& [place, rewards] : paidAt) {
    GameClient& player = *players.at(place - 1);
    bed.RenewTicket(player);
    const auto summary = player.Ask(message::ReqGetHighlight{});
    ASSERT_EQ(summary.result, Result::SUCCESS);
    EXPECT_EQ(summary.message->rankingRewardList, rewards) << "place " << place;
  }
}

}  // namespace
}  // namespace varnex::standin::hostile
