#pragma once

#include <string>
#include <vector>

namespace varnex::Network::WebSocket {

// The lines that the network debug panel shows, newest first. The clients' own diagnostics go to
// the engine's log at debug level instead: a lost connection is no fault of the program.
class UniLog {
 public:
  // Stamps the line with the time. The oldest line makes room.
  void AppendLogStr(const std::string& log);
  const std::vector<std::string>& GetLogStr() const { return debugLogList; }
  void ClearLogStr() { debugLogList.clear(); }

 private:
  std::vector<std::string> debugLogList;
};

}  // namespace varnex::Network::WebSocket
