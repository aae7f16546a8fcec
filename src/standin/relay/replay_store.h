#pragma once

#include "standin/relay/relay_types.h"
#include "standin/standin.h"

namespace varnex::standin {

// Keeps the recording of every finished battle, and serves it from the content server.
class ReplayStore : public Service {
 public:
  explicit ReplayStore(Standin& standin);

  // What the text TX_NETWORK_URL_CDN must say for a client to find the files.
  const std::string& BaseUrl() const { return m_baseUrl; }

  // The file can be fetched. The number is the `date` (Unix seconds) that the battle's entry in the
  // replay list must carry, since the client derives the file's address from it.
  Event<const FinishedBattle&, int64_t>& Saved() { return m_saved; }

  // Below the base address.
  static std::string PathOf(const RoomPlan& plan, int64_t date);

 private:
  void Save(const FinishedBattle& battle, int64_t date);

  Path m_folder;
  std::string m_baseUrl;
  Event<const FinishedBattle&, int64_t> m_saved;
};

}  // namespace varnex::standin
