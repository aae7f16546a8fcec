#pragma once

#include <string>

#include "protocol/fwd.h"
#include "protocol/structure/battle_replay_data.h"

namespace varnex::standin {

// Keeps what a spectator of the whole battle would have received.
class ReplayRecorder {
 public:
  void Record(const datagram::GameData& datagram, double secondsSinceStart);

  // The replay file. The recorder is empty afterwards.
  std::string TakeFile();

 private:
  structure::BattleReplayDataList m_records;
  size_t m_size = 0;
};

}  // namespace varnex::standin
