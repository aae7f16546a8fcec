// Arena rooms, in which friends gather to be matched as one party.
#include "standin/game/account/invitations.h"
#include "standin/game/battles/matchmaker.h"
#include "standin/game/commands.h"
#include "standin/game/rooms/rooms.h"
#include "standin/game/tournaments/tournament_rules.h"
#include "standin/relay/relay_server.h"

namespace varnex::standin {
namespace {

using namespace message;
using structure::ArenaType;
using Event = PshArenaRoom::EventType;

// A room's party matches for this long before bots fill the other places.
constexpr double kPartyMatchingSeconds = 10;

Rooms& RoomsOf(const Call& call) { return call.server.Host().Get<Rooms>(); }

// A player is in one room at a time: coming into another leaves the last.
void LeaveEarlierRooms(const Call& call) { RoomsOf(call).LeaveAll(call.userId); }

// Require ends the handler when its condition fails, so the order of steps counts: the rules and
// the permission are settled first, and a refused player keeps the room they were in.
void CreateArenaRoom(const Call& call, const ReqCreateArenaRoom& request,
                     ResCreateArenaRoom& answer) {
  // Rank rooms get arena 0 whatever id was sent; the same value picks the rules and is stored in
  // the room, from which JoinArenaRoom and FinishArenaRoom read it back.
  const int arenaId = request.arenaType == ArenaType::ARENA_TYPE_RANK ? 0 : request.arenaId;
  const Ptr<common::BattleRegulationList> rules =
      ArenaRules(call.server, request.arenaType, arenaId);
  answer.ngList = BrokenRules(call.server, rules, call.userId, request.heroId, request.deckNo);
  if (!answer.ngList.empty()) return;
  Require(RoomsOf(call).MayOpenArena(call.peer.Address(), call.userId),
          packet::Result::ERROR_MATCHING_ROOM_NOT_PERMITTED);
  LeaveEarlierRooms(call);
  // The host is also the first member and counts against teamSize: a room for three has two places
  // left after opening.
  const ArenaRoom& room = RoomsOf(call).OpenArena({.arenaType = request.arenaType,
                                                   .arenaId = arenaId,
                                                   .hostId = call.userId,
                                                   .hostAddress = call.peer.Address(),
                                                   .teamSize = TeamSizeOf(rules),
                                                   .members = {{.userId = call.userId,
                                                                .heroId = request.heroId,
                                                                .costumeId = request.costumeId,
                                                                .deckNo = request.deckNo}}});
  PushToRoom(call.server, room, ArenaRoomPush(call.server, room, Event::EVENT_JOIN, call.userId));
}

void JoinArenaRoom(const Call& call, const ReqJoinArenaRoom& request, ResJoinArenaRoom& answer) {
  ArenaRoom* room = RoomsOf(call).FindArena(request.roomId);
  // A room of another arena type is reported as if it were missing. The null test comes first,
  // since the type is read through the pointer.
  Require(room && room->arenaType == request.arenaType,
          packet::Result::ERROR_MATCHING_ROOM_NOT_FOUND);
  // Filled in ahead of the early returns below, so the player learns the arena even when the deck
  // breaks its rules.
  answer.arenaId = room->arenaId;
  answer.ngList = BrokenRules(call.server, ArenaRules(call.server, room->arenaType, room->arenaId),
                              call.userId, request.heroId, request.deckNo);
  if (!answer.ngList.empty()) return;
  // Joining the room one is already in succeeds and changes nothing, hero and deck included. The
  // test must precede the two steps below: a full room would refuse its own member, and
  // LeaveEarlierRooms would take the player out of this very room.
  if (RoomsOf(call).ArenaOf(call.userId) == room) return;
  Require(std::ssize(room->members) < room->teamSize,
          packet::Result::ERROR_MATCHING_ROOM_MEMBER_FULL);
  LeaveEarlierRooms(call);
  room->members.push_back({.userId = call.userId,
                           .heroId = request.heroId,
                           .costumeId = request.costumeId,
                           .deckNo = request.deckNo});
  PushToRoom(call.server, *room, ArenaRoomPush(call.server, *room, Event::EVENT_JOIN, call.userId),
             call.userId);
}

// Leaving a room that has gone, or room 0, is no error.
void LeaveArenaRoom(const Call& call, const ReqLeaveArenaRoom& request, ResLeaveArenaRoom&) {
  ArenaRoom* room = RoomsOf(call).FindArena(request.roomId);
  if (room) RoomsOf(call).LeaveArena(*room, call.userId);
}

void DeleteArenaRoom(const Call& call, const ReqDeleteArenaRoom& request, ResDeleteArenaRoom&) {
  ArenaRoom* room = RoomsOf(call).FindArena(request.roomId);
  Require(room, packet::Result::ERROR_MATCHING_ROOM_NOT_FOUND);
  // Deleting is the host's own leaving, through the same LeaveArena call that LeaveArenaRoom
  // makes; the check keeps other members from asking for it by this request.
  Require(room->hostId == call.userId, packet::Result::ERROR_MATCHING_ROOM_NOT_PERMITTED);
  RoomsOf(call).LeaveArena(*room, call.userId);
}

void InviteArenaRoom(const Call& call, const ReqInviteArenaRoom& request, ResInviteArenaRoom&) {
  // Invitations to a competition take another path and skip the membership check below.
  if (request.arenaType == structure::ArenaType::ARENA_TYPE_COMPETITION)
    return InviteToTournament(call, request.roomId, 0, request.message);
  // For a room that is gone and a player who is in none, both lookups give null, and null equals
  // null, so the second condition is needed to refuse that case.
  Require(RoomsOf(call).FindArena(request.roomId) == RoomsOf(call).ArenaOf(call.userId) &&
              RoomsOf(call).ArenaOf(call.userId),
          packet::Result::ERROR_MATCHING_ROOM_NOT_FOUND);
  RememberInvitation(call, {.kind = Invitation::Kind::Arena,
                            .roomId = request.roomId,
                            .arenaType = static_cast<int>(request.arenaType),
                            .arenaId = request.arenaId,
                            .message = request.message});
}

// The whole room queues as one party and the room closes; each member hears that matching began.
// As a queue of one, it waits for every member's battle to end, and then ends each member's seat
// in the battles before.
void FinishArenaRoom(const Call& call, const ReqFinishArenaRoom& request, ResFinishArenaRoom&) {
  ArenaRoom* room = RoomsOf(call).FindArena(request.roomId);
  Require(room, packet::Result::ERROR_MATCHING_ROOM_NOT_FOUND);
  Require(room->hostId == call.userId, packet::Result::ERROR_MATCHING_ROOM_NOT_PERMITTED);
  Relay& relay = call.server.Host().Get<RelayServer>().Rooms();
  // All members are checked before the next loop unseats the first of them, so one member still in
  // battle leaves everybody's seats and the room as they were.
  for (const RoomMember& member : room->members) {
    Require(!relay.IsPlaying(member.userId), packet::Result::ERROR_MATCHING_ROOM_NOT_PERMITTED);
  }
  std::vector<Matchmaker::Entry> party;
  for (const RoomMember& member : room->members) {
    relay.Unseat(member.userId);
    party.push_back({.userId = member.userId,
                     .arenaType = room->arenaType,
                     .arenaId = room->arenaId,
                     .heroId = member.heroId,
                     .costumeId = member.costumeId,
                     .deckNo = member.deckNo,
                     .waitSeconds = kPartyMatchingSeconds});
  }
  call.server.Host().Get<Matchmaker>().JoinParty(std::move(party));
  // The push reads the room, so it has to come before Close.
  PushToRoom(call.server, *room,
             ArenaRoomPush(call.server, *room, Event::EVENT_JOIN_MATCHING, call.userId));
  RoomsOf(call).Close(*room);
}

// Handlers are registered as a side effect of initialising this constant; the && chain stops at
// the first Handle that returns false.
const bool kRegistered = Handle(CreateArenaRoom) && Handle(JoinArenaRoom) &&
                         Handle(LeaveArenaRoom) && Handle(DeleteArenaRoom) &&
                         Handle(InviteArenaRoom) && Handle(FinishArenaRoom);

}  // namespace
}  // namespace varnex::standin
