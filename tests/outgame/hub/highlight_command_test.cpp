// The stand-in's home summary, through the real wire.

#include <gmock/gmock.h>

#include "app/game_status.h"
#include "data/observable_user_data.h"
#include "drive/session.h"
#include "masterdata/records/vocabulary/reward_ids.h"
#include "masterdata/reward/reward_table.h"
#include "masterdata/season/season_ranking_tables.h"
#include "masterdata/season/season_table.h"
#include "masterdata/text/server_date_time.h"
#include "outgame/hub/login_reward_panels.h"
#include "protocol/message/account.h"
#include "protocol/message/guild.h"
#include "protocol/message/guild_member.h"
#include "protocol/message/highlight.h"
#include "protocol/message/reward.h"
#include "protocol/message/sign_in.h"
#include "protocol/structure/guild.h"
#include "support/signed_in_client.h"

namespace varnex {
namespace {

using message::ReqGetHighlight;
using message::ResGetHighlight;

constexpr int kDay = 24 * 60 * 60;

class HighlightCommandTest : public testing::Test {
 protected:
  Ptr<ResGetHighlight> Summary() { return client.Ask(ReqGetHighlight{}); }

  void NextDay() {
    const int now = std::stoi(client.Command("clock"));
    client.Command(fmt::format("clock hold {}", now + kDay));
  }

  void HoldClockAt(int unixSeconds) { client.Command(fmt::format("clock hold {}", unixSeconds)); }

  static int TodaysCount(const ResGetHighlight& summary) {
    return static_cast<int>(std::ranges::count_if(
        summary.rewardLoginStraightList, [](const auto& entry) { return entry->isToday; }));
  }

  int Money() {
    const auto user = client.Ask(message::ReqUser{
        .userId = Main::CacheData::ObservableUserData::User()->userId, .currentFlg = true});
    return user->user->moneyFree + user->user->moneyCharge;
  }

