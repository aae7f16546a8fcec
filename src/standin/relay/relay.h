#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/base/event.h"
#include "standin/address_shares.h"
#include "standin/relay/relay_types.h"

namespace varnex::standin {

class RelayRoom;

// A room that the relay does not open; what() tells why.
class RoomRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The battle relay without its sockets: datagrams and the time go in, datagrams come out.
// Times are seconds on any steady clock. docs/battle_network.md has the rules.
class Relay {
 public:
  explicit Relay(SendDatagram send);
  ~Relay();

  // The address, without the port, of the player's game connection; empty while it has none.
  using ConnectionHost = std::function<std::string(int userId)>;
  void SetConnectionHosts(ConnectionHost hostOf) { m_hostOf = std::move(hostOf); }
  // What the recording of each room keeps of a chat remark, asked as the room opens.
  using ChatLimitSource = std::function<ChatLineLimit()>;
  void SetChatLimit(ChatLimitSource chatLimit) { m_chatLimit = std::move(chatLimit); }
  // Whether the rooms keep a peer from speaking for heroes that it does not drive, asked for each
  // datagram; they do unless this answers false.
  void SetChecksHeroes(std::function<bool()> checksHeroes) {
    m_checksHeroes = std::move(checksHeroes);
  }
  // The longest that the battle of a room of that plan may take by the rules, from the room's
  // opening to its end, asked as each room opens (see RelayRoom).
  using LongestBattleSource = std::function<double(const RoomPlan&)>;
  void SetLongestBattle(LongestBattleSource longestBattle) {
    m_longestBattle = std::move(longestBattle);
  }
  // When the players first signed in from their addresses, for each address's share of its rooms
  // (kHostedPerAccount, kKeptPerAddress); without it every host counts as signed in after them.
  void SetSignIns(SignIns* signIns) { m_signIns = signIns; }
  // What a room's battle may take when nobody has told the relay the rules: some minutes more
  // than a standard battle of three.
  static constexpr double kLongestBattleWithoutRules = 300;

  // The rooms open at once, ended or not, for one host's address (that of its game connection),
  // and for all addresses together. An honest address's players have one battle each in play, and
  // each battle that ended some seconds before while its devices leave it; a room whose players
  // never came goes within half a minute. Rooms opened from the control line count in all alone.
  // A room whose end every player has seen gives way to the next room of its address.
  static constexpr int kMostRoomsPerAddress = 64;
  static constexpr size_t kMostRooms = 4096;
  // Of an address's rooms, those that one account hosts, so that the address's are reached only by
  // as many accounts as sit behind it (a household, a café), and those kept, once the rest are
  // open, for hosts that had signed in from the address before: an honest player hosts one battle
  // in play and a few that ended within the last half minute.
  static constexpr int kHostedPerAccount = 16;
  static constexpr int kKeptPerAddress = 16;
  // How long a host refused a kept room waits for the next before those behind it, from its last
  // ask: longer than a room in play takes to give way, the rules of the standard clock ending its
  // battle and its players leaving it (WaitingShares). It holds back others only at an address
  // that holds all but its kept rooms.
  static constexpr double kWaitSeconds = 600;

  // Why the relay would not open a room of that plan: one of its players still plays a battle
  // (IsPlaying), or its host's address, or the relay, holds as many rooms as it may. Empty when
  // it would.
  std::string RefusalOf(const RoomPlan& plan) const;
  // The first of those players from whose address a room may be hosted, as RefusalOf counts the
  // address's rooms; 0 when there is none. A player whose address holds all that it may still
  // plays in a room that another hosts.
  int HostAmong(const std::vector<int>& userIds) const;
  // Ends each player's seat in every other room (Unseat), so that nobody plays two battles at once,
  // and closes the oldest settled room of the host's address when it holds all that it may.
  // Throws RoomRefused where RefusalOf gives a reason, and std::invalid_argument for a plan that no
  // client could play, or a battle id in use.
  void OpenRoom(RoomPlan plan);
  // Lets one more user watch, from that address (see RoomPlan::seatHosts). False when there is no
  // such room.
  bool AdmitAudience(const std::string& battleId, int userId, const std::string& host);
  // Ties each named seat of that room to the address its player was admitted from (see
  // RoomPlan::seatHosts).
  void TieSeats(const std::string& battleId, const std::map<int, std::string>& hosts);
  // What the player's device shows to take its seat in that room: told to the player alone, as
  // the answer to its announcement of the battle. 0 for no such seat, or one of a room opened from
  // the control line, which takes any device of its player's address.
  int64_t SeatTokenOf(const std::string& battleId, int userId) const;
  bool HasRoom(const std::string& battleId) const { return m_rooms.contains(battleId); }
  size_t RoomCount() const { return m_rooms.size(); }
  // The rooms open for that host's address, as RefusalOf counts them.
  int RoomsFrom(const std::string& address) const;
  // The host's address that an open room counts for; empty for one opened from the control line,
  // or for no such room.
  std::string AddressOf(const std::string& battleId) const;
  // Whether the player still plays in a room (see RelayRoom::Holds).
  bool IsPlaying(int userId) const;
  // Ends the player's seat in every room (see RelayRoom::Unseat), as the player goes on to another
  // battle, so that one account does not host several at once.
  void Unseat(int userId);

