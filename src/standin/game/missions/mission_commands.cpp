// Missions: issuing them by the tables' periods, counting battles and other deeds towards them,
// and paying them.

#include "masterdata/records/rows/mission_rows.h"
#include "masterdata/records/schedule.h"
#include "masterdata/records/tunable_rules.h"
#include "masterdata/records/vocabulary/mission_ids.h"
#include "protocol/message/mission.h"
#include "protocol/structure/player.h"
#include "protocol/structure/user.h"
#include "standin/game/battles/admissions.h"
#include "standin/game/battles/battle_reports.h"
#include "standin/game/battles/settlement.h"
#include "standin/game/commands.h"
#include "standin/game/ledger.h"
#include "standin/game/missions/missions.h"

namespace varnex::standin {
namespace {

using structure::Mission;
using namespace MASTER_MISSION_ID;

// Random missions that a player holds on each day.
constexpr int kRandomMissionsADay = 3;

struct Goal {
  int missionType = 0;
  int goal = 0;
  int param = 0;
  int rewardId = 0;
};

std::optional<Goal> GoalOf(PackedTables& tables, const Mission& mission) {
  switch (mission.missionType) {
    case Mission::Type::PERSONAL:
    case Mission::Type::GUILD:
      if (const auto* row = tables.Find(&MissionRow::id, mission.missionId)) {
        return Goal{row->mission_type, row->param0, row->param1, row->reward00};
      }
      break;
    case Mission::Type::ALL:
      if (const auto* row = tables.Find(&MissionForAllRow::id, mission.missionId)) {
        return Goal{row->mission_type, row->param0, row->param1, row->reward00};
      }
      break;
    case Mission::Type::RANDOM:
      if (const auto* row = tables.Find(&RandomMissionRow::id, mission.missionId)) {
        return Goal{row->mission_type, row->param0, row->param1, row->reward00};
      }
      break;
  }
  return std::nullopt;
}

// The period in which a mission counts; all 0 once its row has gone.
Schedule::Window PeriodOf(GameServer& server, const Mission& mission) {
  PackedTables& tables = server.Tables();
  const DateTicks accepted = GameServer::DateOf(mission.accept_date).Ticks();
  switch (mission.missionType) {
    case Mission::Type::PERSONAL:
    case Mission::Type::GUILD:
      if (const auto* row = tables.Find(&MissionRow::id, mission.missionId)) {
        return Schedule::TermOf(*row, accepted);
      }
      break;
    case Mission::Type::ALL:
      if (const auto* row = tables.Find(&MissionForAllRow::id, mission.missionId)) {
        return {row->start_day, row->end_day};
      }
      break;
    case Mission::Type::RANDOM:
      if (const auto* row = tables.Find(&RandomMissionRow::id, mission.missionId)) {
        return Schedule::DayAround(row->start_day, accepted);
      }
      break;
  }
  return {};
}

// The one count of a mission of the all-players table, which every player's record of it shows,
// by the row's id.
struct SharedMissionCount {
  static constexpr const char* kKind = "shared mission counts";
  auto Fields() { return std::tie(periodStart, total); }

