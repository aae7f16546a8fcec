// One account's piles of tournaments and of tournament chat lines, which every other player would
// pay for: the tournaments that one player may make are bounded, and what is over, or a chat's
// older lines, is read by no request of another player.
#include <algorithm>
#include <chrono>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "protocol/codec/record_pool.h"
#include "protocol/message/competition.h"
#include "protocol/message/competition_battle.h"
#include "protocol/message/competition_chat.h"
#include "protocol/message/sign_in.h"
#include "protocol/structure/user.h"
#include "standin/game/account.h"
#include "standin/game/tournaments/tournament_document.h"
#include "standin/hostile/allocated_bytes.h"
#include "standin/hostile/hostile_bed.h"
#include "standin/hostile/largest_rooms.h"

namespace varnex::standin::hostile {
namespace {

using namespace message;
using packet::Result;

int Create(GameClient& owner, bool isJoinHost = false) {
  const auto created = owner.Ask(Cup(nullptr, "Cup", isJoinHost));
  return created.result == Result::SUCCESS ? created.message->roomId : 0;
}

// One who makes tournaments and dissolves them at once holds only a few open, and makes only ten
// within the hour; the game holds a few hundred open in all.
TEST(HostileTournamentPiles, OnePlayerMakesOnlyAFewTournaments) {
  HostileBed bed;
  GameClient& mallory = bed.SignUp("Mallory");
  GameClient& ann = bed.SignUp("Ann");
  std::vector<int> open;
  for (int made = 0; made < 3; ++made) open.push_back(Create(mallory));
  EXPECT_THAT(open, testing::Each(testing::Gt(0)));
  EXPECT_EQ(mallory.Ask(Cup(nullptr)).result, Result::ERROR_COMPE_CREATE_CAPACITY_OVER_SELF);
  int made = 3;
  Result refused = Result::SUCCESS;
  for (; made < 20 && refused == Result::SUCCESS; ++made) {
    ASSERT_EQ(mallory.Ask(ReqDissolveCompetition{.roomId = open.back()}).result, Result::SUCCESS);
    open.pop_back();
    const auto created = mallory.Ask(Cup(nullptr));
    refused = created.result;
    if (created.message) open.push_back(created.message->roomId);
  }
  EXPECT_EQ(refused, Result::ERROR_COMPE_CREATE_CAPACITY_OVER_SELF);
  EXPECT_EQ(made, 11) << "ten within the hour";
  EXPECT_GT(Create(ann), 0) << "others are not held back";
  // An hour on, all are over, and the player may make more.
  bed.Control("step 3601");
  EXPECT_GT(Create(mallory), 0);

  // Open ones of many players, up to what the game holds.
  bed.Read([&] {
    Store& store = bed.Game().GetStore();
    const TournamentDocument model = store.Get<TournamentDocument>(open.front());
    const int start = bed.Game().Now() + 60;
    while (LiveTournamentIds(bed.Game()).size() < kMostOpenTournaments) {
      const int roomId = store.NextNumber("tournament");
      TournamentDocument& copy = store.Get<TournamentDocument>(roomId);
      copy = model;
      copy.isDissolved = false;
      copy.room = VnxSerializer::DeepCopy(*model.room);
      copy.room->roomId = roomId;
      copy.room->competitionStartTime = start;
      NoteLive(bed.Game(), roomId);
    }
    return true;
  });
  EXPECT_EQ(ann.Ask(Cup(nullptr)).result, Result::ERROR_COMPE_CREATE_CAPACITY_OVER_GAME);
  bed.ExpectServing(ann);
}

// Three hundred open tournaments of ten owners, as a few addresses would hold them: once read, a
// list of them all looks for none of them or their owners in the database again and prepares no
// statement, so that it costs what a list of one does but for the longer answer.
TEST(HostileTournamentPiles, AListOfManyOpenTournamentsLooksForNoneOfThemAgain) {
  HostileBed bed;
  GameClient& ann = bed.SignUp("Ann");
  std::vector<int> owners;
  for (int owner = 0; owner < 10; ++owner)
    owners.push_back(bed.SignUp(fmt::format("Owner{}", owner)).UserId());
  const int roomId = Create(ann);
  ASSERT_GT(roomId, 0);
  const auto list = [&](size_t listed) {
    const Store::Traffic before = bed.Game().GetStore().Counted();
    const auto answer = ann.Ask(ReqGetCompetitionList{});
    EXPECT_EQ(answer.result, Result::SUCCESS);
    if (answer.message) EXPECT_EQ(answer.message->competitionRoomList.size(), listed);
    const Store::Traffic after = bed.Game().GetStore().Counted();
    return std::pair(after.lookups - before.lookups, after.prepared - before.prepared);
  };
  // What the stand-in and the client allocate for a list, with the answer's length.
  const auto allocated = [&](size_t listed) {
    size_t bytes = 0;
    const size_t allocatedBytes = BytesAllocatedBy([&] {
      const auto answer = ann.Ask(ReqGetCompetitionList{});
      ASSERT_TRUE(answer.message);
      EXPECT_EQ(answer.message->competitionRoomList.size(), listed);
      bytes = answer.bytes;
    });
    return std::pair(allocatedBytes, bytes);
  };
  list(1);
  const auto [alone, alonePrepared] = list(1);
  const auto [aloneAllocated, aloneBytes] = allocated(1);

  bed.Read([&] {
    Store& store = bed.Game().GetStore();
    const TournamentDocument model = store.Read<TournamentDocument>(roomId);
    for (int made = 0; made < 299; ++made) {
      const int id = store.NextNumber("tournament");
      TournamentDocument& copy = store.Get<TournamentDocument>(id);
      copy = model;
      copy.room = VnxSerializer::DeepCopy(*model.room);
      copy.room->roomId = id;
      copy.room->createUserId = owners.at(made % owners.size());
      NoteLive(bed.Game(), id);
    }
    return true;
  });
  list(300);
  const auto [many, manyPrepared] = list(300);
  RecordProperty("lookups", fmt::format("{} with one tournament, {} with 300", alone, many));
  // Nor does it allocate for each room much more than its bytes written and read a few times over
  // (about 17 times its bytes, where a copy of each room from the allocator took 25): a room that
  // looks the same to every stranger is kept written, and the list copies its bytes.
  const auto [manyAllocated, manyBytes] = allocated(300);
  const double perRoom = static_cast<double>(manyAllocated - aloneAllocated) / 299;
  const double bytesPerRoom = static_cast<double>(manyBytes - aloneBytes) / 299;
  RecordProperty("allocated", fmt::format("{:.0f} bytes a room of {:.0f}", perRoom, bytesPerRoom));
  // A sanitizer's build takes every record from its own allocator, which finds what a pool hides.
  if (VARNEX_POOLS_RECORDS) EXPECT_LT(perRoom, 20 * bytesPerRoom);
  EXPECT_LE(many, alone);
  EXPECT_EQ(manyPrepared, 0);
  EXPECT_EQ(alonePrepared, 0);
  const auto answer = ann.Ask(ReqGetCompetitionList{});
  ASSERT_TRUE(answer.message);
  EXPECT_EQ(answer.message->competitionRoomList.back()->sponsorUserName, "Owner8");
  bed.ExpectServing(ann);
}

// 10,000 tournaments that one account made and that are over, and 10,000 chat lines that it sent
// into an honest tournament, as they would stand in the store: an honest player's sign-in, list,
// chat line and join cost no more than twice what they cost without them (with a chat as long as
// the room shows).
TEST(HostileTournamentPiles, WhatIsOverCostsAnHonestPlayerNothing) {
  HostileBed bed;
  GameClient& ann = bed.SignUp("Ann");
  GameClient& bob = bed.SignUp("Bob");
  GameClient& cid = bed.SignUp("Cid");
  GameClient& mallory = bed.SignUp("Mallory");
  for (const GameClient* player : {&ann, &bob, &cid, &mallory})
    bed.Control(fmt::format("rank 5 {}", player->UserId()));
  const int roomId = Create(ann, true);
  ASSERT_GT(roomId, 0);
  ASSERT_EQ(bob.Ask(ReqJoinCompetition{.roomId = roomId}).result, Result::SUCCESS);
  ASSERT_EQ(mallory.Ask(ReqJoinCompetition{.roomId = roomId}).result, Result::SUCCESS);
  // A chat as long as the room shows, so that only what lies past it differs.
  for (int line = 0; line < 50; ++line) {
    ASSERT_EQ(
        ann.Ask(ReqSendChat{.roomId = roomId, .chatMessage = fmt::format("line {}", line)}).result,
        Result::SUCCESS);
  }
  const auto measure = [&] {
    return TournamentVisitCosts(bed, bob, cid, roomId, [&] {
      EXPECT_EQ(bob.Ask(ReqLogin{.userId = bob.UserId()}).result, Result::SUCCESS);
      EXPECT_EQ(bob.Ask(ReqGetJoinCompetition{}).result, Result::SUCCESS);
    });
  };
  const Costs fresh = measure();

  bed.Read([&] {
    Store& store = bed.Game().GetStore();
    TournamentDocument& honest = store.Get<TournamentDocument>(roomId);
    const TournamentDocument model = honest;
    for (int line = 0; line < 10'000; ++line) {
      honest.chat.push_back(MakePtr<common::ChatMessage>(
          common::ChatMessage{.userId = mallory.UserId(),
                              .playerName = "Mallory",
                              .chatMessage = fmt::format("{:05} {}", line, std::string(50, 'x'))}));
    }
    // Made a day ago and over, each short of players, as one player can make them one after
    // another.
    for (int made = 0; made < 10'000; ++made) {
      const int id = store.NextNumber("tournament");
      TournamentDocument& over = store.Get<TournamentDocument>(id);
      over.room = VnxSerializer::DeepCopy(*model.room);
      over.room->roomId = id;
      over.room->createUserId = mallory.UserId();
      over.room->competitionStartTime = bed.Game().Now() - 24 * 60 * 60;
      over.isSettled = true;
      NoteTournamentOf(bed.Game(), mallory.UserId(), id);
    }
    return true;
  });
  // The chat's older lines move out with the first line after them.
  ASSERT_EQ(mallory.Ask(ReqSendChat{.roomId = roomId, .chatMessage = "first"}).result,
            Result::SUCCESS);
  const Costs piled = measure();
  ExpectAtMostTwiceTheBytes(fresh, piled);
  const auto info = bob.Ask(ReqGetCompetitionInfo{.roomId = roomId});
  ASSERT_EQ(info.result, Result::SUCCESS);
  ASSERT_EQ(info.message->recentChatList.size(), 50u);
  EXPECT_EQ(info.message->recentChatList.back()->chatMessage, "hello");
  // In its battles, a queue open: a step of the clock reads the tournaments with a queue, not those
  // that are over.
  ASSERT_EQ(cid.Ask(ReqJoinCompetition{.roomId = roomId}).result, Result::SUCCESS);
  bed.Control("step 121");
  const auto [heroId, deckNo] = bed.Read([&] {
    const structure::User& user = bed.Game().AccountOf(bob.UserId()).User();
    return std::pair(user.mainHeroId, user.mainDeckNo);
  });
  ASSERT_EQ(bob.Ask(ReqEntryCompeBattle{.compeRoomId = roomId, .deckNo = deckNo, .heroId = heroId})
                .result,
            Result::SUCCESS);
  const Store::Traffic before = bed.Game().GetStore().Counted();
  bed.Control("step 1");
  const Store::Traffic after = bed.Game().GetStore().Counted();
  EXPECT_LT(after.loaded - before.loaded + after.saved - before.saved, 64 << 10);
  EXPECT_THAT(bed.Control("tournaments"), testing::HasSubstr("queued"));

  // Mallory's own list still shows its latest.
  const auto own = mallory.Ask(ReqGetJoinCompetition{});
  ASSERT_EQ(own.result, Result::SUCCESS);
  EXPECT_GT(own.message->joinRoomList.size(), 1u);
  EXPECT_LE(own.message->joinRoomList.size(), 25u);
  bed.ExpectServing(bob);
}

// One address signs up account after account, each making as many tournaments as it may own: the
// address holds twenty open ones at most, so that some twenty-five addresses would be needed to
// hold all that the game holds, and of them fresh accounts make fifteen, the last five being kept
// for its accounts of before. Another address still makes its own, a tournament that is over frees
// its place, and an honest player's sign-in costs what it did.
TEST(HostileTournamentPiles, OneAddressHoldsOnlyAShareOfTheOpenTournaments) {
  HostileBed bed;
  constexpr const char* kMallorys = "127.0.0.2";
  GameClient& ann = bed.SignUp("Ann", "127.0.0.3");
  const auto signIn = [&] {
    EXPECT_EQ(ann.Ask(ReqLogin{.userId = ann.UserId()}).result, Result::SUCCESS);
    EXPECT_EQ(ann.Ask(ReqGetJoinCompetition{}).result, Result::SUCCESS);
  };
  const Cost fresh = CostOf(bed, signIn);
  std::vector<std::pair<GameClient*, int>> made;
  int refused = 0;
  for (int account = 0; account < 10; ++account) {
    GameClient& mallory = bed.SignUp(fmt::format("Mallory{}", account), kMallorys);
    for (int cup = 0; cup < 3; ++cup) {
      const auto created = mallory.Ask(Cup(nullptr));
      if (created.result == Result::SUCCESS) {
        made.emplace_back(&mallory, created.message->roomId);
      } else {
        EXPECT_EQ(created.result, Result::ERROR_COMPE_CREATE_CAPACITY_OVER_GAME);
        ++refused;
      }
    }
  }
  EXPECT_EQ(made.size(), 15u);
  EXPECT_EQ(refused, 15);
  EXPECT_GT(Create(ann), 0) << "another address is not held back";

  const auto [owner, roomId] = made.back();
  ASSERT_EQ(owner->Ask(ReqDissolveCompetition{.roomId = roomId}).result, Result::SUCCESS);
  EXPECT_GT(Create(*owner), 0) << "one that is over frees its place";
  EXPECT_EQ(bed.SignUp("Mallory", kMallorys).Ask(Cup(nullptr)).result,
            Result::ERROR_COMPE_CREATE_CAPACITY_OVER_GAME);

  const Cost flooded = CostOf(bed, signIn);
  const std::string figures =
      fmt::format("{} bytes and {:.2f} ms, then {} bytes and {:.2f} ms", fresh.bytes,
                  fresh.milliseconds, flooded.bytes, flooded.milliseconds);
  RecordProperty("sign-in", figures);
  fmt::print("sign-in: {}\n", figures);
  EXPECT_LE(flooded.bytes, 2 * fresh.bytes);
  bed.ExpectServing(ann);
}

}  // namespace
}  // namespace varnex::standin::hostile