  // Raised for each room that opens, and for each watcher let in later.
  Event<const RoomPlan&>& Opened() { return m_opened; }
  Event<const std::string&, int>& AudienceAdmitted() { return m_audienceAdmitted; }
  // Raised once per battle that reaches its end.
  Event<const FinishedBattle&>& Finished() { return m_finished; }
  // Raised for each room as it closes, by its battle id, ended or not.
  Event<const std::string&>& Closed() { return m_closed; }

  void Receive(const PeerAddress& from, std::span<const uint8_t> frame, double now);
  // Call it several times a second while it has a room.
  void Tick(double now);
  bool HasRooms() const { return !m_rooms.empty(); }
  // What the recordings of open battles, and those not yet written, hold.
  const RecordedBytes& Recorded() const { return *m_recorded; }

 private:
  void AnswerWithoutRoom(const PeerAddress& from, const datagram::GameData& datagram);
  // The address that the room counts for: its host's, none for a room opened from the control
  // line.
  std::string HostAddressOf(const RoomPlan& plan) const;
  // `asks` for a host that asks for a room of its own, which waits for a kept one when refused
  // (WaitingShares).
  bool MayHostFrom(const std::string& address, int hostId, bool asks = false) const;
  // Whether the address's share of rooms lets that host open one more, none giving way.
  bool IsWithinShare(const std::string& address, int hostId, bool asks) const;
  // The moments at which the address's rooms opened, those of the host, and when it first signed
  // in from there.
  struct Share {
    std::vector<Taken> taken;
    uint64_t signedIn = 0;
  };
  Share ShareOf(const std::string& address, int hostId) const;
  // The room that gives way to the host's next: of the host's own when it hosts all that an
  // account may, else of the address's; empty for none.
  std::string GiveWayFor(const std::string& address, int hostId) const;
  // The room of that address, and of that host unless 0, whose end every player saw first, if any.
  std::string OldestSettledFrom(const std::string& address, int hostId = 0) const;
  void Close(const std::string& battleId);
  // Gives the allocator's free memory back once many rooms have gone, as a flood of rooms leaves
  // it at the flood's height.
  void ReturnMemoryWhenDue(double now);

  SendDatagram m_send;
  ConnectionHost m_hostOf;
  ChatLimitSource m_chatLimit;
  std::function<bool()> m_checksHeroes;
  LongestBattleSource m_longestBattle;
  SignIns* m_signIns = nullptr;
  // Moments of the rooms' openings when the relay has no SignIns.
  uint64_t m_openings = 0;
  std::shared_ptr<RecordedBytes> m_recorded = std::make_shared<RecordedBytes>();
  std::map<std::string, std::unique_ptr<RelayRoom>> m_rooms;
  // Of each open room, by its battle id: the host's address that it counts for, and its human
  // players.
  struct Counted {
    std::string address;
    std::vector<int> players;
    int hostId = 0;
    // When it opened, among the sign-ins (SignIns).
    uint64_t openedAt = 0;
  };
  std::map<std::string, Counted> m_counted;
  std::map<std::string, int> m_roomsFrom;
  // The open rooms of each human player, by user id.
  std::map<int, std::vector<std::string>> m_battlesOf;
  // Rooms gone since memory was last given back, and when that was.
  int m_goneSinceReturn = 0;
  double m_returnedAt = 0;
  Event<const RoomPlan&> m_opened;
  Event<const std::string&, int> m_audienceAdmitted;
  Event<const FinishedBattle&> m_finished;
  Event<const std::string&> m_closed;
};

}  // namespace varnex::standin
