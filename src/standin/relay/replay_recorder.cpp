/*
 * Turns a battle's datagrams into a replay, bounded per recording and, through a ledger, per
 * sender's address. Record copies and trims a datagram, charges its size and appends it; Take
 * hands the records over and starts afresh; PackReplay makes the file's bytes. The charge travels
 * with the records, so Take gives nothing back to the ledger.
 */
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
  // Ends at the newline that closes the last allowed line: with two lines allowed, "a\nb\nc" is
  // cut at index 3, leaving "a\nb". With fewer newlines the end is npos, and the whole text goes
  // on to the character limit.
  size_t end = 0;
  for (int line = 0; line < limit.lines && end != std::string::npos; ++line) {
    end = text.find('\n', line == 0 ? 0 : end + 1);
  }
  return Utf16Truncate(std::string_view(text).substr(0, end), limit.characters);
}

}  // namespace

bool RecordedBytes::Take(const std::string& address, size_t bytes) {
  const std::lock_guard lock(m_mutex);
  size_t& fromHere = m_byAddress[address];
  // The total may pass kMostInAll: with 256 MiB held, an address at 3 MiB may still take 1 MiB
  // more.
  const bool fits = fromHere + bytes <= kMostPerAddress &&
                    (m_inAll + bytes <= kMostInAll || fromHere + bytes <= kAlwaysHeld);
  if (!fits) {
    // The lookup above made an entry, which must not stay behind for an address that holds
    // nothing.
    if (fromHere == 0) m_byAddress.erase(address);
    return false;
  }
  fromHere += bytes;
  m_inAll += bytes;
  return true;
}

void RecordedBytes::Give(const std::string& address, size_t bytes) {
  const std::lock_guard lock(m_mutex);
  const auto found = m_byAddress.find(address);
  if (found == m_byAddress.end()) return;
  // Never more than the address holds, or the unsigned sums would wrap.
  const size_t given = std::min(bytes, found->second);
  found->second -= given;
  m_inAll -= given;
  if (found->second == 0) m_byAddress.erase(found);
}

size_t RecordedBytes::From(const std::string& address) const {
  const std::lock_guard lock(m_mutex);
  const auto found = m_byAddress.find(address);
  return found == m_byAddress.end() ? 0 : found->second;
}

size_t RecordedBytes::InAll() const {
  const std::lock_guard lock(m_mutex);
  return m_inAll;
}

HeldRecords::~HeldRecords() {
  for (const auto& [address, bytes] : bySender) ledger->Give(address, bytes);
}

ReplayRecorder::ReplayRecorder(ChatLineLimit chat, std::shared_ptr<RecordedBytes> ledger)
    : m_ledger(std::move(ledger)),
      m_records(std::make_shared<HeldRecords>(m_ledger)),
      m_chat(chat) {}

void ReplayRecorder::Record(const datagram::GameData& datagram, double secondsSinceStart,
                            const std::string& sender) {
  // The end is kept whatever came before it; past a bound nothing else is even copied.
  const bool isFirstEnd = TellsTheEnd(*datagram.data) && !m_hasEnd;
  if (!isFirstEnd &&
      (m_held >= kMaxRecordedBytes || m_ledger->From(sender) >= RecordedBytes::kMostPerAddress)) {
    return;
  }
  const Ptr<datagram::Data> known = VnxSerializer::DeepCopy(*datagram.data);
  DropUnknownFields(*known);
  if (known->mltChat) {
    known->mltChat->chat = CutToChatLine(known->mltChat->chat, m_chat);
    known->mltChat->ex_msg = CutToChatLine(known->mltChat->ex_msg, m_chat);
  }
  Bytes packets = VnxSerializer::Write(*known);
  // Capacity, not size, since that is the memory held.
  const size_t held = packets.capacity() + kHeldPerRecord;
  if (isFirstEnd) {
    // The first end is charged to no address, so it must stay out of bySender, which is given back
    // later.
    m_hasEnd = true;
  } else if (m_held + held > kMaxRecordedBytes || !m_ledger->Take(sender, held)) {
    return;
  } else {
    m_records->bySender[sender] += held;
  }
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
  m_held += held;
  // Read before the move below empties the packets.
  m_size += packets.size();
  record->packets = std::move(packets);
  m_records->records.list.push_back(record);
}

Recording ReplayRecorder::Take() {
  const std::shared_ptr<HeldRecords> taken =
      std::exchange(m_records, std::make_shared<HeldRecords>(m_ledger));
  m_held = 0;
  m_hasEnd = false;
  // Points at the list but shares ownership of the whole HeldRecords, whose destructor returns the
  // charges when the last copy goes.
  return {.records = std::shared_ptr<const structure::BattleReplayDataList>(taken, &taken->records),
          .bytes = std::exchange(m_size, 0)};
}

std::string PackReplay(const structure::BattleReplayDataList& records) {
  const Bytes list = VnxSerializer::Write(records);
  return Gzip(std::string(list.begin(), list.end()));
}

}  // namespace varnex::standin
