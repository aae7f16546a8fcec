#pragma once

#include <map>
#include <optional>
#include <set>

#include "protocol/structure/battle_game.h"
#include "standin/relay/relay_types.h"

namespace varnex::standin {

// A human player or a spectator of a room.
struct Peer {
  enum class Status {
    NotJoined,
    Live,
    // The hero is the host's, and the player has yet to log in again.
    TimedOut,
    // Logged in again, and asking the host for the hero.
    Returning,
  };

  int userId = 0;
  bool isSpectator = false;
  Status status = Status::NotJoined;
  structure::HeaderPlayerState state{};

  std::optional<PeerAddress> address;
  // What only the player's own game connection was told, which its device shows as it joins; 0
  // where the seat takes any device of the player's address (a room opened from the control line).
  int64_t seatToken = 0;
  int64_t deviceToken = 0;
  int joinPacketId = 0;
  int highestPacketId = 0;
  int highestGuaranteePacketId = 0;
  double heardAt = 0;
  double sentAt = 0;

  // What the relay repeats until it is confirmed.
  bool isTakeoverPending = false;
  bool isHostChangePending = false;
  bool hasSeenEnd = false;
  // The player has gone on to another battle: the hero stays the host's.
  bool hasLeft = false;

  bool IsPresent() const { return status == Status::Live || status == Status::Returning; }
};

// Who belongs to a room, who hosts it, and who may speak for which hero.
class Roster {
 public:
  // Throws std::invalid_argument for a plan that no client could play.
  explicit Roster(const RoomPlan& plan);

  void AddSpectator(int userId);
  void AddBots(const std::vector<Ptr<structure::Player>>& bots);

  Peer* Find(int userId);
  Peer* FindPlayer(int userId);
  // In the order of their user ids.
  std::vector<Peer*> Peers();
  std::vector<Peer*> Players();

  int HostId() const { return m_hostId; }
  Peer& Host() { return m_peers.at(m_hostId); }
  void SetHost(int userId) { m_hostId = userId; }

  // The bots, and the humans who have been timed out and are not back yet.
  std::vector<int> CpuUserIds() const;
  bool Drives(const Peer& peer, int heroUserId) const;
  // The group of a player's or a bot's hero, 0 for one that the room lacks.
  int GroupOf(int heroUserId) const;

 private:
  bool IsCpu(int userId) const;

  std::map<int, Peer> m_peers;
  std::set<int> m_botIds;
  std::map<int, int> m_groups;
  int m_hostId = 0;
};

}  // namespace varnex::standin
