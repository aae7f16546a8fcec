#include "standin/relay/replay_recorder.h"

#include "engine/base/compression.h"
#include "engine/base/math.h"
#include "engine/base/strings.h"
#include "protocol/battle_datagram.h"
#include "protocol/serializer.h"

namespace varnex::standin {
namespace {

constexpr double kMillisecondsPerSecond = 1000;

bool TellsTheEnd(const datagram::Data& data) {
  return data.pshGameEnd ||
         (data.pshSyncGame && data.pshSyncGame->syncGame && data.pshSyncGame->syncGame->isEnded);
}

// The text's first lines, then its first characters, within the limit.
std::string CutToChatLine(const std::string& text, const ChatLineLimit& limit) {
  size_t end = 0;
  for (int line = 0; line < limit.lines && end != std::string::npos; ++line) {
    end = text.find('\n', line == 0 ? 0 : end + 1);
  }
  return Utf16Truncate(std::string_view(text).substr(0, end), limit.characters);
}

}  // namespace

void ReplayRecorder::Record(const datagram::GameData& datagram, double secondsSinceStart) {
  const Ptr<datagram::Data> known = VnxSerializer::DeepCopy(*datagram.data);
  DropUnknownFields(*known);
  if (known->mltChat) {
    known->mltChat->chat = CutToChatLine(known->mltChat->chat, m_chat);
    known->mltChat->ex_msg = CutToChatLine(known->mltChat->ex_msg, m_chat);
  }
  Bytes packets = VnxSerializer::Write(*known);
  const bool isEnd = TellsTheEnd(*known);
  if (m_size + packets.size() > kMaxRecordedBytes && !(isEnd && !m_hasEnd)) return;
  m_hasEnd = m_hasEnd || isEnd;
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
  m_size += packets.size();
  record->packets = std::move(packets);
  m_records->list.push_back(record);
}

Recording ReplayRecorder::Take() {
  Recording taken{
      .records = std::exchange(m_records, std::make_shared<structure::BattleReplayDataList>()),
      .bytes = std::exchange(m_size, 0)};
  m_hasEnd = false;
  return taken;
}

std::string PackReplay(const structure::BattleReplayDataList& records) {
  const Bytes list = VnxSerializer::Write(records);
  return Gzip(std::string(list.begin(), list.end()));
}

}  // namespace varnex::standin
