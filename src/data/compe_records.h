#pragma once

#include "engine/base/ptr.h"
#include "protocol/common/competition.h"

// What the client keeps about a tournament between screens.
namespace varnex::Main {
namespace Competition {

enum class ECompeWatchState { Unselected, SelectedOnlyDisplay, SelectedWait };

// Whom a spectator has chosen to watch.
struct CompeWatchInfo {
  void Clear() { *this = {}; }

  ECompeWatchState State = ECompeWatchState::Unselected;
  // 0 for any player.
  int UserId = 0;
};

// The two sides of a guild tournament.
struct CompeGuildInfoSet {
  Ptr<common::CompeGuildInfo> BlueTeamGuild;
  Ptr<common::CompeGuildInfo> RedTeamGuild;
};

namespace CompeUtility {
// Neither cancelled nor invalid.
bool IsValidCompeState(common::CompetitionState state);
// Cancelled, or finished before its results were due or with fewer members than its two teams
// need, as one that could not begin for want of players; now in Unix seconds of the server's
// clock.
bool IsCalledOff(const common::CompetitionRoom& room, int now);
}  // namespace CompeUtility

}  // namespace Competition

namespace CacheData {

// A tournament that the player has joined. Times are Unix seconds.
struct CompeJoinInfo {
  Ptr<common::CompetitionRoom> CompeRoom;
  int EndTime = 0;
  int ResultTime = 0;
};

}  // namespace CacheData
}  // namespace varnex::Main

namespace varnex::CompetitionRoom_Extensions {

// The player created the room; and does not play in it.
bool IsOwner(const Ptr<common::CompetitionRoom>& room);
bool IsOwnerAndDontBattle(const Ptr<common::CompetitionRoom>& room);

}  // namespace varnex::CompetitionRoom_Extensions
