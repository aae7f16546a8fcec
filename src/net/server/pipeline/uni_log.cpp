#include "net/server/pipeline/uni_log.h"

#include <fmt/format.h>

#include "engine/base/date_time.h"

namespace varnex::Network::WebSocket {

void UniLog::AppendLogStr(const std::string& log) {
  constexpr size_t kMaxLines = 500;
  const std::string time = DateTime::Now().ToString("HH:mm:ss:fff");
  debugLogList.insert(debugLogList.begin(), fmt::format("[{}] {}", time, log));
  if (debugLogList.size() > kMaxLines) debugLogList.pop_back();
}

}  // namespace varnex::Network::WebSocket
