// A host who changes seats within the own room, and other moves between rooms that leave one room
// before writing to another.
#include <functional>
#include <map>

#include <gmock/gmock.h>

#include "engine/base/format.h"
#include "protocol/message/arena_room.h"
#include "protocol/message/custom_room.h"
#include "protocol/message/follow.h"
#include "protocol/message/sign_in.h"
#include "protocol/message/timeline.h"
#include "standin/game/account.h"
#include "standin/game/account/invitations.h"
#include "standin/game/rooms/rooms.h"
#include "standin/hostile/hostile_bed.h"
#include "standin/hostile/main_hero.h"

namespace varnex::standin::hostile {
namespace {

using namespace message;
using packet::Result;
using Event = PshCustomRoom::EventType;

struct Seats {
  size_t players = 0;
  size_t audience = 0;
  int hostId = 0;
};

std::optional<Seats> SeatsOf(HostileBed& bed, int roomId) {
  const CustomRoom* room = bed.Servers().Get<Rooms>().FindCustom(roomId);
  if (!room) return std::nullopt;
  return Seats{room->players.size(), room->audience.size(), room->hostId};
}

// The room that the player's latest create or join put it in, from the push that follows the
// answer; 0 if there is none.
int JoinedRoom(GameClient& player) {
  int roomId = 0;
  for (const Ptr<PshCustomRoom>& push : player.TakePushes<PshCustomRoom>()) {
    const bool joined = push->type == Event::EVENT_JOIN || push->type == Event::EVENT_JOIN_AUDIENCE;
    if (joined && push->userId == player.UserId()) roomId = push->roomId;
  }
  return roomId;
}

// Opens a room of the kind, custom or team, as its host's game does.
Result OpenRoom(HostileBed& bed, GameClient& host, bool isCustom) {
  if (isCustom) {
    return host.Ask(ReqCreateCustomRoom{.stageId = 1, .heroId = MainHero(bed, host)}).result;
  }
  return host
      .Ask(ReqCreateArenaRoom{.heroId = MainHero(bed, host),
                              .arenaType = structure::ArenaType::ARENA_TYPE_RANK})
      .result;
}

// A player of the shared address, signed in from there as the game does first.
GameClient& SignInAtHome(HostileBed& bed, const std::string& name) {
  GameClient& player = bed.SignUp(name, "127.0.0.2");
  EXPECT_EQ(player.Ask(ReqLogin{.userId = player.UserId()}).result, Result::SUCCESS);
  return player;
}

// A watching host takes a seat in the own room, and a playing host moves to its audience: the room
// stays open around the host, and a guest who waits in it hears the change.
TEST(HostileRooms, AHostChangesSeatsInTheOwnRoom) {
  HostileBed bed;
  GameClient& mallory = bed.SignUp("Mallory");
  GameClient& ann = bed.SignUp("Ann");
  const int hero = MainHero(bed, mallory);

  ASSERT_EQ(mallory.Ask(ReqCreateCustomRoomAsAudience{.stageId = 1, .maxAudienceNum = 5}).result,
            Result::SUCCESS);
  const int watched = JoinedRoom(mallory);
  ASSERT_NE(watched, 0);
  ASSERT_EQ(ann.Ask(ReqJoinCustomRoomAsAudience{.roomId = watched}).result, Result::SUCCESS);
  JoinedRoom(ann);
  mallory.TakePushes<PshCustomRoom>();
  const auto seated = mallory.Ask(ReqJoinCustomRoom{.roomId = watched, .heroId = hero});
  EXPECT_EQ(seated.result, Result::SUCCESS);
  ASSERT_TRUE(SeatsOf(bed, watched));
  EXPECT_EQ(SeatsOf(bed, watched)->players, 1u);
  EXPECT_EQ(SeatsOf(bed, watched)->audience, 1u);
  EXPECT_EQ(SeatsOf(bed, watched)->hostId, mallory.UserId());
  const auto heard = ann.TakePushes<PshCustomRoom>();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0]->type, Event::EVENT_JOIN);
  EXPECT_EQ(heard[0]->player.size(), 1u);

  ASSERT_EQ(mallory.Ask(ReqLeaveCustomRoom{.roomId = watched}).result, Result::SUCCESS);
  ASSERT_EQ(
      mallory.Ask(ReqCreateCustomRoom{.stageId = 1, .maxAudienceNum = 5, .heroId = hero}).result,
      Result::SUCCESS);
  const int played = JoinedRoom(mallory);
  ASSERT_NE(played, 0);
  EXPECT_EQ(mallory.Ask(ReqJoinCustomRoomAsAudience{.roomId = played}).result, Result::SUCCESS);
  ASSERT_TRUE(SeatsOf(bed, played));
  EXPECT_EQ(SeatsOf(bed, played)->players, 0u);
  EXPECT_EQ(SeatsOf(bed, played)->audience, 1u);
  bed.ExpectServing(ann);
}

