#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "protocol/common/chat_message.h"
#include "protocol/common/competition.h"
#include "protocol/common/competition_battle.h"
#include "standin/game/game_server.h"

namespace varnex::standin {

// A member of a tournament, on the team it was given when it joined.
struct TournamentMember {
  auto Fields() { return std::tie(userId, team, joinedAt, score, bestPlayerCount, captures); }

  int userId = 0;
  common::CompetitionTeam team{};
  int joinedAt = 0;
  // Sums of many battles' reports.
  int64_t score = 0;
  int bestPlayerCount = 0;
  int64_t captures = 0;
};

// One tournament, shared by all, by its room id. Its phase follows the clock, and is settled once
// at the end.
struct TournamentDocument {
  static constexpr const char* kKind = "tournament";
  auto Fields() {
    return std::tie(room, members, chat, passedPassword, battleLogs, blueLands, redLands,
                    paidCharge, isDissolved, isSettled, winTeam, winners, rewardCounts, rewardTaken,
                    left, blueGuildId, redGuildId, battles, lastEntry);
  }

  // As the owner made it, password included; answers carry a copy for each viewer.
  Ptr<common::CompetitionRoom> room;
  std::vector<TournamentMember> members;
  // Oldest first. A team line carries its team.
  std::vector<Ptr<common::ChatMessage>> chat;
  std::set<int> passedPassword;
  // Oldest first.
  std::vector<Ptr<common::CompeBattleLog>> battleLogs;
  // Sums of the battles' ends.
  int64_t blueLands = 0;
  int64_t redLands = 0;
  // What the owner paid, given back if it comes to nothing.
  int paidCharge = 0;
  bool isDissolved = false;
  bool isSettled = false;
  common::CompetitionTeam winTeam{};
  std::vector<Ptr<common::CompePrizeWinner>> winners;
  // By user id: the rewards put into that player's box at the end.
  std::map<int, int> rewardCounts;
  std::set<int> rewardTaken;
  // Those who withdrew or were dissolved away, with their status.
  std::map<int, common::CompeUserStatus> left;
  int blueGuildId = 0;
  int redGuildId = 0;
  int battles = 0;
  // By user id: when each last entered the battle queue.
  std::map<int, int> lastEntry;
};

// The phase of the tournament at that time.
common::CompetitionState PhaseOf(GameServer& server, const TournamentDocument& tournament, int now);
// When the phase next changes after that time, or 0 when it never does again.
int NextPhaseTime(GameServer& server, const TournamentDocument& tournament, int now);
// The room as that player may see it: the phase, the counts and the player's own status. The
// password only for the owner, the members and those who gave it.
Ptr<common::CompetitionRoom> RoomFor(GameServer& server, const TournamentDocument& tournament,
                                     int viewerId);
TournamentMember* MemberOf(TournamentDocument& tournament, int userId);
const TournamentMember* MemberOf(const TournamentDocument& tournament, int userId);
Ptr<common::CompeMemberProfile> MemberProfile(GameServer& server, const TournamentMember& member);
// The players on that team, or on both.
int CountOnTeam(const TournamentDocument& tournament, common::CompetitionTeam team);
// Needs a transaction. Refuses with ERROR_COMPE_ROOM_NOT_FOUND.
TournamentDocument& TournamentOf(GameServer& server, int roomId);
// Every tournament, oldest first.
std::vector<int> TournamentIds(GameServer& server);

}  // namespace varnex::standin
