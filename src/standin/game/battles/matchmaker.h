#pragma once

#include <deque>
#include <map>

#include "protocol/message/matching.h"
#include "protocol/structure/matching.h"
#include "standin/game/game_server.h"
#include "standin/relay/relay_types.h"

namespace varnex {
struct SingleBotRow;
}  // namespace varnex

namespace varnex::standin {

// The queues of rank and enjoy matching. Players who queue for the same arena meet; once the
// first of them has waited their matching time, bots fill the empty places. The room then opens on
// the relay, and every player hears of it.
class Matchmaker : public Service {
 public:
  struct Entry {
    int userId = 0;
    structure::ArenaType arenaType{};
    int arenaId = 0;
    int heroId = 0;
    int costumeId = 0;
    int deckNo = 0;
    double queuedAt = 0;
    double waitSeconds = 0;
    // Members of one party share a number other than 0, and play on one team.
    int partyId = 0;
  };

  explicit Matchmaker(Standin& standin);

  // Takes the player's place in the queue, or gives a new one.
  void Join(Entry entry);
  // Queues the players as one party, which is matched onto one team.
  void JoinParty(std::vector<Entry> party);
  // False when the player was not queued for that type.
  bool Leave(int userId, structure::ArenaType arenaType);
  bool IsQueued(int userId) const { return m_queue.contains(userId); }
  std::vector<int> QueuedUserIds() const;
  // Ends every queued player's matching with that event, as a server that gives up would.
  void EndAll(message::PshRankMatch::EventType event);
  // Whether the player was sent to that battle, and may announce it with ReqPrepareBattle. Rooms
  // that start battles of their own name their players here.
  bool IsMatched(const std::string& battleId, int userId) const;
  void Admit(const std::string& battleId, std::vector<int> userIds);
  // Bots of the single-battle table, those nearest the first player's strength first, none named
  // as one of the players or of `others` (a tournament's members, say); the caller numbers them.
  std::vector<Ptr<structure::Player>> Bots(const std::vector<int>& userIds, int count,
                                           const std::vector<int>& others = {});

 private:
  void OnTick();
  void Match(const std::vector<Entry>& players);
  Ptr<structure::Player> HumanPlayer(const Entry& entry);
  Ptr<structure::Player> BotPlayer(const SingleBotRow& bot, int playerIndex);

  Standin& m_standin;
  GameServer& m_server;
  // By user id.
  std::map<int, Entry> m_queue;
  // The players of each battle whose room is open, by its battle id, and of those lately closed.
  std::map<std::string, std::vector<int>> m_matched;
  std::deque<std::pair<std::string, std::vector<int>>> m_closed;
  int m_lastPartyId = 0;
};

// A human player as a battle or a room lists it: the public user, the hero with that costume if
// the player owns it (else the hero's own, `WornCostume`) and the battle deck. Refuses the request
// for a hero that the player does not own.
Ptr<structure::Player> PlayerRecordOf(GameServer& server, int userId, int heroId, int costumeId,
                                      int deckNo);

}  // namespace varnex::standin
