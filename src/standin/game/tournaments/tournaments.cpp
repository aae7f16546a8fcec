/*
 * Gathers tournament players and watchers in memory and turns them into battles on the relay. Each
 * clock tick steps the tournaments that are due or that have a queue or battle in play. In the
 * battle phase a step takes players from both sides of the queue, fills the empty seats with bots,
 * opens the relay room and pushes the battle to those let in. The battle then holds back the
 * result while its room lives, and for a short wait for reports after its end. Followers are kept
 * apart from the queues and decide who hears a room's pushes.
 */
#include "standin/game/tournaments/tournaments.h"

#include <fmt/format.h>

#include "engine/base/log.h"
#include "masterdata/records/packed_tables.h"
#include "masterdata/records/rows/arena_rows.h"
#include "protocol/common/server_info.h"
#include "protocol/message/competition_battle.h"
#include "protocol/structure/player.h"
#include "protocol/structure/profile.h"
#include "protocol/structure/user.h"
#include "standin/clock.h"
#include "standin/game/account.h"
#include "standin/game/battles/battle_clock.h"
#include "standin/game/battles/matchmaker.h"
#include "standin/game/battles/stage_lands.h"
#include "standin/game/rooms/rooms.h"
#include "standin/game/tournaments/tournament_rules.h"
#include "standin/relay/relay_server.h"
#include "standin/store/store.h"

