#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "standin/game/limits.h"
#include "standin/game/tournaments/tournament_document.h"
#include "standin/store/store.h"

namespace varnex::standin {

// A room as the creation form and the rule editor make it takes some 1.2 kB at its largest: the
// longest name and comment, every prize, and every rule with every hero and kind of card banned.
// One of more than 2 KiB, which only a store from before the bounds on rule lists holds, is left
// out of the lists and is not kept written.
inline constexpr size_t kMostListedRoomBytes = 2 << 10;
// What a list of tournaments may take: every room that it can show, the open ones and a player's
// own that are over, each at its largest with its key and length, some 1 MiB; so that no room,
// however large, hides another, where a list within the answers' 512 KiB would end among 500 of
// the largest rooms.
inline constexpr size_t kMostListBytes =
    (kMostOpenTournaments + kKeptOverTournaments) * (kMostListedRoomBytes + 3);

// The rooms of the tournament lists, written. A room looks the same to every player who is neither
// its owner nor a member, and has neither given its password nor left it: so that a long list is
// not built and written anew for each such player, the store's documents are not read again for
// each, that room is kept written for each open tournament, while the store holds the same reading
// of the tournament and its phase and organiser's name are the same; and the whole list as such a
// stranger to every tournament sees it, while no tournament has changed, no phase has turned and no
// organiser has been renamed.
class ListedRooms : public Service {
 public:
  // Past so many kept rooms, more than the open tournaments can be, all are let go.
  static constexpr size_t kMostKept = 2 * kMostOpenTournaments;

  // The whole list, as the list field's elements, each its key, length and bytes.
  struct StrangersList {
    uint64_t tournamentChanges = 0;
    uint64_t indexChanges = 0;
    // The clock's seconds in which no phase turns: from, and until before.
    int from = 0;
    int until = 0;
    // Those to whom it is not the list that they see.
    std::unordered_set<int> involved;
    // The organisers, by user id, with their names as written.
    std::vector<std::pair<int, std::string>> sponsors;
    Bytes bytes;
  };

  explicit ListedRooms(Standin&) {}

  // The room as that player sees it in that phase, written; good until the next call. One larger
  // than kMostListedRoomBytes is not kept.
  std::span<const uint8_t> SeenBy(GameServer& server, const Store::Sized<TournamentDocument>& read,
                                  common::CompetitionState phase, int viewerId);
  // Lets the written room of a tournament that is over go.
  void Forget(int roomId);
  // What a list of so many rooms may take, by the rooms kept.
  size_t LikelyBytes(size_t rooms) const;

  // The list kept for a player who owns and plays in none, if it still holds for this one.
  const StrangersList* StrangersListFor(GameServer& server, int viewerId) const;
  void Keep(StrangersList list) { m_strangers = std::move(list); }

 private:
  struct Kept {
    uint64_t reading = 0;
    common::CompetitionState phase{};
    std::string sponsorUserName;
    Bytes room;
  };

  // By room id.
  std::map<int, Kept> m_kept;
  size_t m_keptBytes = 0;
  Bytes m_written;
  std::optional<StrangersList> m_strangers;
};

// An answer's list of rooms, its first field, written as the rooms are listed, each after those
// before and within the answer's budget.
class RoomList {
 public:
  RoomList(GameServer& server, int viewerId);

  // Every tournament that the viewer's list shows, in the order of their ids: those not over and
  // the viewer's own.
  void AddListed();
  // The same, of those that pass.
  void AddListed(const std::function<bool(const TournamentDocument&)>& passes);

  // Gives the answer, whose list was left empty, the rooms and then its other fields as they are
  // written, as bytes that it writes as they are: so a kept room is not written again.
  template <wire::Record Answer>
  void WriteInto(Answer& answer) {
    const Bytes rest = VnxSerializer::Write(answer);
    Bytes written;
    if (m_keptList) {
      written.reserve(m_keptList->size() + rest.size());
      written.assign(m_keptList->begin(), m_keptList->end());
    } else {
      written = std::move(m_bytes);
    }
    written.insert(written.end(), rest.begin(), rest.end());
    answer = Answer{.unknownFields = std::move(written)};
  }

 private:
  // Lists the room as the viewer sees it, if it fits in what is left and takes no more than
  // kMostListedRoomBytes; one that does not is left out, and those after it are still listed.
  void Add(const Store::Sized<TournamentDocument>& read, common::CompetitionState phase);

  GameServer& m_server;
  ListedRooms& m_rooms;
  int m_viewerId;
  AnswerBudget m_budget{kMostListBytes};
  Bytes m_bytes;
  // The strangers' list, when it holds for the viewer.
  const Bytes* m_keptList = nullptr;
};

}  // namespace varnex::standin
