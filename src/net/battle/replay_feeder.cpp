/*
 * Plays recorded datagrams back against a millisecond clock. Append fills the list, Rewind puts
 * position and clock at the first record, and Advance moves the clock and hands over what it has
 * reached. Records are taken in stored order, so one with a late time holds back those behind it.
 */
#include "net/battle/replay_feeder.h"

#include "protocol/battle_datagram.h"
#include "protocol/serializer.h"
#include "protocol/structure/battle_replay_data.h"

namespace varnex {
namespace {

constexpr double kMillisecondsPerSecond = 1000;

int TimeOf(const structure::BattleReplayData& record) {
  return record.header ? record.header->timeDiff : 0;
}

// Absent for a damaged record.
Ptr<datagram::Data> DataOf(const structure::BattleReplayData& record) {
  if (!record.header || !record.packets) return nullptr;
  try {
    return VnxSerializer::Read<datagram::Data>(*record.packets);
  } catch (const WireError&) {
    return nullptr;
  }
}

Ptr<datagram::Header> HeaderOf(const structure::BattleReplayHeader& recorded,
                               const datagram::Header& roomHeader) {
  // Fields that are not overwritten below keep the room's values.
  const auto header = MakePtr<datagram::Header>(roomHeader);
  header->unixTimeStamp = recorded.timeDiff;
  header->userId = recorded.userId;
  header->packetId = recorded.packetId;
  header->toId = recorded.toId;
  header->isGuarantee = recorded.isGuarantee;
  header->senderId = recorded.senderId;
  return header;
}

}  // namespace

void ReplayFeeder::Append(const Records& records) {
  // A copy first: the result screen hands our own list back.
  const Records added = records;
  // Inserting a vector's own range into itself is undefined, since growth invalidates the source
  // iterators.
  m_records.insert(m_records.end(), added.begin(), added.end());
  m_isLoaded = true;
}

void ReplayFeeder::Clear() {
  m_records.clear();
  m_isLoaded = false;
  m_handedOver = 0;
}

void ReplayFeeder::Rewind() {
  m_handedOver = 0;
  m_skipsFrame = false;
  m_clockMilliseconds = m_records.empty() ? 0 : TimeOf(*m_records.front());
}

// A damaged record on the way is skipped, as playing skips it.
void ReplayFeeder::FastForwardToFirstTeamAppearance() {
  for (const auto& record : m_records) {
    const Ptr<datagram::Data> data = DataOf(*record);
    if (data && data->pshGameTeamAppearance) {
      // Only the clock moves, so the next played frame hands over everything up to this time at
      // once.
      m_clockMilliseconds = TimeOf(*record);
      return;
    }
  }
}

std::vector<Ptr<datagram::GameData>> ReplayFeeder::Advance(float deltaTime,
                                                           const datagram::Header& roomHeader) {
  std::vector<Ptr<datagram::GameData>> due;
  // The exchange comes first, so the skip is used up even when no records are left.
  if (std::exchange(m_skipsFrame, false) || m_handedOver == m_records.size()) return due;
  // At ratio 2, a frame of 0.05 s moves the clock by 100 ms.
  m_clockMilliseconds += deltaTime * m_speedRatio * kMillisecondsPerSecond;
  while (m_handedOver < m_records.size() &&
         TimeOf(*m_records[m_handedOver]) <= m_clockMilliseconds) {
    const structure::BattleReplayData& record = *m_records[m_handedOver++];
    const Ptr<datagram::Data> data = DataOf(record);
    // The position has already moved on, so a record skipped here is not tried again.
    if (!data || record.header->publishStatus != 0) continue;
    due.push_back(MakePtr<datagram::GameData>(
        datagram::GameData{.header = HeaderOf(*record.header, roomHeader), .data = data}));
  }
  return due;
}

}  // namespace varnex
