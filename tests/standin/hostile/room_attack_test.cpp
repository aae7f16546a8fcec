// A host who changes seats within the own room, and other moves between rooms that leave one room
// before writing to another.
#include <gmock/gmock.h>

#include "protocol/message/arena_room.h"
#include "protocol/message/custom_room.h"
#include "standin/game/account.h"
#include "standin/game/rooms/rooms.h"
#include "standin/hostile/hostile_bed.h"

namespace varnex::standin::hostile {
namespace {

using namespace message;
using packet::Result;
using Event = PshCustomRoom::EventType;

int MainHero(HostileBed& bed, const GameClient& player) {
  return bed.Read([&] { return bed.Game().AccountOf(player.UserId()).User().mainHeroId; });
}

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

}  // namespace
}  // namespace varnex::standin::hostile