  SignedInClient client;
};

// By the reward tables, a newcomer without the Prime pass gets on the first day 10 gems of the
// daily bonus, 10 of the first login in a row and 100 of the welcome's first day; on the second
// 10, 30 of the second in a row, and a chip.
TEST_F(HighlightCommandTest, TheBonusesOfADayComeOnceAndTheNewsAlways) {
  const int money = Money();
  const Ptr<ResGetHighlight> first = Summary();
  EXPECT_EQ(TodaysCount(*first), 1);
  EXPECT_THAT(first->rewardLoginIdList, testing::ElementsAre(1));
  ASSERT_EQ(first->rewardLoginSerial.size(), 1u);
  EXPECT_EQ(first->rewardLoginSerial[0]->reward_index, 0);
  EXPECT_EQ(Money(), money + 120);

  const Ptr<ResGetHighlight> again = Summary();
  EXPECT_EQ(TodaysCount(*again), 0);
  EXPECT_TRUE(again->rewardLoginIdList.empty());
  EXPECT_TRUE(again->rewardLoginSerial.empty());
  for (const auto& summary : {first, again}) {
    ASSERT_TRUE(summary->infomation);
    for (const std::string& rows :
         {summary->infomation->infomation, summary->infomation->rotationBanner,
          summary->infomation->fixedBanner, summary->infomation->textInfomation}) {
      EXPECT_THAT(rows, testing::StartsWith("["));
    }
  }

  EXPECT_EQ(Money(), money + 120);

  NextDay();
  const Ptr<ResGetHighlight> tomorrow = Summary();
  EXPECT_EQ(TodaysCount(*tomorrow), 1);
  ASSERT_EQ(tomorrow->rewardLoginSerial.size(), 1u);
  EXPECT_EQ(tomorrow->rewardLoginSerial[0]->reward_index, 1);
  EXPECT_EQ(Money(), money + 160);
}

// The day turns at five in the morning on the servers' clock, where the client's countdown ends.
TEST_F(HighlightCommandTest, TheDayTurnsAtTheResetThatTheClientCountsDownTo) {
  using Network::WebSocket::ServerDateTime;
  constexpr int kZone = 8 * 60 * 60;
  constexpr int kHour = 60 * 60;
  const int now = std::stoi(client.Command("clock"));
  const int midnight = now - (now + kZone) % kDay;
  const int beforeReset = midnight + 2 * kDay + 5 * kHour - 60;

  HoldClockAt(midnight + kDay + 20 * kHour);
  EXPECT_EQ(TodaysCount(*Summary()), 1);
  HoldClockAt(beforeReset);
  EXPECT_EQ(TodaysCount(*Summary()), 0);
  const DateTime campaignStart = ServerDateTime::FromString("2020-01-01 05:00");
  EXPECT_EQ(Main::Sns::Highlight::LoginRewardPanel::NextReset(
                ServerDateTime::FromUnixTime(beforeReset), campaignStart),
            ServerDateTime::FromUnixTime(beforeReset + 60));
  HoldClockAt(beforeReset + 120);
  EXPECT_EQ(TodaysCount(*Summary()), 1);
}

// The welcome pays its seven days and no eighth; the streak counts the days in a row, and a day
// missed starts it again from one.
TEST_F(HighlightCommandTest, TheStreakCountsDaysInARowAndTheWelcomeLastsSevenDays) {
  for (int day = 1; day <= 8; ++day) {
    const Ptr<ResGetHighlight> summary = Summary();
    ASSERT_FALSE(summary->rewardLoginStraightList.empty());
    EXPECT_EQ(summary->rewardLoginStraightList[0]->count, day);
    if (day <= 7) {
      ASSERT_EQ(summary->rewardLoginSerial.size(), 1u) << day;
      EXPECT_EQ(summary->rewardLoginSerial[0]->reward_index, day - 1);
    } else {
      EXPECT_TRUE(summary->rewardLoginSerial.empty());
    }
    NextDay();
  }
  NextDay();
  EXPECT_EQ(Summary()->rewardLoginStraightList.at(0)->count, 1);
}

TEST_F(HighlightCommandTest, TodaysRewardIsTheOneReservedAndTheNextRowIsOffered) {
  const Ptr<ResGetHighlight> first = Summary();
  ASSERT_EQ(first->rewardLoginStraightList.size(), 2u);
  const auto& offered = first->rewardLoginStraightList[1];
  EXPECT_FALSE(offered->isToday);
  const auto changed = client.Ask(message::ReqReserveLoginReward{
      .rewardLoginStraightId = offered->rewardLoginStraightId, .rewardIndex = 2});
  const int reserved = changed->rewardLoginStraightList.at(0)->reserveRewardId;

  NextDay();
  const Ptr<ResGetHighlight> tomorrow = Summary();
  const auto& today = tomorrow->rewardLoginStraightList.at(0);
  EXPECT_TRUE(today->isToday);
  EXPECT_EQ(today->rewardLoginStraightId, offered->rewardLoginStraightId);
  EXPECT_EQ(today->reserveRewardId, reserved);
  EXPECT_NE(tomorrow->rewardLoginStraightList.at(1)->rewardLoginStraightId,
            today->rewardLoginStraightId);
}

TEST_F(HighlightCommandTest, ACampaignCodeWelcomesAnotherPlayerBackOnce) {
  using message::ReqUrlSchemeStart;
  using enum packet::Result;
  client.SignUp("Bob");
  const std::string code = client.Ask(message::ReqIssueInviteCharacterCode{})->characterCode;
  EXPECT_EQ(client.Ask(message::ReqIssueInviteCharacterCode{})->characterCode, code);
  EXPECT_EQ(client.RefusalOf(ReqUrlSchemeStart{.characterCode = code}),
            ERROR_INVITE_COMEBACK_MY_CODE);

  client.SignIn("Ann");
  EXPECT_EQ(client.RefusalOf(ReqUrlSchemeStart{.characterCode = "NOSUCHCODE"}),
            ERROR_INVITE_COMEBACK_INVLID_CODE);
  EXPECT_EQ(client.RefusalOf(ReqUrlSchemeStart{.characterCode = code}), SUCCESS);
  EXPECT_EQ(client.RefusalOf(ReqUrlSchemeStart{.characterCode = code}),
            ERROR_INVITE_COMEBACK_ALREADY_DISTRIBUTED);
  EXPECT_FALSE(Summary()->comebackRewardIdList.empty());
  EXPECT_TRUE(Summary()->comebackRewardIdList.empty());

  client.SignIn("Bob");
  EXPECT_FALSE(Summary()->comebackRewardIdList.empty());
}

TEST_F(HighlightCommandTest, APlayerWhoWasHereLatelyIsNotCovered) {
  client.SignUp("Bob");
  const std::string code = client.Ask(message::ReqIssueInviteCharacterCode{})->characterCode;
  client.SignIn("Ann");
  Summary();
  EXPECT_EQ(client.RefusalOf(message::ReqUrlSchemeStart{.characterCode = code}),
            packet::Result::ERROR_INVITE_COMEBACK_NOT_COVERD);
}

// The summary and the sign-in tell of a maintenance only while the clock lies inside it.
TEST_F(HighlightCommandTest, AMaintenanceIsToldWhileTheClockLiesInsideIt) {
  const int userId = AcGameStatus::Instance()->userId;
  const auto isToldAtSignIn = [&] {
    return client.Ask(message::ReqLogin{.userId = userId})->isMaintenance;
  };
  const int now = std::stoi(client.Command("clock"));
  EXPECT_EQ(client.Command("maintenance"), "none\n");
  client.Command("maintenance 600 60");
  const std::pair<int, bool> moments[] = {{0, false}, {60, true}, {659, true}, {660, false}};
  for (const auto& [after, isTold] : moments) {
    HoldClockAt(now + after);
    EXPECT_EQ(Summary()->isMaintenance, isTold) << after;
    EXPECT_EQ(isToldAtSignIn(), isTold) << after;
  }
  client.Command("maintenance 60");
  EXPECT_TRUE(Summary()->isMaintenance);
  client.Command("maintenance off");
  EXPECT_FALSE(Summary()->isMaintenance);
  for (const char* wrong :
       {"maintenance 0", "maintenance -5", "maintenance 60 -1", "maintenance x"})
    EXPECT_THROW(client.Command(wrong), std::exception) << wrong;
}

// The nonzero rewards of a row, by the client's tables.
template <class Row>
std::vector<int> RewardsOf(const Row& row) {
  std::vector<int> rewards;
  for (const int id :
       {row.reward00, row.reward01, row.reward02, row.reward03, row.reward04, row.reward05}) {
    if (id != 0) rewards.push_back(id);
  }
  return rewards;
}

int MoneyIn(const std::vector<int>& rewards) {
  int money = 0;
  for (const int id : rewards) {
    const auto reward = AcMasterDataReward::GetRecordById(id);
    if (reward && reward->type == MASTER_REWARD_ID::TYPE_MONEY) money += reward->value;
  }
  return money;
}

// Once a season's ranking is final, each player's next summary pays and tells, once, the rewards of
// the player's place by the season's reward rows, and those of the grade of each guild that the
// player was in then by the guild grade rows. The sample's second season ends its play on 28 June
// 2020 and is final the next day.
TEST_F(HighlightCommandTest, AFinishedSeasonPaysItsRankingAndItsGuildRankingOnce) {
  constexpr int kSeason = 2;
  const auto season = AcMasterDataSeason::GetRecordById(kSeason);
  ASSERT_NE(season, nullptr);
  HoldClockAt(static_cast<int>(*drive::ServerClockSeconds("2020-06-27 12:00")));
  const int ann = AcGameStatus::Instance()->userId;
  const auto guild = client.Ask(
      message::ReqCreateGuild{.guild = MakePtr<structure::Guild>(structure::Guild{
                                  .name = "Larks", .joinType = structure::Guild::JoinType::FREE})});
  const int bob = client.SignUp("Bob");
  client.Ask(message::ReqJoinGuild{.guildId = guild->guild->guildId});
  for (const auto& [player, points] : {std::pair(ann, 900), std::pair(bob, 500)}) {
    client.Command(fmt::format("rank 6 {}", player));
    client.Command(fmt::format("season {} {} {} 5 2", player, kSeason, points));
  }
  // Both take the day's login bonuses while the season is being totalled; the ranking is final
  // before the day turns again at five.
  HoldClockAt(static_cast<int>(*drive::ServerClockSeconds("2020-06-28 12:00")));
  for (const char* name : {"Bob", "Ann"}) {
    client.SignIn(name);
    const auto totalling = Summary();
    EXPECT_TRUE(totalling->rankingRewardList.empty() && totalling->guildRankingRewardList.empty());
  }
  HoldClockAt(static_cast<int>(*drive::ServerClockSeconds("2020-06-29 04:00")));
  // Bob comes second, and the guild first.
  const auto guildRow = std::ranges::find_if(
      AcMasterDataSeasonGuildGrade::GetList(),
      [](const auto& row) { return row->rank_start <= 1 && 1 <= row->rank_end; });
  ASSERT_NE(guildRow, AcMasterDataSeasonGuildGrade::GetList().end());
  for (const auto& [name, place] : {std::pair("Ann", 1), std::pair("Bob", 2)}) {
    client.SignIn(name);
    const auto placeRow =
        AcMasterDataSeasonReward00::GetRecordBySeasonRank(season->reward00, place);
    ASSERT_NE(placeRow, nullptr);
    const int before = Money();
    const auto paid = Summary();
    EXPECT_EQ(paid->rankingRewardList, RewardsOf(*placeRow)) << "place " << place;
    EXPECT_EQ(paid->guildRankingRewardList, RewardsOf(**guildRow));
    EXPECT_EQ(Money(), before + MoneyIn(RewardsOf(*placeRow)) + MoneyIn(RewardsOf(**guildRow)));
    const auto again = Summary();
    EXPECT_TRUE(again->rankingRewardList.empty() && again->guildRankingRewardList.empty());
    EXPECT_EQ(Money(), before + MoneyIn(RewardsOf(*placeRow)) + MoneyIn(RewardsOf(**guildRow)));
  }
}

}  // namespace
}  // namespace varnex