  // The start of the row's period that the count is of, so that a row given a new period counts
  // from 0 again.
  DateTicks periodStart = 0;
  int total = 0;
};

// What all players have done towards the shared mission in its period.
int SharedTotal(GameServer& server, const Mission& mission) {
  const SharedMissionCount& count = server.GetStore().Read<SharedMissionCount>(mission.missionId);
  return count.periodStart == PeriodOf(server, mission).start ? count.total : 0;
}

void AddToShared(GameServer& server, const Mission& mission, int add) {
  SharedMissionCount& count = server.GetStore().Get<SharedMissionCount>(mission.missionId);
  const DateTicks periodStart = PeriodOf(server, mission).start;
  if (std::exchange(count.periodStart, periodStart) != periodStart) count.total = 0;
  count.total += add;
}

void SetTotal(Mission& mission, int total, int goal) {
  mission.total = total;
  mission.isCompleted = total >= goal;
  if (mission.isCompleted) {
    mission.state = Mission::State::RECV_WAIT;
  } else if (total > 0) {
    mission.state = Mission::State::RUNNING;
  }
}

// A shared mission's record takes the count of all players, which others may have raised since.
// It never falls: a record that a store from before the count was shared counted alone keeps its
// progress, and a goal that it reached keeps its reward.
void ShowSharedTotal(GameServer& server, Mission& mission) {
  if (mission.missionType != Mission::Type::ALL || mission.isReceived) return;
  const std::optional<Goal> goal = GoalOf(server.Tables(), mission);
  if (!goal) return;
  const int total = std::min(SharedTotal(server, mission), goal->goal);
  if (total > mission.total) SetTotal(mission, total, goal->goal);
}

Ptr<Mission> Issue(const Account& me, Mission::Type type, int missionId) {
  GameServer& server = me.Server();
  return MakePtr<Mission>(Mission{.missionType = type,
                                  .missionId = missionId,
                                  .accept_date = server.Now(),
                                  .state = Mission::State::ACCEPT,
                                  .missionSeq = server.GetStore().NextNumber("mission"),
                                  .isNew = true});
}

bool Holds(const std::vector<Ptr<Mission>>& list, Mission::Type type, int missionId) {
  return std::ranges::any_of(list, [&](const Ptr<Mission>& mission) {
    return mission->missionType == type && mission->missionId == missionId;
  });
}

// A random row that the player does not hold yet; 0 if there is none.
int DrawRandomMission(const Account& me) {
  const auto& list = me.State<Missions>().list;
  const DateTicks now = me.Server().Date().Ticks();
  std::vector<int> candidates;
  for (const RandomMissionRow& row : me.Server().Tables().Rows<RandomMissionRow>()) {
    const bool isRunning = row.start_day <= now && now < row.end_day;
    if (isRunning && !Holds(list, Mission::Type::RANDOM, row.id)) candidates.push_back(row.id);
  }
  return candidates.empty() ? 0 : me.Server().Dice().Pick(candidates);
}

// How much a battle adds to a mission of this kind.
int Progress(const Goal& goal, const message::ReqFinishBattle& report) {
  const bool hasWon = report.result == common::BattleResult::BATTLE_RESULT_WIN;
  const bool isTop = report.teamRank == 1;
  const common::BattleScore& score = *report.score;
  const bool isHero = report.useHeroId == goal.param;
  switch (goal.missionType) {
    case TYPE_BATTLE:
    case TYPE_BATTLE_ONCE_DAILY: return 1;
    case TYPE_TEAMWIN: return hasWon ? 1 : 0;
    case TYPE_TOPPLAYER: return isTop ? 1 : 0;
    case TYPE_KILL: return score.killCount;
    case TYPE_CAPTURE: return score.captureCount;
    case TYPE_SKILL_COUNT: return score.cardSkillCount;
    case TYPE_SPECIAL_COUNT: return score.specialSkillCount;
    case TYPE_HERO_BATTLE: return isHero ? 1 : 0;
    case TYPE_HERO_TEAMWIN: return isHero && hasWon ? 1 : 0;
    case TYPE_HERO_TOPPLAYER: return isHero && isTop ? 1 : 0;
    default: return 0;
  }
}

// Adds to each open mission what the deed gives towards its goal, never past the goal, and gives
// the missions that moved with what was added. A shared mission's total, which the refresh has
// brought up to date, is everyone's, and so is what is added to it.
template <class Gain>
std::vector<Ptr<Mission>> Advance(const Account& me, const Gain& gain) {
  RefreshMissions(me);
  std::vector<Ptr<Mission>> moved;
  for (const Ptr<Mission>& mission : me.State<Missions>().list) {
    if (mission->isReceived || mission->isCompleted) continue;
    const std::optional<Goal> goal = GoalOf(me.Server().Tables(), *mission);
    const int add = goal ? std::min(gain(*goal, *mission), goal->goal - mission->total) : 0;
    if (add <= 0) continue;
    if (mission->missionType == Mission::Type::ALL) AddToShared(me.Server(), *mission, add);
    SetTotal(*mission, mission->total + add, goal->goal);
    mission->add = add;
    moved.push_back(MakePtr<Mission>(*mission));
    mission->add = 0;
  }
  return moved;
}

bool IsSharedCapture(const Goal& goal, const Mission& mission) {
  return mission.missionType == Mission::Type::ALL && goal.missionType == TYPE_CAPTURE;
}

// The battle's part of a shared mission of captures: every human player's captures, the reporter's
// as its settled report holds them and each other's as the latest score that its device told the
// room, settled the same way, or as much as counted for it before; each team's together no more
// than the lands that the relay saw it take, and the whole no further than the goal. Each report
// of the battle counts what has not counted yet, so that every report of it shows the count with
// the whole battle in it, whichever comes first. Gives the mission's record with the battle's whole
// part as added; null where the battle has none.
Ptr<Mission> CountSharedCaptures(const Account& me, const message::ReqFinishBattle& report,
                                 const Admissions::Battle& battle, Mission& mission, int goal) {
  GameServer& server = me.Server();
  std::vector<int> humans{me.Id()};
  for (const Ptr<structure::Player>& player : battle.plan.players) {
    if (!player->isBot && player->user && player->user->userId != me.Id()) {
      humans.push_back(player->user->userId);
    }
  }
  std::map<int, int> room;
  for (const int group : {1, 2}) {
    room[group] = Admissions::UncountedCaptures(battle, group, mission.missionId);
  }
  int left = std::max(0, goal - mission.total);
  int part = 0;
  std::vector<std::pair<int, int>> counts;
  for (const int userId : humans) {
    const int claimed = userId == me.Id() ? report.score->captureCount
                                          : ToldCaptures(server.Tables(), battle, userId);
    const int counted = Admissions::CountedCaptures(battle, mission.missionId, userId);
    int& teamRoom = room[Admissions::GroupOf(battle, userId)];
    const int add = std::clamp(claimed - counted, 0, std::min(teamRoom, left));
    teamRoom -= add;
    left -= add;
    part += counted + add;
    if (add > 0) counts.emplace_back(userId, add);
  }
  int added = 0;
  for (const auto& [userId, add] : counts) added += add;
  if (added > 0) {
    AddToShared(server, mission, added);
    SetTotal(mission, mission.total + added, goal);
  }
  Admissions& admissions = server.Host().Get<Admissions>();
  server.GetStore().AfterCommit(
      [&admissions, battleId = report.roomId, missionId = mission.missionId, counts] {
        for (const auto& [userId, add] : counts) {
          admissions.CountSharedCaptures(battleId, missionId, userId, add);
        }
      });
  if (part <= 0) return nullptr;
  const Ptr<Mission> shown = MakePtr<Mission>(mission);
  shown->add = std::min(part, mission.total);
  return shown;
}

// A mission of all players counts of a battle's captures only those that the relay saw its teams
// make, each once among the battle's reports; the player's own missions count what the settled
// report holds.
void CountBattle(const Account& me, const message::ReqFinishBattle& report,
                 message::ResFinishBattle& answer) {
  std::vector<Ptr<Mission>> moved = Advance(me, [&](const Goal& goal, const Mission& mission) {
    return IsSharedCapture(goal, mission) ? 0 : Progress(goal, report);
  });
  const Admissions::Battle* battle = me.Server().Host().Get<Admissions>().Find(report.roomId);
  if (battle && battle->end && report.score) {
    for (const Ptr<Mission>& mission : me.State<Missions>().list) {
      const std::optional<Goal> goal = GoalOf(me.Server().Tables(), *mission);
      if (mission->isReceived || !goal || !IsSharedCapture(*goal, *mission)) continue;
      if (Ptr<Mission> shown = CountSharedCaptures(me, report, *battle, *mission, goal->goal)) {
        moved.push_back(std::move(shown));
      }
    }
  }
  answer.missionResults.insert(answer.missionResults.end(), moved.begin(), moved.end());
}

std::vector<Ptr<Mission>> Listed(const Account& me) {
  std::vector<Ptr<Mission>> listed;
  for (const Ptr<Mission>& mission : me.State<Missions>().list) {
    if (!mission->isReceived) listed.push_back(MakePtr<Mission>(*mission));
  }
  return listed;
}

void GetMissionList(const Call& call, const message::ReqGetMissionList& request,
                    message::ResGetMissionList& answer) {
  const Account me = call.Me();
  RefreshMissions(me);
  answer.mission = Listed(me);
  const Missions& missions = me.State<Missions>();
  answer.lastUpdateMissionDate = missions.lastChangeDate;
  answer.lastUpdateMissionCnt = missions.changeCount;
  if (!request.updateReadFlg) return;
  for (const Ptr<Mission>& mission : me.State<Missions>().list) mission->isNew = false;
}

// A mission that is not there, or not achieved, or taken already, gives nothing and an empty list.
void TakeMissionReward(const Call& call, const message::ReqTakeMissionReward& request,
                       message::ResTakeMissionReward& answer) {
  const Account me = call.Me();
  Require(request.mission != nullptr);
  Ledger ledger(me);
  auto& list = me.State<Missions>().list;
  const auto found = std::ranges::find(list, request.mission->missionSeq, &Mission::missionSeq);
  if (found != list.end()) ShowSharedTotal(call.server, **found);
  if (found != list.end() && (*found)->isCompleted && !(*found)->isReceived) {
    Mission& mission = **found;
    const std::optional<Goal> goal = GoalOf(call.server.Tables(), mission);
    if (goal) ledger.Grant(goal->rewardId);
    mission.isReceived = true;
    mission.state = Mission::State::COMPLETE;
    answer.mission.push_back(MakePtr<Mission>(mission));
  }
  const size_t before = list.size();
  RefreshMissions(me);
  for (size_t index = before; index < list.size(); ++index) {
    answer.newMission.push_back(MakePtr<Mission>(*list[index]));
  }
  answer.rewardOverwrite = ledger.Overwrite();
}

void ChangeRandomMission(const Call& call, const message::ReqChangeRandomMission& request,
                         message::ResChangeRandomMission& answer) {
  const Account me = call.Me();
  Missions& missions = me.State<Missions>();
  const auto found = std::ranges::find(missions.list, request.missionSeq, &Mission::missionSeq);
  Require(found != missions.list.end() && (*found)->missionType == Mission::Type::RANDOM &&
          !(*found)->isCompleted);
  const bool isSameDay =
      GameServer::DateOf(missions.lastChangeDate).Date() == call.server.Date().Date();
  const int changes = isSameDay ? missions.changeCount : 0;
  Require(changes < static_cast<int>(call.server.Tables().Figure({"MISSION_PARAM", 4})),
          packet::Result::ERROR_MISSION_LIMIT_OVER);
  const int replacement = DrawRandomMission(me);
  Require(replacement != 0);

  answer.oldMissionSeq = (*found)->missionSeq;
  *found = Issue(me, Mission::Type::RANDOM, replacement);
  answer.newMission = MakePtr<Mission>(**found);
  missions.lastChangeDate = call.server.Now();
  missions.changeCount = changes + 1;
}

const bool kRegistered = OnBattleReported(CountBattle) && Handle(GetMissionList) &&
                         Handle(TakeMissionReward) && Handle(ChangeRandomMission);

}  // namespace

void RefreshMissions(const Account& account) {
  GameServer& server = account.Server();
  PackedTables& tables = server.Tables();
  const DateTicks now = server.Date().Ticks();
  auto& list = account.State<Missions>().list;
  std::erase_if(
      list, [&](const Ptr<Mission>& mission) { return !PeriodOf(server, *mission).Holds(now); });
  for (const MissionRow& row : tables.Rows<MissionRow>()) {
    // Guild missions need a guild, and the stand-in keeps no guild progress.
    const bool isOpen = row.mission_sum == SUM_USER && row.condition_type == CONDITION_NONE;
    if (isOpen && Schedule::TermOf(row, now).Holds(now) &&
        !Holds(list, Mission::Type::PERSONAL, row.id)) {
      list.push_back(Issue(account, Mission::Type::PERSONAL, row.id));
    }
  }
  for (const MissionForAllRow& row : tables.Rows<MissionForAllRow>()) {
    if (row.start_day <= now && now < row.end_day && !Holds(list, Mission::Type::ALL, row.id)) {
      list.push_back(Issue(account, Mission::Type::ALL, row.id));
    }
  }
  for (const Ptr<Mission>& mission : list) ShowSharedTotal(server, *mission);
  const auto isRandom = [](const Ptr<Mission>& mission) {
    return mission->missionType == Mission::Type::RANDOM;
  };
  for (auto held = std::ranges::count_if(list, isRandom); held < kRandomMissionsADay; ++held) {
    const int drawn = DrawRandomMission(account);
    if (drawn == 0) break;
    list.push_back(Issue(account, Mission::Type::RANDOM, drawn));
  }
}

void CountMissionDeed(const Account& account, int missionType, int amount) {
  Advance(account, [&](const Goal& goal, const Mission&) {
    return goal.missionType == missionType ? amount : 0;
  });
}

MissionCounts CountMissions(const Account& account) {
  MissionCounts counts;
  for (const Ptr<Mission>& mission : account.State<Missions>().list) {
    if (mission->isReceived) continue;
    counts.fresh += mission->isNew ? 1 : 0;
    counts.achieved += mission->isCompleted ? 1 : 0;
  }
  return counts;
}

}  // namespace varnex::standin
