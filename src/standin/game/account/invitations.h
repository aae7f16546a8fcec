#pragma once

#include <vector>

#include "protocol/structure/timeline.h"
#include "standin/game/commands.h"
#include "standin/game/limits.h"

namespace varnex::standin {

// An invitation into a room, posted to the follow timeline (guild 0) or to a guild's. It lasts
// while its poster is still in the room; one into a tournament while that recruits.
struct Invitation {
  enum class Kind { Arena, Custom, Compe };

  Kind kind = Kind::Arena;
  int posterId = 0;
  int guildId = 0;
  int roomId = 0;
  int arenaType = 0;
  int arenaId = 0;
  std::string message;
  int time = 0;
};

// Keeps the newest invitation of each poster, room and timeline, and lets go of the poster's that
// are no longer open, so that a poster holds no more than its open rooms' and tournaments'.
void RememberInvitation(const Call& call, Invitation invitation);
// The invitations kept, open or not yet found closed.
size_t KeptInvitations(GameServer& server);

// The open invitations of that timeline from these posters, as rooms of a page.
struct OpenInvitations {
  std::vector<Ptr<structure::RoomInfo>> arenaRooms;
  std::vector<Ptr<structure::RoomInfo>> customRooms;
};
// Those that do not fit into the budget are left out.
OpenInvitations InvitationsFor(GameServer& server, int guildId, const std::vector<int>& posters,
                               AnswerBudget& budget);

}  // namespace varnex::standin