// A host who moves into another room leaves the own room closed behind, in either seat.
TEST(HostileRooms, AHostWhoJoinsAnotherRoomClosesTheOwn) {
  HostileBed bed;
  GameClient& mallory = bed.SignUp("Mallory");
  GameClient& ann = bed.SignUp("Ann");
  const int hero = MainHero(bed, mallory);
  ASSERT_EQ(ann.Ask(ReqCreateCustomRoomAsAudience{.stageId = 1, .maxAudienceNum = 5}).result,
            Result::SUCCESS);
  const int annsRoom = JoinedRoom(ann);

  ASSERT_EQ(mallory.Ask(ReqCreateCustomRoomAsAudience{.stageId = 1, .maxAudienceNum = 5}).result,
            Result::SUCCESS);
  const int own = JoinedRoom(mallory);
  EXPECT_EQ(mallory.Ask(ReqJoinCustomRoom{.roomId = annsRoom, .heroId = hero}).result,
            Result::SUCCESS);
  EXPECT_FALSE(SeatsOf(bed, own));
  ASSERT_EQ(mallory
                .Ask(ReqCreateArenaRoom{.heroId = hero,
                                        .arenaType = structure::ArenaType::ARENA_TYPE_RANK})
                .result,
            Result::SUCCESS);
  EXPECT_FALSE(bed.Servers().Get<Rooms>().CustomOf(mallory.UserId()));
  EXPECT_EQ(mallory.Ask(ReqJoinCustomRoomAsAudience{.roomId = annsRoom}).result, Result::SUCCESS);
  EXPECT_FALSE(bed.Servers().Get<Rooms>().ArenaOf(mallory.UserId()));
  EXPECT_EQ(SeatsOf(bed, annsRoom)->audience, 2u);
  bed.ExpectServing(ann);
}

// Accounts of Mallory's address each open a team room, or a custom room, one after another as each
// signs up: the address holds twenty of each, where each of its accounts held one of the game's
// room numbers, and the last five of them are kept for its accounts that had signed in before the
// rest were open, such as Ann, who shares the address (a household behind one router, a café's
// network): fresh accounts take fifteen, and Ann and four others of before take the five. Once,
// Mallory's accounts took all twenty, and Ann was refused 5 times of 5. A host opens the own
// again, and another address still opens one.
TEST(HostileRooms, AnAddressesRoomsKeepAShareForItsAccountsOfBefore) {
  for (const bool isCustom : {false, true}) {
    SCOPED_TRACE(isCustom ? "custom rooms" : "team rooms");
    HostileBed bed;
    const auto open = [&](GameClient& host) { return OpenRoom(bed, host, isCustom); };
    const auto signIn = [&](const std::string& name) -> GameClient& {
      return SignInAtHome(bed, name);
    };
    GameClient& ann = signIn("Ann");
    std::vector<GameClient*> before;
    for (int account = 1; account < Rooms::kKeptPerAddress; ++account) {
      before.push_back(&signIn(fmt::format("Early{}", account)));
    }
    std::vector<GameClient*> hosts;
    std::map<Result, int> results;
    for (int account = 0; account < Rooms::kMostArenaPerAddress + 5; ++account) {
      hosts.push_back(&signIn(fmt::format("Mallory{}", account)));
      ++results[open(*hosts.back())];
    }
    EXPECT_EQ(results[Result::SUCCESS], Rooms::kMostArenaPerAddress - Rooms::kKeptPerAddress);
    EXPECT_EQ(results[Result::ERROR_MATCHING_ROOM_NOT_PERMITTED], 10);
    EXPECT_EQ(open(ann), Result::SUCCESS);
    for (GameClient* early : before) EXPECT_EQ(open(*early), Result::SUCCESS);
    EXPECT_EQ(open(*hosts.back()), Result::ERROR_MATCHING_ROOM_NOT_PERMITTED);
    EXPECT_EQ(open(*hosts.front()), Result::SUCCESS) << "the host's own room is not counted";
    GameClient& bob = bed.SignUp("Bob", "127.0.0.3");
    EXPECT_EQ(open(bob), Result::SUCCESS);
    bed.ExpectServing(ann);
  }
}

