/*
 * Checks how the tournament list orders, dates, labels and marks its items for the signed-in
 * player. The fixture sets that player and the tunables, and builds items whose start is counted
 * in minutes from kNow, which is handed to the tested code in place of the clock. Order and time
 * labels follow from an item's dates, membership and status, and the order from its owner too,
 * while the rule marks and first-place rewards are already there once a CompeInfoItem is built
 * from its room.
 */
#include "outgame/tournaments/list/compe_info_list.h"

#include <gtest/gtest.h>

#include "data/observable_user_data.h"
#include "masterdata/arena/compe_reward_table.h"
#include "masterdata/text/server_date_time.h"
#include "protocol/common/competition.h"
#include "protocol/common/regulation.h"
#include "protocol/structure/user.h"
#include "support/master_data.h"

namespace varnex::Main::Competition {
namespace {

using common::BattleRegulation;
using common::CompetitionRoom;
using common::CompeUserStatus;
using Priority = CompeInfoList::ECompeListPriority;
using State = CompeTimeLeft::State;
using Type = BattleRegulation::RegulationType;

// Differs from the default owner 1 of Item, so an item belongs to the player only where a case
// passes kMe.
constexpr int kMe = 7;
const DateTime kNow = DateTime::FromUnixSeconds(1'800'000'000);

class CompeInfoListTest : public testing::Test {
 protected:
  CompeInfoListTest() {
    // The tables are loaded first, and the tunables the tests rely on are then set over them. The
    // user must be set as well, since ownership is judged against the signed-in player.
    LoadMasterData();
    SetTunable("COMPE_AGGREGATE_TIME", {5});
    SetTunable("COMPE_PARAM1", {0, 2});
    CacheData::ObservableUserData::SetUser(
        MakePtr<structure::User>(structure::User{.userId = kMe}));
  }

  // Starts that many minutes from now and lasts 30.
  static CompeInfoItem Item(double startInMinutes, bool isJoined = false, int owner = 1,
                            CompeUserStatus status = CompeUserStatus::STATUS_NONE,
                            common::CompetitionState state = common::CompetitionState::STATE_NONE,
                            int members = 4) {
    CompeInfoItem item(MakePtr<CompetitionRoom>(CompetitionRoom{.createUserId = owner,
                                                                .competitionState = state,
                                                                .competitionTermMinutes = 30,
                                                                .joinedUserNum = members,
                                                                .isJoined = isJoined,
                                                                .userStatus = status}));
    // The dates are written by hand rather than by SetDates, so the 5 minutes to the result must
    // match COMPE_AGGREGATE_TIME above. Item(-32) thus ended at -2 and has its result at +3, while
    // Item(-100) ended at -70 with its result at -65.
    item.StartDate = kNow.AddMinutes(startInMinutes);
    item.CompeRoomInfo->competitionStartTime =
        Network::WebSocket::DateTimeExt::ToUnixTime(item.StartDate);
    item.EndDate = item.StartDate.AddMinutes(30);
    item.ResultDate = item.EndDate.AddMinutes(5);
    return item;
  }

  // Each rule is copied into an object of its own, so the room does not refer to the caller's
  // vector.
  static Ptr<CompetitionRoom> WithRules(std::vector<BattleRegulation> rules) {
    auto list = MakePtr<common::BattleRegulationList>();
    for (BattleRegulation& rule : rules)
      list->regulations.push_back(MakePtr<BattleRegulation>(rule));
    return MakePtr<CompetitionRoom>(CompetitionRoom{.regulationList = list});
  }
};

TEST_F(CompeInfoListTest, OrdersByWhatMattersToThePlayer) {
  const CompeUserStatus received = CompeUserStatus::STATUS_REWARD_RECEIVED;
  const struct {
    CompeInfoItem item;
    Priority priority;
  } cases[] = {
      {Item(-100, true, kMe), Priority::P01_OwnerInSession},
      {Item(-10, true), Priority::P02_JoinedInSession},
      // Ended two minutes ago, its result three minutes on: still in session for its players.
      {Item(-32, true), Priority::P02_JoinedInSession},
      {Item(-100, true), Priority::P03_NotReceivedReward},
      {Item(10), Priority::P04_Recruit},
      {Item(-100, false, kMe, received), Priority::P05_OwnerFinished},
      {Item(-100, true, 1, received), Priority::P06_JoinedFinished},
      {Item(-10), Priority::P07_NotJoinedInSession},
      {Item(-32), Priority::P07_NotJoinedInSession},
      {Item(-100), Priority::P08_NotJoinedFinish},
  };
  // The owner's unrewarded tournament ranks first even at -100, long after its end; once the
  // reward is received it drops to P05. The same status moves a joined one from P03 to P06. Items
  // at -10 and -32 share P07 because a result still to come counts as in session for outsiders
  // too.
  for (const auto& [item, priority] : cases) {
    EXPECT_EQ(CompeInfoList::PriorityOf(item, kNow), priority) << static_cast<int>(priority);
  }
  // Within a priority the earlier start comes first; the difference is of priorities.
  EXPECT_LT(CompeInfoList::Compare(Item(-20, true), Item(-10, true), kNow), 0);
  EXPECT_EQ(CompeInfoList::Compare(Item(-10, true), Item(-10, true), kNow), 0);
  // P08 less P04 gives 4: the sign tells the order, and the starts play no part when the
  // priorities differ.
  EXPECT_EQ(CompeInfoList::Compare(Item(-100), Item(10), kNow), 4);
}

// The list gives each item its end by the record's length and its result by the tunable's
// minutes after it, a fraction of a minute too.
TEST_F(CompeInfoListTest, DatesEachItemByItsLengthAndTheAggregateTime) {
  // Must be set before SetDates reads it. 1.5 minutes are 90 seconds; a result rounded to whole
  // minutes would miss the expected date.
  SetTunable("COMPE_AGGREGATE_TIME", {1.5f});
  const auto item = MakePtr<CompeInfoItem>(MakePtr<CompetitionRoom>(CompetitionRoom{
      .competitionStartTime = 1'800'000'000, .competitionTermMinutes = 45, .isJoined = true}));
  CompeInfoList::SetDates(*item);
  const DateTime start = Network::WebSocket::ServerDateTime::FromUnixTime(1'800'000'000);
  EXPECT_EQ(item->StartDate, start);
  EXPECT_EQ(item->EndDate, start.AddSeconds(45 * 60));
  EXPECT_EQ(item->ResultDate, start.AddSeconds(45 * 60 + 90));
  // The change falls exactly on ResultDate: 89 seconds after the end the item is still in session,
  // and at 90 its reward is waiting.
  EXPECT_EQ(CompeInfoList::PriorityOf(*item, item->EndDate.AddSeconds(89)),
            Priority::P02_JoinedInSession);
  EXPECT_EQ(CompeInfoList::PriorityOf(*item, item->ResultDate), Priority::P03_NotReceivedReward);
}

TEST_F(CompeInfoListTest, TellsTheTimeToTheNextPhase) {
  constexpr auto kFinish = common::CompetitionState::STATE_FINISH;
  constexpr auto kCancel = common::CompetitionState::STATE_CANCEL;
  const struct {
    CompeInfoItem item;
    CompeTimeLeft shown;
  } cases[] = {
      {Item(59), {State::Open, "TX_COMPE_LIST_TO_START", "00:59:00", false}},
      {Item(4), {State::Open, "TX_COMPE_LIST_TO_START", "00:04:00", true}},
      {Item(-10, true), {State::Open, "TX_COMPE_LIST_TO_END", "00:20:00", false}},
      {Item(-32, true), {State::Open, "TX_COMPE_LIST_AGGREGATE", "00:03:00", true}},
      // Its results are due: it opens to show them.
      {Item(-60, true), {State::Results}},
      {Item(-10), {State::Started}},
      {Item(-60), {State::Ended}},
      {Item(-60, true, 1, CompeUserStatus::STATUS_REWARD_RECEIVED), {State::Received}},
      // Finished before its results were due: it could not begin for want of players.
      {Item(-10, true, 1, CompeUserStatus::STATUS_JOINED, kFinish), {State::CalledOff}},
      {Item(-10, false, 1, CompeUserStatus::STATUS_NONE, kFinish), {State::CalledOff}},
      {Item(10, true, 1, CompeUserStatus::STATUS_JOINED, kCancel), {State::CalledOff}},
      {Item(-60, true, 1, CompeUserStatus::STATUS_JOINED, kFinish), {State::Results}},
      // Fewer members than two teams need: it never began, however long ago.
      {Item(-60, true, 1, CompeUserStatus::STATUS_JOINED, kFinish, 3), {State::CalledOff}},
      // Its member has read why, which the server counts as the rewards taken: still called off.
      {Item(-60, true, 1, CompeUserStatus::STATUS_REWARD_RECEIVED, kFinish, 3), {State::CalledOff}},
  };
  // Cases that name only a state leave the other fields at their defaults, so they also check that
  // no label, no text and no warning is given. A finished state alone does not decide: at -10 the
  // result is due only at +25, so it was called off, while at -60 it was due at -25 and four
  // members make it a real result.
  for (const auto& [item, shown] : cases) {
    const CompeTimeLeft got = DescribeTimeLeft(item, kNow);
    SCOPED_TRACE(shown.text);
    EXPECT_EQ(got.state, shown.state);
    EXPECT_EQ(got.labelKey, shown.labelKey);
    EXPECT_EQ(got.text, shown.text);
    EXPECT_EQ(got.isLittle, shown.isLittle);
  }
  // From an hour away, the start date: the server's month and day, and the time in two digits.
  CompeInfoItem later = Item(0);
  // All three dates are moved together, as DescribeTimeLeft reads the item's own dates and Item(0)
  // had set them around kNow.
  later.StartDate = Network::WebSocket::ServerDateTime::FromDateYMDHMS(2027, 4, 7, 9, 5, 0);
  later.EndDate = later.StartDate.AddMinutes(30);
  later.ResultDate = later.EndDate.AddMinutes(5);
  const DateTime before = later.StartDate.AddMinutes(-61);
  EXPECT_EQ(DescribeTimeLeft(later, before).text, "4/7 09:05");
  EXPECT_EQ(DescribeTimeLeft(later, before).labelKey, "");
  // A day and ten minutes ahead. A check that dropped whole days would see ten minutes left and
  // count down instead of giving the date.
  EXPECT_EQ(DescribeTimeLeft(later, later.StartDate.AddMinutes(-24 * 60 - 10)).text, "4/7 09:05");
}

// A rule marks the item only if it is enabled and its value departs from the usual: a top level of
// 99 or 4 UR cards changes nothing, while 50 or 2 SR cards does. CARD_TYPE counts through its
// options although its value is 0, and HERO_TANK_LIMITED marks at 0 where HERO_LIMITED without
// options does not.
TEST_F(CompeInfoListTest, MarksRulesThatAreEnabledAndDepart) {
  const auto rule = [](Type type, int value, bool enabled = true, std::vector<int> options = {}) {
    return BattleRegulation{
        .type = type, .enabled = enabled, .valueInt = value, .options = options};
  };
  EXPECT_FALSE(CompeInfoItem(WithRules({rule(Type::CARD_LEVEL_MAX, 99)})).IsFixedCardLevel);
  EXPECT_TRUE(CompeInfoItem(WithRules({rule(Type::CARD_LEVEL_MAX, 50)})).IsFixedCardLevel);
  EXPECT_FALSE(CompeInfoItem(WithRules({rule(Type::CARD_LEVEL_MAX, 50, false)})).IsFixedCardLevel);
  EXPECT_TRUE(CompeInfoItem(WithRules({rule(Type::CARD_LEVEL_MIN, 2)})).IsFixedCardLevel);
  EXPECT_FALSE(CompeInfoItem(WithRules({rule(Type::CARD_UR_NUM, 4)})).IsCardLimited);
  EXPECT_TRUE(CompeInfoItem(WithRules({rule(Type::CARD_SR_NUM, 2)})).IsCardLimited);
  EXPECT_TRUE(CompeInfoItem(WithRules({rule(Type::CARD_TYPE, 0, true, {1})})).IsCardLimited);
  EXPECT_FALSE(CompeInfoItem(WithRules({rule(Type::HERO_LIMITED, 0)})).IsHeroLimited);
  EXPECT_TRUE(CompeInfoItem(WithRules({rule(Type::HERO_TANK_LIMITED, 0)})).IsHeroLimited);
  // A room that was given no rule list must still make an item, with every mark off.
  const CompeInfoItem plain(MakePtr<CompetitionRoom>());
  EXPECT_FALSE(plain.IsFixedCardLevel || plain.IsCardLimited || plain.IsHeroLimited);
}

TEST_F(CompeInfoListTest, ShowsTheRewardsOfTheFirstPlaceOnly) {
  // Prize 3 is the first place; 4 the second; 99 is not in the table.
  const auto room = MakePtr<CompetitionRoom>();
  // The first place stands second on purpose, so taking the front entry would fail. The unknown
  // prize 99 has to be skipped without ending the search or adding a reward.
  for (const auto& [id, index] : {std::pair{4, 0}, {3, 2}, {99, 0}}) {
    room->rewardList.push_back(MakePtr<common::CompetitionReward>(id, index));
  }
  const CompeInfoItem item(room);
  // The expected reward is read from the table, so it follows changes in the data, but prize 3
  // must stay there as the first place and have a reward at index 2.
  const int firstPlaceReward = AcMasterDataCompeReward::GetRecordById(3)->GetRewardIdByIndex(2);
  EXPECT_EQ(item.TopRewardIdList, std::vector<int>{firstPlaceReward});
}

}  // namespace
}  // namespace varnex::Main::Competition
