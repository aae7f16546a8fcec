#include "standin/relay/relay.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>
#include <malloc.h>

#include "protocol/structure/player.h"
#include "protocol/structure/user.h"
#include "protocol/wire_frame.h"
#include "standin/address_shares.h"
#include "standin/relay/relay_room.h"

namespace varnex::standin {
namespace {

// The hosts that wait for a kept room (SignIns::Waiting).
constexpr const char* kWaitingName = "relay rooms";

// Giving memory back walks all that the allocator keeps free, so it waits for this many rooms to
// have gone, or for the last, and comes once a second at most.
constexpr int kGoneBeforeReturn = 32;
constexpr double kReturnSpacing = 1;

std::vector<int> HumansOf(const RoomPlan& plan) {
  std::vector<int> userIds;
  for (const Ptr<structure::Player>& player : plan.players) {
    if (player && !player->isBot && player->user) userIds.push_back(player->user->userId);
  }
  std::ranges::sort(userIds);
  userIds.erase(std::ranges::unique(userIds).begin(), userIds.end());
  return userIds;
}

}  // namespace

Relay::Relay(SendDatagram send) : m_send(std::move(send)) {}

Relay::~Relay() = default;

std::string Relay::HostAddressOf(const RoomPlan& plan) const {
  if (plan.isByHand) return "";
  const auto admitted = plan.seatHosts.find(plan.hostId);
  if (admitted != plan.seatHosts.end()) return admitted->second;
  return m_hostOf ? m_hostOf(plan.hostId) : std::string();
}

int Relay::RoomsFrom(const std::string& address) const {
  const auto found = m_roomsFrom.find(address);
  return found == m_roomsFrom.end() ? 0 : found->second;
}

std::string Relay::AddressOf(const std::string& battleId) const {
  const auto counted = m_counted.find(battleId);
  return counted == m_counted.end() ? std::string() : counted->second.address;
}

bool Relay::MayHostFrom(const std::string& address, int hostId, bool asks) const {
  if (address.empty() || IsWithinShare(address, hostId, asks)) return true;
  // A host behind one that waits for a kept room takes no room of another's place either, its
  // own ended ones included, so that the next room that goes leaves its place to the one that
  // waits.
  const AddressBound bound{
      .most = kMostRoomsPerAddress, .perAccount = kHostedPerAccount, .kept = kKeptPerAddress};
  const auto [taken, signedIn] = ShareOf(address, hostId);
  const bool isBehind =
      m_signIns && m_signIns->Waiting(kWaitingName, kWaitSeconds)
                       .IsBehind(bound, address, hostId, taken, signedIn, m_signIns->Now());
  return !isBehind && !GiveWayFor(address, hostId).empty();
}

Relay::Share Relay::ShareOf(const std::string& address, int hostId) const {
  Share share;
  for (const auto& [battleId, counted] : m_counted) {
    if (counted.address != address) continue;
    share.taken.push_back({.at = counted.openedAt, .userId = counted.hostId});
  }
  share.signedIn = m_signIns ? m_signIns->SignedInAt(hostId, address) : UINT64_MAX;
  return share;
}

bool Relay::IsWithinShare(const std::string& address, int hostId, bool asks) const {
  // Fewer than one account may host are within every share, and are told without a look at all.
  if (RoomsFrom(address) < kHostedPerAccount) return true;
  auto [taken, signedIn] = ShareOf(address, hostId);
  const AddressBound bound{
      .most = kMostRoomsPerAddress, .perAccount = kHostedPerAccount, .kept = kKeptPerAddress};
  if (!m_signIns) return bound.Allows(std::move(taken), hostId, signedIn);
  // A host that asks for a room of its own waits for one of the kept ones when refused; one that
  // is only looked at, as a match's players are for its host, does not.
  WaitingShares& waiting = m_signIns->Waiting(kWaitingName, kWaitSeconds);
  const double now = m_signIns->Now();
  return asks ? waiting.Take(bound, address, hostId, std::move(taken), signedIn, now)
              : waiting.Allows(bound, address, hostId, std::move(taken), signedIn, now);
}

std::string Relay::GiveWayFor(const std::string& address, int hostId) const {
  const auto hosted = std::ranges::count_if(m_counted, [&](const auto& entry) {
    return entry.second.address == address && entry.second.hostId == hostId;
  });
  return OldestSettledFrom(address, hosted >= kHostedPerAccount ? hostId : 0);
}

std::string Relay::OldestSettledFrom(const std::string& address, int hostId) const {
  std::string oldest;
  double endedAt = 0;
  for (const auto& [battleId, counted] : m_counted) {
    const RelayRoom& room = *m_rooms.at(battleId);
    if (counted.address != address || !room.IsEndSettled()) continue;
    if (hostId != 0 && counted.hostId != hostId) continue;
    if (oldest.empty() || room.EndedAt() < endedAt) {
      oldest = battleId;
      endedAt = room.EndedAt();
    }
  }
  return oldest;
}

int Relay::HostAmong(const std::vector<int>& userIds) const {
  const auto addressOf = [this](int userId) { return m_hostOf ? m_hostOf(userId) : std::string(); };
  for (const int userId : userIds) {
    if (MayHostFrom(addressOf(userId), userId)) return userId;
  }
  // None may host, so that the battle has no room: each of its players asked for one.
  for (const int userId : userIds) MayHostFrom(addressOf(userId), userId, true);
  return 0;
}

std::string Relay::RefusalOf(const RoomPlan& plan) const {
  if (m_rooms.size() >= kMostRooms) return fmt::format("the relay holds {} rooms", kMostRooms);
  if (plan.isByHand) return "";
  const std::string address = HostAddressOf(plan);
  if (!MayHostFrom(address, plan.hostId, true)) {
    return fmt::format("{} hosts all the rooms that its share lets {} host", address, plan.hostId);
  }
  for (const int userId : HumansOf(plan)) {
    if (IsPlaying(userId)) return fmt::format("player {} plays another battle", userId);
  }
  return "";
}

void Relay::OpenRoom(RoomPlan plan) {
  const std::string battleId = plan.battleId;
  if (battleId.empty() || HasRoom(battleId)) {
    throw std::invalid_argument("a room needs a battle id of its own");
  }
  if (const std::string refusal = RefusalOf(plan); !refusal.empty()) throw RoomRefused(refusal);
  Counted counted{.address = HostAddressOf(plan), .hostId = plan.hostId};
  if (!counted.address.empty() && !IsWithinShare(counted.address, plan.hostId, true)) {
    Close(GiveWayFor(counted.address, plan.hostId));
  }
  counted.openedAt = m_signIns ? m_signIns->Next() : ++m_openings;
  auto room = std::make_unique<RelayRoom>(
      plan, m_send, [this](int userId) { return m_hostOf ? m_hostOf(userId) : std::string(); },
      m_chatLimit ? m_chatLimit() : ChatLineLimit{}, m_recorded,
      [this] { return !m_checksHeroes || m_checksHeroes(); },
      m_longestBattle ? m_longestBattle(plan) : kLongestBattleWithoutRules);
  if (!plan.isByHand) counted.players = HumansOf(plan);
  for (const int userId : counted.players) {
    Unseat(userId);
    m_battlesOf[userId].push_back(battleId);
  }
  ++m_roomsFrom[counted.address];
  m_counted.emplace(battleId, std::move(counted));
  m_rooms.emplace(battleId, std::move(room));
  m_opened.Emit(plan);
}

void Relay::Close(const std::string& battleId) {
  const auto counted = m_counted.find(battleId);
  const auto count = m_roomsFrom.find(counted->second.address);
  if (--count->second == 0) m_roomsFrom.erase(count);
  for (const int userId : counted->second.players) {
    const auto battles = m_battlesOf.find(userId);
    std::erase(battles->second, battleId);
    if (battles->second.empty()) m_battlesOf.erase(battles);
  }
  m_counted.erase(counted);
  m_rooms.erase(battleId);
  ++m_goneSinceReturn;
  m_closed.Emit(battleId);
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

int64_t Relay::SeatTokenOf(const std::string& battleId, int userId) const {
  const auto room = m_rooms.find(battleId);
  return room == m_rooms.end() ? 0 : room->second->SeatTokenOf(userId);
}

bool Relay::IsPlaying(int userId) const {
  const auto battles = m_battlesOf.find(userId);
  if (battles == m_battlesOf.end()) return false;
  return std::ranges::any_of(battles->second, [&](const std::string& battleId) {
    return m_rooms.at(battleId)->Holds(userId);
  });
}

void Relay::Unseat(int userId) {
  const auto battles = m_battlesOf.find(userId);
  if (battles == m_battlesOf.end()) return;
  for (const std::string& battleId : battles->second) m_rooms.at(battleId)->Unseat(userId);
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
  std::vector<std::string> expired;
  // A room ends a battle by its rules as well, and whoever hears of it may open another.
  std::vector<FinishedBattle> finished;
  for (const auto& [battleId, room] : m_rooms) {
    room->Tick(now);
    if (auto battle = room->TakeFinishedBattle()) finished.push_back(std::move(*battle));
    if (room->IsExpired()) expired.push_back(battleId);
  }
  for (const FinishedBattle& battle : finished) m_finished.Emit(battle);
  for (const std::string& battleId : expired) Close(battleId);
  ReturnMemoryWhenDue(now);
}

void Relay::ReturnMemoryWhenDue(double now) {
  if (m_goneSinceReturn == 0) return;
  const bool isSpaced = now < m_returnedAt || now >= m_returnedAt + kReturnSpacing;
  if (!m_rooms.empty() && (m_goneSinceReturn < kGoneBeforeReturn || !isSpaced)) return;
  malloc_trim(0);
  m_goneSinceReturn = 0;
  m_returnedAt = now;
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
