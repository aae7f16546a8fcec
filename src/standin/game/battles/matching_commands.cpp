// Rank and enjoy matching, and the announcement of a matched battle.
#include "protocol/message/battle_start.h"
#include "protocol/message/matching.h"
#include "standin/game/battles/matchmaker.h"
#include "standin/game/commands.h"
#include "standin/game/rooms/rooms.h"
#include "standin/relay/relay_server.h"

namespace varnex::standin {
namespace {

using namespace message;

Matchmaker& Queues(const Call& call) { return call.server.Host().Get<Matchmaker>(); }

// An enjoy arena keeps out a hero or deck that breaks its rules, as the kept deck stands now. A
// player plays one battle at a time: one whose battle goes on is not queued for the next, and one
// who is queued has left the battle before for good.
void JoinRankMatching(const Call& call, const ReqJoinRankMatching& request,
                      ResJoinRankMatching& answer) {
  const Account me = call.Me();
  Require(!call.server.Host().Get<RelayServer>().Rooms().IsPlaying(me.Id()),
          packet::Result::ERROR_MATCHING_ROOM_NOT_PERMITTED);
  Require(me.Owned().heroes.contains(request.heroId));
  me.BattleDeck(request.deckNo);
  const bool isEnjoy = request.arenaType == structure::ArenaType::ARENA_TYPE_ENJOY;
  Require(isEnjoy || request.arenaType == structure::ArenaType::ARENA_TYPE_RANK);
  if (isEnjoy) {
    answer.ngList =
        BrokenRules(call.server, ArenaRules(call.server, request.arenaType, request.arenaId),
                    me.Id(), request.heroId, request.deckNo);
    if (!answer.ngList.empty()) return;
  }
  call.server.Host().Get<RelayServer>().Rooms().Unseat(me.Id());
  Queues(call).Join({.userId = me.Id(),
                     .arenaType = request.arenaType,
                     .arenaId = isEnjoy ? request.arenaId : 0,
                     .heroId = request.heroId,
                     .costumeId = request.costumeId,
                     .deckNo = request.deckNo,
                     .waitSeconds = static_cast<double>(request.matchingTime)});
}

// Leaving a queue that the player is no longer in is no error: the match may have been made.
void LeaveRankMatching(const Call& call, const ReqLeaveRankMatching& request,
                       ResLeaveRankMatching&) {
  Queues(call).Leave(call.userId, request.arenaType);
}

void TerminateRankMatching(const Call& call, const ReqTerminateRankMatching& request,
                           ResTerminateRankMatching&) {
  Queues(call).Leave(call.userId, request.arenaType);
}

// Only a player or watcher of the battle may announce it, and is told what its device shows the
// relay to take its seat.
void PrepareBattle(const Call& call, const ReqPrepareBattle& request, ResPrepareBattle& answer) {
  Require(Queues(call).IsMatched(request.battleId, call.userId),
          packet::Result::ERROR_GAME_ROOM_LOST);
  answer.seatToken =
      call.server.Host().Get<RelayServer>().Rooms().SeatTokenOf(request.battleId, call.userId);
}

const bool kRegistered = Handle(JoinRankMatching) && Handle(LeaveRankMatching) &&
                         Handle(TerminateRankMatching) && Handle(PrepareBattle);

}  // namespace
}  // namespace varnex::standin
