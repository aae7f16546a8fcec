// Tournament battles: the queues to play and to watch, the reports of the battles and the result.
#include "engine/base/log.h"
#include "masterdata/records/packed_tables.h"
#include "masterdata/records/rows/general_rows.h"
#include "protocol/message/battle_finish.h"
#include "protocol/message/competition_battle.h"
#include "protocol/structure/hero.h"
#include "protocol/structure/player.h"
#include "protocol/structure/user.h"
#include "standin/game/battles/admissions.h"
#include "standin/game/battles/battle_reports.h"
#include "standin/game/commands.h"
#include "standin/game/rooms/rooms.h"
#include "standin/game/tournaments/tournament_document.h"
#include "standin/game/tournaments/tournament_rules.h"
#include "standin/game/tournaments/tournaments.h"
#include "standin/relay/relay_server.h"

namespace varnex::standin {
namespace {

using namespace message;
using common::CompetitionState;
using packet::Result;

// While the results wait for a battle.
constexpr int kAskAgainSeconds = 10;

Tournaments& TournamentsOf(GameServer& server) { return server.Host().Get<Tournaments>(); }

// The tournament in its battles; a later phase refuses as over.
TournamentDocument& Fighting(const Call& call, int roomId) {
  TournamentDocument& tournament = TournamentOf(call.server, roomId);
  Require(!tournament.isDissolved, Result::ERROR_COMPE_ALREADY_DISSOLVE);
  const CompetitionState phase = PhaseOf(call.server, tournament, call.server.Now());
  Require(phase != CompetitionState::STATE_RECRUIT);
  Require(phase == CompetitionState::STATE_BATTLE, Result::ERROR_COMPE_ALREADY_END);
  return tournament;
}

void EntryCompeBattle(const Call& call, const ReqEntryCompeBattle& request,
                      ResEntryCompeBattle& answer) {
  TournamentDocument& tournament = Fighting(call, request.compeRoomId);
  Require(MemberOf(tournament, call.userId) != nullptr);
  Require(call.Me().Owned().heroes.contains(request.heroId));
  const auto& rules = tournament.room->regulationList;
  answer.regulationList = rules;
  answer.ngList = BrokenRules(call.server, rules, call.userId, request.heroId, request.deckNo);
  if (!answer.ngList.empty()) {
    TournamentsOf(call.server).LeaveBattle(call.userId);
    return;
  }
  // A player plays one battle at a time, as a rank queue holds it.
  Relay& relay = call.server.Host().Get<RelayServer>().Rooms();
  Require(!relay.IsPlaying(call.userId), Result::ERROR_MATCHING_ROOM_NOT_PERMITTED);
  relay.Unseat(call.userId);
  tournament.lastEntry[call.userId] = call.server.Now();
  TournamentsOf(call.server)
      .EnterBattle(request.compeRoomId, {.userId = call.userId,
                                         .heroId = request.heroId,
                                         .costumeId = request.costumeId,
                                         .deckNo = request.deckNo});
}

void LeaveCompeBattle(const Call& call, const ReqLeaveCompeBattle& request, ResLeaveCompeBattle&) {
  Fighting(call, request.compeRoomId);
  TournamentsOf(call.server).LeaveBattle(call.userId);
}

void EntryCompeBattleAsAudience(const Call& call, const ReqEntryCompeBattleAsAudience& request,
                                ResEntryCompeBattleAsAudience&) {
  const TournamentDocument& tournament = Fighting(call, request.compeRoomId);
  Require(IsFollowing(tournament, call.userId));
  Require(request.targetUserId == 0 ||
          (request.targetUserId != call.userId && MemberOf(tournament, request.targetUserId)));
  TournamentsOf(call.server).EnterWatch(request.compeRoomId, call.userId, request.targetUserId);
}

void LeaveEntryCompeBattleAsAudience(const Call& call,
                                     const ReqLeaveEntryCompeBattleAsAudience& request,
                                     ResLeaveEntryCompeBattleAsAudience&) {
  Fighting(call, request.compeRoomId);
  TournamentsOf(call.server).LeaveWatch(call.userId);
}

void GetCompeBattleAudience(const Call& call, const ReqGetCompeBattleAudience& request,
                            ResGetCompeBattleAudience& answer) {
  const TournamentDocument& tournament = TournamentOf(call.server, request.compeRoomId);
  Require(IsFollowing(tournament, call.userId));
  for (const auto& [userId, count] :
       TournamentsOf(call.server).WatchersByTarget(request.compeRoomId)) {
    answer.audienceList.push_back(MakePtr<common::CompeAudienceInfo>(
        common::CompeAudienceInfo{.userId = userId, .audienceCnt = count}));
  }
  for (const auto& [userId, date] : tournament.lastEntry) {
    answer.entryInfoList.push_back(MakePtr<common::CompeBattleEntryInfo>(
        common::CompeBattleEntryInfo{.userId = userId, .lastEntryTime = date}));
  }
}

// The rewards that the player won are told once, as the result first answers after the end.
void GetCompetitionResult(const Call& call, const ReqGetCompetitionResult& request,
                          ResGetCompetitionResult& answer) {
  TournamentDocument& tournament = TournamentOf(call.server, request.roomId);
  Require(!tournament.isDissolved, Result::ERROR_COMPE_ALREADY_DISSOLVE);
  Settle(call.server, tournament);
  const common::CompetitionRoom& room = *tournament.room;
  answer.competitionState = PhaseOf(call.server, tournament, call.server.Now());
  const int now = call.server.Now();
  answer.roughlyAggregateTime = ResultTime(call.server, room);
  // A battle still played holds the results: the room asks again a little later.
  if (answer.competitionState == CompetitionState::STATE_AGGREGATE)
    answer.roughlyAggregateTime = std::max(answer.roughlyAggregateTime, now + kAskAgainSeconds);
  const structure::User& user = call.Me().User();
  answer.moneyCharge = user.moneyCharge;
  answer.moneyFree = user.moneyFree;
  if (answer.competitionState != CompetitionState::STATE_FINISH) return;
  answer.blueTeamLandCount = ToInt(static_cast<double>(tournament.blueLands));
  answer.redTeamLandCount = ToInt(static_cast<double>(tournament.redLands));
  answer.winTeam = tournament.winTeam;
  answer.prizeWinnerList = tournament.winners;
  if (IsFollowing(tournament, call.userId) && tournament.rewardTaken.insert(call.userId).second) {
    const auto count = tournament.rewardCounts.find(call.userId);
    answer.getRewardCount = count == tournament.rewardCounts.end() ? 0 : count->second;
  }
}

// The name, hero and look of a winner as the battle's plan has them, bots included.
Ptr<common::CompeBattleLog::WinMember> WinnerOf(const Admissions::Battle& battle, int userId) {
  for (const Ptr<structure::Player>& player : battle.plan.players) {
    if (!player->user || player->user->userId != userId) continue;
    return MakePtr<common::CompeBattleLog::WinMember>(common::CompeBattleLog::WinMember{
        .name = player->user->name,
        .mainHeroId = player->heroInfo ? player->heroInfo->heroId : 0,
        .variationNo = player->heroInfo ? player->heroInfo->costumeNo : 0,
        .userId = userId});
  }
  return nullptr;
}

void PushTopPlayer(GameServer& server, const TournamentDocument& tournament) {
  const TournamentMember* top = nullptr;
  for (const TournamentMember& member : tournament.members) {
    if (!top || member.score > top->score) top = &member;
  }
  if (!top || top->score <= 0) return;
  TournamentsOf(server).PushToRoom(
      tournament,
      PshTopPlayer{
          .playerScoreInfo = MakePtr<common::CompePlayerScoreInfo>(common::CompePlayerScoreInfo{
              .userId = top->userId, .score = ToInt(static_cast<double>(top->score))})});
}

// Each player's report adds its score and captures; the first of them also makes the battle's log
// and adds its lands to the team totals, whoever hosted the battle at its end and whether or not
// its first host reports. The report is the one that the relay's end settled, so the lands and the
// winners are the relay's, the same in every player's.
void TakeReport(const Account& me, const ReqFinishBattle& report, ResFinishBattle&) {
  if (report.battleType != common::BattleType::BATTLE_TYPE_COMPETITION || !report.score) return;
  GameServer& server = me.Server();
  const int roomId = TournamentsOf(server).RoomOfBattle(report.roomId);
  const Admissions::Battle* battle = server.Host().Get<Admissions>().Find(report.roomId);
  if (roomId == 0 || !battle) return;
  TournamentDocument& tournament = TournamentOf(server, roomId);
  TournamentsOf(server).TakeReportOf(report.roomId, me.Id());
  // The results waited for every battle formed in the battle phase as long as its room lived.
  if (tournament.isDissolved || tournament.isSettled) {
    LogWarning("a report of battle {} came after tournament {} was settled", report.roomId, roomId);
    return;
  }
  if (TournamentMember* member = MemberOf(tournament, me.Id())) {
    member->score += report.score->battleScore;
    member->captures += report.score->captureCount;
  }
  if (TournamentsOf(server).ClaimBattleLog(report.roomId)) {
    auto log = MakePtr<common::CompeBattleLog>(
        common::CompeBattleLog{.blueTeamLandCount = report.blueTeamLandCount,
                               .redTeamLandCount = report.redTeamLandCount});
    for (const Ptr<structure::Player>& player : battle->plan.players) {
      const bool hasWon = battle->end && battle->end->winner != 0 &&
                          player->groupId == battle->end->winner && player->user;
      if (hasWon) {
        if (auto member = WinnerOf(*battle, player->user->userId)) log->winMember.push_back(member);
      }
    }
    tournament.battleLogs.push_back(log);
    tournament.blueLands += report.blueTeamLandCount;
    tournament.redLands += report.redTeamLandCount;
    ++tournament.battles;
    TournamentsOf(server).PushToRoom(tournament, PshCompeBattleLogUpdate{.battleLog = {log}});
  }
  PushTopPlayer(server, tournament);
}

const bool kRegistered =
    Handle(EntryCompeBattle) && Handle(LeaveCompeBattle) && Handle(EntryCompeBattleAsAudience) &&
    Handle(LeaveEntryCompeBattleAsAudience) && Handle(GetCompeBattleAudience) &&
    Handle(GetCompetitionResult) && OnBattleReported(TakeReport);

}  // namespace
}  // namespace varnex::standin
