#pragma once

#include <memory>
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

// What the recorder kept of one battle.
struct Recording {
  std::shared_ptr<const structure::BattleReplayDataList> records;
  // The bytes of the datagrams in it.
  size_t bytes = 0;
};

// Keeps what a spectator of the whole battle would have received, as far as a replay reads it:
// the fields of no known number that a sender added are left out, and past kMaxRecordedBytes
// nothing more is kept but the datagram that tells the end. Of a chat remark it keeps no more than
// a player can send as a chat line; the client's remark is a phrase's number, far shorter.
class ReplayRecorder {
 public:
  // Some ten times an ordinary battle.
  static constexpr size_t kMaxRecordedBytes = 32 << 20;

  explicit ReplayRecorder(ChatLineLimit chat = {}) : m_chat(chat) {}

  void Record(const datagram::GameData& datagram, double secondsSinceStart);

  // The recorder is empty afterwards.
  Recording Take();

 private:
  std::shared_ptr<structure::BattleReplayDataList> m_records =
      std::make_shared<structure::BattleReplayDataList>();
  ChatLineLimit m_chat;
  size_t m_size = 0;
  bool m_hasEnd = false;
};

// The replay file of a recording: gzip-compressed.
std::string PackReplay(const structure::BattleReplayDataList& records);

}  // namespace varnex::standin
