/*
 * Keeps the invitations that players post to timelines in one list in memory, shared by all
 * timelines and held by a service of the host. Posting appends to the list, and reading walks it
 * backwards to build the rooms of a page. Nothing is told when a room closes: both paths instead
 * ask the rooms or the tournament rules whether an invitation is still open, and drop those that
 * are not.
 */
#include "standin/game/account/invitations.h"

#include "standin/game/rooms/rooms.h"
#include "standin/game/tournaments/tournament_rules.h"

namespace varnex::standin {
namespace {

// In memory, as the rooms they point at are.
class Invitations : public Service {
 public:
  explicit Invitations(Standin&) {}

  // Oldest first: new ones are appended and erasing keeps the order, which the newest-first walk
  // in InvitationsFor relies on.
  std::vector<Invitation> list;
};

const bool kRegistered = RegisterService<Invitations>();

// The arena lists carry tournaments under this room type.
constexpr int kTournamentRoomType = 2;

// For arena and custom rooms it is not enough that the room exists: the poster's current room must
// be that very one, so moving to another room closes the invitation.
bool IsOpen(GameServer& server, const Invitation& invitation) {
  if (invitation.kind == Invitation::Kind::Compe)
    return IsInvitable(server, invitation.roomId, invitation.posterId);
  Rooms& rooms = server.Host().Get<Rooms>();
  if (invitation.kind == Invitation::Kind::Arena) {
    ArenaRoom* room = rooms.FindArena(invitation.roomId);
    return room && rooms.ArenaOf(invitation.posterId) == room;
  }
  CustomRoom* room = rooms.FindCustom(invitation.roomId);
  return room && rooms.CustomOf(invitation.posterId) == room;
}

}  // namespace

// The text is checked before the list is touched, so a refused message leaves the earlier
// invitation in place. Poster and time come from the call, whatever the caller filled in.
void RememberInvitation(const Call& call, Invitation invitation) {
  RequireText(call.server, invitation.message, "TIMELINE_TEXT_LIMIT", 1, Blank::Allowed);
  std::vector<Invitation>& list = call.server.Host().Get<Invitations>().list;
  invitation.posterId = call.userId;
  invitation.time = call.server.Now();
  // Posting the same room again to guild 7 replaces the earlier entry, while one for guild 0 stays
  // beside it. Other posters' entries are left alone here, even closed ones.
  std::erase_if(list, [&](const Invitation& old) {
    if (old.posterId != invitation.posterId) return false;
    return (old.guildId == invitation.guildId && old.kind == invitation.kind &&
            old.roomId == invitation.roomId) ||
           !IsOpen(call.server, old);
  });
  list.push_back(std::move(invitation));
}

size_t KeptInvitations(GameServer& server) { return server.Host().Get<Invitations>().list.size(); }

OpenInvitations InvitationsFor(GameServer& server, int guildId, const std::vector<int>& posters,
                               AnswerBudget& budget) {
  std::vector<Invitation>& list = server.Host().Get<Invitations>().list;
  // Clears closed invitations of every timeline and poster, not just those asked for.
  std::erase_if(list, [&](const Invitation& invitation) { return !IsOpen(server, invitation); });
  OpenInvitations open;
  for (auto invitation = list.rbegin(); invitation != list.rend(); ++invitation) {
    if (invitation->guildId != guildId ||
        std::ranges::find(posters, invitation->posterId) == posters.end()) {
      continue;
    }
    const structure::User& poster = server.AccountOf(invitation->posterId).User();
    auto room = MakePtr<structure::RoomInfo>(structure::RoomInfo{.userId = invitation->posterId,
                                                                 .userName = poster.name,
                                                                 .userIcon = poster.iconNo,
                                                                 .userMessage = invitation->message,
                                                                 .roomId = invitation->roomId,
                                                                 .time = invitation->time,
                                                                 .roomType = invitation->arenaType,
                                                                 .arenaId = invitation->arenaId,
                                                                 .official = poster.official,
                                                                 .guildId = invitation->guildId});
    // A tournament goes into the arena list, so its room type replaces the stored arena type.
    if (invitation->kind == Invitation::Kind::Compe) {
      room->roomType = kTournamentRoomType;
      room->isNeedPassword = NeedsPassword(server, invitation->roomId);
    }
    // Both lists share the budget. The first room that does not fit ends the walk, so older ones
    // are left out even if they are smaller.
    if (!budget.Take(*room)) break;
    (invitation->kind == Invitation::Kind::Custom ? open.customRooms : open.arenaRooms)
        .push_back(room);
  }
  return open;
}

}  // namespace varnex::standin
