#pragma once

#include <map>
#include <optional>

#include "protocol/message/arena_room.h"
#include "protocol/message/custom_room.h"
#include "standin/game/game_server.h"

namespace varnex::standin {

// A player of a room, with what the player brings to its battle.
struct RoomMember {
  int userId = 0;
  int heroId = 0;
  int costumeId = 0;
  int deckNo = 0;
  // 1 or 2; the arena rooms have only team 1.
  int groupId = 1;
};

// Friends who gather to be matched as one party.
struct ArenaRoom {
  int id = 0;
  structure::ArenaType arenaType{};
  int arenaId = 0;
  int hostId = 0;
  // The address of the host's connection as it opened the room, without the port.
  std::string hostAddress;
  int teamSize = 0;
  std::vector<RoomMember> members;
  // When it opened, among the address's sign-ins and rooms (SignIns).
  uint64_t openedAt = 0;
};

// Two teams and an audience for a battle with rules of their own.
struct CustomRoom {
  int id = 0;
  // A player or a member of the audience.
  int hostId = 0;
  // The address of the host's connection as it opened the room.
  std::string hostAddress;
  int stageId = 0;
  bool randomStage = false;
  int maxAudienceNum = 0;
  int teamSize = 0;
  Ptr<common::BattleRegulationList> regulations;
  std::vector<float> ruleValue;
  std::vector<RoomMember> players;
  std::vector<int> audience;
  // Whose team change waits for an answer; 0 for none.
  int changeTeamId = 0;
  // When it opened, among the address's sign-ins and rooms (SignIns).
  uint64_t openedAt = 0;
};

// The arena and custom rooms, in memory. Their numbers have four digits and are unique among the
// rooms that are open; a player is in one room at most. A player whose connection ends leaves.
class Rooms : public Service {
 public:
  // Custom rooms open at once whose hosts opened them from one address, whatever its accounts, as
  // a lounge's are held: so that one machine neither holds the room numbers that the game has nor
  // memory for each of its accounts.
  static constexpr int kMostCustomPerAddress = 20;
  // Arena rooms open at once whose hosts opened them from one address, for the same reasons.
  static constexpr int kMostArenaPerAddress = 20;
  // Of each, those kept, once the rest are open, for the hosts that had signed in from the address
  // before (AddressBound): an account holds one room at a time, so a neighbour who shares the
  // address fills its rooms only with as many accounts, signed in before the player's own.
  static constexpr int kKeptPerAddress = 5;
  // How long a host refused one of them waits for the next before those behind it, from its last
  // ask (WaitingShares); it holds back others only at an address that holds all but its kept
  // rooms.
  static constexpr double kWaitSeconds = 600;

  explicit Rooms(Standin& standin);

  ArenaRoom& OpenArena(ArenaRoom room);
  CustomRoom& OpenCustom(CustomRoom room);
  ArenaRoom* FindArena(int roomId);
  CustomRoom* FindCustom(int roomId);
  // The room that the player is in, as a player or in the audience.
  ArenaRoom* ArenaOf(int userId);
  CustomRoom* CustomOf(int userId);
  // Whether a host may open one more custom room from that address, once the room that the host
  // holds has closed: one of the address's rooms of before the kept ones filled, or one of the kept
  // ones for a host who signed in from there before that.
  // A host refused one of the kept ones waits for the next (WaitingShares).
  bool MayOpenCustom(const std::string& address, int hostId);
  // The same for an arena room, which an address holds as many of as custom rooms, apart.
  bool MayOpenArena(const std::string& address, int hostId);
  void Close(const ArenaRoom& room) { m_arena.erase(room.id); }
  void Close(const CustomRoom& room) { m_custom.erase(room.id); }

  // Takes the player out of any room, and tells the others; a host's leaving closes the room.
  void LeaveAll(int userId);
  void LeaveArena(ArenaRoom& room, int userId);
  void LeaveCustom(CustomRoom& room, int userId);
  // Closes every room with the maintenance push. Needs a transaction.
  void CloseAllForMaintenance();
  std::string Describe() const;

 private:
  int NewRoomId();

  GameServer& m_server;
  std::map<int, ArenaRoom> m_arena;
  std::map<int, CustomRoom> m_custom;
};

// The first enabled rule of that type.
const common::BattleRegulation* FirstEnabled(const Ptr<common::BattleRegulationList>& rules,
                                             common::BattleRegulation::RegulationType type);
// The seats of a team: those of the first enabled team rule, from one to three, else three.
int TeamSizeOf(const Ptr<common::BattleRegulationList>& rules);
// The rules of an open enjoy arena; none for a rank arena. A closed or unknown arena is refused.
Ptr<common::BattleRegulationList> ArenaRules(GameServer& server, structure::ArenaType type,
                                             int arenaId);
// The rules that the hero and the deck break.
std::vector<common::BattleRegulation::RegulationType> BrokenRules(
    GameServer& server, const Ptr<common::BattleRegulationList>& rules, int userId, int heroId,
    int deckNo);
// The players of a custom room as its pushes list them, each with its team.
std::vector<Ptr<structure::Player>> PlayersOf(GameServer& server, const CustomRoom& room);
// The room as its pushes carry it, about that user.
message::PshCustomRoom CustomRoomPush(GameServer& server, const CustomRoom& room,
                                      message::PshCustomRoom::EventType type, int userId);
message::PshArenaRoom ArenaRoomPush(GameServer& server, const ArenaRoom& room,
                                    message::PshArenaRoom::EventType type, int userId);
// To every player and member of the audience, the one named first.
void PushToRoom(GameServer& server, const CustomRoom& room, const message::PshCustomRoom& push,
                int first = 0);
void PushToRoom(GameServer& server, const ArenaRoom& room, const message::PshArenaRoom& push,
                int first = 0);

}  // namespace varnex::standin
