#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>

#include "engine/base/event.h"
#include "standin/relay/relay_types.h"

namespace varnex::standin {

class RelayRoom;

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

  // Throws std::invalid_argument for a plan that no client could play, or a battle id in use.
  void OpenRoom(RoomPlan plan);
  // Lets one more user watch, from that address (see RoomPlan::seatHosts). False when there is no
  // such room.
  bool AdmitAudience(const std::string& battleId, int userId, const std::string& host);
  // Ties each named seat of that room to the address its player was admitted from (see
  // RoomPlan::seatHosts).
  void TieSeats(const std::string& battleId, const std::map<int, std::string>& hosts);
  bool HasRoom(const std::string& battleId) const { return m_rooms.contains(battleId); }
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

  void Receive(const PeerAddress& from, std::span<const uint8_t> frame, double now);
  // Call it several times a second while it has a room.
  void Tick(double now);
  bool HasRooms() const { return !m_rooms.empty(); }
  // What the recordings of open battles, and those not yet written, hold.
  const RecordedBytes& Recorded() const { return *m_recorded; }

 private:
  void AnswerWithoutRoom(const PeerAddress& from, const datagram::GameData& datagram);

  SendDatagram m_send;
  ConnectionHost m_hostOf;
  ChatLimitSource m_chatLimit;
  std::function<bool()> m_checksHeroes;
  std::shared_ptr<RecordedBytes> m_recorded = std::make_shared<RecordedBytes>();
  std::map<std::string, std::unique_ptr<RelayRoom>> m_rooms;
  Event<const RoomPlan&> m_opened;
  Event<const std::string&, int> m_audienceAdmitted;
  Event<const FinishedBattle&> m_finished;
};

}  // namespace varnex::standin
