#pragma once

#include <vector>

#include "protocol/message/competition.h"
#include "protocol/message/competition_chat.h"
#include "standin/game/account.h"
#include "standin/game/commands.h"
#include "standin/game/tournaments/tournament_document.h"

// What the tournament commands and the clock share: who may join and on which team, what each
// viewer sees, and the end.
namespace varnex::standin {

// Refuses a player whose battle rank lies outside the range, or who has joined as many running
// tournaments as one may.
void CheckMayJoin(GameServer& server, const Account& account, int rankLower, int rankUpper);
// Puts the player on a team, by the tournament's division, and gives the team.
common::CompetitionTeam AddMember(GameServer& server, TournamentDocument& tournament, int userId);
// A member, or the owner.
bool IsFollowing(const TournamentDocument& tournament, int userId);
// Tells the room's followers; for a leaving member, before it is taken off the list.
void PushMemberChange(GameServer& server, const TournamentDocument& tournament, int userId,
                      message::PshMemberListUpdate::EventType event);
// Keeps a line of the tournament's chat, written alone, in the ring of its team: each ring keeps
// as many as the client's chat list holds, and lets older ones go.
void AddChatLine(GameServer& server, TournamentDocument& tournament, Ptr<common::ChatMessage> line);
// The latest chat lines, as many as the client's chat list holds ("COMPE_LIST_LIMIT"), oldest
// first, as that player may read them: team lines of the player's own team only, all of them for an
// owner who does not play.
std::vector<Ptr<common::ChatMessage>> ChatFor(GameServer& server,
                                              const TournamentDocument& tournament, int viewerId);
void FillInfo(GameServer& server, const TournamentDocument& tournament, int viewerId,
              bool withGuilds, message::ResGetCompetitionInfo& answer);
// Whether the player may invite others into the tournament: a member or its owner, while it
// recruits. Both are false for an unknown tournament.
bool IsInvitable(GameServer& server, int roomId, int userId);
bool NeedsPassword(GameServer& server, int roomId);
// Keeps the player's invitation into a tournament, on that timeline; refuses one that may not be
// made.
void InviteToTournament(const Call& call, int roomId, int guildId, const std::string& message);
// The guild that stands for a team; null for none.
Ptr<common::CompeGuildInfo> GuildInfoOf(GameServer& server, int guildId);
// Gives the owner back what the prizes cost, once.
void RefundOwner(GameServer& server, TournamentDocument& tournament);
void Dissolve(GameServer& server, TournamentDocument& tournament);
// Once the battles end, or at the start for want of players: the winning team, the winners of
// each prize and their rewards in their reward boxes. Does nothing before, and only once.
void Settle(GameServer& server, TournamentDocument& tournament);

}  // namespace varnex::standin
