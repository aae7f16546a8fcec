#include "standin/relay/replay_recorder.h"

#include "engine/base/compression.h"
#include "engine/base/math.h"
#include "protocol/battle_datagram.h"
#include "protocol/serializer.h"

namespace varnex::standin {
namespace {

// Some ten times an ordinary battle. Past it only the host's game state is still recorded.
constexpr size_t kMaxRecordedBytes = 32 << 20;
constexpr double kMillisecondsPerSecond = 1000;

}  // namespace

void ReplayRecorder::Record(const datagram::GameData& datagram, double secondsSinceStart) {
  const datagram::Data& data = *datagram.data;
  if (m_size > kMaxRecordedBytes && !data.pshSyncGame && !data.pshGameEnd) return;
  const datagram::Header& header = *datagram.header;
  const auto record = MakePtr<structure::BattleReplayData>();
  record->header = MakePtr<structure::BattleReplayHeader>(structure::BattleReplayHeader{
      .timeDiff = ToInt(secondsSinceStart * kMillisecondsPerSecond),
      .userId = header.userId,
      .packetId = header.packetId,
      .toId = header.toId,
      .isGuarantee = header.isGuarantee,
      .senderId = header.senderId,
      .localHostId = header.localHostId,
  });
  record->packets = VnxSerializer::Write(data);
  m_size += record->packets->size();
  m_records.list.push_back(record);
}

std::string ReplayRecorder::TakeFile() {
  m_size = 0;
  const Bytes list = VnxSerializer::Write(std::exchange(m_records, {}));
  return Gzip(std::string(list.begin(), list.end()));
}

}  // namespace varnex::standin
