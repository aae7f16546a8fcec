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
  // Oldest first, as an older store kept the whole chat here: the next line sent moves the latest
  // into the chat's own documents (TournamentChat).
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

// Tournaments that may be open at once, in all; the tables set none.
constexpr size_t kMostOpenTournaments = 500;
// The tournaments that are over that a player's own lists keep, the latest first.
constexpr size_t kKeptOverTournaments = 20;

// The tournaments that are not over, which the clock and the lists read, and whether the stored
// tournaments have been gone through once to find them (a store of older versions has none).
struct TournamentIndex {
  static constexpr const char* kKind = "tournament index";
  auto Fields() { return std::tie(isBuilt, live); }

  bool isBuilt = false;
  std::set<int> live;
};

// The tournaments that one player owns or plays in, by user id: those not over, and the latest
// that are, which the player's lists still show; with when the player made each of the last hour.
struct PlayerTournaments {
  static constexpr const char* kKind = "player tournaments";
  auto Fields() { return std::tie(roomIds, madeAt); }

  // Oldest first.
  std::vector<int> roomIds;
  std::vector<int> madeAt;
};

// A tournament's chat, by room id. Lines are kept in three rings, of the lines that all may read
// and of each team's own, each as long as the client's chat list, so that every reader still finds
// the latest lines it may read; a line is a document of its own.
struct TournamentChat {
  static constexpr const char* kKind = "tournament chat";
  auto Fields() { return std::tie(lines, counts); }

  static constexpr int kRingSize = 64;
  static constexpr int kRings = 3;
  // The document of a ring's line, by its number in the ring.
  static int64_t LineId(int roomId, int ring, int64_t number) {
    return (int64_t{roomId} * kRings + ring) * kRingSize + number % kRingSize;
  }

  // Of all three rings, the number of the next line.
  int64_t lines = 0;
  // Lines sent to each ring so far: open, blue, red.
  std::vector<int64_t> counts;
};

struct TournamentChatLine {
  static constexpr const char* kKind = "tournament chat line";
  auto Fields() { return std::tie(number, line); }

  int64_t number = 0;
  Ptr<common::ChatMessage> line;
};

// Fewer on a team than a tournament needs to begin ("COMPE_PARAM1" param2).
bool IsShortOfPlayers(GameServer& server, const TournamentDocument& tournament);
// The phase of the tournament at that time.
common::CompetitionState PhaseOf(GameServer& server, const TournamentDocument& tournament, int now);
// When the phase next changes after that time, or 0 when it never does again.
int NextPhaseTime(GameServer& server, const TournamentDocument& tournament, int now);
// When the results are due, as the client counts it, fractions of a minute of counting too.
int ResultTime(GameServer& server, const common::CompetitionRoom& room);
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
// Every tournament, oldest first; a store's first look for the index reads them all once.
std::vector<int> TournamentIds(GameServer& server);
// Over: dissolved, or settled with its results due.
bool IsOver(GameServer& server, const TournamentDocument& tournament);
// Needs a transaction. The tournaments not over, oldest first.
std::vector<int> LiveTournamentIds(GameServer& server);
// The player's own, oldest first: those that it owns or plays in that are not over, and the latest
// that are.
std::vector<int> PlayerTournamentIds(GameServer& server, int userId);
// Notes that the player owns or plays in it; on a dissolution, a withdrawal or the end, the index
// lets it go.
void NoteTournamentOf(GameServer& server, int userId, int roomId);
void ForgetTournamentOf(GameServer& server, int userId, int roomId);
void NoteLive(GameServer& server, int roomId);
void NoteOver(GameServer& server, int roomId);

}  // namespace varnex::standin