// Mallory made five accounts after Ann signed in from the address, and before it filled, which
// hold its five kept rooms of each kind, and fresh accounts hold the rest. Ann's room is refused,
// and she waits for the next kept one: one of Mallory's accounts of before closes its room and
// opens it again, and is refused it while Ann waits, and Ann's room opens. Once, Mallory's opened
// it again at once and Ann was refused as often as she asked.
TEST(HostileRooms, APlayerWhoWaitsForAKeptRoomTakesTheNextThatFrees) {
  for (const bool isCustom : {false, true}) {
    SCOPED_TRACE(isCustom ? "custom rooms" : "team rooms");
    HostileBed bed;
    const auto open = [&](GameClient& host) { return OpenRoom(bed, host, isCustom); };
    const auto close = [&](GameClient& host) {
      if (isCustom) return host.Ask(ReqDeleteCustomRoom{}).result;
      const ArenaRoom* room = bed.Servers().Get<Rooms>().ArenaOf(host.UserId());
      return room ? host.Ask(ReqDeleteArenaRoom{.roomId = room->id}).result : Result::ERROR_UNKOWN;
    };
    const auto signIn = [&](const std::string& name) -> GameClient& {
      return SignInAtHome(bed, name);
    };
    GameClient& ann = signIn("Ann");
    std::vector<GameClient*> early;
    for (int account = 0; account < Rooms::kKeptPerAddress; ++account) {
      early.push_back(&signIn(fmt::format("Early{}", account)));
    }
    for (int account = 0; account < Rooms::kMostCustomPerAddress - Rooms::kKeptPerAddress;
         ++account) {
      ASSERT_EQ(open(signIn(fmt::format("Mallory{}", account))), Result::SUCCESS);
    }
    for (GameClient* host : early) ASSERT_EQ(open(*host), Result::SUCCESS);

    EXPECT_EQ(open(ann), Result::ERROR_MATCHING_ROOM_NOT_PERMITTED);
    ASSERT_EQ(close(*early.front()), Result::SUCCESS);
    EXPECT_EQ(open(*early.front()), Result::ERROR_MATCHING_ROOM_NOT_PERMITTED);
    EXPECT_EQ(open(ann), Result::SUCCESS);
    ASSERT_EQ(close(*early.back()), Result::SUCCESS);
    EXPECT_EQ(open(*early.front()), Result::SUCCESS) << "nobody waits before it now";
  }
}

// Mallory opens room after room and invites her timeline to each, as nobody reads it: each new
// invitation lets go of hers whose rooms have closed, so she holds the one of her open room
// however often she goes on, and her follower reads that one.
TEST(HostileRooms, InvitationsToClosedRoomsGoAsTheirPosterInvitesAgain) {
  HostileBed bed;
  GameClient& mallory = bed.SignUp("Mallory");
  GameClient& ann = bed.SignUp("Ann");
  ASSERT_EQ(ann.Ask(ReqFollow{.userId = mallory.UserId()}).result, Result::SUCCESS);
  int roomId = 0;
  for (int room = 0; room < 500; ++room) {
    ASSERT_EQ(mallory.Ask(ReqCreateCustomRoomAsAudience{.stageId = 1}).result, Result::SUCCESS);
    roomId = JoinedRoom(mallory);
    ASSERT_NE(roomId, 0);
    ASSERT_EQ(
        mallory.Ask(ReqInviteCustomRoom{.roomId = roomId, .message = std::string(100, 'm')}).result,
        Result::SUCCESS);
  }
  EXPECT_EQ(bed.Read([&] { return KeptInvitations(bed.Game()); }), 1U);
  const auto read = ann.Ask(ReqGetTweet{});
  ASSERT_EQ(read.result, Result::SUCCESS);
  ASSERT_EQ(read.message->customRoom.size(), 1U);
  EXPECT_EQ(read.message->customRoom.front()->roomId, roomId);
  bed.ExpectServing(ann);
}

// What honest play costs, for a side-by-side reading with an older build: a room opened and its
// invitation posted to the timeline, the follower's timeline read, and a team room opened and
// closed.
TEST(HostileRooms, WhatHonestPlayCosts) {
  HostileBed bed;
  GameClient& ann = bed.SignUp("Ann");
  GameClient& bob = bed.SignUp("Bob");
  ASSERT_EQ(bob.Ask(ReqFollow{.userId = ann.UserId()}).result, Result::SUCCESS);
  std::map<std::string, std::function<void()>> plays;
  plays["invitation"] = [&] {
    ASSERT_EQ(ann.Ask(ReqCreateCustomRoomAsAudience{.stageId = 1}).result, Result::SUCCESS);
    const int roomId = JoinedRoom(ann);
    EXPECT_EQ(ann.Ask(ReqInviteCustomRoom{.roomId = roomId, .message = "come"}).result,
              Result::SUCCESS);
  };
  // Another player's, since a player's team room closes the custom room that the player holds.
  GameClient& cid = bed.SignUp("Cid");
  plays["team room"] = [&] {
    ASSERT_EQ(cid.Ask(ReqCreateArenaRoom{.heroId = MainHero(bed, cid),
                                         .arenaType = structure::ArenaType::ARENA_TYPE_RANK})
                  .result,
              Result::SUCCESS);
    const ArenaRoom* room = bed.Servers().Get<Rooms>().ArenaOf(cid.UserId());
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(cid.Ask(ReqDeleteArenaRoom{.roomId = room->id}).result, Result::SUCCESS);
  };
  plays["timeline"] = [&] {
    const auto read = bob.Ask(ReqGetTweet{});
    ASSERT_TRUE(read.message);
    EXPECT_EQ(read.message->customRoom.size(), 1U);
  };
  for (const auto& [what, play] : plays) {
    play();
    const Cost cost = CostOf(bed, play, 51);
    const std::string figures = fmt::format("{} bytes, {:.3f} ms", cost.bytes, cost.milliseconds);
    RecordProperty(what, figures);
    fmt::print("cost of {}: {}\n", what, figures);
  }
  bed.ExpectServing(bob);
}

}  // namespace
}  // namespace varnex::standin::hostile
