#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "protocol/fwd.h"
#include "protocol/structure/battle_replay_data.h"

namespace varnex::standin {

// The longest chat line that a player can send, as the lobby's chat input takes it: this many
// UTF-16 units, in this many lines.
struct ChatLineLimit {
  int characters = 60;
  int lines = 10;
};

// What the recordings of one relay hold for each sender's address, from the datagram recorded
// until the recording goes, once its file is written: one address kMostPerAddress at most over all
// its battles and accounts, and all addresses together kMostInAll, past which only an address that
// holds less than kAlwaysHeld is given more. A battle of six players behind one address, as long
// as the rules allow (five minutes), holds some 4 MiB. Taken on the loop, given back on whichever
// thread lets the last copy of a recording go.
class RecordedBytes {
 public:
  static constexpr size_t kMostPerAddress = 16 << 20;
  static constexpr size_t kMostInAll = 256 << 20;
  static constexpr size_t kAlwaysHeld = 4 << 20;

  // False, taking nothing, when the bytes would pass a bound.
  bool Take(const std::string& address, size_t bytes);
  void Give(const std::string& address, size_t bytes);
  size_t From(const std::string& address) const;
  size_t InAll() const;

 private:
  mutable std::mutex m_mutex;
  std::map<std::string, size_t> m_byAddress;
  size_t m_inAll = 0;
};

// The records of one recording, and what they hold for each sender's address, given back as
// they go.
struct HeldRecords {
  explicit HeldRecords(std::shared_ptr<RecordedBytes> ledger) : ledger(std::move(ledger)) {}
  HeldRecords(const HeldRecords&) = delete;
  HeldRecords& operator=(const HeldRecords&) = delete;
  ~HeldRecords();

  structure::BattleReplayDataList records;
  std::shared_ptr<RecordedBytes> ledger;
  std::map<std::string, size_t> bySender;
};

// What the recorder kept of one battle. Its records hold their bytes against their senders'
// addresses until the last copy goes.
struct Recording {
  std::shared_ptr<const structure::BattleReplayDataList> records;
  // The bytes of the datagrams in it.
  size_t bytes = 0;
};

// Keeps what a spectator of the whole battle would have received, as far as a replay reads it:
// the fields of no known number that a sender added are left out, and past kMaxRecordedBytes, or
// past what its sender's address may hold (RecordedBytes), a datagram is not kept, but for the
// one that tells the end. Each record counts with kHeldPerRecord besides its datagram, the
// header and the allocator's blocks that it takes. Of a chat remark it keeps no more than a player
// can send as a chat line; the client's remark is a phrase's number, far shorter.
class ReplayRecorder {
 public:
  // Some three times what six players send in the longest battle that the rules allow: a battle of
  // three minutes and six players sent 6,600 datagrams of 870 kB, 2.5 MiB as counted here.
  static constexpr size_t kMaxRecordedBytes = 12 << 20;
  static constexpr size_t kHeldPerRecord = 256;

  explicit ReplayRecorder(ChatLineLimit chat = {}, std::shared_ptr<RecordedBytes> ledger =
                                                       std::make_shared<RecordedBytes>());

  // `sender` is the address, without the port, that the datagram came from.
  void Record(const datagram::GameData& datagram, double secondsSinceStart,
              const std::string& sender);

  // The recorder is empty afterwards.
  Recording Take();

 private:
  std::shared_ptr<RecordedBytes> m_ledger;
  std::shared_ptr<HeldRecords> m_records;
  ChatLineLimit m_chat;
  // Counted as the bounds count it.
  size_t m_held = 0;
  size_t m_size = 0;
  bool m_hasEnd = false;
};

// The replay file of a recording: gzip-compressed.
std::string PackReplay(const structure::BattleReplayDataList& records);

}  // namespace varnex::standin
