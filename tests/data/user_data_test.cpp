/*
 * Checks the client's cached account data: how loads fill it, how long it is served, and what
 * rewards, popups, tournaments, rules, decks and news make of it. A load given true may be served
 * from the cache, while false asks the server. Tests with a SignedInClient let a simulated server
 * answer and read its list of commands. Those on UserDataTest script the answers by hand: Hear
 * subscribes to a load, Answer replies to a request, and heard collects the outcomes. The caches
 * are shared and reached through static methods, and their ages are measured against the server
 * clock that the tests set.
 */
#include <gmock/gmock.h>

#include "app/game_status.h"
#include "data/battle_regulation_holder.h"
#include "data/compe_records.h"
#include "data/observable_master_data.h"
#include "data/observable_user_data.h"
#include "data/regulation_extensions.h"
#include "data/reward_write_back.h"
#include "data/store/user_store.h"
#include "data/time_reward_extensions.h"
#include "data/user_data_hooks.h"
#include "data/user_ex.h"
#include "masterdata/account/account_table.h"
#include "masterdata/card/card_table.h"
#include "masterdata/news/news_tables.h"
#include "masterdata/text/server_date_time.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunables_table.h"
#include "protocol/message/follow.h"
#include "protocol/message/guild.h"
#include "protocol/message/score_totals.h"
#include "protocol/message/single_board.h"
#include "protocol/packet/game_packet.h"
#include "protocol/structure/deck.h"
#include "protocol/structure/hero.h"
#include "protocol/structure/reward.h"
#include "protocol/structure/single_board.h"
#include "protocol/structure/time_reward.h"
#include "support/master_data.h"
#include "support/scripted_server.h"
#include "support/signed_in_client.h"

namespace varnex {
namespace {

using namespace Main::CacheData;
using namespace structure;
using Data = ObservableUserData;
using Network::WebSocket::DateTimeExt;
using testing::ElementsAre;

TEST(CacheData, ANewKeyTakesThePlaceFreedLast) {
  // The key of a value is its tens, so 11 replaces 10, and 41 later replaces 40.
  IdCache cache([](int value) { return value / 10; });
  cache.AddAll({10, 20, 30, 40, 11});
  EXPECT_EQ(cache.Count(), 5);
  EXPECT_EQ(cache.Remove(2), 20);
  cache.Remove(3);
  cache.Put(50);
  cache.Put(60);
  EXPECT_EQ(cache.Put(41), 40);
  // Removing 20 and 30 frees places 1 and 2. 50 takes place 2, the one freed last, 60 takes place
  // 1, and 41 stands where 40 was.
  EXPECT_THAT(cache.List(), ElementsAre(11, 60, 50, 41));
  EXPECT_FALSE(cache.IsLoaded());
}

TEST(UserData, ALoaderAsksOnceAndStillWritesAfterItsSubscriberLeft) {
  SignedInClient client;
  // Reads off the earlier commands, so that the list compared below holds only those of the
  // loaders.
  client.Command("commands");
  // The subscriber leaves at once, yet the request goes out and its answer is cached, so the later
  // GetCard sends no second command.
  Data::GetCard(true).Subscribe().Dispose();
  Await(Data::GetDeck(true));
  Await(Data::GetCard(true));
  Await(Data::GetDeck(true));
  EXPECT_EQ(client.Command("commands"), "4 reqGetCardList SUCCESS\n5 reqGetDeckList SUCCESS\n");
  // A deck holds card ids, which BattleDeck resolves through the card cache.
  EXPECT_EQ(Data::BattleDeck(0)->card1, Data::Card().Get(Data::Deck().Get(0)->card1));
}

TEST(UserData, TheStandInServesEveryAccountLoaderAndGrantsEveryReward) {
  SignedInClient client;
  // Granted before the sign-in, so the totals checked below arrive through the sign-in and the
  // loaders.
  for (const int rewardId : {4, 12, 23, 31, 41, 51, 61, 71, 81, 101, 201, 201})
    client.Command(fmt::format("grant {}", rewardId));
  client.SignIn("Ann");
  for (const auto load :
       {Data::GetHero, Data::GetCard, Data::GetTicket, Data::GetUserMedal, Data::GetHeroMedal,
        Data::GetIcon, Data::GetProfileLabel, Data::GetPhrase, Data::GetPhraseList,
        Data::GetTimeReward, Data::GetPushOption, Data::GetFollowId, Data::GetFollowerId,
        Data::GetBlockId, Data::GetBlockedId}) {
    Await(load(true));
  }
  Await(Observe::WhenAllDone(Data::GetFollow(true), Data::GetFavoriteIcons(),
                             Data::GetFavoriteProfileLabels(), Data::SetReviewFlg()));
  EXPECT_EQ(Data::User()->moneyFree, 100);
  EXPECT_EQ(Data::User()->level, 3);
  EXPECT_EQ(Data::Ticket().Get(2)->count, 5);
  EXPECT_EQ(Data::UserMedalInfos().Get(0)->count, 25);
  EXPECT_EQ(Data::Icon().Get(101), 101);
  // Four slots and one for the prime pass, less the chip.
  EXPECT_EQ(Data::EmptyTimeRewardSlot(), 4);

  // Clear also takes away the loaded marks, not just the entries.
  Data::Clear();
  EXPECT_FALSE(Data::PushOption().IsLoaded());
  EXPECT_FALSE(Data::FollowId().IsLoaded());
}

class UserDataTest : public ScriptedServer<packet::GamePacket> {
 protected:
  UserDataTest() {
    // Guild 5 is in the list from the start, for the tests that check what an update or a fetch
    // does to it.
    Data::SetUser(MakePtr<User>(User{.userId = 1, .guildList = {MakePtr<Guild>(5)}}));
    SetServerNow(kNow);
  }