namespace varnex::standin {

using common::CompetitionState;
using common::CompetitionTeam;
using message::PshCompeBattle;

namespace {

// Bots have no account; their ids lie below those of the players.
constexpr int kFirstBotUserId = 100;
// Tournament battles are numbered apart from the others, as the push carries the id as a number.
constexpr int64_t kFirstBattleNumber = 7'000'000'000;

struct Stage {
  int stageId = 0;
  int bgmId = 0;
};

// By the weights of the stage lists, among the stages that seat the teams.
Stage PickStage(GameServer& server, int teamSize) {
  std::vector<const ArenaStageRow*> rows;
  float total = 0;
  for (const ArenaStageRow& row : server.Tables().Rows<ArenaStageRow>()) {
    const ArenaStageInfoRow* info = server.Tables().Find(&ArenaStageInfoRow::id, row.stage_id);
    // A team_members of 0 sets no limit. Rows without a positive weight must stay out, as the walk
    // below takes each weight off the roll.
    if (row.weight <= 0 || !info || (info->team_members > 0 && info->team_members < teamSize))
      continue;
    rows.push_back(&row);
    total += row.weight;
  }
  // Passes through MakeBattles, which catches RoomRefused, up to OnTick, which logs it; the
  // players are still queued by then.
  if (rows.empty()) throw std::runtime_error("no stage seats the teams");
  float roll = server.Dice().Range(0.0F, total);
  // With weights 1 and 3 the total is 4: a roll of 2.5 is not below 1, drops to 1.5, and that is
  // below 3, so the second row is taken.
  for (const ArenaStageRow* row : rows) {
    if (roll < row->weight) return {row->stage_id, row->bgm_id};
    roll -= row->weight;
  }
  // Float rounding in the subtractions can leave the roll just past the last weight; the last row
  // then stands in.
  return {rows.back()->stage_id, rows.back()->bgm_id};
}

}  // namespace

Tournaments::Tournaments(Standin& standin)
    : m_standin(standin), m_server(standin.Get<GameServer>()) {
  // A player who drops out of a running battle stays in its toReport, so the result still waits
  // for a late report.
  m_server.Disconnected().Subscribe(this, [this](int userId) {
    Unfollow(userId);
    LeaveBattle(userId);
    LeaveWatch(userId);
  });
  // The order matters: TellDue reads the m_nextDue that OnTick has just worked out.
  standin.GetClock().OnTick(this, [this](Clock::Due& due) {
    OnTick();
    TellDue(due);
  });
  standin.Get<RelayServer>().Rooms().Finished().Subscribe(this, [this](const FinishedBattle& end) {
    // The relay reports the end of other battles too, and those are not in m_playing. The time set
    // here starts the wait for reports.
    const auto playing = m_playing.find(end.plan.battleId);
    if (playing != m_playing.end()) playing->second.endedAt = m_standin.GetClock().Seconds();
  });
}

void Tournaments::Follow(int roomId, int userId) {
  // Keeps a player in one room's followers at a time.
  Unfollow(userId);
  m_followers[roomId].insert(userId);
}

void Tournaments::Unfollow(int userId) {
  for (auto& [roomId, followers] : m_followers) followers.erase(userId);
  std::erase_if(m_followers, [](const auto& room) { return room.second.empty(); });
}

std::set<int> Tournaments::Followers(int roomId) const {
  const auto found = m_followers.find(roomId);
  return found == m_followers.end() ? std::set<int>{} : found->second;
}

std::set<int> Tournaments::Hearers(const TournamentDocument& tournament,
                                   CompetitionTeam onlyTeam) const {
  const common::CompetitionRoom& room = *tournament.room;
  std::set<int> hearers = Followers(room.roomId);
  if (onlyTeam == CompetitionTeam::TEAM_NONE) return hearers;
  std::erase_if(hearers, [&](int userId) {
    const TournamentMember* member = MemberOf(tournament, userId);
    // An owner who plays is a member and so is judged by team here; the owner's exception below is
    // reached without a membership.
    if (member) return member->team != onlyTeam;
    return userId != room.createUserId;
  });
  return hearers;
}

void Tournaments::EnterBattle(int roomId, Entry entry) {
  LeaveWatch(entry.userId);
  // The entry in this room's own queue is left alone, because its queuedAt is read below.
  for (auto& [otherRoom, queue] : m_battleQueues) {
    if (otherRoom != roomId) queue.erase(entry.userId);
  }
  auto& queue = m_battleQueues[roomId];
  const auto found = queue.find(entry.userId);
  // A repeat replaces hero, costume and deck but not the place: queued at 100 and again at 105
  // with another hero, the entry holds the new hero and 100.
  entry.queuedAt = found == queue.end() ? m_standin.GetClock().Seconds() : found->second.queuedAt;
  queue[entry.userId] = entry;
}

void Tournaments::EnterWatch(int roomId, int userId, int targetUserId) {
  LeaveBattle(userId);
  const auto found = m_watchers.find(userId);
  // Another target in the same room keeps the place in line; another room starts it afresh. A
  // player has one watch at a time, as the map is keyed by user.
  const bool isRepeated = found != m_watchers.end() && found->second.roomId == roomId;
  m_watchers[userId] = {
      .roomId = roomId,
      .targetUserId = targetUserId,
      .enteredAt = isRepeated ? found->second.enteredAt : m_standin.GetClock().Seconds()};
}

bool Tournaments::LeaveBattle(int userId) {
  bool wasQueued = false;
  // The erase stands to the right of |=, which does not short-circuit, so the remaining queues are
  // still cleared after a first hit.
  for (auto& [roomId, queue] : m_battleQueues) wasQueued |= queue.erase(userId) > 0;
  return wasQueued;
}

bool Tournaments::LeaveWatch(int userId) { return m_watchers.erase(userId) > 0; }

bool Tournaments::IsQueued(int userId) const {
  return m_watchers.contains(userId) ||
         std::ranges::any_of(m_battleQueues,
                             [userId](const auto& queue) { return queue.second.contains(userId); });
}

std::map<int, int> Tournaments::WatchersByTarget(int roomId) const {
  std::map<int, int> counts;
  for (const auto& [userId, watcher] : m_watchers) {
    // A target of 0 means whoever plays, so such a watcher counts for no member: two who watch 7
    // and one who watches 0 give {7: 2}.
    if (watcher.roomId == roomId && watcher.targetUserId != 0) ++counts[watcher.targetUserId];
  }
  return counts;
}

int Tournaments::RoomOfBattle(const std::string& battleId) const {
  const auto found = m_battleRooms.find(battleId);
  return found == m_battleRooms.end() ? 0 : found->second;
}

void Tournaments::TakeReportOf(const std::string& battleId, int userId) {
  const auto playing = m_playing.find(battleId);
  // An unknown battle or a second report changes nothing. Emptying the list lets go of the battle
  // only after its end, since IsHolding asks the relay until then.
  if (playing != m_playing.end()) playing->second.toReport.erase(userId);
}

// A room that closed without an end outlived what its battle may take, or was deserted by all.
bool Tournaments::IsHolding(const std::string& battleId, const Playing& battle) const {
  if (!battle.endedAt) return m_standin.Get<RelayServer>().Rooms().HasRoom(battleId);
  const double now = m_standin.GetClock().Seconds();
  // For an end at 100 with one report still to come, the battle holds at 129 and no longer at 130.
  return !battle.toReport.empty() && now - *battle.endedAt < kReportSeconds;
}

bool Tournaments::HoldsResult(int roomId) const {
  // Asks IsHolding anew, because battles that have lapsed since the last tick are still in the
  // map.
  return std::ranges::any_of(m_playing, [&](const auto& battle) {
    return battle.second.roomId == roomId && IsHolding(battle.first, battle.second);
  });
}

void Tournaments::DropPlayed() {
  // m_battleRooms keeps its entry, so RoomOfBattle can still place a dropped battle until its
  // tournament is forgotten.
  std::erase_if(m_playing,
                [&](const auto& battle) { return !IsHolding(battle.first, battle.second); });
}

void Tournaments::ForgetRoom(int roomId) {
  m_phases.erase(roomId);
  for (auto battle = m_battleRooms.begin(); battle != m_battleRooms.end();) {
    if (battle->second != roomId) {
      ++battle;
      continue;
    }
    // Both erasures use the key stored in the m_battleRooms entry, so that entry has to go last.
    m_loggedBattles.erase(battle->first);
    m_playing.erase(battle->first);
    battle = m_battleRooms.erase(battle);
  }
}

bool Tournaments::HasQueues() const {
  // Watchers do not count: without a queued player no battle opens for them.
  return std::ranges::any_of(m_battleQueues,
                             [](const auto& queue) { return !queue.second.empty(); });
}

// The clock steps in small ticks, a day at a time in tests, so a tick that nothing is due in
// touches no store. Only the tournaments that are not over are read when a phase is due, and only
// those with a queue or a battle in play between.
void Tournaments::OnTick() {
  const int now = m_server.Now();
  // Comes before the rooms are gathered, so that a battle which has lapsed no longer makes its
  // room busy.
  DropPlayed();
  // m_nextDue is 0 when everything must be looked at, at the start or after Touch, -1 when no
  // phase is to come, and otherwise the time of the next one.
  const bool isDue = m_nextDue == 0 || (m_nextDue > 0 && now >= m_nextDue);
  std::set<int> roomIds;
  for (const auto& [roomId, queue] : m_battleQueues) {
    if (!queue.empty()) roomIds.insert(roomId);
  }
  for (const auto& [battleId, battle] : m_playing) roomIds.insert(battle.roomId);
  if (!isDue && roomIds.empty()) return;
  if (isDue) {
    m_server.GetStore().Transaction([&] {
      for (const int roomId : LiveTournamentIds(m_server)) roomIds.insert(roomId);
    });
  }
  // A due tick reads all live tournaments and finds the earliest time from scratch. Any other tick
  // sees just the busy ones, so it starts from the known time and can only bring it forward: with
  // 500 known, a room that gives 450 makes it 450, and one that gives 600 leaves 500.
  int nextDue = isDue ? -1 : m_nextDue;
  for (const int roomId : roomIds) {
    // Each tournament has its own transaction and its own catch, so one that fails does not keep
    // the others from their step.
    try {
      m_server.GetStore().Transaction([&] {
        const int due = StepTournament(TournamentOf(m_server, roomId));
        if (due > 0 && (nextDue == -1 || due < nextDue)) nextDue = due;
      });
    } catch (const std::exception& error) {
      LogError("the stand-in could not run tournament {}: {}", roomId, error.what());
    }
  }
  m_nextDue = nextDue;
}

// The next phase is due by the servers' time, which the clock's own reaches so many seconds on.
void Tournaments::TellDue(Clock::Due& due) const {
  const bool isBusy = HasQueues() || !m_playing.empty();
  if (m_nextDue == -1 && !isBusy) return;
  // Queues and battles in play change without a phase falling due, such as when the wait for bots
  // runs out, so they ask for the very next tick.
  if (m_nextDue == 0 || isBusy) return due.Next();
  const Clock& clock = m_standin.GetClock();
  // Widened before the multiplication, as present-day Unix seconds times 1000 do not fit an int.
  // With 1000 due and the clock at 997,500 ms the wait is 2,500 ms, so the tick is asked for 2.5
  // seconds on.
  const double wait = static_cast<double>(int64_t{m_nextDue} * 1000 - clock.UnixMilliseconds());
  due.At(clock.Seconds() + wait / 1000);
}

// Tells the room when its battles begin, makes battles of its queues and settles it at the end.
int Tournaments::StepTournament(TournamentDocument& tournament) {
  const int roomId = tournament.room->roomId;
  // Goes before the check for the end, so that no tournament is cleared away below without having
  // been offered for settling first.
  Settle(m_server, tournament);
  if (IsOver(m_server, tournament)) {
    // Its members' own lists keep it.
    NoteOver(m_server, roomId);
    m_battleQueues.erase(roomId);
    std::erase_if(m_watchers,
                  [roomId](const auto& watcher) { return watcher.second.roomId == roomId; });
    ForgetRoom(roomId);
    // OnTick skips a 0, so a finished tournament sets no further wake-up.
    return 0;
  }
  const CompetitionState phase = PhaseOf(m_server, tournament, m_server.Now());
  const auto seen = m_phases.find(roomId);
  // Needs the recruit phase to have been seen in memory. After a restart m_phases is empty, so a
  // tournament already in battle is not announced again; nor is one whose battle phase falls
  // wholly between two ticks. The old phase must be read before the next line overwrites it.
  const bool hasBegun = phase == CompetitionState::STATE_BATTLE && seen != m_phases.end() &&
                        seen->second == CompetitionState::STATE_RECRUIT;
  m_phases[roomId] = phase;
  if (hasBegun) {
    PushToRoom(tournament, message::PshCompeBattleStart{
                               .competitionRoomId = roomId,
                               .blueGuildInfo = GuildInfoOf(m_server, tournament.blueGuildId),
                               .redGuildInfo = GuildInfoOf(m_server, tournament.redGuildId)});
  }
  if (phase == CompetitionState::STATE_BATTLE) {
    MakeBattles(tournament);
  } else {
    // The queues end with the battles.
    m_battleQueues.erase(roomId);
    std::erase_if(m_watchers,
                  [roomId](const auto& watcher) { return watcher.second.roomId == roomId; });
  }
  return NextPhaseTime(m_server, tournament, m_server.Now());
}

void Tournaments::MakeBattles(TournamentDocument& tournament) {
  const int roomId = tournament.room->roomId;
  auto& queue = m_battleQueues[roomId];
  std::vector<Entry> blue;
  std::vector<Entry> red;
  std::vector<Entry> waiting;
  for (const auto& [userId, entry] : queue) waiting.push_back(entry);
  // The queue is walked by user id and the sort is stable, so of two who queued at the same moment
  // the lower id goes first.
  std::ranges::stable_sort(waiting, {}, &Entry::queuedAt);
  const int teamSize = TeamSizeOf(tournament.room->regulationList);
  // One whose battle began after the entry, by another road, waits for it to end.
  const Relay& relay = m_standin.Get<RelayServer>().Rooms();
  // Taken out of this tick's list alone; the entry stays queued with its place.
  std::erase_if(waiting, [&](const Entry& entry) { return relay.IsPlaying(entry.userId); });
  if (waiting.empty()) return;
  for (const Entry& entry : waiting) {
    const TournamentMember* member = MemberOf(tournament, entry.userId);
    if (!member) continue;
    std::vector<Entry>& team = member->team == CompetitionTeam::TEAM_BLUE ? blue : red;
    // Those beyond the team size stay queued for a later tick, as one call opens one battle at
    // most.
    if (std::ssize(team) < teamSize) team.push_back(entry);
  }
  if (blue.empty() && red.empty()) return;
  // With teams of three and the oldest entry from 100, six players start at once, while fewer wait
  // until 110 and then play with bots. One player on either side is enough by then.
  const bool isFull = std::ssize(blue) == teamSize && std::ssize(red) == teamSize;
  const double oldest = waiting.front().queuedAt;
  if (!isFull && m_standin.GetClock().Seconds() - oldest < kBotWaitSeconds) return;
  try {
    // The teams are passed as copies, because the lists are needed again below to clear the queue,
    // which happens only once the room is open.
    OpenBattle(tournament, blue, red, teamSize);
  } catch (const RoomRefused&) {
    // The relay holds as many rooms as it may, or so does the address of each of them: the
    // players wait in the queue for one.
    return;
  }
  for (const auto* team : {&blue, &red}) {
    for (const Entry& entry : *team) queue.erase(entry.userId);
  }
}

void Tournaments::OpenBattle(TournamentDocument& tournament, std::vector<Entry> blue,
                             std::vector<Entry> red, int teamSize) {
  const common::CompetitionRoom& room = *tournament.room;
  const Stage stage = PickStage(m_server, teamSize);
  const std::array<const std::vector<Entry>*, 2> teams = {&blue, &red};
  std::vector<int> humans;
  for (const auto* team : teams) {
    for (const Entry& entry : *team) humans.push_back(entry.userId);
  }
  // The first who may host on the relay does, as a match's players do.
  const int hostId = m_standin.Get<RelayServer>().Rooms().HostAmong(humans);
  // Thrown as a refusal so that MakeBattles takes it like a full relay and leaves the players
  // queued.
  if (hostId == 0) throw RoomRefused("no player's address may host another room");
  const int64_t number = kFirstBattleNumber + m_server.GetStore().NextNumber("battle");
  PshCompeBattle push{.type = PshCompeBattle::EventType::EVENT_COMPLETE_MATCHING,
                      .battleRoomId = number,
                      .compeRoomId = room.roomId,
                      .hostId = hostId,
                      .regulationList = room.regulationList,
                      .stageId = stage.stageId,
                      .bgmId = stage.bgmId,
                      .battleServer = MakePtr<common::ServerInfo>(
                          common::ServerInfo{.type = common::ServerInfo::Type::BATTLE_SERVER})};
  RoomPlan plan{.battleId = std::to_string(number),
                .battleType = common::BattleType::BATTLE_TYPE_COMPETITION,
                .hostId = hostId,
                .landIds = m_standin.Get<StageLands>().Of(stage.stageId),
                .stageId = stage.stageId,
                .clock = ClockOf(m_server.Tables(), room.regulationList)};
  Matchmaker& matchmaker = m_standin.Get<Matchmaker>();
  std::vector<int> admitted;
  // One draw of bots for both teams, so that no bot plays on both sides, and none named as a
  // member, whose name the battle log may show beside it.
  std::vector<int> members;
  for (const TournamentMember& member : tournament.members) members.push_back(member.userId);
  const std::vector<Ptr<structure::Player>> bots =
      matchmaker.Bots(humans, 2 * teamSize - static_cast<int>(blue.size() + red.size()), members);
  size_t nextBot = 0;
  for (int team = 0; team < 2; ++team) {
    // Hides the outer list of both teams' ids: here it is the entries of this team, which take the
    // first seats ahead of the bots.
    const std::vector<Entry>& humans = *teams[team];
    for (int groupIndex = 1; groupIndex <= teamSize; ++groupIndex) {
      const bool isHuman = groupIndex <= std::ssize(humans);
      Ptr<structure::Player> player;
      if (isHuman) {
        const Entry& entry = humans[groupIndex - 1];
        player =
            PlayerRecordOf(m_server, entry.userId, entry.heroId, entry.costumeId, entry.deckNo);
        admitted.push_back(entry.userId);
      } else {
        player = bots.at(nextBot++);
      }
      // Runs from 1 across both teams: with teams of three, the second seat of the second team is
      // 1 * 3 + 2 = 5.
      player->playerIndex = team * teamSize + groupIndex;
      player->groupId = team + 1;
      player->groupIndex = groupIndex;
      player->teamIndex = groupIndex;
      // Needs the playerIndex set above, which keeps bot ids apart within a battle: the bot in
      // seat 5 becomes 105.
      if (player->isBot) player->user->userId = kFirstBotUserId + player->playerIndex;
      plan.players.push_back(player);
      (team == 0 ? push.team1 : push.team2).push_back(player);
    }
  }
  // Watchers of any of its players, and those who watch whoever plays, up to the tournament's
  // limit, the longest waiting first.
  std::vector<std::pair<double, int>> watching;
  for (const auto& [userId, watcher] : m_watchers) {
    if (watcher.roomId != room.roomId) continue;
    const bool watchesHere =
        watcher.targetUserId == 0 || std::ranges::count(admitted, watcher.targetUserId) > 0;
    if (watchesHere) watching.emplace_back(watcher.enteredAt, userId);
  }
  std::ranges::stable_sort(watching, {}, &std::pair<double, int>::first);
  // A negative limit is raised to 0 first, since the cast would turn it into a huge size that lets
  // everyone in.
  const auto limit = static_cast<size_t>(std::max(room.audienceUserLimit, 0));
  if (watching.size() > limit) watching.resize(limit);
  for (const auto& [enteredAt, userId] : watching) {
    plan.audienceIds.push_back(userId);
    push.audiences.push_back(m_server.AccountOf(userId).Profile());
  }
  plan.bgmId = push.bgmId;
  // Opening may be refused, so the watchers and the battle maps are touched only after it; a
  // refusal leaves them as they were.
  m_standin.Get<RelayServer>().Rooms().OpenRoom(plan);
  for (const int userId : plan.audienceIds) m_watchers.erase(userId);
  std::vector<int> everyone = admitted;
  everyone.insert(everyone.end(), plan.audienceIds.begin(), plan.audienceIds.end());
  matchmaker.Admit(plan.battleId, everyone);
  m_battleRooms[plan.battleId] = room.roomId;
  // Reports are awaited from the human players alone, not from bots or the audience.
  m_playing[plan.battleId] = {.roomId = room.roomId,
                              .toReport = {admitted.begin(), admitted.end()}};
  // Comes last, so that the battle is already on record here when a client acts on the push.
  for (const int userId : everyone) m_server.Push(userId, push);
}

std::string Tournaments::Describe() const {
  std::string lines;
  for (const auto& [roomId, queue] : m_battleQueues) {
    for (const auto& [userId, entry] : queue)
      lines += fmt::format("{} queued {}\n", roomId, userId);
  }
  for (const auto& [userId, watcher] : m_watchers) {
    lines += fmt::format("{} watching {} for {}\n", watcher.roomId, userId, watcher.targetUserId);
  }
  return lines;
}

namespace {

// The initialiser runs with the program's static initialisation and registers the class as a
// service.
const bool kRegistered = RegisterService<Tournaments>();

}  // namespace
}  // namespace varnex::standin
