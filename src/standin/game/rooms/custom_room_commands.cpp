// Custom rooms: two teams and an audience, with a stage and rules of the host's choice.
#include <fmt/format.h>

#include "masterdata/records/rows/arena_rows.h"
#include "protocol/structure/user.h"
#include "standin/game/account/invitations.h"
#include "standin/game/battles/battle_clock.h"
#include "standin/game/battles/matchmaker.h"
#include "standin/game/battles/stage_lands.h"
#include "standin/game/commands.h"
#include "standin/game/rooms/rooms.h"
#include "standin/game/rooms/rule_lists.h"
#include "standin/relay/relay_server.h"

namespace varnex::standin {
namespace {

using namespace message;
using Event = PshCustomRoom::EventType;
using Type = common::BattleRegulation::RegulationType;

// NewRoom clamps the requested audience size instead of refusing it: 250 becomes 100 and -5
// becomes 0.
constexpr int kLargestAudience = 100;
// Bots have no account; their ids lie below those of the players.
constexpr int kFirstBotUserId = 100;

Rooms& RoomsOf(const Call& call) { return call.server.Host().Get<Rooms>(); }

// Checks and builds a room as a plain value for both ways of creating one. It holds no players or
// audience yet, and Rooms learns of it only when the caller passes it to OpenCustom, so a failed
// check here opens nothing.
CustomRoom NewRoom(const Call& call, int stageId, bool randomStage, int maxAudienceNum,
                   const Ptr<common::BattleRegulationList>& sent) {
  Require(call.server.Tables().Find(&ArenaStageInfoRow::id, stageId) != nullptr);
  const Ptr<common::BattleRegulationList> rules = EditorRuleList(call.server, sent);
  Require(RoomsOf(call).MayOpenCustom(call.peer.Address(), call.userId),
          packet::Result::ERROR_MATCHING_ROOM_NOT_PERMITTED);
  return {.hostId = call.userId,
          .hostAddress = call.peer.Address(),
          .stageId = stageId,
          .randomStage = randomStage,
          .maxAudienceNum = std::clamp(maxAudienceNum, 0, kLargestAudience),
          .teamSize = TeamSizeOf(rules),
          .regulations = rules};
}

int CountOnTeam(const CustomRoom& room, int groupId) {
  return static_cast<int>(std::ranges::count(room.players, groupId, &RoomMember::groupId));
}

// The team with fewer players, the first on a tie; 0 when both are full.
int FreeTeam(const CustomRoom& room) {
  // With a team size of 3, counts of 2 and 1 give team 2, and 2 and 2 give team 1. Testing the
  // smaller count is enough: while it is below the size, the team returned has a seat.
  const int first = CountOnTeam(room, 1);
  const int second = CountOnTeam(room, 2);
  if (std::min(first, second) >= room.teamSize) return 0;
  return second < first ? 2 : 1;
}

// Null for someone who only watches or is not in the room. The pointer leads into the players
// vector, so it must not be kept across adding or removing a player.
RoomMember* PlayerIn(CustomRoom& room, int userId) {
  const auto found = std::ranges::find(room.players, userId, &RoomMember::userId);
  return found == room.players.end() ? nullptr : &*found;
}

// A player is in one room at a time. One who joins a room leaves every other; in the room itself,
// which a host's leaving would close, the player only changes seats.
void LeaveOtherRooms(const Call& call, const CustomRoom& room) {
  Rooms& rooms = RoomsOf(call);
  if (ArenaRoom* arena = rooms.ArenaOf(call.userId)) rooms.LeaveArena(*arena, call.userId);
  CustomRoom* other = rooms.CustomOf(call.userId);
  if (other && other != &room) rooms.LeaveCustom(*other, call.userId);
}

CustomRoom& OwnRoom(const Call& call, int roomId) {
  CustomRoom* room = RoomsOf(call).FindCustom(roomId);
  // A missing room and a room the caller is not in give the same error. The room is tested for
  // null first, or a caller in no room would match a missing one.
  Require(room && RoomsOf(call).CustomOf(call.userId) == room,
          packet::Result::ERROR_MATCHING_ROOM_NOT_FOUND);
  return *room;
}

void CreateCustomRoom(const Call& call, const ReqCreateCustomRoom& request,
                      ResCreateCustomRoom& answer) {
  CustomRoom room = NewRoom(call, request.stageId, request.randomStage, request.maxAudienceNum,
                            request.regulationList);
  room.ruleValue = EditorRuleValues(call.server, request.ruleValue);
  answer.regulationList = room.regulations;
  answer.ngList =
      BrokenRules(call.server, room.regulations, call.userId, request.heroId, request.deckNo);
  if (!answer.ngList.empty()) return;
  // LeaveAll will do here, where joining needs LeaveOtherRooms, because the new room is not among
  // Rooms yet. It waits until the deck has passed, so a rejected one costs no room.
  RoomsOf(call).LeaveAll(call.userId);
  room.players.push_back({.userId = call.userId,
                          .heroId = request.heroId,
                          .costumeId = request.costumeId,
                          .deckNo = request.deckNo,
                          .groupId = 1});
  const CustomRoom& opened = RoomsOf(call).OpenCustom(std::move(room));
  answer.roomId = opened.id;
  PushToRoom(call.server, opened,
             CustomRoomPush(call.server, opened, Event::EVENT_JOIN, call.userId));
}

void CreateCustomRoomAsAudience(const Call& call, const ReqCreateCustomRoomAsAudience& request,
                                ResCreateCustomRoomAsAudience& answer) {
  CustomRoom room = NewRoom(call, request.stageId, request.randomStage, request.maxAudienceNum,
                            request.regulationList);
  // No deck is judged for a creator who watches. The room starts with no players, and
  // FinishCustomRoom refuses it until someone takes a seat.
  RoomsOf(call).LeaveAll(call.userId);
  room.audience.push_back(call.userId);
  const CustomRoom& opened = RoomsOf(call).OpenCustom(std::move(room));
  answer.roomId = opened.id;
  PushToRoom(call.server, opened,
             CustomRoomPush(call.server, opened, Event::EVENT_JOIN_AUDIENCE, call.userId));
}

void JoinCustomRoom(const Call& call, const ReqJoinCustomRoom& request, ResJoinCustomRoom& answer) {
  CustomRoom* room = RoomsOf(call).FindCustom(request.roomId);
  Require(room, packet::Result::ERROR_MATCHING_ROOM_NOT_FOUND);
  answer.regulationList = room->regulations;
  answer.ngList =
      BrokenRules(call.server, room->regulations, call.userId, request.heroId, request.deckNo);
  // A seated player stops here with nothing changed, before FreeTeam could find the room full. A
  // spectator of this room goes on and moves to a team.
  if (!answer.ngList.empty() || PlayerIn(*room, call.userId)) return;
  const int team = FreeTeam(*room);
  Require(team != 0, packet::Result::ERROR_MATCHING_ROOM_MEMBER_FULL);
  LeaveOtherRooms(call, *room);
  // LeaveOtherRooms spares this room, so a spectator who takes a seat has to be removed from the
  // audience here or would be listed in both.
  std::erase(room->audience, call.userId);
  room->players.push_back({.userId = call.userId,
                           .heroId = request.heroId,
                           .costumeId = request.costumeId,
                           .deckNo = request.deckNo,
                           .groupId = team});
  PushToRoom(call.server, *room, CustomRoomPush(call.server, *room, Event::EVENT_JOIN, call.userId),
             call.userId);
}

void JoinCustomRoomAsAudience(const Call& call, const ReqJoinCustomRoomAsAudience& request,
                              ResJoinCustomRoomAsAudience&) {
  CustomRoom* room = RoomsOf(call).FindCustom(request.roomId);
  Require(room, packet::Result::ERROR_MATCHING_ROOM_NOT_FOUND);
  if (std::ranges::count(room->audience, call.userId) > 0) return;
  Require(std::ssize(room->audience) < room->maxAudienceNum,
          packet::Result::ERROR_MATCHING_ROOM_MEMBER_FULL);
  LeaveOtherRooms(call, *room);
  std::erase_if(room->players,
                [&](const RoomMember& member) { return member.userId == call.userId; });
  // A pending request must name a seated player. Left behind, it would make ChangeCustomUserState
  // look for an asker who is gone and refuse every other player's request.
  if (room->changeTeamId == call.userId) room->changeTeamId = 0;
  room->audience.push_back(call.userId);
  PushToRoom(call.server, *room,
             CustomRoomPush(call.server, *room, Event::EVENT_JOIN_AUDIENCE, call.userId),
             call.userId);
}

// Leaving a room that has gone, or room 0, is no error.
void LeaveCustomRoom(const Call& call, const ReqLeaveCustomRoom& request, ResLeaveCustomRoom&) {
  if (CustomRoom* room = RoomsOf(call).FindCustom(request.roomId)) {
    RoomsOf(call).LeaveCustom(*room, call.userId);
  }
}

void LeaveCustomRoomAsAudience(const Call& call, const ReqLeaveCustomRoomAsAudience& request,
                               ResLeaveCustomRoomAsAudience&) {
  if (CustomRoom* room = RoomsOf(call).FindCustom(request.roomId)) {
    RoomsOf(call).LeaveCustom(*room, call.userId);
  }
}

void DeleteCustomRoom(const Call& call, const ReqDeleteCustomRoom&, ResDeleteCustomRoom&) {
  // The request goes unread: the room is found by the caller, who must be its host, so no other
  // room can be named.
  CustomRoom* room = RoomsOf(call).CustomOf(call.userId);
  Require(room && room->hostId == call.userId, packet::Result::ERROR_MATCHING_ROOM_NOT_FOUND);
  RoomsOf(call).LeaveCustom(*room, call.userId);
}

// One request asks for a change of team, answers another player's request by changing places with
// that player, or takes back one's own.
void ChangeCustomUserState(const Call& call, const ReqChangeCustomUserState& request,
                           ResChangeCustomUserState&) {
  CustomRoom& room = OwnRoom(call, request.roomId);
  RoomMember* me = PlayerIn(room, call.userId);
  Require(me && request.changeTeam, packet::Result::ERROR_MATCHING_ROOM_NOT_PERMITTED);
  // Say player 7 asks: changeTeamId goes from 0 to 7. If 7 sends it again, it returns to 0; if 9
  // from the other team sends it, the two change places. From a teammate of 7 it is refused and
  // 7's request stands.
  if (room.changeTeamId == 0) {
    room.changeTeamId = call.userId;
  } else if (room.changeTeamId == call.userId) {
    room.changeTeamId = 0;
  } else {
    RoomMember* asker = PlayerIn(room, room.changeTeamId);
    Require(asker && asker->groupId != me->groupId,
            packet::Result::ERROR_MATCHING_ROOM_NOT_PERMITTED);
    // Both swaps are needed to keep the order of seats. From [7 on team 1, 9 on team 2], the first
    // gives [7 on 2, 9 on 1] and the second [9 on 1, 7 on 2]: each position keeps its team and the
    // players trade positions. Afterwards asker and me point at each other's entry.
    std::swap(asker->groupId, me->groupId);
    std::iter_swap(asker, me);
    room.changeTeamId = 0;
  }
  PushToRoom(call.server, room,
             CustomRoomPush(call.server, room, Event::EVENT_CHANGE_USER_STATE, call.userId));
}

void InviteCustomRoom(const Call& call, const ReqInviteCustomRoom& request, ResInviteCustomRoom&) {
  OwnRoom(call, request.roomId);
  RememberInvitation(
      call,
      {.kind = Invitation::Kind::Custom, .roomId = request.roomId, .message = request.message});
}

int BgmOf(GameServer& server, int stageId) {
  // NewRoom checks the stage in another table, so a stage it accepted may have no row here; it
  // then gets 0.
  const ArenaStageRow* row = server.Tables().Find(&ArenaStageRow::stage_id, stageId);
  return row ? row->bgm_id : 0;
}

// Opens the battle on the relay with the room's players and audience, and bots in the empty seats
// when the rules ask for them.
void FinishCustomRoom(const Call& call, const ReqFinishCustomRoom& request, ResFinishCustomRoom&) {
  CustomRoom& room = OwnRoom(call, request.roomId);
  Require(room.hostId == call.userId, packet::Result::ERROR_MATCHING_ROOM_NOT_PERMITTED);
  Require(!room.players.empty(), packet::Result::ERROR_MATCHING_ROOM_NOT_PERMITTED);
  // Built from the room as it stands. Bots are added to this push and never to room.players, so
  // CountOnTeam goes on counting humans in the loop below.
  PshCustomRoom push = CustomRoomPush(call.server, room, Event::EVENT_START_BATTLE, call.userId);
  std::vector<int> humans;
  for (const RoomMember& player : room.players) humans.push_back(player.userId);
  const auto* bots = FirstEnabled(room.regulations, Type::SYSTEM_BOT);
  if (bots && bots->valueBool) {
    Matchmaker& matchmaker = call.server.Host().Get<Matchmaker>();
    // One draw of bots for both teams, so that no bot plays on both sides.
    const std::vector<Ptr<structure::Player>> seatBots =
        matchmaker.Bots(humans, 2 * room.teamSize - CountOnTeam(room, 1) - CountOnTeam(room, 2));
    auto nextBot = seatBots.begin();
    // Team size 3 with two players on team 1 and one on team 2 asks for 6 - 2 - 1 = 3 bots. The
    // first gets team 1, groupIndex 3, playerIndex 3 and id 103; the others get team 2, groupIndex
    // 2 and 3, playerIndex 5 and 6, and ids 105 and 106.
    for (int team = 1; team <= 2; ++team) {
      const int seated = CountOnTeam(room, team);
      int groupIndex = seated;
      // If the matchmaker gave fewer bots than asked for, the last seats stay empty, those of team
      // 2 first.
      for (int seat = seated; seat < room.teamSize && nextBot != seatBots.end(); ++seat) {
        const Ptr<structure::Player>& bot = *nextBot++;
        bot->groupId = team;
        bot->groupIndex = ++groupIndex;
        bot->teamIndex = groupIndex;
        bot->playerIndex = (team - 1) * room.teamSize + groupIndex;
        bot->user->userId = kFirstBotUserId + bot->playerIndex;
        push.player.push_back(bot);
      }
    }
  }
  // The battle's host is the first of its players who may host on the relay, so that a player
  // whose address holds all the rooms that it may still plays under another.
  Relay& relay = call.server.Host().Get<RelayServer>().Rooms();
  // Bots and spectators are not in humans, so neither can be chosen. The result may differ from
  // room.hostId, for instance when the room's host only watches.
  const int battleHost = relay.HostAmong(humans);
  Require(battleHost != 0, packet::Result::ERROR_MATCHING_ROOM_NOT_PERMITTED);
  push.hostId = battleHost;
  push.battleId =
      fmt::format("c{}-{}", call.server.GetStore().NextNumber("battle"), call.server.Now());
  push.bgmId = BgmOf(call.server, room.stageId);
  push.battleServer = MakePtr<common::ServerInfo>(
      common::ServerInfo{.type = common::ServerInfo::Type::BATTLE_SERVER});
  // Bots were appended behind the humans; the sort puts all in playerIndex order before the plan
  // takes the list, so the relay and the players get the same order.
  std::ranges::stable_sort(push.player, {}, &structure::Player::playerIndex);

  RoomPlan plan{.battleId = push.battleId,
                .battleType = common::BattleType::BATTLE_TYPE_CUSTOM,
                .hostId = battleHost,
                .players = push.player,
                .audienceIds = room.audience,
                .landIds = call.server.Host().Get<StageLands>().Of(room.stageId),
                .stageId = room.stageId,
                .clock = ClockOf(call.server.Tables(), room.regulations)};
  plan.bgmId = push.bgmId;
  // As a queue does, the start waits for each player's battle to end, and then ends the player's
  // seat in it; the relay holds no more rooms than it may.
  Require(relay.RefusalOf(plan).empty(), packet::Result::ERROR_MATCHING_ROOM_NOT_PERMITTED);
  // The last refusal is behind. The room has not been changed up to here, so a refused start
  // leaves it open and the host can try again.
  relay.OpenRoom(plan);
  // A copy, because the room is still read by the push below. Bots have no account to admit and
  // are left out.
  std::vector<int> admitted = room.audience;
  for (const RoomMember& member : room.players) admitted.push_back(member.userId);
  call.server.Host().Get<Matchmaker>().Admit(push.battleId, std::move(admitted));
  // Sent once the relay room and the admissions exist, so that a player who reacts at once finds
  // both; Close comes last because the push reads the room.
  PushToRoom(call.server, room, push);
  RoomsOf(call).Close(room);
}

const bool kRegistered = Handle(CreateCustomRoom) && Handle(CreateCustomRoomAsAudience) &&
                         Handle(JoinCustomRoom) && Handle(JoinCustomRoomAsAudience) &&
                         Handle(LeaveCustomRoom) && Handle(LeaveCustomRoomAsAudience) &&
                         Handle(DeleteCustomRoom) && Handle(ChangeCustomUserState) &&
                         Handle(InviteCustomRoom) && Handle(FinishCustomRoom);

}  // namespace
}  // namespace varnex::standin