  static message::ResGetFollowList Follows(int firstId, int count) {
    message::ResGetFollowList page;
    for (int i = 0; i < count; ++i)
      page.userFollowProfile.push_back(MakePtr<UserFollowProfile>(MakePtr<Profile>(firstId + i)));
    return page;
  }

  // Set by its initialiser before the constructor's body runs, which passes it to SetServerNow.
  const DateTime kNow{2026, 5, 16, 9};
};

TEST_F(UserDataTest, ARewardReplacesTotalsAndKeepsTheGuilds) {
  Data::Ticket().Put(MakePtr<TicketInfo>(2, 5));
  // The reward's user carries only money, so taking it over whole would empty the guild list. The
  // ticket count is a new total: 3, not the sum 8.
  Extension::UpdateCache(MakePtr<RewardOverwrite>(
      RewardOverwrite{.user = MakePtr<User>(User{.moneyFree = 30}),
                      .cardInfo = {MakePtr<CardInfo>(7)},
                      .heroGachaTicketInfo = {MakePtr<TicketInfo>(2, 3)}}));
  EXPECT_EQ(AcGameStatus::Instance()->user->moneyFree, 30);
  EXPECT_EQ(Data::User()->guildList.size(), 1u);
  EXPECT_TRUE(Data::Card().Get(7));
  EXPECT_EQ(Data::Ticket().Get(2)->count, 3);
  EXPECT_TRUE(urls.empty());
}

// Free gems count only from 1 up; a day's challenges are spent only within 24 hours of the last;
// a guild member is online up to the tuned minutes after the last login.
TEST_F(UserDataTest, MoneyChallengesAndOnlineFollowTheirEdges) {
  // The columns are charged, free, charged only and the expected total. Free gems of -5 are left
  // out instead of lowering the total to 95.
  const std::tuple<int, int, bool, int> money[] = {
      {100, 50, false, 150}, {100, 50, true, 100}, {100, 0, false, 100}, {100, -5, false, 100}};
  for (const auto& [charged, free, chargedOnly, total] : money) {
    const auto user = MakePtr<User>(User{.moneyCharge = charged, .moneyFree = free});
    EXPECT_EQ(UserEx::Money(user, chargedOnly), total) << free;
  }

  // Level 2 starts at 100 experience, and panel is the day's number of challenges: 3 at level 1, 5
  // at level 2.
  SetRows<AcMasterDataAccount>("level,exp,panel\n1,0,3\n2,100,5");
  const auto ago = [&](TimeSpan span) { return DateTimeExt::ToUnixTime(kNow - span); };
  // Two challenges are used up. At 99 experience 3 - 2 = 1 is left, and at 100 it is 5 - 2 = 3.
  // From exactly 24 hours on, or with a last time of 0, the two no longer count and all 5 are
  // left.
  const std::tuple<int, int, int> challenges[] = {
      {99, ago(TimeSpan::FromHours(1)), 1},
      {100, ago(TimeSpan::FromHours(1)), 3},
      {100, ago(TimeSpan::FromHours(24) - TimeSpan::FromSeconds(1)), 3},
      {100, ago(TimeSpan::FromHours(24)), 5},
      {100, 0, 5}};
  for (const auto& [exp, last, left] : challenges) {
    const auto user =
        MakePtr<User>(User{.exp = exp, .challengeLastTime = last, .challengeCurrentCount = 2});
    EXPECT_EQ(UserEx::ChallengeCount(user), left) << exp << " " << last;
  }

  const auto isOnlineAfter = [&](int seconds) {
    return ProfileExt::IsOnline(Profile{.lastLogin = ago(TimeSpan::FromSeconds(seconds))});
  };
  // Leaves the table without the online tunable, so ten minutes apply: 600 seconds is still
  // online, 601 is not.
  SetRows<AcMasterDataAll>("name,param1\nBT_LV_MAX,30");
  EXPECT_TRUE(isOnlineAfter(600)) << "10 minutes without the tunable";
  EXPECT_FALSE(isOnlineAfter(601));
  SetTunable("GUILD_ONLINE_MEMBER_MINUTE", {5});
  EXPECT_TRUE(isOnlineAfter(300));
  EXPECT_FALSE(isOnlineAfter(301));
}

// Only a waiting chip has dates, and only those it gives.
TEST(TimeRewardDates, AreReadFromAWaitingChipThatGivesThem) {
  using structure::TimeReward;
  using State = TimeReward::State;
  const auto dates = [](State state, std::string start, std::string end) {
    const TimeReward reward{.state = state, .completedDate = end, .startDate = start};
    return std::pair{TimeReward_Extensions::StartDate(reward),
                     TimeReward_Extensions::EndDate(reward)};
  };
  const DateTime start = *DateTime::Parse("2026/12/01 10:00:00");
  const DateTime end = *DateTime::Parse("2026/12/01 13:00:00");
  EXPECT_EQ(dates(State::WAITING, "2026/12/01 10:00:00", "2026/12/01 13:00:00"),
            std::pair(start, end));
  EXPECT_EQ(dates(State::WAITING, "", ""), std::pair(DateTime::Min(), DateTime::Max()));
  // An opened chip may still carry both texts, but they are ignored in favour of the widest span,
  // Min to Max.
  EXPECT_EQ(dates(State::OPENED, "2026/12/01 10:00:00", "2026/12/01 13:00:00"),
            std::pair(DateTime::Min(), DateTime::Max()));
}

// A board counts as cleared or completed with exactly its sixteen challenges there. A medal's count
// is the new total, while tickets add up.
TEST_F(UserDataTest, BoardsNeedAllSixteenAndMedalsTakeTheNewTotal) {
  using State = SingleChallenge::State;
  const auto board = MakePtr<SingleBoard>(SingleBoard{.heroId = 10});
  // Number 0 is CLEAR and the rest COMPLETE. COMPLETE counts as cleared too, so the board is
  // cleared, but the one CLEAR keeps it from being completed.
  for (int number = 0; number < 16; ++number) {
    board->challengeList.push_back(MakePtr<SingleChallenge>(SingleChallenge{
        .challengeNo = number, .state = number == 0 ? State::CLEAR : State::COMPLETE}));
  }
  Data::SingleBoard().Put(board);
  EXPECT_TRUE(Data::IsClearAllSingleChalleng(10));
  EXPECT_FALSE(Data::IsCompleteAllSingleChalleng(10));
  Data::SetClearedSingleBattle(10, 5);
  EXPECT_EQ(Data::SingleBattleState(10, 5), static_cast<int>(State::CLEAR));
  // The cache shares this board object, so a seventeenth challenge added here reaches it and
  // breaks the count of exactly sixteen.
  board->challengeList.push_back(
      MakePtr<SingleChallenge>(SingleChallenge{.challengeNo = 16, .state = State::CLEAR}));
  EXPECT_FALSE(Data::IsClearAllSingleChalleng(10));
  // Hero 9 has no board yet. The call makes the entry that it marks, and that one challenge does
  // not clear a board.
  Data::SetClearedSingleBattle(9, 3);
  EXPECT_EQ(Data::SingleBattleState(9, 3), static_cast<int>(State::CLEAR));
  EXPECT_FALSE(Data::IsClearAllSingleChalleng(9));

  // The 6 added next replaces this 4 instead of making 10, while the tickets give 2 + 3 = 5.
  Data::UserMedalInfos().Put(MakePtr<UserMedalInfo>(UserMedalInfo{.medalType = 2, .count = 4}));
  Data::AddUserMedal(MakePtr<UserMedalInfo>(UserMedalInfo{.medalType = 2, .count = 6}));
  EXPECT_EQ(Data::UserMedalInfos().Get(2)->count, 6);
  Data::AddTicket(MakePtr<TicketInfo>(TicketInfo{.id = 3, .count = 2}));
  Data::AddTicket(MakePtr<TicketInfo>(TicketInfo{.id = 3, .count = 3}));
  EXPECT_EQ(Data::Ticket().Get(3)->count, 5);
}

// An answer without boards empties the cache and still fills it, so that the next load from the
// cache finishes without asking.
TEST_F(UserDataTest, AnAnswerWithoutBoardsStillFillsTheCache) {
  // Put does not mark the cache as loaded, so a load that accepts cached data must still ask.
  Data::SingleBoard().Put(MakePtr<SingleBoard>(SingleBoard{.heroId = 10}));
  ASSERT_FALSE(Data::SingleBoard().IsLoaded());
  Hear(Data::GetSingleBoard(true));
  Answer({}, message::ResGetSingleBoardList{});
  ASSERT_TRUE(StepUntil([&] { return !heard.empty(); }, 2));
  EXPECT_EQ(Data::SingleBoard().Count(), 0);
  EXPECT_TRUE(Data::SingleBoard().IsLoaded());
  const size_t asked = sent.size();
  Hear(Data::GetSingleBoard(true));
  // The second ok is there without a frame step, as the loaded cache answers on subscribing.
  EXPECT_THAT(heard, ElementsAre("ok", "ok"));
  EXPECT_EQ(sent.size(), asked);
  // The board put in by hand is gone, and a battle without a board reads as state 0.
  EXPECT_EQ(Data::SingleBattleState(10, 1), 0);
}

TEST_F(UserDataTest, APopupIsDueOncePerCycle) {
  // Cycles of seven days begin on the 1st, 8th and 15th at 10:00. The popup is due if it was last
  // read before the current cycle, compared by day.
  const message::ResGetHighlight::LoginPopupInfo popup{
      .start_date = DateTimeExt::ToUnixTime({2026, 5, 1, 10}), .cycle = 7};
  const auto isDue = [&](DateTime read) {
    return LoginPopupInfo_Extensions::IsPopup(popup, DateTimeExt::ToUnixTime(read));
  };
  // Now the 16th at 9:00: the cycle began on the 15th at 10:00.
  EXPECT_TRUE(isDue({2026, 5, 14}));
  EXPECT_TRUE(isDue({2026, 5, 8, 11}));
  // An hour before the cycle began, but already on its first day, so it counts as seen.
  EXPECT_FALSE(isDue({2026, 5, 15, 9}));
  EXPECT_FALSE(isDue({2026, 5, 15, 23}));
  EXPECT_FALSE(isDue({2026, 4, 15})) << "only the day of the month is compared";
  EXPECT_FALSE(isDue({2026, 5, 16, 8})) << "seen in this cycle, on the next day";
}

TEST_F(UserDataTest, FollowsArePagedAndNeverDoubled) {
  Hear(Data::GetFollow(true));
  Hear(Data::GetFollow(true));
  // 10000 follows make a full page, so the rest is asked for at offset 10000. The next answer
  // repeats ids 1 and 2, and the count of 10000 + 1 shows that they are held once.
  Answer({}, Follows(1, 10000));
  Answer({}, Follows(1, 2));
  EXPECT_EQ(Answer({}, Follows(10001, 1))->rpc->Get<message::ReqGetFollowList>()->offset, 10000);
  EXPECT_EQ(Data::Follow().Count(), 10001);

  Hear(Data::GetFollow(false));
  Answer({.result = packet::Result::ERROR_OUT_OF_TERM});
  EXPECT_THAT(heard, ElementsAre("ok", "ok", "ERROR_OUT_OF_TERM"));
  // A failed load keeps the entries but loses the loaded mark.
  EXPECT_EQ(Data::Follow().Count(), 10001);
  EXPECT_FALSE(Data::Follow().IsLoaded());
}

// Id lists serve from the cache for under a minute, a guild's details for under five. The server
// clock is set in whole seconds.
TEST_F(UserDataTest, CachesGrowOldAtAMinuteAndAGuildAtFive) {
  // Sets the clock to an age in seconds and tells whether the load sent a request, by the number
  // sent before and after.
  const auto asksAfter = [&](auto load, int seconds) {
    SetServerNow(kNow.AddSeconds(seconds));
    const size_t before = sent.size();
    Hear(load(true));
    // Long enough for the connection to open and settle.
    StepSeconds(2);
    return sent.size() > before;
  };
  // Setting the time of the last update is enough for the cache to serve without a load.
  Data::FollowId().SetLastUpdate(kNow);
  Data::FollowerId().SetLastUpdate(kNow);
  EXPECT_FALSE(asksAfter(&Data::GetFollowId, 59));
  EXPECT_FALSE(asksAfter(&Data::GetFollowerId, 59));
  EXPECT_TRUE(asksAfter(&Data::GetFollowId, 60));
  Tell({.reqestId = sent.back()->session->reqestId}, message::ResGetFollowIdList{});
  EXPECT_TRUE(asksAfter(&Data::GetFollowerId, 60));

  // Has a member because a guild without members wants fetching at any age.
  const auto target = MakePtr<Guild>(Guild{.guildId = 5, .members = {MakePtr<Profile>(1)}});
  // Fetch times are kept by guild id, apart from the guild object. At 299 seconds the details
  // still serve, and at 300 they are old.
  Store().guildInfoLastUpdates[5] = kNow;
  const std::pair<int, bool> cases[] = {{0, false}, {299, false}, {300, true}, {301, true}};
  for (const auto& [seconds, isOld] : cases) {
    SetServerNow(kNow.AddSeconds(seconds));
    EXPECT_EQ(Data::IsNeedToReloadGuildInfo(target), isOld) << seconds;
  }
}

TEST_F(UserDataTest, BattleScoresAreAskedForTheLastFiftySixDays) {
  Hear(Data::GetBattleScore(false));
  const auto window = Next()->rpc->Get<message::ReqGetBattleScore>();
  EXPECT_EQ(window->requestByTimeEndSeconds, DateTimeExt::ToUnixTime(kNow));
  // 56 days back from May 16: 16 reach April 30, 30 more reach March 31, and the last 10 reach
  // March 21, at the same hour.
  EXPECT_EQ(window->requestByTimeStartSeconds, DateTimeExt::ToUnixTime({2026, 3, 21, 9}));
}

// A guild the player was put out of refreshes the guild list before it comes back, no longer main
// and marked as put out; only a joined guild keeps the time of its fetch, and a guild without
// members, or none, always wants fetching.
TEST_F(UserDataTest, AGuildThePlayerWasPutOutOfRefreshesTheListFirst) {
  Data::User()->guildList.at(0)->joinStatus = Guild::JoinStatus::JOINED;
  Data::User()->guildList.at(0)->isMainGuild = true;
  const auto details = [](int guildId, Guild::JoinStatus status) {
    // The one member rules out an empty member list as the reason for another fetch.
    auto guild = MakePtr<Guild>(Guild{.guildId = guildId, .members = {MakePtr<Profile>(1)}});
    guild->joinStatus = status;
    return message::ResGetGuildInfo{.guildInfo = guild};
  };
  Ptr<Guild> emitted;
  const auto fetch = [&](int guildId) {
    // Cleared first, so that a guild found here afterwards comes from this fetch.
    emitted = nullptr;
    Data::GetGuildInfo(MakePtr<Guild>(guildId)).Subscribe(this, [&](const Ptr<Guild>& guild) {
      emitted = guild;
    });
  };
  auto asked = MakePtr<Guild>(7);
  asked->joinStatus = Guild::JoinStatus::JOIN_REQUEST;
  Data::User()->guildList.push_back(asked);
  // 9 is not in the player's list and 7 has only asked to join. Neither keeps a fetch time, so
  // both want fetching again at once.
  for (const int other : {9, 7}) {
    fetch(other);
    Answer({}, details(other, Guild::JoinStatus::NONE));
    ASSERT_TRUE(emitted);
    EXPECT_TRUE(Data::IsNeedToReloadGuildInfo(emitted)) << other;
  }
  fetch(5);
  Answer({}, details(5, Guild::JoinStatus::JOINED));
  ASSERT_TRUE(emitted);
  EXPECT_FALSE(Data::IsNeedToReloadGuildInfo(emitted));
  // The fetch time of guild 5 is fresh, but this object has no members.
  EXPECT_TRUE(Data::IsNeedToReloadGuildInfo(MakePtr<Guild>(5)));
  EXPECT_TRUE(Data::IsNeedToReloadGuildInfo(nullptr));

  fetch(5);
  message::ResGetGuildInfo putOut = details(5, Guild::JoinStatus::FORCE_LEAVE);
  putOut.guildInfo->isMainGuild = true;
  Answer({}, putOut);
  // The guild is held back until the guild list, which is asked for next, has been answered.
  EXPECT_FALSE(emitted);
  auto kept = MakePtr<Guild>(5);
  // The list says JOINED, yet the emitted guild keeps the FORCE_LEAVE of its details.
  kept->joinStatus = Guild::JoinStatus::JOINED;
  EXPECT_TRUE(Answer({}, message::ResGetGuildList{.guildList = {kept}})
                  ->rpc->Has<message::ReqGetGuildList>());
  ASSERT_TRUE(emitted);
  EXPECT_EQ(emitted->guildId, 5);
  EXPECT_FALSE(emitted->isMainGuild);
  EXPECT_EQ(emitted->joinStatus, Guild::JoinStatus::FORCE_LEAVE);
}

// The follow list asked with an age of 300 seconds comes from the cache right after it was paged,
// and is paged again from the start after a page failed.
TEST_F(UserDataTest, TheFollowListServesFiveMinutesUnlessAPageFailed) {
  // A number gives the greatest age in seconds in place of yes or no. Three follows are less than
  // a full page, so one answer ends the load.
  Hear(Data::GetFollow(300.0));
  Answer({}, Follows(1, 3));
  const size_t asked = sent.size();
  Hear(Data::GetFollow(300.0));
  StepSeconds(1);
  EXPECT_EQ(sent.size(), asked);
  Hear(Data::GetFollow(false));
  Answer({.result = packet::Result::ERROR_OUT_OF_TERM});
  Hear(Data::GetFollow(300.0));
  // The entries are still young, but the failed page took the loaded mark, so paging restarts at
  // offset 0. The count of 2 below shows that the three earlier entries were dropped.
  EXPECT_EQ(Answer({}, Follows(1, 2))->rpc->Get<message::ReqGetFollowList>()->offset, 0);
  EXPECT_THAT(heard, ElementsAre("ok", "ok", "ERROR_OUT_OF_TERM", "ok"));
  EXPECT_EQ(Data::Follow().Count(), 2);
  EXPECT_TRUE(Data::Follow().IsLoaded());
}

TEST_F(UserDataTest, AGuildErrorWaitsForItsDialog) {
  std::function<void()> close;
  int dissolved = 0;
  // Keeps the callback instead of calling it, which acts as a dialog left open. The dissolved
  // guild is announced at once, but the error reaches the subscriber only after close.
  Global<UserDataHooks>().showError = [&](const StreamError&, const auto& closed) {
    close = closed;
  };
  Global<UserDataHooks>().guildDissolved.Subscribe(this, [&](int guildId) { dissolved = guildId; });
  Hear(Data::GetGuildInfo(MakePtr<Guild>(5)));
  Answer({.result = packet::Result::ERROR_GUILD_DISSOLVED});
  EXPECT_EQ(dissolved, 5);
  EXPECT_THAT(heard, ElementsAre());
  close();
  EXPECT_THAT(heard, ElementsAre("ERROR_GUILD_DISSOLVED"));
}

TEST_F(UserDataTest, TheCurrentTournamentIsOneThePlayerPlaysIn) {
  using common::CompetitionRoom;
  const int start = DateTimeExt::ToUnixTime(kNow);
  const auto join = [&](int roomId, int creator, int minutes) {
    Data::UpdateJoinCompe(
        MakePtr<CompetitionRoom>(CompetitionRoom{.roomId = roomId,
                                                 .createUserId = creator,
                                                 .competitionStartTime = start,
                                                 .competitionTermMinutes = minutes,
                                                 .isJoined = true}));
  };
  // Half a minute of aggregation: a battle of 60 minutes ends at 3600 seconds, and the aggregation
  // at 3630.
  SetTunable("COMPE_AGGREGATE_TIME", {0.5f});
  join(1, 1, 30);
  EXPECT_EQ(Data::GetJoinCompeInfo()->CompeRoom->roomId, 1);
  // Joined twice under one id, room 2 counts once, and room 1, which the player created, does not
  // count.
  join(2, 9, 60);
  join(2, 9, 60);
  EXPECT_EQ(Data::GetNumJoinedCompe(), 1);
  using enum common::CompetitionState;
  // Each edge second still belongs to the earlier state. BATTLE at 3600 can only be room 2, as the
  // 30 minutes of room 1 ended at 1800.
  for (const auto& [seconds, state] :
       std::map<int, common::CompetitionState>{{0, STATE_RECRUIT},
                                               {3600, STATE_BATTLE},
                                               {3630, STATE_AGGREGATE},
                                               {3631, STATE_FINISH}}) {
    SetServerNow(kNow.AddSeconds(seconds));
    EXPECT_EQ(Data::GetJoinCompeInfo()->CompeRoom->competitionState, state) << seconds;
    EXPECT_EQ(Data::CanPlayCompetitionBattleOnly(), state == STATE_BATTLE || state == STATE_FINISH);
  }
}

TEST_F(UserDataTest, OwnRulesAreSavedButNotTheOfficialOnes) {
  // Gives a reference into the working rules of a slot, so callers can read or assign the time.
  // The slot is selected before its list is fetched, and it must have a BATTLE_TIME rule, as the
  // entry found is dereferenced.
  const auto timeOf = [](BattleRegulationHolder& holder, int slot) -> int& {
    holder.SetSelectedIndex(slot);
    const auto& rules = holder.BattleRegulationListWork()->regulations;
    return (*std::ranges::find(rules, common::BattleRegulation::RegulationType::BATTLE_TIME,
                               &common::BattleRegulation::type))
        ->valueInt;
  };
  BattleRegulationHolder edited(ESaveId::HomeBattleRegulationCustom);
  // The right side of an assignment runs first, so slot 4 is written and then slot 2, which stays
  // selected for Save.
  timeOf(edited, 2) = timeOf(edited, 4) = 777;
  edited.Save();
  timeOf(edited, 2) = 1;
  edited.Revert();
  EXPECT_EQ(timeOf(edited, 2), 777);
  // A new holder on the same save id shows what was stored: the edit of slot 2, but not that of
  // slot 4.
  BattleRegulationHolder restarted(ESaveId::HomeBattleRegulationCustom);
  EXPECT_EQ(timeOf(restarted, 2), 777);
  EXPECT_NE(timeOf(restarted, 4), 777);
}

TEST_F(UserDataTest, DecksAreRepairedOnlyOnceTheCardTableHasLoaded) {
  // Without the card table an unknown card cannot be told from a known one, so 999 stays. The load
  // then repairs the deck that is already cached.
  AcMasterDataCard::Instance()->Clear();
  Data::Deck().Put(MakePtr<DeckInfo>(DeckInfo{.card3 = 999}));
  EXPECT_EQ(Data::Deck().Get(0)->card3, 999);
  Await(ObservableMasterData::Load<AcMasterDataCard, AcMasterDataFixBanner>());
  EXPECT_EQ(Data::Deck().Get(0)->card3, AcMasterDataCard::FAIL_SAFE_CARD_ID);

  AcMasterDataText::RequestRelease(TEXT_GROUP_INDEX::CARD);
  Await(ObservableMasterData::LoadText(TEXT_GROUP_INDEX::CARD));
  // MAX is not a group that can be loaded, and the load fails with an exception.
  EXPECT_THROW(Await(ObservableMasterData::LoadText(TEXT_GROUP_INDEX::MAX)), std::runtime_error);
}

TEST_F(UserDataTest, MissingNewsResetsTheStampButLoadsTheRest) {
  const auto highlight = MakePtr<message::ResGetHighlight>();
  highlight->infomation = MakePtr<message::ResGetHighlight::InfomationJson>(9, R"([{"id": 321}])");
  Data::SetHighlight(highlight);
  // Before the load the stamp equals the highlight's 9. Afterwards it is 0 and no longer matches,
  // while record 321 of the same highlight is in the table.
  Data::SetLastUpdateInfomation(9);
  Await(ObservableMasterData::LoadInformation());
  EXPECT_EQ(Data::LastUpdateInfomation(), 0);
  EXPECT_TRUE(AcMasterDataInfomation::GetRecordById(321));
}

// The review reminder compares app versions as numbers: each part of "1.2.3" counts a hundred
// times the one after it, and a part that is not a number counts nothing.
TEST(BundleVersionToNumber, EachPartIsWorthAHundredOfTheNext) {
  // 1 * 10000 + 2 * 100 + 3 = 10203. The weights count from the last part, so 2.10 gives 2 * 100 +
  // 10 = 210, and the x below leaves 0 in the last place.
  EXPECT_EQ(BundleVersionToNumber("1.2.3"), 10203);
  EXPECT_EQ(BundleVersionToNumber("2.10"), 210);
  EXPECT_EQ(BundleVersionToNumber("1.2.x"), 10200);
}

}  // namespace
}  // namespace varnex
