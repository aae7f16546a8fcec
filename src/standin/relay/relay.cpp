#include "standin/relay/relay.h"

#include "protocol/wire_frame.h"
#include "standin/relay/relay_room.h"

namespace varnex::standin {

Relay::Relay(SendDatagram send) : m_send(std::move(send)) {}

Relay::~Relay() = default;

void Relay::OpenRoom(RoomPlan plan) {
  const std::string battleId = plan.battleId;
  if (battleId.empty() || HasRoom(battleId)) {
    throw std::invalid_argument("a room needs a battle id of its own");
  }
  m_rooms.emplace(
      battleId,
      std::make_unique<RelayRoom>(
          plan, m_send, [this](int userId) { return m_hostOf ? m_hostOf(userId) : std::string(); },
          m_chatLimit ? m_chatLimit() : ChatLineLimit{}, m_recorded,
          [this] { return !m_checksHeroes || m_checksHeroes(); }));
  m_opened.Emit(plan);
}

bool Relay::AdmitAudience(const std::string& battleId, int userId, const std::string& host) {
  const auto room = m_rooms.find(battleId);
  if (room == m_rooms.end()) return false;
  room->second->AdmitAudience(userId, host);
  m_audienceAdmitted.Emit(battleId, userId);
  return true;
}

void Relay::TieSeats(const std::string& battleId, const std::map<int, std::string>& hosts) {
  const auto room = m_rooms.find(battleId);
  if (room != m_rooms.end()) room->second->TieSeats(hosts);
}

bool Relay::IsPlaying(int userId) const {
  return std::ranges::any_of(m_rooms,
                             [userId](const auto& room) { return room.second->Holds(userId); });
}

void Relay::Unseat(int userId) {
  for (const auto& [battleId, room] : m_rooms) room->Unseat(userId);
}

void Relay::Receive(const PeerAddress& from, std::span<const uint8_t> frame, double now) {
  const auto datagram = OpenFrame<datagram::GameData>(frame);
  if (!datagram || !datagram->header || !datagram->data) return;
  const auto found = m_rooms.find(datagram->header->battleId);
  if (found == m_rooms.end()) return AnswerWithoutRoom(from, *datagram);

  RelayRoom& room = *found->second;
  room.Receive(from, *datagram, now);
  if (const auto finished = room.TakeFinishedBattle()) m_finished.Emit(*finished);
}

void Relay::Tick(double now) {
  for (const auto& [battleId, room] : m_rooms) room->Tick(now);
  std::erase_if(m_rooms, [](const auto& entry) { return entry.second->IsExpired(); });
}

void Relay::AnswerWithoutRoom(const PeerAddress& from, const datagram::GameData& datagram) {
  const datagram::Data& request = *datagram.data;
  datagram::GameData answer;
  answer.header = MakePtr<datagram::Header>();
  answer.header->battleId = datagram.header->battleId;
  // A relay that has restarted, or closed the room, tells the devices that still play in it, and
  // each leaves the battle as from a lost room. Receipts need no answer.
  if (request.reqPing) {
    answer.data = datagram::MakeData(battle::ResPing{.sequence = request.reqPing->sequence});
  } else if (!datagram.header->battleId.empty() && !request.mltReceived) {
    answer.data = datagram::MakeData(battle::PshGameLost{});
  }
  if (answer.data) m_send(from, SealFrame(answer));
}

}  // namespace varnex::standin
